// The page as people read it beyond the desktop: in a dark scheme (and axe-core
// finding nothing serious there), printed on one A4 page with both pictures and
// without backgrounds or photos, on a phone 360 or 320 pixels wide with nothing cut and
// nothing scrolling sideways (the circuit and the plot drawn for its width, every control of
// the card a thumb's size), no text smaller than 12 CSS pixels, no figure parted
// from its unit at a line's end, and each result announced after its caption.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { sharedPage } = require('./browser');

const shared = sharedPage({
  opened: async (page) => {
    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
    // Every part of the page shown: a calculation, a preset, a worst case and a plan with
    // several arrangements and groups of strings.
    await page.fill('#VOLT', '24');
    await page.click('#Berechnen');
    await page.waitForFunction(() => document.getElementById('R_V').textContent.trim() === '1120.0' &&
      !window.vwWindow.busy());
    // The preset types into V_F and presses Berechnen as a person would; the card answers
    // when that press is over.
    await page.selectOption('#led', 'weiss');
    await page.waitForFunction(() => document.querySelector('[data-json="led.name"]').textContent === 'weiss');
    await page.fill('#tolerance', '5');
    await page.fill('#supplyMin', '22');
    await page.fill('#supplyMax', '26');
    await page.fill('#leds', '10');
    await page.waitForSelector('#planRows tr');
  },
});

// The card draws its pictures anew for the width it has (at most the circuit's 480 units);
// this waits until it has.
const drawnForItsBox = (page) => page.waitForFunction(() => {
  const box = document.getElementById('circuitDrawing');
  const svg = box.querySelector('svg');
  const style = getComputedStyle(box);
  const room = Math.floor(box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight));
  return svg && svg.viewBox.baseVal.width === Math.min(480, Math.max(272, room));
});

async function atWidth(page, width, body) {
  await page.setViewportSize({ width, height: 900 });
  try {
    await drawnForItsBox(page);
    return await body();
  } finally {
    await page.setViewportSize({ width: 1024, height: 900 });
    await drawnForItsBox(page);
  }
}

test('light and dark: the page follows the scheme, the window keeps its own, axe finds nothing serious', async () => {
  const { page } = shared;
  const seen = {};
  for (const colorScheme of ['light', 'dark']) {
    await page.emulateMedia({ colorScheme });
    seen[colorScheme] = await page.evaluate(async () => {
      // Relative luminance of an rgb() colour, 0 (black) to 1 (white).
      const luminance = (colour) => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
          const v = Number(c) / 255;
          return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const style = (selector) => getComputedStyle(document.querySelector(selector));
      const results = await window.axe.run(document, { resultTypes: ['violations'] });
      return {
        page: luminance(style('html').backgroundColor),
        card: luminance(style('#designer').backgroundColor),
        cardText: luminance(style('#designer').color),
        window: style('.window').backgroundColor,
        windowText: style('#Spannung').color,
        field: style('#VOLT').backgroundColor,
        violations: results.violations
          .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
          .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`),
      };
    });
    assert.deepEqual(seen[colorScheme].violations, [], colorScheme);
  }
  await page.emulateMedia({ colorScheme: 'light' });
  const { light, dark } = seen;
  assert.ok(light.page > 0.5 && light.card > 0.9 && light.cardText < 0.1, JSON.stringify(light));
  assert.ok(dark.page < 0.05 && dark.card < 0.05 && dark.cardText > 0.7, JSON.stringify(dark));
  for (const key of ['window', 'windowText', 'field']) assert.equal(dark[key], light[key], key);
});

test('print: the fields, results, answers and pictures on one A4 page, without backgrounds or photos', async () => {
  const { page } = shared;
  await page.emulateMedia({ media: 'print' });
  try {
    const printed = await page.evaluate(() => {
      const shown = (element) => element.getClientRects().length > 0 &&
        getComputedStyle(element).visibility !== 'hidden';
      const painted = [];
      for (const element of document.querySelectorAll('*')) {
        const style = getComputedStyle(element, null);
        const colour = style.backgroundColor;
        const transparent = colour === 'transparent' || /rgba\(.*, 0\)$/.test(colour);
        if (shown(element) && (!transparent || style.backgroundImage !== 'none' || style.boxShadow !== 'none')) {
          painted.push(element.id || element.className || element.tagName);
        }
      }
      const ids = ['VOLT', 'V_F', 'I_F', 'D_P', 'D_R', 'R_V', 'WATT', 'led', 'tolerance', 'leds',
        'circuitDrawing', 'plotPicture'];
      return {
        painted,
        photos: Array.from(document.querySelectorAll('img')).filter(shown).map((img) => img.id),
        hidden: ids.filter((id) => !shown(document.getElementById(id))),
        answers: ['rating', 'standard.above.ohms', 'worst_case.power_max', 'efficiency.percent']
          .filter((key) => !shown(document.querySelector(`#recommendation [data-json="${key}"]`))),
        arrangements: Array.from(document.querySelectorAll('#planRows tr.arrangement')).filter(shown).length,
        results: [document.getElementById('R_V').textContent, document.getElementById('WATT').textContent],
      };
    });
    assert.deepEqual(printed.painted, []);
    assert.deepEqual(printed.photos, []);
    assert.deepEqual(printed.hidden, []);
    assert.deepEqual(printed.answers, []);
    assert.ok(printed.arrangements > 2, `${printed.arrangements} arrangements printed`);
    assert.ok(printed.results.every((text) => /\d/.test(text)), printed.results.join(' '));
    assert.equal(await printedPages(page), 1);
  } finally {
    await page.emulateMedia({ media: 'screen' });
  }
});

