// The page on a slow connection, as a new visitor meets it: chromium throttled to 400 kbit/s
// with 400 ms latency and the site served uncompressed, so the fields are drawn long before
// the window's script and the module have arrived. Whatever the person types, leaves and
// presses meanwhile is kept, in order, each key in the field where it was typed, and the
// focus is never taken from where the person put it.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { launch, serve } = require('./browser');
const { shown, focused } = require('./page_driver');

const defaults = { VOLT: '9.0', V_F: '1.6', I_F: '20.0', D_P: '1', D_R: '1', R_V: '370.0', WATT: '0.148' };

let server;
before(async () => { server = await serve(); });
after(() => server?.stop());

// Starts loading the page over the slow connection and returns as soon as `id` is drawn,
// with `ready()` to wait until the page has started, and `early()`, whether the window's
// script had not yet run when it is asked.
async function openSlowly(t, id) {
  const browser = await launch();
  t.after(() => browser.close());
  const page = browser.context.pages()[0];
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 400, downloadThroughput: 400000 / 8, uploadThroughput: 400000 / 8,
  });
  await page.goto(server.url, { waitUntil: 'commit' });
  await page.waitForSelector(`#${id}`, { timeout: 30000 });
  return {
    page,
    early: () => page.evaluate(() => window.vwWindow === undefined),
    ready: () => page.waitForSelector('html[data-ready="true"]', { timeout: 60000 }),
  };
}

// Puts the caret at the end of the field and replaces its text by typing.
async function retype(page, id, text) {
  await page.click(`#${id}`);
  await page.keyboard.press('End');
  const length = await page.evaluate((name) => document.getElementById(name).value.length, id);
  for (let i = 0; i < length; ++i) await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
}

test('a field the person clicked into keeps the focus when the page has loaded', async (t) => {
  const { page, early, ready } = await openSlowly(t, 'D_R');
  await retype(page, 'D_R', '4');
  t.diagnostic(`typed before the window's script ran: ${await early()}`);
  await ready();
  await page.keyboard.type('0');
  assert.equal(await focused(page), 'D_R');
  assert.deepEqual(await shown(page), { ...defaults, D_R: '40' });
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'Berechnen');
  assert.deepEqual(await shown(page), { ...defaults, D_R: '40' });
});

test('typing, Tab, a click into a field and Berechnen while loading are all carried out',
  async (t) => {
    const { page, early, ready } = await openSlowly(t, 'Berechnen');
    await retype(page, 'VOLT', '12');
    await page.keyboard.press('Tab');
    await page.keyboard.type('2');
    await retype(page, 'D_R', '3');
    await page.click('#Berechnen');
    t.diagnostic(`done before the window's script ran: ${await early()}`);
    await ready();
    // 2 strings of 20 mA: 40 mA; 12 V - 3 * 1.6 V = 7.2 V; 7.2 V / 40 mA = 180 ohms,
    // 7.2 V * 40 mA = 0.288 W.
    assert.deepEqual(await shown(page),
      { ...defaults, VOLT: '12.0', D_P: '2', D_R: '3', R_V: '180.0', WATT: '0.288' });
    assert.equal(await focused(page), 'Berechnen');
  });
