// The window before its module has arrived: drawn filled in, with the focus in
// VOLT, and taking typing at once; what was left and pressed meanwhile is done,
// in order, when the module arrives. Each test holds the module back at the
// network until it says so, in a fresh profile (a service worker would serve
// the module from its cache, past the hold).
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { launch, serve } = require('./browser');
const { shown, openBox, closeBox, focused } = require('./page_driver');

const defaults = { VOLT: '9.0', V_F: '1.6', I_F: '20.0', D_P: '1', D_R: '1', R_V: '370.0', WATT: '0.148' };

let server;
before(async () => { server = await serve(); });
after(() => server?.stop());

// Opens the page at `query` with its module held back; `arrive()` lets it through and
// waits until the page has started.
async function openWithoutModule(t, query = '') {
  const browser = await launch();
  t.after(() => browser.close());
  const page = browser.context.pages()[0];
  let release;
  const arrived = new Promise((resolve) => { release = resolve; });
  await page.route('**/vorwiderstand.wasm*', async (route) => {
    await arrived;
    await route.continue();
  });
  await page.goto(`${server.url}${query}`);
  return {
    page,
    async arrive() {
      release();
      await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    },
  };
}

const inert = (page) => page.evaluate(() => document.getElementById('client').inert);
const waitForFocus = (page, id) =>
  page.waitForFunction((name) => document.activeElement?.id === name, id);

test('drawn filled in with VOLT selected; typing, Tab and Berechnen are done when the module arrives',
  async (t) => {
    const { page, arrive } = await openWithoutModule(t);
    await waitForFocus(page, 'VOLT');
    assert.deepEqual(await shown(page), defaults);
    assert.equal(await inert(page), false);
    assert.deepEqual(await page.evaluate(() => {
      const field = document.activeElement;
      return [field.selectionStart, field.selectionEnd];
    }), [0, 3]);
    await page.keyboard.type('12');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'D_P');
    await page.keyboard.type('5');
    await page.click('#Berechnen');
    // Nothing is committed or calculated yet.
    assert.deepEqual(await shown(page), { ...defaults, VOLT: '12', D_P: '5' });
    await arrive();
    // (12 - 1.6) V / (5 * 20 mA) = 104 ohms; 10.4 V * 100 mA = 1.04 W.
    assert.deepEqual(await shown(page), { ...defaults, VOLT: '12.0', D_P: '5', R_V: '104.0', WATT: '1.040' });
    assert.equal(await focused(page), 'Berechnen');
    assert.equal(await openBox(page), null);
    assert.equal(new URL(page.url()).search, '?VOLT=12.0&D_P=5&D_R=1&V_F=1.6&I_F=20.0');
  });

test('a commit that faults meanwhile shows its box on arrival, and what was held after it goes',
  async (t) => {
    const { page, arrive } = await openWithoutModule(t);
    await waitForFocus(page, 'VOLT');
    await page.keyboard.type('1e39');
    await page.keyboard.press('Tab');
    await page.keyboard.type('2');
    await page.click('#Berechnen');
    await arrive();
    const box = await openBox(page);
    assert.equal(box?.text, 'Überlauf bei Fließkommaoperation.');
    assert.equal(box?.caption, 'Vorwiderstand');
    await closeBox(page);
    // The field keeps what was typed; the box took D_P's commit and the press after it, as a
    // window's box takes the input that follows it: with D_P 2 the press would give 185.0.
    assert.deepEqual(await shown(page), { ...defaults, VOLT: '1e39', D_P: '2' });
    assert.equal(await focused(page), 'Berechnen');
    assert.equal(await openBox(page), null);
  });

test('a field entered again and edited meanwhile keeps the new text until it is left', async (t) => {
  const { page, arrive } = await openWithoutModule(t);
  await waitForFocus(page, 'VOLT');
  await page.keyboard.type('12');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('End');
  await page.keyboard.type('3');
  await arrive();
  assert.deepEqual(await shown(page), { ...defaults, VOLT: '123' });
  assert.equal(await focused(page), 'VOLT');
  await page.keyboard.press('Tab');
  assert.equal((await shown(page)).VOLT, '123.0');
});

test('an address with inputs keeps the window and the card inert until the module has typed them',
  async (t) => {
    const { page, arrive } = await openWithoutModule(t, '?VOLT=24');
    await page.waitForSelector('#client');
    assert.equal(await inert(page), true);
    assert.equal(await page.evaluate(() => document.getElementById('designer').inert), true);
    await arrive();
    assert.equal(await inert(page), false);
    // (24 - 1.6) V / 20 mA = 1120 ohms; 22.4 V * 20 mA = 0.448 W.
    assert.deepEqual(await shown(page), { ...defaults, VOLT: '24.0', R_V: '1120.0', WATT: '0.448' });
    assert.equal(await focused(page), 'VOLT');
  });
