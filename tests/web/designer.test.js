// "Bauteile wählen" against the command line's --json on a table of cases:
// every text the page shows of a recommendation is the command line's text
// under the same key, a part asked for but empty says "keine Angabe", and a
// text that does not fit is marked where the command line refuses it.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { sharedPage } = require('./browser');
const { cliJson, fieldOrder } = require('./cli');
const { commitFields, press } = require('./page_driver');

const cases = JSON.parse(fs.readFileSync(path.join(__dirname, 'designer_cases.json'), 'utf8'));
const designerIds = ['series', 'margin', 'supplyMin', 'supplyMax', 'forwardMin', 'forwardMax',
  'tolerance'];

const shared = sharedPage({ fresh: true });

// What the recommendation shows: each visible data-json place with its text,
// the places that say "keine Angabe", the visible parts and the problems.
function shownRecommendation(page) {
  return page.evaluate((inputs) => {
    const area = document.getElementById('recommendation');
    const visible = (element) => element.checkVisibility();
    const texts = {};
    for (const element of area.querySelectorAll('[data-json]')) {
      if (visible(element)) texts[element.dataset.json] = element.textContent;
    }
    const problems = {};
    for (const id of inputs) {
      const line = document.getElementById(`${id}-problem`);
      const invalid = document.getElementById(id).getAttribute('aria-invalid') === 'true';
      if (line && line.textContent) problems[id] = line.textContent;
      if (invalid !== Boolean(line && line.textContent)) problems[id] = 'aria-invalid disagrees';
    }
    return {
      visible: visible(area),
      texts,
      nothing: Array.from(area.querySelectorAll('.nothing')).filter(visible)
        .map((element) => element.closest('[data-choice], [data-part]').dataset.choice
          || element.closest('[data-part]').querySelector('dt').textContent),
      nothingText: area.dataset.nothing,
      series: area.querySelector('[data-asked="series"]').textContent,
      parts: Array.from(area.querySelectorAll('[data-part]')).filter(visible)
        .map((element) => element.dataset.part),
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
    for (const id of designerIds) {
      const text = c.designer[id] ?? '';
      if (id === 'series') await page.selectOption('#series', text);
      else await page.fill(`#${id}`, text);
    }
    const oracle = cliJson(c.fields, c.designer);
    const page_ = await shownRecommendation(page);

    if (c.problems) {
      assert.ok(oracle.usageError, 'the command line refuses the same texts');
      assert.equal(page_.visible, false);
      assert.deepEqual(page_.problems, c.problems);
      return;
    }
    assert.equal(oracle.usageError, undefined);
    assert.deepEqual(page_.problems, {});
    assert.equal(page_.visible, true);

    // Every text shown is the command line's under the same key.
    for (const [keys, text] of Object.entries(page_.texts)) {
      assert.equal(text, lookup(oracle, keys), `${keys}: ${JSON.stringify(page_.texts)}`);
    }
    // The parts asked for are shown, and each of their texts is either there or "keine Angabe".
    const series = Boolean(c.designer.series);
    const worstCase = Boolean(c.designer.tolerance || c.designer.supplyMin || c.designer.forwardMin);
    const expectedParts = [...(series ? ['standard'] : []), ...(worstCase ? ['worst_case', 'worst_case', 'worst_case'] : []),
      'rating', ...(oracle.reason !== null ? ['reason'] : [])];
    assert.deepEqual(page_.parts, expectedParts);
    const expectedTexts = [];
    const expectedNothing = [];
    const place = (keys, nothingAt) => {
      if (lookup(oracle, keys) === null) {
        if (!expectedNothing.includes(nothingAt)) expectedNothing.push(nothingAt);
      } else {
        expectedTexts.push(keys);
      }
    };
    if (series) {
      assert.equal(page_.series, c.designer.series);
      for (const which of ['below', 'above']) {
        for (const key of ['ohms', 'current', 'power']) place(`standard.${which}.${key}`, `standard.${which}`);
      }
    }
    if (worstCase) {
      place('worst_case.resistance_min', 'Widerstandsbereich');
      place('worst_case.resistance_max', 'Widerstandsbereich');
      place('worst_case.current_min', 'Strombereich je LED');
      place('worst_case.current_max', 'Strombereich je LED');
      place('worst_case.power_max', 'Leistung höchstens');
    }
    place('rating', 'Belastbarkeit');
    if (oracle.reason !== null) expectedTexts.push('reason');
    assert.deepEqual(Object.keys(page_.texts).sort(), expectedTexts.sort());
    assert.deepEqual(page_.nothing.sort(), expectedNothing.sort());
    assert.equal(page_.nothingText, 'keine Angabe');
  });
}
