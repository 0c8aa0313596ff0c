// The page against the native command line on a table of typed cases: the
// five committed texts, both results, the notice and the error box with its
// caption and text. VW_WEB_CASES names another table of the same form.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { sharedPage } = require('./browser');
const { cliJson, fieldOrder } = require('./cli');
const { ids, shown, commitFields, press } = require('./page_driver');

const casesFile = process.env.VW_WEB_CASES || path.join(__dirname, 'cases.json');
const cases = JSON.parse(fs.readFileSync(casesFile, 'utf8'));
const notice = { caption: 'Hinweis', text: 'Spannung zu klein', icon: 'none' };
const title = 'Vorwiderstand';

let startup; // what the page shows after start-up
const shared = sharedPage({
  fresh: true,
  opened: async (page) => {
    startup = await shown(page);
  },
});

// A box as the window shows it: modal, an alert dialog named by its caption,
// described by its text, with the focus on its OK button.
function assertBox(box, expected) {
  assert.equal(box.role, 'alertdialog');
  assert.equal(box.modal, true);
  assert.equal(box.caption, expected.caption);
  assert.equal(box.text, expected.text);
  assert.equal(box.icon, expected.icon);
  assert.equal(box.focusInBox, true);
  assert.equal(box.focus, 'OK');
}

for (const c of cases) {
  test(c.name, async () => {
    const { page } = shared;
    const oracle = cliJson(c.fields);

    const commitBoxes = await commitFields(page, c.fields, fieldOrder);
    // The command line calculates only when every commit went through.
    const pressBoxes = commitBoxes.length === 0 ? await press(page) : [];
    const after = await shown(page);

    for (const name of ids) assert.equal(after[name], oracle[name], `field ${name}`);
    const results = oracle.R_V === null ? startup : oracle; // a fault leaves the old results
    assert.equal(after.R_V, results.R_V, 'R_V');
    assert.equal(after.WATT, results.WATT, 'WATT');

    const boxes = [...commitBoxes, ...pressBoxes];
    if (oracle.notice) {
      assertBox(boxes[0], notice);
      assert.equal(boxes[0].behind.R_V, startup.R_V, 'the old result behind the notice');
      boxes.shift();
    }
    if (oracle.error) {
      assert.ok(boxes.length > 0, 'an error box');
      assertBox(boxes[0], { caption: title, text: oracle.error.message, icon: 'stop' });
      assert.equal(boxes[0].field ?? null, oracle.error.field, 'the field whose commit failed');
    } else {
      assert.deepEqual(boxes, []);
    }
  });
}