// The number of pages of the page printed to A4 as chromium prints it.
async function printedPages(page) {
  const pdf = (await page.pdf({ format: 'A4', preferCSSPageSize: true })).toString('latin1');
  return (pdf.match(/\/Type\s*\/Page\b(?!s)/g) || []).length;
}

// A4 less the page's margins (10 mm at the sides, 8 mm at the top and bottom) in CSS pixels.
const sheet = { width: Math.floor((210 - 20) / 25.4 * 96), height: Math.floor((297 - 16) / 25.4 * 96) };

// The circuit and the plot as printed, laid out at the sheet's width: where each lies, the
// size of its smallest label in points (its font size in the drawing's units, times the
// drawing's scale), whether it could scroll; the lowest edge of anything printed; and the
// buttons still shown.
function printedPictures(page) {
  return page.evaluate(() => {
    const shown = (element) => element.getClientRects().length > 0 &&
      getComputedStyle(element).visibility !== 'hidden';
    const picture = (selector) => {
      const svg = document.querySelector(selector);
      if (!svg || !shown(svg)) return null;
      const box = svg.getBoundingClientRect();
      // A drawing keeps its proportions inside its box ("meet"): the smaller scale is drawn.
      const scale = Math.min(box.width / svg.viewBox.baseVal.width, box.height / svg.viewBox.baseVal.height);
      const sizes = Array.from(svg.querySelectorAll('text')).map((text) => parseFloat(getComputedStyle(text).fontSize));
      const holder = svg.closest('.drawing, .plot');
      return { left: box.left, right: box.right, top: box.top, bottom: box.bottom,
        smallestLabel: (Math.min(...sizes) * scale * 72) / 96,
        scrolls: holder.scrollWidth > holder.clientWidth + 1 || holder.scrollHeight > holder.clientHeight + 1 };
    };
    let lowest = 0;
    for (const element of document.body.querySelectorAll('*')) {
      if (!shown(element) || element.closest('.visually-hidden')) continue;
      lowest = Math.max(lowest, element.getBoundingClientRect().bottom + window.scrollY);
    }
    return {
      circuit: picture('#circuitDrawing svg'),
      plot: picture('#plotPicture svg'),
      lowest,
      buttons: Array.from(document.querySelectorAll('button')).filter(shown).map((button) => button.id),
    };
  });
}

// One LED, and a hundred on 48 V: the tallest circuit (two arrangements, one of them of two
// groups of strings) and a plan of six arrangements with eleven groups, the longest print.
test('print: the circuit and the plot beside it on the one page, for one LED and for a hundred', async () => {
  const { page } = shared;
  const cases = [
    ['?VOLT=12&V_F=3.2&I_F=20&D_P=1&D_R=1&led=weiss&supplyMin=10&supplyMax=14&tolerance=5&leds=1', 1],
    ['?VOLT=48&V_F=3.2&I_F=20&D_P=1&D_R=1&led=weiss&supplyMin=46&supplyMax=50&tolerance=5&leds=100', 6],
  ];
  for (const [query, arrangements] of cases) {
    const printing = await page.context().newPage();
    try {
      await printing.goto(new URL(query, page.url()).href);
      await printing.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
      await printing.waitForFunction((count) =>
        document.querySelectorAll('#planRows tr.arrangement').length === count, arrangements);
      await printing.setViewportSize(sheet);
      await printing.emulateMedia({ media: 'print' });
      const printed = await printedPictures(printing);
      for (const name of ['circuit', 'plot']) {
        const drawn = printed[name];
        assert.ok(drawn, `${query}: the ${name} is printed`);
        assert.ok(drawn.left >= 0 && drawn.right <= sheet.width + 0.5 && drawn.bottom <= sheet.height,
          `${query}: the ${name} lies outside the sheet: ${JSON.stringify(drawn)}`);
        assert.ok(drawn.smallestLabel >= 4, `${query}: the ${name}'s smallest label is ${drawn.smallestLabel} pt`);
        assert.equal(drawn.scrolls, false, `${query}: the ${name} scrolls`);
      }
      assert.ok(printed.circuit.right <= printed.plot.left, `${query}: the plot lies beside the circuit`);
      assert.ok(printed.lowest <= sheet.height, `${query}: printed down to ${printed.lowest} of ${sheet.height} pixels`);
      assert.deepEqual(printed.buttons, [], query);
      assert.equal(await printedPages(printing), 1, query);
    } finally {
      await printing.close();
    }
  }
});

