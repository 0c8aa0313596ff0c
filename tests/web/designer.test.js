// "Bauteile wählen" against the command line's --json on a table of cases:
// what the session says of each input (a problem or a note, by code and
// text) is shown at that input, a problem only marking it invalid; the
// results stay, worked from the inputs without a problem, and every text the
// page shows of a recommendation, a preset and a plan is the command line's
// under the same key ("keine Angabe" where the command line has null, the
// colour bands by their names) for those inputs; the parts shown are those
// asked for. The page's own texts are the command line's too: a standard
// value's codes those of its JSON, the resistor in hand's line that of its
// report. Then the card's layout as messages come and go, a preset, and the
// resistor's code kind.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { reload, sharedPage } = require('./browser');
const { cliJson, cliOutput, cliReportLine, cliSvgCircuit, fieldOrder } = require('./cli');
const { commitFields, press, shown: windowShown, closeBox } = require('./page_driver');

const cases = JSON.parse(fs.readFileSync(path.join(__dirname, 'designer_cases.json'), 'utf8'));

const shared = sharedPage({ fresh: true });

// The card's inputs as the page lists them, in its order.
const designerIds = (page) =>
  page.$$eval('#designer [data-input]', (inputs) => inputs.map((input) => input.id));

// What the card shows: each visible data-json place with its text (or its
// bands), the visible parts, the plan's rows and the message at each input.
function shownCard(page) {
  return page.evaluate(() => {
    const area = document.getElementById('recommendation');
    const visible = (element) => element.checkVisibility();
    const texts = {};
    for (const element of area.querySelectorAll('[data-json]')) {
      if (visible(element)) {
        texts[element.dataset.json] = element.dataset.bands !== undefined
          ? element.dataset.bands.split(' ') : element.textContent;
      }
    }
    const pageTexts = {};
    for (const element of area.querySelectorAll('[data-page]')) {
      if (visible(element)) pageTexts[element.dataset.page] = element.textContent;
    }
    const messages = {};
    for (const input of document.querySelectorAll('#designer [data-input]')) {
      const line = document.getElementById(`${input.id}-message`);
      const invalid = input.getAttribute('aria-invalid') === 'true';
      if (line.textContent) {
        messages[input.id] = { kind: line.dataset.kind, code: line.dataset.code,
          text: line.textContent };
      }
      if (invalid !== (line.dataset.kind === 'problem' && Boolean(line.textContent))) {
        messages[input.id] = 'aria-invalid disagrees';
      }
    }
    return {
      visible: visible(area),
      texts,
      pageTexts,
      nothing: area.dataset.nothing,
      series: area.querySelector('[data-asked="series"]').textContent,
      parts: [...new Set(Array.from(area.querySelectorAll('[data-part]')).filter(visible)
        .map((element) => element.dataset.part))],
      arrangements: area.querySelectorAll('#planRows tr.arrangement').length,
      groupLines: Array.from(area.querySelectorAll('#planRows tr.group [data-line]'))
        .map((element) => element.textContent),
      recommended: Array.from(area.querySelectorAll('#planRows tr.arrangement'))
        .findIndex((row) => visible(row.querySelector('[data-recommended]'))),
      messages,
      marks: Array.from(area.querySelectorAll('[data-mark]')).filter(visible)
        .map((element) => element.textContent),
    };
  });
}

function lookup(object, keys) {
  return keys.split('.').reduce((at, key) => (at == null ? null : at[key]), object);
}

// The inputs the card answers from: those without a problem, and a range only
// with both ends given and neither end a problem.
function inputsUsed(designer, messages) {
  const used = { ...designer };
  const problem = (id) => messages[id]?.kind === 'problem';
  for (const id of Object.keys(used)) if (problem(id)) delete used[id];
  for (const [min, max] of [['supplyMin', 'supplyMax'], ['forwardMin', 'forwardMax']]) {
    if (!designer[min] || !designer[max] || problem(min) || problem(max)) {
      delete used[min];
      delete used[max];
    }
  }
  return used;
}

