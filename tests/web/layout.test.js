// The window's part as drawn: every control at its place in the window's
// layout (written out here from the layout, not read from the page's
// generator), a result cut at both ends when it is wider than its label, and
// on a phone 360 pixels wide the window fits and nothing overlaps.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { sharedPage } = require('./browser');

const shared = sharedPage();

// Left, top, width, height; a caption's width is its text's (null).
const places = {
  Label1: [200, 32, null, 13], Label2: [214, 64, null, 13], Image1: [72, 113, 81, 65],
  Image2: [56, 225, 49, 41], Image3: [112, 225, 49, 41], Image4: [111, 305, 49, 41],
  Image5: [111, 353, 49, 41], Label3: [168, 105, null, 13], Label4: [168, 209, null, 13],
  Label5: [168, 313, null, 13], Spannung: [72, 32, null, 13], Image6: [55, 305, 49, 41],
  Image7: [55, 353, 49, 41], Label6: [288, 105, null, 13], Panel1: [176, 128, 73, 33],
  V_F: [312, 29, 57, 21], I_F: [312, 61, 57, 21], D_P: [173, 233, 65, 21],
  D_R: [173, 337, 65, 21], VOLT: [72, 56, 73, 21], Berechnen: [272, 360, 97, 57],
  Panel2: [291, 128, 73, 33],
};
const inPanels = { R_V: [8, 8, 57, 17], WATT: [8, 8, 57, 17] };

// Each control's rectangle in units of one design pixel, from its parent's corner.
function drawn(page) {
  return page.evaluate((names) => {
    const unit = document.getElementById('Berechnen').getBoundingClientRect().width / 97;
    const out = {};
    for (const name of names) {
      const element = document.getElementById(name);
      const box = element.getBoundingClientRect();
      const parent = element.parentElement.getBoundingClientRect();
      out[name] = [box.left - parent.left, box.top - parent.top, box.width, box.height]
        .map((value) => Math.round((value / unit) * 10) / 10);
    }
    return out;
  }, [...Object.keys(places), ...Object.keys(inPanels)]);
}

test('every control at its place, at any scale', async () => {
  const { page } = shared;
  for (const width of [1024, 360]) {
    await page.setViewportSize({ width, height: 900 });
    const shownPlaces = await drawn(page);
    for (const [name, expected] of Object.entries({ ...places, ...inPanels })) {
      const got = shownPlaces[name];
      expected.forEach((value, i) => {
        if (value !== null) assert.ok(Math.abs(got[i] - value) <= 0.5, `${name} at ${width}: ${got} not ${expected}`);
      });
    }
  }
  await page.setViewportSize({ width: 1024, height: 900 });
});

test('a result wider than its label is centred and cut at both ends', async () => {
  const { page } = shared;
  await page.fill('#VOLT', '100000');
  await page.fill('#I_F', '0.001');
  await page.click('#Berechnen');
  const cut = await page.evaluate(() => {
    const label = document.getElementById('R_V');
    const text = label.firstElementChild.getBoundingClientRect();
    const box = label.getBoundingClientRect();
    return {
      text: label.textContent,
      clipped: getComputedStyle(label).overflow === 'hidden',
      leftOut: box.left - text.left,
      rightOut: text.right - box.right,
    };
  });
  assert.equal(cut.text, '99998400000.0');
  assert.ok(cut.clipped);
  assert.ok(cut.leftOut > 1 && Math.abs(cut.leftOut - cut.rightOut) < 1, JSON.stringify(cut));
});

test('a phone 360 pixels wide: the window fits, nothing overlaps, the page does not widen', async () => {
  const { page } = shared;
  await page.setViewportSize({ width: 360, height: 740 });
  // Every part of "Bauteile wählen" shown, the planner's wide table too.
  await page.selectOption('#led', 'weiss');
  await page.fill('#tolerance', '5');
  await page.fill('#leds', '10');
  const layout = await page.evaluate(() => {
    const boxes = Array.from(document.querySelectorAll('#client > *'))
      .map((element) => ({ id: element.id, ...element.getBoundingClientRect().toJSON() }));
    const overlaps = [];
    for (const a of boxes) {
      for (const b of boxes) {
        if (a.id < b.id && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
          overlaps.push(`${a.id}/${b.id}`);
        }
      }
    }
    return { overlaps, width: document.documentElement.scrollWidth };
  });
  assert.deepEqual(layout.overlaps, []);
  assert.ok(layout.width <= 360, `the page is ${layout.width} pixels wide`);
  await page.setViewportSize({ width: 1024, height: 900 });
});