// The circuit and the plot too: each is drawn for the phone's width, whole, without
// scrolling. Every control of the card and the page's bar is a thumb's size.
test('a phone 360 and 320 pixels wide: nothing cut, nothing scrolls sideways, the plan in blocks', async () => {
  const { page } = shared;
  for (const width of [360, 320]) {
    const found = await atWidth(page, width, () => page.evaluate((wide) => {
      const cut = [];
      for (const element of document.querySelectorAll('main *')) {
        // Text for screen readers only is never seen, so it cannot be cut.
        if (element.getClientRects().length === 0 || element.closest('.result, .visually-hidden')) continue;
        const box = element.getBoundingClientRect();
        if (box.width > 0 && (box.left < -0.5 || box.right > wide + 0.5)) cut.push(`${element.id || element.className || element.tagName} outside`);
        if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== 'visible') {
          cut.push(`${element.id || element.className || element.tagName} scrolls`);
        }
      }
      const small = [];
      for (const element of document.querySelectorAll('.pagebar button, #designer button, #designer input, #designer select')) {
        if (element.getClientRects().length === 0) continue;
        const box = element.getBoundingClientRect();
        if (box.width < 44 || box.height < 44) small.push(`${element.id}: ${box.width} x ${box.height}`);
      }
      const row = document.querySelector('#planRows tr.arrangement');
      const pictures = ['#circuitDrawing svg', '#plotPicture svg'].map((selector) => {
        const svg = document.querySelector(selector);
        return svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
      });
      return { cut, small, pictures, page: document.documentElement.scrollWidth, row: getComputedStyle(row).display };
    }, width));
    assert.deepEqual(found.cut, [], `at ${width}`);
    assert.deepEqual(found.small, [], `at ${width}`);
    assert.ok(found.page <= width, `the page is ${found.page} pixels wide at ${width}`);
    assert.notEqual(found.row, 'table-row');
    // Both pictures one unit a CSS pixel or more: their words keep their drawn size.
    for (const scale of found.pictures) assert.ok(scale >= 0.999, `a picture at ${scale} at ${width}`);
  }
});

// Each visible text's font size, outside the window and inside it.
function textSizes(page) {
  return page.evaluate(() => {
    const sizes = { page: [], window: [] };
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (!node.textContent.trim() || element.getClientRects().length === 0 || element.closest('script, style, template, dialog')) continue;
      // A picture's label is drawn to the picture's scale: its size in user units times the
      // CSS pixels the page gives a unit.
      const svg = element.closest('svg');
      const drawn = svg && svg.viewBox.baseVal;
      const scale = drawn && drawn.width > 0 ? svg.getBoundingClientRect().width / drawn.width : 1;
      const size = parseFloat(getComputedStyle(element).fontSize) * scale;
      (element.closest('.window') ? sizes.window : sizes.page).push([size, node.textContent.trim().slice(0, 30)]);
    }
    for (const element of document.querySelectorAll('.plan td[data-label]')) {
      if (element.getClientRects().length === 0) continue;
      const before = getComputedStyle(element, '::before');
      if (before.content !== 'none') sizes.page.push([parseFloat(before.fontSize), before.content]);
    }
    return sizes;
  });
}

// The window draws its text at its design size (8 points, 11 pixels) times its scale, so
// that every caption keeps its place; on a 360 pixel phone the whole window is 352 pixels
// wide and its text 10 pixels: larger text would need a wider window than the phone.
test('no text below 12 CSS pixels, but the window on a phone', async () => {
  const { page } = shared;
  for (const width of [1280, 1024, 360, 320]) {
    const sizes = await atWidth(page, width, () => textSizes(page));
    const small = sizes.page.filter(([size]) => size < 12);
    assert.deepEqual(small, [], `at ${width}`);
    if (width >= 1024) assert.deepEqual(sizes.window.filter(([size]) => size < 12), [], `window at ${width}`);
  }
});