async function fillCard(page, c) {
  const commitBoxes = await commitFields(page, c.fields, fieldOrder);
  if (commitBoxes.length === 0) await press(page);
  // A preset types into V_F and calculates, as --led fills in --forward-voltage.
  if (c.designer.led) await page.selectOption('#led', c.designer.led);
  for (const id of (await designerIds(page)).filter((name) => name !== 'led')) {
    const text = c.designer[id] ?? '';
    if (await page.$eval(`#${id}`, (input) => input.tagName === 'SELECT')) {
      await page.selectOption(`#${id}`, text);
    } else {
      await page.fill(`#${id}`, text);
    }
  }
}

for (const c of cases) {
  test(c.name, async () => {
    const { page } = shared;
    await fillCard(page, c);
    const shown = await shownCard(page);
    const messages = c.messages ?? {};
    assert.deepEqual(shown.messages, messages);
    if (Object.values(messages).some((message) => message.kind === 'problem')) {
      assert.ok(cliJson(c.fields, c.designer).usageError, 'the command line refuses the same texts');
    }

    const used = inputsUsed(c.designer, messages);
    const oracle = cliJson(c.fields, used);
    assert.equal(oracle.usageError, undefined, oracle.usageError?.stderr);
    assert.equal(shown.visible, true);
    for (const [keys, text] of Object.entries(shown.texts)) {
      const expected = lookup(oracle, keys);
      const written = Array.isArray(expected) ? expected : String(expected); // numbers as text
      assert.deepEqual(text, expected === null ? shown.nothing : written, keys);
    }
    const expectedParts = [
      ...(used.led ? ['led'] : []),
      ...(used.series ? ['standard'] : []),
      ...(used.tolerance || used.supplyMin || used.forwardMin || used.led ? ['worst_case'] : []),
      'rating', 'efficiency',
      ...(oracle.reason !== null ? ['reason'] : []),
      ...(oracle.warnings.length > 0 ? ['warnings'] : []),
      ...(oracle.resistor_check ? ['resistor_check'] : []),
      ...(oracle.resistor_check?.reason ? ['resistor_check-reason'] : []),
      ...(oracle.resistor_readings ? ['resistor_readings'] : []),
      ...(used.leds ? ['plan'] : []),
      ...(used.leds && oracle.plan.reason !== null ? ['plan-reason'] : []),
    ];
    assert.deepEqual(shown.parts, expectedParts);
    if (used.series) assert.equal(shown.series, used.series);
    // The main figure of each part the command line gives is on the page.
    for (const keys of ['rating', 'efficiency.percent', 'standard.above.ohms',
      'worst_case.power_max', 'led.typical', 'resistor_check.verdict']) {
      if (typeof lookup(oracle, keys) === 'string') assert.ok(keys in shown.texts, `${keys} shown`);
    }
    // A standard value's codes beside its bands, as the command line's JSON has them.
    // The value below is not shown when it is the value above: the resistance is a standard
    // value itself, and the command line's report says it once too.
    const exact = oracle.standard?.below && oracle.standard.below.ohms === oracle.standard.above?.ohms;
    for (const which of ['below', 'above']) {
      const value = which === 'below' && exact ? null : lookup(oracle, `standard.${which}`);
      const keys = `standard.${which}.codes_text`;
      if (!value) {
        assert.ok(!(keys in shown.pageTexts), `${keys} not shown`);
        continue;
      }
      const codes = [value.letter_code, value.smd && `SMD ${value.smd}`,
        value.eia96 && `EIA-96 ${value.eia96}`].filter(Boolean).join(', ');
      assert.equal(shown.pageTexts[keys], codes, keys);
    }
    // A warning in the words of the command line's report; the value above is then not
    // "empfohlen" but marked as the report marks it.
    const warning = oracle.warnings.length > 0 ? cliReportLine(c.fields, used, 'Warnung') : null;
    assert.equal(shown.pageTexts.warnings_text ?? null, warning);
    if (oracle.standard?.above) {
      const mark = cliReportLine(c.fields, used, 'Normwert darüber').match(/\([^()]*\)$/)[0];
      assert.deepEqual(shown.marks, [mark]);
    }
    // The resistor in hand in the words of the command line's report.
    assert.equal(shown.pageTexts['resistor_check.line'] ?? null,
      oracle.resistor_check ? cliReportLine(c.fields, used, 'Vorhandener Widerstand') : null);
    // A text that reads two ways: each reading's line as the command line's report has it.
    (oracle.resistor_readings?.readings ?? []).forEach((reading, i) => {
      const line = shown.pageTexts[`resistor_readings.readings.${i}.line`];
      assert.ok(line.startsWith(`${reading.ohms} Ohm (`), line);
      assert.ok(line.includes(`${reading.current} mA je LED`), line);
    });
    if (used.leds) {
      assert.equal(shown.arrangements, oracle.plan.arrangements.length);
      assert.equal(shown.recommended, oracle.plan.recommended ?? -1);
      // Each group of strings is the planner's line, with the command line's figures.
      const groups = oracle.plan.arrangements.flatMap((arrangement) => arrangement.groups);
      assert.equal(shown.groupLines.length, groups.length);
      groups.forEach((group, i) => {
        const resistor = group.ohms === null ? shown.nothing : `${group.ohms} Ohm`;
        assert.ok(shown.groupLines[i].startsWith(
          `${group.count} \u00d7 (${group.length} LED + ${resistor})`), shown.groupLines[i]);
        assert.ok(shown.groupLines[i].includes(`exakt ${group.exact} Ohm`), shown.groupLines[i]);
      });
    }
  });
}

