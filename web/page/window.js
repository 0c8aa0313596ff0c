// The page's window part, written into index.html before the card's script. It
// realises the window's behaviour on the page's controls and asks the module
// (one form session in vorwiderstand.wasm) for everything it shows: the
// start-up texts, what leaving a field commits and what pressing Berechnen
// gives. Which key does what and where the focus goes after a box are the
// form's rules, written into the page as data (#formRules); this script only
// translates the browser's events into them.
//
// What "Bauteile wählen" (card.js) may use is window.vwWindow: the module's
// answers and text passing, showBox, whether the window is busy, and showing
// what typing into a field and pressing Berechnen gave; the card sets
// vwWindow.card's two hooks, started(module) once the module runs and
// calculated() after each completed press of Berechnen.
(() => {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const rules = JSON.parse($('formRules').textContent);
  const windowPart = $('Form1');
  const client = $('client');
  const status = $('status');
  const box = $('box');
  const boxOk = $('boxOk');
  const button = $('Berechnen');
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  let core = null; // the module, once it has started
  const fieldIndex = new Map(); // input element -> the InputField value the module knows it by
  let pending = null; // an error box waiting until the focus move that raised it completes
  let pendingMove = 'none'; // how that focus move began
  let afterBox = null; // what the page goes on with once the box is closed
  let returnTo = null; // the control that gets the focus back then
  let returnMove = 'none'; // the focus move under way when the box opened
  let byKeyboard = false; // the last focus move came from the keyboard

  const page = {
    // The card's hooks; card.js replaces them.
    card: { started() {}, calculated() {} },
  };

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

  // Gives `control` the focus as a control entered by `move` ('keyboard',
  // 'mouse', or 'none' when it held the focus all along), after a box: its
  // text selected or not, as the form says.
  function giveFocusBack(control, move) {
    const rule = rules.afterBox[control.id]?.[move];
    if (!isField(control)) {
      control.focus();
      return;
    }
    // The box took the focus while the field was being entered: the browser
    // counts it as focused still, but its text is not the one being edited
    // (Ctrl+A would select the page, typing would land behind the old text),
    // so the field is entered afresh.
    if (document.activeElement === control) control.blur();
    control.focus();
    if (rule?.select) {
      control.select();
    } else {
      // Nothing selected; the caret stays where the field last had it.
      const caret = control.selectionDirection === 'backward'
        ? control.selectionStart : control.selectionEnd;
      control.setSelectionRange(caret, caret);
    }
  }

  // ---- Boxes: modal, one OK button; the rest of the page takes no input meanwhile.
  // `move` is the focus move under way when the box opens; none for a press.
  function showBox(content, focusAfter, then, move = 'none') {
    $('boxCaption').textContent = content.caption;
    $('boxText').textContent = content.text;
    box.dataset.icon = content.icon;
    returnTo = focusAfter;
    returnMove = move;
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
    if (target && target.isConnected) giveFocusBack(target, returnMove);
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
    pendingMove = byKeyboard ? 'keyboard' : 'mouse';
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
    // The mouse press that began the move ends on the box, as the form says
    // (afterBox pressTaken): the browser's modal box takes its release.
    showBox(content, target && target !== document.body ? target : null, null, pendingMove);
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
  // What committing the field's text gave (the module's LeaveJson).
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

  function showResults(results) {
    $('R_V').firstElementChild.textContent = results.R_V;
    $('WATT').firstElementChild.textContent = results.WATT;
  }

  // A press of Berechnen: the notice first, while the results still show the
  // old texts; then the new results, or the error box and the old results;
  // then the card's hook for what was calculated.
  function showPress(said, focusAfter, thenCalculated = () => page.card.calculated()) {
    const rest = () => {
      if (said.results) {
        showResults(said.results);
        thenCalculated();
      } else if (said.error || said.escaped) {
        showBox(said.error || said.escaped, focusAfter, thenCalculated);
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

  // ---- Keys: the browser's key as the form names it, or null for a key the
  // form gives no meaning. Tab and Shift+Tab stay the browser's: the window is
  // part of a longer page, whose Tab order goes on to "Bauteile wählen", and
  // the markup lists the window's tab stops in the form's order. The arrows
  // with Alt, Ctrl or Meta are the browser's too (Alt+Left goes back a page).
  function formKey(event) {
    const arrow = { ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down' };
    if (event.key in arrow) {
      return event.altKey || event.ctrlKey || event.metaKey ? null : arrow[event.key];
    }
    return { Enter: 'Enter', Escape: 'Escape', ' ': 'Space' }[event.key] || null;
  }

  client.addEventListener('keydown', (event) => {
    const control = event.target;
    const kind = isField(control) ? 'edit' : control === button ? 'button' : null;
    const key = formKey(event);
    if (!kind || !key) return;
    const effect = rules.keys[kind][key] || 'own';
    switch (effect) {
      case 'nothing':
        event.preventDefault();
        break;
      case 'press':
        event.preventDefault();
        press(button);
        break;
      case 'next':
      case 'previous': {
        event.preventDefault();
        const move = rules.moves[control.id][effect];
        const next = $(move.to);
        next.focus();
        if (move.select) next.select();
        break;
      }
      default:
        // 'own', and 'pressOnRelease': the browser's button presses on Space's release.
        break;
    }
  });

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
    }
    page.card.started(core);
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
      // Ready once "Bauteile wählen" has answered too, so nothing reads the card before.
      setTimeout(() => {
        page.card.calculated();
        document.documentElement.dataset.ready = 'true';
      });
    });
  }

  // For the card: the module's answers and text passing, boxes, and what the
  // module did to the window for it (a text typed into a field and committed,
  // Berechnen pressed), shown as the window shows its own; `busy()` while a
  // box is open or waits. `focusAfter` gets the focus back after a box.
  page.answer = answer;
  page.withTexts = withTexts;
  page.showBox = (content, focusAfter) => showBox(content, focusAfter);
  page.busy = () => !core || box.open || pending !== null;
  page.showTyped = (name, text, said, focusAfter) => {
    $(name).value = text;
    showCommit($(name), said, focusAfter);
  };
  page.showPress = (said, focusAfter, then) => showPress(said, focusAfter, then);
  window.vwWindow = page;

  // The module was started in the page's head (vwStarting), so that it loads
  // while the page is read. The card's script runs before it is ready.
  if (window.vwStarting) {
    window.vwStarting.then(started, unsupported);
  } else {
    unsupported();
  }
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
