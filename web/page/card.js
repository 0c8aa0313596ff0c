// The card "Bauteile wählen", written into index.html after the window part
// (window.js). It asks the module for the recommendation of what the window
// calculated and for the choices of the card's inputs; it reaches the window
// only through window.vwWindow, and is told by its hooks when the module has
// started and when a press of Berechnen has completed.
(() => {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const windowPart = window.vwWindow;
  const { withTexts, showBox } = windowPart;
  const recommendation = $('recommendation');
  // In the order of the module's DesignerInput.
  const designerIds = ['led', 'series', 'margin', 'supplyMin', 'supplyMax', 'forwardMin',
    'forwardMax', 'tolerance', 'leds', 'headroom'];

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
      element.textContent = value == null ? nothing : String(value);
    }
  }

  // The planner's arrangements, each followed by its groups of strings.
  function showPlan(plan) {
    const rows = $('planRows');
    rows.replaceChildren();
    if (!plan) return;
    recommendation.querySelector('[data-plan-heading]').textContent = plan.heading;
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
        add('planGroup', `plan.arrangements.${i}.groups.${j}`, () => {});
      });
    });
  }

  function recommend() {
    if (!core) return;
    const said = withTexts(designerIds.map((id) => $(id).value),
      (bytes, lengths) => core._vw_recommend(bytes, lengths));
    if (said.escaped) {
      showBox(said.escaped, document.activeElement);
      return;
    }
    for (const id of designerIds) {
      const problem = said.problems[id] || '';
      $(`${id}-problem`).textContent = problem;
      $(id).setAttribute('aria-invalid', problem ? 'true' : 'false');
    }
    const shown = said.recommendation;
    recommendation.hidden = !shown;
    if (!shown) return;
    const parts = { led: shown.led !== null, standard: said.series !== null,
      worst_case: said.worst_case, rating: true, efficiency: true, reason: shown.reason !== null,
      plan: shown.plan !== null, 'plan-reason': shown.plan !== null && shown.plan.reason !== null };
    for (const part of recommendation.querySelectorAll('[data-part]')) {
      part.hidden = !parts[part.dataset.part];
    }
    recommendation.querySelector('[data-asked="series"]').textContent = said.series ?? '';
    for (const element of recommendation.querySelectorAll('[data-json]')) {
      if (!element.closest('#planRows')) fill(element, shown, element.dataset.json);
    }
    // A part that was asked for but cannot be given says so instead of its figures.
    for (const holder of recommendation.querySelectorAll('[data-choice], dd')) {
      const texts = Array.from(holder.querySelectorAll('[data-json]'));
      const empty = texts.every((element) => lookup(shown, element.dataset.json) == null);
      holder.querySelectorAll('.shown').forEach((element) => { element.hidden = empty; });
      holder.querySelectorAll('.nothing').forEach((element) => { element.hidden = !empty; });
    }
    showPlan(shown.plan);
  }

  // A preset types its typical forward voltage into V_F and calculates, as a
  // person would; its range is the hint of the range's inputs.
  function choosePreset() {
    const option = $('led').selectedOptions[0];
    $('forwardMin').placeholder = option.dataset.min || '';
    $('forwardMax').placeholder = option.dataset.max || '';
    if (!core || !option.value) return;
    windowPart.commitField($('V_F'), option.dataset.typical, $('led'));
    windowPart.press($('led'));
  }

  windowPart.card = {
    started(module) {
      core = module;
      for (const id of designerIds) $(id).addEventListener('input', recommend);
      $('led').addEventListener('change', choosePreset);
    },
    calculated: recommend,
  };
})();