// Where the results and the rows below an input are: a message line appearing
// or going must move none of them.
function places(page) {
  return page.evaluate(() => {
    // In the page, not the viewport: typing into an input may scroll it into view.
    const top = (element) =>
      Math.round((element.getBoundingClientRect().top + window.scrollY) * 100) / 100;
    return {
      results: top(document.getElementById('recommendation')),
      tolerance: top(document.getElementById('tolerance')),
      rating: document.querySelector('#recommendation [data-json="rating"]').textContent,
    };
  });
}

test('a message coming or going moves nothing on the card', async () => {
  const { page } = shared;
  const before = await places(page);
  assert.equal(before.rating, '0.5');
  for (const [id, text, kind] of [['margin', '0.5', 'problem'], ['margin', '2', null],
    ['supplyMin', '8', 'note'], ['supplyMin', '', null]]) {
    await page.fill(`#${id}`, text);
    const card = await shownCard(page);
    assert.equal(Object.values(card.messages)[0]?.kind ?? null, kind, `${id} "${text}"`);
    assert.deepEqual(await places(page), before, `${id} "${text}"`);
  }
});

test('typing a range end by end keeps the results at every key', async () => {
  const { page } = shared;
  const seen = [];
  for (const [id, text] of [['supplyMin', '8.5'], ['supplyMax', '10']]) {
    await page.click(`#${id}`);
    for (const key of text) {
      await page.keyboard.type(key);
      const card = await shownCard(page);
      seen.push({ key, visible: card.visible, rating: card.texts.rating,
        messages: Object.keys(card.messages) });
    }
  }
  // 8.5 to 1 is no range ("von" above "bis"): a problem at "von" for one key.
  assert.deepEqual(seen.map((s) => [s.key, s.visible, s.rating, s.messages.join()]), [
    ['8', true, '0.5', 'supplyMax'], ['.', true, '0.5', 'supplyMax'], ['5', true, '0.5', 'supplyMax'],
    ['1', true, '0.5', 'supplyMin'], ['0', true, '0.5', ''],
  ]);
});

// Choosing a preset types its V_F and presses Berechnen, with the boxes the
// window shows for that press; then the card answers for the new circuit.
async function chooseWeiss(page) {
  await page.selectOption('#led', 'weiss');
  const boxes = [];
  for (let box = await closeBox(page); box; box = await closeBox(page)) boxes.push(box.text);
  return { boxes, window: await windowShown(page), card: await shownCard(page) };
}

