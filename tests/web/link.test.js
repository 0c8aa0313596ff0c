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
  const broken = (name, text) => ({ name, text, why: 'broken' });
  const cases = [
    ['', [], []],
    ['?', [], []],
    ['?VOLT=24', [['VOLT', '24']], []],
    ['?VOLT=12.5&margin=1+5', [['VOLT', '12.5'], ['margin', '1 5']], []],
    ['?margin=%C3%BC%26%3D%25', [['margin', 'ü&=%']], []],
    ['?VOLT=', [['VOLT', '']], []],
    // Another service's pairs are passed over, broken or not.
    ['?utm_source=x&VOLT=3&fbclid=%zz', [['VOLT', '3']], []],
    ['?VOLT=%zz', [], [broken('VOLT', '%zz')]],
    ['?VOLT=%E0%A4%A&V_F=2', [['V_F', '2']], [broken('VOLT', '%E0%A4%A')]],
    ['?VOLT=%ED%A0%80', [], [broken('VOLT', '%ED%A0%80')]], // a surrogate's UTF-8 is no text
    ['?V_F=2&VOLT=100%', [['V_F', '2']], [broken('VOLT', '100%')]],
    ['?VOLT&V_F=2', [['V_F', '2']], [broken('VOLT', '')]],
    ['?%zz=1&V_F=2', [['V_F', '2']], [broken('%zz', '1')]],
    // A name twice: neither text is taken, which was meant is unknown; named once.
    ['?VOLT=1&V_F=2&VOLT=2&VOLT=3', [['V_F', '2']], [{ name: 'VOLT', text: '', why: 'twice' }]],
    [`?VOLT=${'1'.repeat(link.maxLength)}`, [], [{ name: '', text: '', why: 'long' }]],
  ];
  for (const [query, texts, refused] of cases) {
    test(JSON.stringify(query.slice(0, 40)), () => {
      assert.deepEqual(link.read(query, names), { texts: new Map(texts), refused });
    });
  }

  test('what is written reads back as the same texts', () => {
    const pairs = [['VOLT', '12.0'], ['margin', '<b>&amp;</b> 50% ü#?+'], ['tolerance', '']];
    const query = link.write(pairs);
    assert.match(query, /^\?VOLT=12\.0&margin=/);
    assert.deepEqual(link.read(query, names), { texts: new Map(pairs), refused: [] });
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
        { texts: new Map([['margin', readBack]]), refused: [] }, JSON.stringify(text));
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

    // A field edited and left, but not calculated, changes nothing the link shows: "Link
    // kopieren" commits it (the sender sees it committed) and copies the calculation the
    // sender's results show, which a fresh profile opens as the same results and card.
    await first.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    await page.click('#D_R');
    await page.fill('#D_R', '2');
    await page.click('#copyLink');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(await page.textContent('#status'), 'Link mit allen Eingaben kopiert.');
    assert.equal(copied, sentAddress);
    const uncalculated = await everything(page);
    assert.equal(uncalculated.window.D_R, '2');
    assert.deepEqual({ ...uncalculated.window, D_R: sent.window.D_R }, sent.window);
    const third = await launch();
    try {
      const opened = await openPage(third.context, copied);
      assert.deepEqual(await everything(opened), sent);
    } finally {
      await third.close();
    }
    // Calculated, it is the link's.
    await page.click('#Berechnen');
    assert.match(await address(page), /[?&]D_R=2(&|$)/);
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

  // An address too long to be read: the page opens with its defaults and says so once.
  test('a megabyte opens the defaults with the message', async () => {
    const page = await open(`?VOLT=${'9'.repeat(1 << 20)}`);
    assert.equal(await openBox(page), null);
    assert.deepEqual(await shown(page), defaults);
    assert.equal(await page.textContent('#status'), refusedText);
    assert.doesNotMatch(await address(page), /VOLT=99/);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await page.textContent('#status'), '');
  });

  // Addresses with inputs that cannot be taken among good ones: the good ones are taken and
  // calculated, each bad one keeps its start-up text and is named in the one status line; the
  // address then holds what was taken, so a reload says nothing more.
  const partly = 'Aus dem Link nicht übernommen: ';
  const refused = [
    ['one bad value among good ones', '?V_F=2&VOLT=1e39&series=E13&led=lila&margin=3',
      // (9 - 2) V / 20 mA = 350 ohms, 7 V * 20 mA = 0.140 W.
      { VOLT: '9.0', V_F: '2.0', R_V: '350.0', WATT: '0.140' }, { margin: '3', series: 'E12', led: '' },
      `${partly}led: lila gibt es nicht; series: E13 gibt es nicht; VOLT: 1e39 ist zu groß.`],
    ['a broken percent-encoding', '?VOLT=%E0%A4%A&V_F=2',
      { V_F: '2.0', R_V: '350.0', WATT: '0.140' }, {},
      `${partly}VOLT: %E0%A4%A ist nicht lesbar.`],
    ['a name twice', '?V_F=2&D_R=2&D_R=3', { V_F: '2.0', R_V: '350.0', WATT: '0.140' }, {},
      `${partly}D_R: steht mehrmals im Link.`],
    ['a fault in a count', '?D_P=1e10&I_F=10', { I_F: '10.0', R_V: '740.0', WATT: '0.074' }, {},
      `${partly}D_P: 1e10 ist zu groß.`],
    ['more refused than the line names', '?VOLT=1e39&V_F=1e39&I_F=1e39&D_P=1e39&D_R=1e39&series=E5', {},
      {}, `${partly}series: E5 gibt es nicht; VOLT: 1e39 ist zu groß; D_P: 1e39 ist zu groß; ` +
      'D_R: 1e39 ist zu groß; und 2 weitere.'],
    ['markup and a long text, cut and shown as text',
      `?led=%3Cimg%20src%3Dx%20onerror%3Dwindow.hacked%3D1%3E${'x'.repeat(50)}`, {}, {},
      `${partly}led: <img src=x onerror=windo… gibt es nicht.`],
  ];
  for (const [name, query, fields, card, status] of refused) {
    test(`${name}: the rest is taken, the refused named`, async () => {
      const page = await open(query);
      assert.equal(await openBox(page), null);
      assert.deepEqual(await shown(page), { ...defaults, ...fields });
      for (const [id, value] of Object.entries(card)) assert.equal(await page.inputValue(`#${id}`), value, id);
      assert.equal(await page.textContent('#status'), status);
      assert.equal(await page.evaluate(() => window.hacked), undefined);
      assert.equal(await page.locator('img[src="x"]').count(), 0);
      const now = new URL(await address(page)).searchParams;
      assert.equal(now.getAll('VOLT').length, 1);
      if (fields.V_F) assert.equal(now.get('V_F'), fields.V_F);
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal(await page.textContent('#status'), '');
      assert.deepEqual(await shown(page), { ...defaults, ...fields });
    });
  }

  test('no script of an address opened a dialog', () => {
    assert.deepEqual(dialogs, []);
  });
});
