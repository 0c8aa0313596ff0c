// "Bauteile wählen" against the command line's --json on a table of cases:
// every text the page shows of a recommendation, a preset and a plan is the
// command line's under the same key ("keine Angabe" where the command line
// has null, the colour bands by their names), the parts shown are those asked
// for, and a text the command line refuses is marked at its input.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { sharedPage } = require('./browser');
const { cliJson, fieldOrder } = require('./cli');
const { commitFields, press } = require('./page_driver');

const cases = JSON.parse(fs.readFileSync(path.join(__dirname, 'designer_cases.json'), 'utf8'));
const designerIds = ['led', 'series', 'margin', 'supplyMin', 'supplyMax', 'forwardMin',
  'forwardMax', 'tolerance', 'leds', 'headroom'];

const shared = sharedPage({ fresh: true });

// What the recommendation shows: each visible data-json place with its text
// (or its bands), the visible parts, the plan's rows and the problems.
function shownRecommendation(page) {
  return page.evaluate((inputs) => {
    const area = document.getElementById('recommendation');
    const visible = (element) => element.checkVisibility();
    const texts = {};
    for (const element of area.querySelectorAll('[data-json]')) {
      if (visible(element)) {
        texts[element.dataset.json] = element.dataset.bands !== undefined
          ? element.dataset.bands.split(' ') : element.textContent;
      }
    }
    const problems = {};
    for (const id of inputs) {
      const line = document.getElementById(`${id}-problem`);
      const invalid = document.getElementById(id).getAttribute('aria-invalid') === 'true';
      if (line.textContent) problems[id] = line.textContent;
      if (invalid !== Boolean(line.textContent)) problems[id] = 'aria-invalid disagrees';
    }
    return {
      visible: visible(area),
      texts,
      nothing: area.dataset.nothing,
      series: area.querySelector('[data-asked="series"]').textContent,
      parts: [...new Set(Array.from(area.querySelectorAll('[data-part]')).filter(visible)
        .map((element) => element.dataset.part))],
      arrangements: area.querySelectorAll('#planRows tr.arrangement').length,
      recommended: Array.from(area.querySelectorAll('#planRows tr.arrangement'))
        .findIndex((row) => visible(row.querySelector('[data-recommended]'))),
      problems,
    };
  }, designerIds);
}

function lookup(object, keys) {
  return keys.split('.').reduce((at, key) => (at == null ? null : at[key]), object);
}

for (const c of cases) {
  test(c.name, async () => {
    const { page } = shared;
    const commitBoxes = await commitFields(page, c.fields, fieldOrder);
    if (commitBoxes.length === 0) await press(page);
    // A preset types into V_F and calculates, as --led fills in --forward-voltage.
    if (c.designer.led) await page.selectOption('#led', c.designer.led);
    for (const id of designerIds.filter((name) => name !== 'led')) {
      const text = c.designer[id] ?? '';
      if (id === 'series') await page.selectOption('#series', text);
      else await page.fill(`#${id}`, text);
    }
    const oracle = cliJson(c.fields, c.designer);
    const shown = await shownRecommendation(page);

    if (c.problems) {
      assert.ok(oracle.usageError, 'the command line refuses the same texts');
      assert.equal(shown.visible, false);
      assert.deepEqual(shown.problems, c.problems);
      return;
    }
    assert.equal(oracle.usageError, undefined, oracle.usageError?.stderr);
    assert.deepEqual(shown.problems, {});
    assert.equal(shown.visible, true);

    for (const [keys, text] of Object.entries(shown.texts)) {
      const expected = lookup(oracle, keys);
      const written = Array.isArray(expected) ? expected : String(expected); // numbers as text
      assert.deepEqual(text, expected === null ? shown.nothing : written, keys);
    }
    const expectedParts = [
      ...(c.designer.led ? ['led'] : []),
      ...(c.designer.series ? ['standard'] : []),
      ...(c.designer.tolerance || c.designer.supplyMin || c.designer.forwardMin || c.designer.led
        ? ['worst_case'] : []),
      'rating', 'efficiency',
      ...(oracle.reason !== null ? ['reason'] : []),
      ...(c.designer.leds ? ['plan'] : []),
      ...(c.designer.leds && oracle.plan.reason !== null ? ['plan-reason'] : []),
    ];
    assert.deepEqual(shown.parts, expectedParts);
    if (c.designer.series) assert.equal(shown.series, c.designer.series);
    // The main figure of each part the command line gives is on the page.
    for (const keys of ['rating', 'efficiency.percent', 'standard.above.ohms',
      'worst_case.power_max', 'led.typical', 'plan.arrangements.0.groups.0.ohms']) {
      if (typeof lookup(oracle, keys) === 'string') assert.ok(keys in shown.texts, `${keys} shown`);
    }
    if (c.designer.leds) {
      assert.equal(shown.arrangements, oracle.plan.arrangements.length);
      assert.equal(shown.recommended, oracle.plan.recommended ?? -1);
    }
  });
}