test('a preset is typed into V_F and calculated, and the card answers for it', async () => {
  const { page } = shared;
  const chosen = await chooseWeiss(page);
  assert.deepEqual(chosen.boxes, []);
  // (9.0 - 3.2) V / 20 mA = 290 ohms, 0.116 W; E12's next value above is 330.
  assert.deepEqual([chosen.window.V_F, chosen.window.R_V, chosen.window.WATT],
    ['3.2', '290.0', '0.116']);
  assert.equal(chosen.card.texts['led.name'], 'weiss');
  assert.equal(chosen.card.texts['standard.above.ohms'], '330');
});

test('a preset shows the boxes of its press as Berechnen does', async () => {
  const { page } = shared;
  await commitFields(page, { VOLT: '3' }, fieldOrder);
  const chosen = await chooseWeiss(page);
  await reload(page);
  await commitFields(page, { VOLT: '3', V_F: '3.2' }, fieldOrder);
  const pressed = await press(page);
  assert.ok(chosen.boxes.length > 0, 'a white LED on 3 V is said in a box');
  assert.deepEqual(chosen.boxes, pressed.map((box) => box.text));
  assert.deepEqual(chosen.window, await windowShown(page));
});

// What says nothing is left out, as the command line's report leaves it out: 7.2 V over
// 20 mA is 360 ohms, a value of E24 itself, shown once; without a tolerance the resistance
// does not vary, and its range is not shown, while the current's is.
test('an exact standard value is shown once, a range that does not vary not at all', async () => {
  const { page } = shared;
  await fillCard(page, { fields: { V_F: '1.8' },
    designer: { series: 'E24', margin: '2', forwardMin: '1.7', forwardMax: '1.9' } });
  const card = await shownCard(page);
  assert.equal(card.texts['standard.above.ohms'], '360');
  assert.ok(!('standard.below.ohms' in card.texts), 'the value below is not shown');
  assert.ok(!('worst_case.resistance_min' in card.texts), 'the resistance range is not shown');
  assert.equal(card.texts['worst_case.current_min'], '19.73');
  const report = cliReportLine({ V_F: '1.8' },
    { series: 'E24', margin: '2', forwardMin: '1.7', forwardMax: '1.9' }, 'Normwert darunter');
  assert.equal(report, null);
  await fillCard(page, { fields: { V_F: '1.6' }, designer: { series: 'E12', margin: '2' } });
});

// The resistor's code kind is chosen beside it: a text that reads two ways is
// answered both ways, side by side, until a kind is chosen, and each kind reads it anew.
test('the code kind reads the resistor in hand, a refusal stays at its input', async () => {
  const { page } = shared;
  // The currents below are worked by hand with the forward voltage held at 1.6 V.
  await page.selectOption('#ledModel', 'konstant');
  await page.fill('#resistor', '471');
  let card = await shownCard(page);
  assert.deepEqual(card.messages, { resistor: { kind: 'note', code: 'ambiguous',
    text: 'Mehrdeutig: als Zahl 471 Ohm, als SMD-Aufdruck 470 Ohm \u2013 bitte die Art wählen.' } });
  assert.ok(!card.parts.includes('resistor_check'));
  assert.ok(card.parts.includes('resistor_readings'));
  assert.deepEqual(
    [card.pageTexts['resistor_readings.readings.0.line'],
      card.pageTexts['resistor_readings.readings.1.line']],
    ['471 Ohm (Zahl), 15.71 mA je LED (-21.4 %), 0.116 W, Belastbarkeit 0.25 W',
      '470 Ohm (SMD-Aufdruck), 15.74 mA je LED (-21.3 %), 0.117 W, Belastbarkeit 0.25 W']);
  assert.equal(card.texts.rating, '0.5', 'the rest of the card still answers');
  const seen = {};
  for (const kind of ['smd', 'ohms', 'rkm']) {
    await page.selectOption('#resistorCode', kind);
    card = await shownCard(page);
    seen[kind] = [card.pageTexts['resistor_check.line'] ?? card.messages.resistor?.code,
      card.texts['resistor_check.verdict']];
  }
  // 7.4 V over 470 and 471 ohms: 15.74 and 15.71 mA, 21.3 and 21.4 % below 20 mA.
  assert.deepEqual(seen, {
    smd: ['470 Ohm (SMD-Aufdruck), 15.74 mA je LED (-21.3 %), 0.117 W, Belastbarkeit 0.25 W',
      'Passt, aber der Strom je LED liegt 21.3 % unter dem Sollwert: die LEDs leuchten dunkler.'],
    ohms: ['471 Ohm (Zahl), 15.71 mA je LED (-21.4 %), 0.116 W, Belastbarkeit 0.25 W',
      'Passt, aber der Strom je LED liegt 21.4 % unter dem Sollwert: die LEDs leuchten dunkler.'],
    rkm: ['not_a_letter_code', undefined],
  });
  await page.selectOption('#ledModel', '');
});

