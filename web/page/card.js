// The card "Bauteile wählen", written into index.html after the window part
// (window.js). It passes each input's text to the module's designer session
// as it changes and shows what the session answers: a problem or a note at
// each input, the recommendation for what the window calculated, and whether
// the resistor in hand fits it. It reaches the window only through
// window.vwWindow, and is told by its hooks when the module has started and
// when a press of Berechnen has completed.
(() => {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const windowPart = window.vwWindow;
  const { answer, withTexts, showBox } = windowPart;
  const recommendation = $('recommendation');
  // The card's inputs, each with the DesignerInput value the module knows it by (data-input).
  const inputs = Array.from(document.querySelectorAll('#designer [data-input]'));

  let core = null; // the module, once it has started

  const nothing = recommendation.dataset.nothing;
  const lookup = (object, path) =>
    path.split('.').reduce((at, key) => (at == null ? null : at[key]), object);

  // The colours of the bands as a resistor shows them.
  const bandColours = { black: '#000', brown: '#7a4a1e', red: '#d81e1e', orange: '#f47c10',
    yellow: '#f2d20c', green: '#1f9a3a', blue: '#1f55d8', violet: '#8a2fc2', grey: '#8c8c8c',
    white: '#fff', gold: '#c9a227', silver: '#c0c0c8', pink: '#ff9ecb' };
  const svgSpace = 'http://www.w3.org/2000/svg';
  function drawResistor(svg, bands) {
    const shape = (name, attributes) => {
      const element = document.createElementNS(svgSpace, name);
      for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
      svg.append(element);
    };
    svg.replaceChildren();
    shape('line', { x1: 0, y1: 8, x2: 60, y2: 8, stroke: '#888', 'stroke-width': 1.5 });
    shape('rect', { x: 10, y: 2, width: 40, height: 12, rx: 4, fill: '#e8d3a8', stroke: '#9b8457' });
    // The last band stands apart from the others, as on the part.
    bands.forEach((band, i) => {
      const x = i === bands.length - 1 && bands.length > 3 ? 43 : 14 + i * 6;
      shape('rect', { x, y: 2, width: 3.5, height: 12, fill: bandColours[band] || '#888' });
    });
  }

  // Writes `text` into `element` with each figure and the word after it ("0.093 W", "4 LED")
  // held together (.figure), so that a line never breaks between a figure and its unit.
  function keepFigures(element, text) {
    element.replaceChildren();
    let from = 0;
    for (const match of text.matchAll(/\d+(?:\.\d+)? [^\s,;:()]+/g)) {
      element.append(text.slice(from, match.index));
      const figure = document.createElement('span');
      figure.className = 'figure';
      figure.textContent = match[0];
      element.append(figure);
      from = match.index + match[0].length;
    }
    element.append(text.slice(from));
  }

  // Writes the text under `path` of `said` into `element`; bands are drawn.
  function fill(element, said, path) {
    const value = lookup(said, path);
    element.dataset.json = path;
    if (Array.isArray(value)) {
      element.dataset.bands = value.join(' ');
      element.textContent = lookup(said, `${path}_text`);
      const drawing = element.parentElement.querySelector('svg.resistor');
      if (drawing) drawResistor(drawing, value);
    } else {
      keepFigures(element, value == null ? nothing : String(value));
    }
  }

  // The planner's arrangements, each followed by its groups of strings.
  function showPlan(plan) {
    const rows = $('planRows');
    rows.replaceChildren();
    if (!plan) return;
    keepFigures(recommendation.querySelector('[data-plan-heading]'), plan.heading);
    const add = (template, base, decorate) => {
      const row = $(template).content.firstElementChild.cloneNode(true);
      for (const element of row.querySelectorAll('[data-key]')) {
        fill(element, { plan }, `${base}.${element.dataset.key}`);
      }
      for (const element of row.querySelectorAll('[data-if]')) {
        element.hidden = lookup({ plan }, `${base}.${element.dataset.if}`) == null;
      }
      decorate(row);
      rows.append(row);
    };
    plan.arrangements.forEach((arrangement, i) => {
      add('planArrangement', `plan.arrangements.${i}`, (row) => {
        row.querySelector('[data-number]').textContent = String(i + 1);
        row.querySelector('[data-recommended]').hidden = plan.recommended !== i;
        if (plan.recommended === i) row.classList.add('recommended');
      });
      arrangement.groups.forEach((group, j) => {
        add('planGroup', `plan.arrangements.${i}.groups.${j}`, (row) => {
          keepFigures(row.querySelector('[data-line]'), group.line);
          if (group.bands) drawResistor(row.querySelector('svg.resistor'), group.bands);
        });
      });
    });
  }

  // The circuit, the plot and the parts list of the last answer, for the buttons that save them.
  let saved = { circuit: '', plot: null, parts: null };
  function saveFile(text, type, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }
  // An SVG document as the writer wrote it, drawn inside `holder`.
  function drawSvg(holder, svg) {
    const parsed = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
    holder.replaceChildren(document.importNode(parsed, true));
  }
  // The circuit diagram: the answer's SVG drawn in the card, and saved as it is.
  function showCircuit(svg) {
    saved.circuit = svg;
    drawSvg($('circuitDrawing'), svg);
  }
  // The plot as the writer drew it, its figures in the hidden table, and which
  // buttons can save.
  function showPictures(said) {
    const { plot } = said;
    const parts = said.parts_list;
    saved.plot = plot ? plot.svg : null;
    saved.parts = parts ? parts.csv : null;
    $('pictures').hidden = !plot && !parts;
    if (plot) drawSvg($('plotPicture'), plot.svg);
    else $('plotPicture').replaceChildren();
    $('plotTable').hidden = !plot;
    const body = $('plotTable').tBodies[0];
    body.replaceChildren();
    for (const cells of plot ? plot.rows : []) {
      const row = body.insertRow();
      cells.forEach((cell, i) => {
        const element = document.createElement(i === 0 ? 'th' : 'td');
        if (i === 0) element.scope = 'row';
        element.textContent = cell;
        row.append(element);
      });
    }
    $('savePlot').hidden = !plot;
    $('savePartsList').hidden = !parts;
  }
  $('saveCircuit').addEventListener('click', () => {
    saveFile(saved.circuit, 'image/svg+xml', $('saveCircuit').dataset.file);
  });

  // Shows what the designer session answers: at each input its problem or
  // note (only a problem marks it invalid), and the results for the inputs
  // without a problem, which are always there.
  function showDesigner(said) {
    if (said.escaped) {
      showBox(said.escaped, document.activeElement);
      return;
    }
    for (const input of inputs) {
      const message = said.messages[input.id];
      const line = $(`${input.id}-message`);
      line.textContent = message ? message.text : '';
      line.dataset.kind = message ? message.kind : '';
      line.dataset.code = message ? message.code : '';
      input.setAttribute('aria-invalid', message?.kind === 'problem' ? 'true' : 'false');
    }
    const shown = said.recommendation;
    const parts = { led: shown.led !== null, standard: said.series !== null,
      worst_case: said.worst_case, rating: true, efficiency: true, reason: shown.reason !== null,
      warnings: shown.warnings_text !== null,
      plan: shown.plan !== null, 'plan-reason': shown.plan !== null && shown.plan.reason !== null,
      resistor_check: shown.resistor_check !== null,
      resistor_readings: shown.resistor_readings !== null,
      'resistor_check-reason': shown.resistor_check !== null && shown.resistor_check.reason !== null };
    for (const part of recommendation.querySelectorAll('[data-part]')) {
      part.hidden = !parts[part.dataset.part];
    }
    recommendation.querySelector('[data-asked="series"]').textContent = said.series ?? '';
    for (const element of recommendation.querySelectorAll('[data-json]')) {
      if (!element.closest('#planRows')) fill(element, shown, element.dataset.json);
    }
    // The page's own texts: a value's codes, the resistor in hand's line.
    for (const element of recommendation.querySelectorAll('[data-page]')) {
      element.textContent = lookup(shown, element.dataset.page) ?? '';
    }
    // A part that was asked for but cannot be given says so instead of its figures.
    for (const holder of recommendation.querySelectorAll('[data-choice], dd')) {
      const texts = Array.from(holder.querySelectorAll('[data-json], [data-page]'));
      const empty = texts.every(
        (element) => lookup(shown, element.dataset.json ?? element.dataset.page) == null);
      holder.querySelectorAll('.shown').forEach((element) => { element.hidden = empty; });
      holder.querySelectorAll('.nothing').forEach((element) => { element.hidden = !empty; });
    }
    // What says nothing is not shown, as the command line's report leaves it out: a range whose
    // ends are the same figure (no tolerance: the resistance), and the standard value below
    // when the resistance is a standard value itself (both neighbours are it).
    for (const line of recommendation.querySelectorAll('[data-part="worst_case"]')) {
      const ends = Array.from(line.querySelectorAll('[data-json$="_min"], [data-json$="_max"]'));
      if (ends.length === 2 && ends[0].textContent === ends[1].textContent) line.hidden = true;
    }
    // A standard value recommended while a warning holds is not called "empfohlen".
    for (const mark of recommendation.querySelectorAll('[data-mark]')) {
      mark.hidden = (mark.dataset.mark === 'warned') !== (shown.warnings_text !== null);
    }
    const standard = shown.standard;
    recommendation.querySelector('[data-choice="standard.below"]').hidden =
      Boolean(standard?.below && standard?.above && standard.below.ohms === standard.above.ohms);
    showPlan(shown.plan);
    showCircuit(said.circuit_svg);
    showPictures(said);
  }

  // The input now shows `input.value`: the session's answer (null from
  // _vw_designer_keep_text, which does not answer).
  function passText(input, call = '_vw_designer_text') {
    return withTexts([input.value], (bytes, lengths) =>
      core[call](Number(input.dataset.input), bytes, core.HEAP32[lengths >> 2]));
  }

  function recommend() {
    if (core) showDesigner(answer(core._vw_designer_answer()));
  }

  // The pictures are drawn for the room the card shows them in, one unit a CSS pixel, so a
  // phone shows the circuit whole with its words at their size; a new width draws them anew.
  let pictureWidth = 0;
  function measurePictures() {
    const box = $('circuitDrawing');
    const style = getComputedStyle(box);
    const width = Math.floor(box.clientWidth - parseFloat(style.paddingLeft) -
      parseFloat(style.paddingRight));
    if (!(width > 0) || width === pictureWidth) return false;
    pictureWidth = width;
    core._vw_picture_width(width);
    return true;
  }

  // The session types the preset's typical forward voltage into V_F and
  // presses Berechnen, as a person would; the card shows what the window shows
  // for that commit and press, then its own answer. The preset's range is the
  // hint of the range's inputs.
  function showPresetRange() {
    const option = $('led').selectedOptions[0];
    $('forwardMin').placeholder = option?.dataset.min || '';
    $('forwardMax').placeholder = option?.dataset.max || '';
    return option;
  }
  function choosePreset() {
    const led = $('led');
    const option = showPresetRange();
    if (!core || windowPart.busy() || !option?.value) return;
    passText(led);
    const said = answer(core._vw_type_preset());
    if (said.escaped) {
      showBox(said.escaped, led);
      return;
    }
    const card = () => showDesigner(said.designer);
    if (said.typed !== null) windowPart.showTyped('V_F', said.typed, said.leave, led);
    if (said.pushed) {
      windowPart.carryOut(said.pushed, led, card);
    } else {
      card();
    }
  }

  windowPart.card = {
    started(module) {
      core = module;
      measurePictures();
      window.addEventListener('resize', () => {
        if (measurePictures() && !windowPart.busy()) recommend();
      });
      // The page's address may have chosen a preset: its range is shown as after a choice.
      showPresetRange();
      // The session hears every input's text as the page shows it now; it answers once the
      // window has drawn its texts (calculated).
      let fault = null;
      for (const input of inputs) {
        fault = fault || passText(input, '_vw_designer_keep_text')?.escaped;
        input.addEventListener('input', () => showDesigner(passText(input)));
      }
      if (fault) showBox(fault, null);
      $('led').addEventListener('change', choosePreset);
      $('savePlot').addEventListener('click', (event) => {
        if (saved.plot) saveFile(saved.plot, 'image/svg+xml', event.target.dataset.file);
      });
      $('savePartsList').addEventListener('click', (event) => {
        if (saved.parts) saveFile(saved.parts, 'text/csv;charset=utf-8', event.target.dataset.file);
      });
    },
    calculated: recommend,
  };
})();
