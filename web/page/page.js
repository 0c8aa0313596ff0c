// The page's front end, written into the end of index.html. It realises the
// window's behaviour on the page's controls and asks the module (one form
// session in vorwiderstand.wasm) for everything it shows: the start-up texts,
// what leaving a field commits, what pressing Berechnen gives, and the
// recommendation below the window.
(() => {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const windowPart = $('Form1');
  const client = $('client');
  const status = $('status');
  const box = $('box');
  const boxOk = $('boxOk');
  const button = $('Berechnen');
  const recommendation = $('recommendation');
  // The card's inputs, each with the DesignerInput value the module knows it by (data-input).
  const designerInputs = Array.from(document.querySelectorAll('#designer [data-input]'));
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  let core = null; // the module, once it has started
  const fieldIndex = new Map(); // input element -> the InputField value the module knows it by
  let pending = null; // an error box waiting until the focus move that raised it completes
  let afterBox = null; // what the page goes on with once the box is closed
  let returnTo = null; // the control that gets the focus back then
  let byKeyboard = false; // the last focus move came from the keyboard

  // The module answers with a pointer to a JSON text in its memory.
  function answer(pointer) {
    const heap = core.HEAPU8;
    return JSON.parse(decoder.decode(heap.subarray(pointer, heap.indexOf(0, pointer))));
  }

  // Puts the texts (UTF-8, one after the other) and their lengths into the
  // module's memory for the call, and frees them afterwards. TextEncoder writes
  // a lone surrogate as U+FFFD, one character as in the text's UTF-16 form.
  function withTexts(texts, call) {
    const encoded = texts.map((text) => encoder.encode(text));
    const total = encoded.reduce((sum, bytes) => sum + bytes.length, 0);
    const bytes = core._malloc(total + 1);
    const lengths = core._malloc(4 * encoded.length);
    try {
      let at = bytes;
      encoded.forEach((text, i) => {
        core.HEAPU8.set(text, at);
        core.HEAP32[(lengths >> 2) + i] = text.length;
        at += text.length;
      });
      return answer(call(bytes, lengths, total));
    } finally {
      core._free(bytes);
      core._free(lengths);
    }
  }

  const tabStops = () => Array.from(client.querySelectorAll('input, button'));
  const isField = (element) => fieldIndex.has(element);

  // ---- Boxes: modal, one OK button; the rest of the page takes no input meanwhile.
  function showBox(content, focusAfter, then) {
    $('boxCaption').textContent = content.caption;
    $('boxText').textContent = content.text;
    box.dataset.icon = content.icon;
    returnTo = focusAfter;
    afterBox = then || null;
    box.showModal();
    boxOk.focus();
  }
  // OK and Esc close the box; the page goes on at once, as after a box that blocks.
  function closeBox() {
    if (!box.open) return;
    box.close();
    const target = returnTo;
    const then = afterBox;
    returnTo = afterBox = null;
    if (target && target.isConnected) {
      target.focus();
      // A field entered by the keyboard is selected, ready to be typed over.
      if (isField(target) && byKeyboard) target.select();
    }
    if (then) then();
  }
  boxOk.addEventListener('click', closeBox);
  box.addEventListener('cancel', (event) => {
    event.preventDefault();
    closeBox();
  });

  // An error of a commit is shown once the control being entered has the
  // focus, so that it gets the focus back when the box is closed.
  function showWhenEntered(content, entering) {
    pending = content;
    if (!entering) {
      showPending(null);
    } else {
      setTimeout(() => showPending(document.activeElement), 0);
    }
  }
  function showPending(target) {
    if (!pending) return;
    const content = pending;
    pending = null;
    showBox(content, target && target !== document.body ? target : null);
  }
  document.addEventListener('focusin', (event) => {
    if (pending && !box.contains(event.target)) showPending(event.target);
  });

  document.addEventListener('keydown', () => { byKeyboard = true; }, true);
  document.addEventListener('pointerdown', () => { byKeyboard = false; }, true);

  // ---- The window's controls.
  // Labels, pictures, panels, the background and the title bar never take the
  // focus: a press on them leaves it where it is, so no field is left.
  windowPart.addEventListener('mousedown', (event) => {
    if (!event.target.closest('input, button')) event.preventDefault();
  });

  // Commits the field's text; an error box opens once `entering` has the focus.
  function commit(field, entering) {
    showCommit(field, withTexts([field.value],
      (bytes, lengths) => core._vw_leave(fieldIndex.get(field), bytes, core.HEAP32[lengths >> 2])),
    entering);
  }
  // What committing the field's text gave (LeaveJson).
  function showCommit(field, said, entering) {
    if (said.escaped) {
      showWhenEntered(said.escaped, entering);
    } else if (said.shown !== null) {
      field.value = said.shown;
    } else if (said.error) {
      // The field keeps what was typed.
      showWhenEntered(said.error, entering);
    }
  }

  function leave(event) {
    // A box opening, or the page losing the activation, moves no focus within it.
    if (!core || box.open || !document.hasFocus()) return;
    commit(event.target, event.relatedTarget);
  }

  function fieldKeys(event) {
    // Enter and Esc in a field press no button and run nothing.
    if (event.key === 'Enter' || event.key === 'Escape') event.preventDefault();
  }

  function showResults(results) {
    $('R_V').firstElementChild.textContent = results.R_V;
    $('WATT').firstElementChild.textContent = results.WATT;
  }

  // A press of Berechnen: the notice first, while the results still show the
  // old texts; then the new results, or the error box and the old results;
  // then "Bauteile wählen" for what was calculated.
  function showPress(said, focusAfter, thenRecommend = recommend) {
    const rest = () => {
      if (said.results) {
        showResults(said.results);
        thenRecommend();
      } else if (said.error || said.escaped) {
        showBox(said.error || said.escaped, focusAfter, thenRecommend);
      }
    };
    if (said.notice) {
      showBox(said.notice, focusAfter, rest);
    } else {
      rest();
    }
  }

  // A mouse press focuses the button in every browser, so the field being
  // left is committed before the click, as in the window.
  button.addEventListener('mousedown', (event) => {
    if (event.button !== 0) return;
    event.preventDefault();
    button.focus();
  });
  function press(focusAfter) {
    if (!core || box.open || pending) return;
    showPress(answer(core._vw_press()), focusAfter);
  }
  button.addEventListener('click', () => press(button));
  // On the button the arrow keys move to the next or previous control.
  button.addEventListener('keydown', (event) => {
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
    if (!step || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    const stops = tabStops();
    const next = stops[(stops.indexOf(button) + step + stops.length) % stops.length];
    next.focus();
    if (isField(next)) next.select();
  });

  // ---- "Bauteile wählen"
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

  // Shows what the designer session answers: at each input its problem or
  // note (only a problem marks it invalid), and the results for the inputs
  // without a problem, which are always there.
  function showDesigner(said) {
    if (said.escaped) {
      showBox(said.escaped, document.activeElement);
      return;
    }
    for (const input of designerInputs) {
      const message = said.messages[input.id];
      const line = $(`${input.id}-message`);
      line.textContent = message ? message.text : '';
      line.dataset.kind = message ? message.kind : '';
      line.dataset.code = message ? message.code : '';
      input.setAttribute('aria-invalid', message?.kind === 'problem' ? 'true' : 'false');
    }
    const shown = said.recommendation;
    recommendation.hidden = false;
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

  // An input of the card now shows `input.value`.
  function designerText(input) {
    return withTexts([input.value], (bytes, lengths) =>
      core._vw_designer_text(Number(input.dataset.input), bytes, core.HEAP32[lengths >> 2]));
  }

  function recommend() {
    if (core) showDesigner(answer(core._vw_designer_answer()));
  }

  // The session types the preset's typical forward voltage into V_F and
  // presses Berechnen, as a person would; the page shows what the window
  // shows for that commit and press, then the card. The preset's range is the
  // hint of the range's inputs.
  function choosePreset() {
    const led = $('led');
    const option = led.selectedOptions[0];
    $('forwardMin').placeholder = option.dataset.min || '';
    $('forwardMax').placeholder = option.dataset.max || '';
    if (!core || box.open || pending || !option.value) return;
    const said = withTexts([led.value], (bytes, lengths) => {
      core._vw_designer_text(Number(led.dataset.input), bytes, core.HEAP32[lengths >> 2]);
      return core._vw_type_preset();
    });
    if (said.escaped) {
      showBox(said.escaped, led);
      return;
    }
    const card = () => showDesigner(said.designer);
    if (said.typed !== null) {
      $('V_F').value = said.typed;
      showCommit($('V_F'), said.leave, led);
    }
    if (said.press) {
      showPress(said.press, led, card);
    } else {
      card();
    }
  }

  // ---- Start-up: the defaults, the first calculation, the focus in the first field.
  function unsupported() {
    status.textContent = status.dataset.unsupported;
  }

  function started(module) {
    core = module;
    const said = answer(core._vw_start());
    if (said.escaped) {
      showBox(said.escaped, null);
      return;
    }
    for (const field of said.fields) {
      const element = $(field.name);
      fieldIndex.set(element, field.index);
      element.value = field.text;
      element.addEventListener('blur', leave);
      element.addEventListener('keydown', fieldKeys);
    }
    // The session hears every input's text, as the page shows it now.
    for (const input of designerInputs) {
      designerText(input);
      input.addEventListener('input', () => showDesigner(designerText(input)));
    }
    $('led').addEventListener('change', choosePreset);
    client.inert = false;
    status.textContent = '';
    const first = tabStops()[0];
    showPress(said.press, first, () => {});
    // The texts are drawn first; then the window takes the focus, and
    // "Bauteile wählen" follows.
    requestAnimationFrame(() => {
      if (!box.open) {
        first.focus({ preventScroll: true });
        first.select();
      }
      document.documentElement.dataset.ready = 'true';
      setTimeout(recommend);
    });
  }

  // The module was started in the page's head (vwStarting), so that it loads
  // while the page is read.
  if (window.vwStarting) {
    window.vwStarting.then(started, unsupported);
  } else {
    unsupported();
  }
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
