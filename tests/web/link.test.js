// The page's address keeps the inputs: how an address is taken apart (in node),
// that a link made in one browser shows the same fields, results and card in a
// fresh one, and that a hostile or broken address is handled as typed text or
// refused with the message, opening with the defaults.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, test } = require('node:test');
const { serve, launch, openPage, sharedPage } = require('./browser');
const { commitFields, shown, closeBox, openBox } = require('./page_driver');
const link = require(path.join(__dirname, '..', '..', 'web', 'page', 'link.js'));

// The address as the page has it now (the driver hears of replaceState a little later).
const address = (page) => page.evaluate(() => location.href);

const names = ['VOLT', 'V_F', 'I_F', 'D_P', 'D_R', 'led', 'margin', 'tolerance'];
const defaults = { VOLT: '9.0', V_F: '1.6', I_F: '20.0', D_P: '1', D_R: '1', R_V: '370.0', WATT: '0.148' };
const refusedText =
  'Die Eingaben aus dem Link ließen sich nicht übernehmen; die Seite beginnt mit den Voreinstellungen.';

describe('reading an address', () => {
  const cases = [
    ['', []],
    ['?', []],
    ['?VOLT=24', [['VOLT', '24']]],
    ['?VOLT=12.5&margin=1+5', [['VOLT', '12.5'], ['margin', '1 5']]],
    ['?margin=%C3%BC%26%3D%25', [['margin', 'ü&=%']]],
    ['?VOLT=', [['VOLT', '']]],
    ['?utm_source=x&VOLT=3&fbclid=%zz', null], // a broken pair is refused even under another name
    ['?utm_source=x&VOLT=3', [['VOLT', '3']]],
    ['?VOLT=%zz', null],
    ['?VOLT=%E0%A4%A', null],
    ['?VOLT=%ED%A0%80', null], // a surrogate's UTF-8 is no text
    ['?VOLT=100%', null],
    ['?VOLT', null],
    ['?VOLT=1&VOLT=2', null],
    [`?VOLT=${'1'.repeat(link.maxLength)}`, null],
  ];
  for (const [query, texts] of cases) {
    test(JSON.stringify(query.slice(0, 40)), () => {
      const read = link.read(query, names);
      assert.deepEqual(read, texts === null ? { refused: true } : { texts: new Map(texts) });
    });
  }

  test('what is written reads back as the same texts', () => {
    const pairs = [['VOLT', '12.0'], ['margin', '<b>&amp;</b> 50% ü#?+'], ['tolerance', '']];
    const query = link.write(pairs);
    assert.match(query, /^\?VOLT=12\.0&margin=/);
    assert.deepEqual(link.read(query, names), { texts: new Map(pairs) });
    assert.equal(link.write([]), '');
    // A lone surrogate, which no address can hold, as the module is told it; a pair is kept.
    const surrogates = [
      ['a\uD800', 'a\uFFFD'],
      ['\uDC00b', '\uFFFDb'],
      ['\uDC00\uD800', '\uFFFD\uFFFD'],
      ['\uD800\uD83D\uDCA1\uDC00', '\uFFFD\u{1F4A1}\uFFFD'],
      ['\u{1F4A1}', '\u{1F4A1}'],
    ];
    for (const [text, readBack] of surrogates) {
      assert.deepEqual(link.read(link.write([['margin', text]]), names),
        { texts: new Map([['margin', readBack]]) }, JSON.stringify(text));
    }
  });
});

// The five fields, both results, the card's inputs and everything the card says.
function everything(page) {
  return page.evaluate(() => ({
    inputs: Array.from(document.querySelectorAll('#designer [data-input]'), (input) => [input.id, input.value]),
    card: document.getElementById('recommendation').innerText,
    status: document.getElementById('status').textContent,
  })).then(async (rest) => ({ window: await shown(page), ...rest }));
}

test('a link made in one browser shows the same in a fresh one', async () => {
  const server = await serve();
  const first = await launch();
  const second = await launch();
  try {
    const page = await openPage(first.context, server.url);
    const entries = await page.evaluate(() => history.length);
    await page.selectOption('#led', 'gruen');
    await commitFields(page, { VOLT: '12', I_F: '15' }, ['VOLT', 'V_F', 'I_F', 'D_P', 'D_R']);
    await page.fill('#tolerance', '5');
    await page.fill('#leds', '4');
    await page.click('#Berechnen');
    assert.equal(await openBox(page), null);
    const sent = await everything(page);
    assert.equal(sent.window.VOLT, '12.0');
    assert.equal(await page.evaluate(() => history.length), entries, 'no history entry per change');
    const sentAddress = await address(page);
    assert.match(sentAddress, /[?&]VOLT=12\.0(&|$)/);
    assert.match(sentAddress, /[?&]led=gruen(&|$)/);
    assert.match(sentAddress, /[?&]tolerance=5(&|$)/);

    const again = await openPage(second.context, sentAddress);
    assert.deepEqual(await everything(again), sent);
    assert.equal(await address(again), sentAddress);

    // "Link kopieren" commits the field being edited first.
    await first.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    await page.click('#D_R');
    await page.fill('#D_R', '2');
    await page.click('#copyLink');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, await address(page));
    assert.match(copied, /[?&]D_R=2(&|$)/);
    assert.equal(await page.textContent('#status'), 'Link mit allen Eingaben kopiert.');
  } finally {
    await first.close();
    await second.close();
    server.stop();
  }
});

