// The page as people read it beyond the desktop: in a dark scheme (and axe-core
// finding nothing serious there), printed on one A4 page without backgrounds or
// photos, on a phone 360 pixels wide with nothing cut and nothing scrolling
// sideways, no text smaller than 12 CSS pixels, no figure parted from its unit
// at a line's end, and the results in live regions a screen reader announces.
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

async function atWidth(page, width, body) {
  await page.setViewportSize({ width, height: 900 });
  try {
    return await body();
  } finally {
    await page.setViewportSize({ width: 1024, height: 900 });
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

test('print: the fields, results and answers on one A4 page, without backgrounds or photos', async () => {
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
      const ids = ['VOLT', 'V_F', 'I_F', 'D_P', 'D_R', 'R_V', 'WATT', 'led', 'tolerance', 'leds'];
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
    const pdf = (await page.pdf({ format: 'A4', preferCSSPageSize: true })).toString('latin1');
    const pages = pdf.match(/\/Type\s*\/Page\b(?!s)/g) || [];
    assert.equal(pages.length, 1);
  } finally {
    await page.emulateMedia({ media: 'screen' });
  }
});

test('a phone 360 pixels wide: nothing cut, nothing scrolls sideways, the plan in blocks', async () => {
  const { page } = shared;
  const found = await atWidth(page, 360, () => page.evaluate(() => {
    const cut = [];
    // A picture is the one thing that keeps its drawn size and scrolls sideways, inside a
    // region of its own that takes the focus (a diagram needs its two dimensions to be read).
    for (const element of document.querySelectorAll('main *')) {
      // Text for screen readers only is never seen, so it cannot be cut.
      if (element.getClientRects().length === 0 || element.closest('.result, .visually-hidden')) continue;
      if (element.closest('.drawing.scroll[role="region"][tabindex="0"]')) continue;
      const box = element.getBoundingClientRect();
      if (box.width > 0 && (box.left < -0.5 || box.right > 360.5)) cut.push(`${element.id || element.className || element.tagName} outside`);
      if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== 'visible') {
        cut.push(`${element.id || element.className || element.tagName} scrolls`);
      }
    }
    const row = document.querySelector('#planRows tr.arrangement');
    return { cut, page: document.documentElement.scrollWidth, row: getComputedStyle(row).display };
  }));
  assert.deepEqual(found.cut, []);
  assert.ok(found.page <= 360, `the page is ${found.page} pixels wide`);
  assert.notEqual(found.row, 'table-row');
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
  for (const width of [1280, 1024, 360]) {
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

test('results are in live regions, so a screen reader hears them change', async () => {
  const { page } = shared;
  const client = await page.context().newCDPSession(page);
  const { root } = await client.send('DOM.getDocument', { depth: 0 });
  const live = async (selector) => {
    const { nodeId } = await client.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    const { nodes } = await client.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: true });
    // The node and its ancestors: the live region it lies in, if any.
    return nodes.flatMap((node) => node.properties || [])
      .filter((property) => property.name === 'live').map((property) => property.value.value);
  };
  for (const selector of ['#R_V', '#WATT', '#recommendation [data-json="rating"]', '#planRows']) {
    assert.ok((await live(selector)).includes('polite'), selector);
  }
  await client.detach();
});
