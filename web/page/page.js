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
  const designerIds = ['series', 'margin', 'supplyMin', 'supplyMax', 'forwardMin', 'forwardMax',
    'tolerance'];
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

  function leave(event) {
    const field = event.target;
    // A box opening, or the page losing the activation, moves no focus within it.
    if (!core || box.open || !document.hasFocus()) return;
    const said = withTexts([field.value],
      (bytes, lengths) => core._vw_leave(fieldIndex.get(field), bytes, core.HEAP32[lengths >> 2]));
    if (said.escaped) {
      showWhenEntered(said.escaped, event.relatedTarget);
    } else if (said.shown !== null) {
      field.value = said.shown;
    } else if (said.error) {
      // The field keeps what was typed.
      showWhenEntered(said.error, event.relatedTarget);
    }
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
  button.addEventListener('click', () => {
    if (!core || box.open || pending) return;
    showPress(answer(core._vw_press()), button);
  });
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
  function lookup(object, path) {
    return path.split('.').reduce((at, key) => (at == null ? null : at[key]), object);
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
      const line = $(`${id}-problem`);
      if (line) line.textContent = problem;
      $(id).setAttribute('aria-invalid', problem ? 'true' : 'false');
    }
    const shown = said.recommendation;
    recommendation.hidden = !shown;
    if (!shown) return;
    const parts = { standard: said.series, worst_case: said.worst_case, rating: true,
      reason: shown.reason !== null };
    for (const part of recommendation.querySelectorAll('[data-part]')) {
      part.hidden = !parts[part.dataset.part];
    }
    recommendation.querySelector('[data-asked="series"]').textContent = said.series ?? '';
    for (const element of recommendation.querySelectorAll('[data-json]')) {
      element.textContent = lookup(shown, element.dataset.json) ?? '';
    }
    // A part that was asked for but cannot be given says so instead of its figures.
    for (const holder of recommendation.querySelectorAll('[data-choice], dd')) {
      const texts = Array.from(holder.querySelectorAll('[data-json]'));
      const empty = texts.every((element) => lookup(shown, element.dataset.json) == null);
      holder.querySelectorAll('.shown').forEach((element) => { element.hidden = empty; });
      holder.querySelectorAll('.nothing').forEach((element) => { element.hidden = !empty; });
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
    for (const id of designerIds) $(id).addEventListener('input', recommend);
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