describe('opening an address', () => {
  const shared = sharedPage();
  const dialogs = [];
  let listening = false;

  async function open(query) {
    const { page, server } = shared;
    if (!listening) {
      page.on('dialog', (dialog) => { dialogs.push(dialog.message()); dialog.dismiss(); });
      listening = true;
      // A megabyte's address is too long for the web server (414): the service worker answers
      // with the page it keeps, as it does whenever the network fails it.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
        { timeout: 30000 });
    }
    // A megabyte's address takes the browser a while (half a minute on a busy machine).
    await page.goto(`${server.url}${query}`, { timeout: 120000 });
    await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    return page;
  }

  test('a hand-written ?VOLT=24 is typed, left and calculated', async () => {
    const page = await open('?VOLT=24');
    // (24 - 1.6) V / 20 mA = 1120 ohms; 22.4 V * 20 mA = 0.448 W.
    assert.deepEqual(await shown(page), { ...defaults, VOLT: '24.0', R_V: '1120.0', WATT: '0.448' });
    assert.equal(await page.textContent('#status'), '');
    // The address stays as written until a change; then it holds every field as committed, in
    // the order start-up writes them.
    assert.equal(new URL(await address(page)).search, '?VOLT=24');
    await page.fill('#tolerance', '10');
    assert.equal(new URL(await address(page)).search, '?VOLT=24.0&D_P=1&D_R=1&V_F=1.6&I_F=20.0&tolerance=10');
  });

  test('a link that calls for the notice opens with it, then its own results', async () => {
    const page = await open('?VOLT=1&V_F=3');
    const box = await openBox(page);
    assert.equal(box?.text, 'Spannung zu klein');
    assert.equal((await shown(page)).VOLT, '1.0');
    await closeBox(page);
    assert.equal(await openBox(page), null);
  });

  // Texts that are only texts: the fields take them as typed (not a number: the default), the
  // card's inputs show them as they are, with the card's problem.
  const typed = [
    ['markup in a field', '?VOLT=%3Cimg%20src%3Dx%20onerror%3Dwindow.hacked%3D1%3E', 'VOLT', '9.0'],
    ['a script in a card input', '?margin=%3Cscript%3Ewindow.hacked%3D1%3C%2Fscript%3E', 'margin',
      '<script>window.hacked=1</script>'],
    ['a quote and markup in a card input', '?tolerance=%22%3E%3Cimg%20src%3Dx%20onerror%3Dwindow.hacked%3D1%3E',
      'tolerance', '"><img src=x onerror=window.hacked=1>'],
  ];
  for (const [name, query, id, value] of typed) {
    test(`${name} is typed text`, async () => {
      const page = await open(query);
      assert.equal(await page.inputValue(`#${id}`), value);
      assert.equal(await page.evaluate(() => window.hacked), undefined);
      assert.equal(await page.locator('img[src="x"], main script').count(), 0);
      assert.equal(await page.textContent('#status'), '');
      if (id !== 'VOLT') assert.equal(await page.getAttribute(`#${id}`, 'aria-invalid'), 'true');
    });
  }

  // Addresses that are refused: the page opens with its defaults and says so once.
  const refused = [
    ['a megabyte', `?VOLT=${'9'.repeat(1 << 20)}`],
    ['a broken percent-encoding', '?VOLT=%E0%A4%A&V_F=2'],
    ['a stray percent sign', '?V_F=2&I_F=%zz'],
    ['a commit that faults', '?V_F=2&VOLT=1e39'],
    ['a choice the card does not offer', '?V_F=2&led=%3Cb%3Ex%3C%2Fb%3E'],
  ];
  for (const [name, query] of refused) {
    test(`${name} opens the defaults with the message`, async () => {
      const page = await open(query);
      assert.equal(await openBox(page), null);
      assert.deepEqual(await shown(page), defaults);
      assert.equal(await page.inputValue('#led'), '');
      assert.equal(await page.textContent('#status'), refusedText);
      // The address is the defaults' now: a reload says nothing more.
      assert.doesNotMatch(await address(page), /%|V_F=2|led=/);
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal(await page.textContent('#status'), '');
      assert.deepEqual(await shown(page), defaults);
    });
  }

  test('no script of an address opened a dialog', () => {
    assert.deepEqual(dialogs, []);
  });
});