// The card's diagram is the command line's, redrawn with every answer, and the button saves
// exactly that SVG.
test('the card draws the circuit as --svg-circuit writes it and saves it as SVG', async () => {
  const { page } = shared;
  const drawn = () => page.$eval('#circuitDrawing svg', (svg) => new XMLSerializer()
    .serializeToString(svg.querySelector('desc')));
  const descOf = (svg) => /<desc[^>]*>.*<\/desc>/s.exec(svg)[0].replace(/<desc[^>]*>/, '<desc>');
  const card = { series: 'E12', margin: '2' };
  assert.equal((await drawn()).replace(/<desc[^>]*>/, '<desc>'), descOf(cliSvgCircuit({}, card)));
  await page.fill('#leds', '10');
  const planned = cliSvgCircuit({}, { ...card, leds: '10' });
  assert.match(planned, /Empfohlene Anordnung/);
  assert.equal((await drawn()).replace(/<desc[^>]*>/, '<desc>'), descOf(planned));
  const [download] = await Promise.all([page.waitForEvent('download'),
    page.click('#saveCircuit')]);
  assert.equal(download.suggestedFilename(), 'vorwiderstand-schaltplan.svg');
  assert.equal(fs.readFileSync(await download.path(), 'utf8'), planned);
});

// Below the diagram the plot with its table for screen readers, and the buttons that save the
// plot and the parts list exactly as --svg-plot and --parts-list write them.
test('the card shows the plot after the circuit and saves it and the parts list as the command line writes them', async () => {
  const { page } = shared;
  const card = { series: 'E12', margin: '2', leds: '10' };
  await page.fill('#leds', card.leds);
  await page.waitForSelector('#planRows tr');
  const order = await page.$$eval('#circuit, #pictures', (parts) => parts.map((part) => part.id));
  assert.deepEqual(order, ['circuit', 'pictures']);
  const table = await page.$eval('#plotTable', (element) => ({
    hidden: element.hidden,
    rows: Array.from(element.tBodies[0].rows, (row) => Array.from(row.cells, (cell) => cell.textContent)),
  }));
  assert.equal(table.hidden, false);
  assert.ok(table.rows.length > 0);
  const plot = cliOutput('--svg-plot', {}, card);
  // The table's nominal current at the nominal supply is the one the plot's description says.
  const nominal = table.rows.find(([supply]) => supply === '9');
  assert.ok(nominal, JSON.stringify(table.rows));
  assert.ok(plot.includes(`${nominal[1]} mA`), nominal[1]);
  const saved = async (button) => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
    return { name: download.suggestedFilename(), text: fs.readFileSync(await download.path(), 'utf8') };
  };
  assert.deepEqual(await saved('#savePlot'), { name: 'vorwiderstand-diagramm.svg', text: plot });
  const parts = cliOutput('--parts-list', {}, card);
  assert.match(parts, /^\uFEFFPosition;Anzahl;/);
  assert.deepEqual(await saved('#savePartsList'), { name: 'vorwiderstand-stueckliste.csv', text: parts });
});