// Where a figure with the word after it ("0.093 W", "15.38 bis") lies on more than one line.
function partedFigures(page) {
  return page.evaluate(() => {
    const parted = [];
    for (const block of document.querySelectorAll('#recommendation dd, #recommendation td, #recommendation caption, .plan p')) {
      if (block.getClientRects().length === 0) continue;
      const nodes = [];
      let text = '';
      const walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (node.parentElement.getClientRects().length === 0) continue;
        nodes.push({ node, from: text.length });
        text += node.textContent;
      }
      const at = (offset) => {
        const hit = nodes.findLast((entry) => entry.from <= offset);
        return [hit.node, offset - hit.from];
      };
      for (const match of text.matchAll(/\d+(?:\.\d+)?[ \u00a0](?:Ohm|mA|W|V|%|LED)(?![\p{L}])/gu)) {
        const range = document.createRange();
        range.setStart(...at(match.index));
        range.setEnd(...at(match.index + match[0].length));
        const tops = new Set(Array.from(range.getClientRects()).filter((r) => r.width > 0).map((r) => Math.round(r.bottom)));
        if (tops.size > 1) parted.push(match[0]);
      }
    }
    return parted;
  });
}

test('a figure never parts from its unit at a line\'s end', async () => {
  const { page } = shared;
  for (const width of [1280, 1024, 600, 360]) {
    assert.deepEqual(await atWidth(page, width, () => partedFigures(page)), [], `at ${width}`);
  }
});

// What a screen reader says when `selector`'s text changes, from chromium's accessibility
// tree: the live region the element lies in (its nearest ancestor with a live property),
// and that region's text when it is said whole (atomic); null when it lies in none.
async function announced(client, selector) {
  const { root } = await client.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await client.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  const { nodes } = await client.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((ax) => [ax.nodeId, ax]));
  // The element's own node first, then its ancestors (a plain span is in the full tree only
  // when it is not ignored, so it is looked up this way).
  const { nodes: relatives } = await client.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: true });
  const property = (ax, name) => (ax.properties || []).find((p) => p.name === name)?.value.value;
  const text = (ax) => (ax.role?.value === 'StaticText' ? ax.name.value
    : (ax.childIds || []).map((id) => byId.get(id)).filter(Boolean).map(text).join(' ')
      .replace(/\s+/g, ' ').trim());
  for (let ax = relatives[0]; ax; ax = byId.get(ax.parentId)) {
    const live = property(ax, 'live');
    if (live !== undefined) return { live, atomic: property(ax, 'atomic'), text: text(ax) };
  }
  return null;
}

test('results are announced after the captions that name them, each once', async () => {
  const { page } = shared;
  const client = await page.context().newCDPSession(page);
  try {
    const shown = await page.evaluate(() => ['R_V', 'WATT', 'rating']
      .map((id) => (document.getElementById(id) || document.querySelector(`[data-json="${id}"]`)).textContent.trim()));
    // The window's results: their own places are silent, one announcement names both.
    assert.equal(await announced(client, '#R_V'), null);
    assert.equal(await announced(client, '#WATT'), null);
    const results = await announced(client, '#announcement');
    assert.equal(results.live, 'polite');
    assert.equal(results.atomic, true);
    assert.equal(results.text, `Vorwiderstand in Ohm: ${shown[0]}, Leistung in Watt: ${shown[1]}`);
    // The card's answers: each line said with its caption.
    const cases = [
      ['#recommendation [data-json="rating"]', `Belastbarkeit ${shown[2]}`],
      ['#recommendation [data-json="worst_case.power_max"]', 'Leistung höchstens'],
      ['#recommendation [data-json="standard.above.ohms"]', 'Normwert darüber'],
      ['#recommendation [data-plan-heading]', 'Anordnung:'],
      ['#recommendation [data-asked="series"]', 'Normreihe E12'],
    ];
    for (const [selector, caption] of cases) {
      const said = await announced(client, selector);
      assert.equal(said?.live, 'polite', selector);
      assert.equal(said.atomic, true, selector);
      assert.ok(said.text.includes(caption), `${selector}: "${said.text}"`);
    }
    // The plan's rows are new each time: said whole, as they are added.
    assert.equal((await announced(client, '#planRows'))?.live, 'polite');
  } finally {
    await client.detach();
  }
});
