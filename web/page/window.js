// The page's window part, written into index.html after the module's bridge (bridge.js) and
// the address (address.js), before the updates (updates.js) and the card's script. The
// window's behaviour is the module's (form::Window): this script hands on each event of the
// browser as the window's event (a key on a control, a focus leaving a field, a press
// beginning, Berechnen clicked, a box closed, the module arriving) and carries out the
// effects answered, in order. What remains here is the browser's side: which browser event
// is which window event, the fields' caret where the browser's fields differ from the
// window's, the box as a modal dialog, and the results drawn.
//
// The markup shows the session's start-up texts and results, so the window is drawn filled
// in, and takes input at once: the first tab stop (the markup's autofocus) has the focus with
// its text selected once the page is drawn, unless the person has put the focus anywhere
// already. The events that come before the module (a field left, Berechnen clicked; from the
// page's head on, start.js's vwEarly) are handed on, in order, the moment it has arrived,
// and the window carries out what it held for them (form::Window::Started). Keys before the
// module are the browser's: Tab goes through the controls in their order, as the window's.
//
// What "Bauteile wählen" (card.js) and the updates may use is window.vwWindow: the module's
// answers and text passing, showBox, whether the window is busy, showTyped and carryOut for
// what the card had the window do; the card sets vwWindow.card's two hooks, started(module)
// once the module runs and calculated() after each completed press of Berechnen.
(() => {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const windowPart = $('Form1');
  const client = $('client');
  const status = $('status');
  const box = $('box');
  const boxOk = $('boxOk');
  const button = $('Berechnen');
  const copyLink = $('copyLink');
  const designer = $('designer');
  const address = window.vwAddress;
  const { answer, withTexts } = window.vwBridge;

  let core = null; // the module, once it has started
  const fields = Array.from(client.querySelectorAll('input[data-field]'));
  // The fields in the order the module numbers them (InputField, data-field).
  const byIndex = [...fields].sort((a, b) => Number(a.dataset.field) - Number(b.dataset.field));
  const isField = (element) => fields.includes(element);
  const isControl = (element) => isField(element) || element === button;
  // The window's events that came before the module, each a call to make once it is there.
  const undelivered = [];
  let lastInput = 'keyboard'; // what moved the focus last: 'keyboard' or 'mouse'
  let pressedField = null; // the field the left mouse button went down on
  // Where each field's caret was when it last lost the focus. The browser may show another
  // place once the field has the focus again.
  const leftAt = new Map();

  const page = {
    // The card's hooks; card.js replaces them.
    card: { started() {}, calculated() {} },
  };

  // ---- Asking the window. `texts` go into the module's memory for the call; the numbers
  // follow them.
  function ask(call, texts = [], ...numbers) {
    if (texts.length === 0) return answer(core[call](...numbers));
    return withTexts(texts, (bytes, lengths) => core[call](bytes, lengths, ...numbers));
  }
  // Hands an event on now, or once the module has arrived; answers what to carry out, or null.
  function deliver(call, texts, ...numbers) {
    if (core) return ask(call, texts, ...numbers);
    undelivered.push(() => ask(call, texts, ...numbers));
    return null;
  }

  // ---- A field's caret and selection, in UTF-16 code units as the browser counts them: the
  // caret is the end that moves, the anchor the end that stays.
  const backward = (field) => field.selectionDirection === 'backward';
  const caretOf = (field) => (backward(field) ? field.selectionStart : field.selectionEnd);
  const anchorOf = (field) => (backward(field) ? field.selectionEnd : field.selectionStart);
  function setCaret(field, caret, anchor = caret) {
    field.setSelectionRange(Math.min(caret, anchor), Math.max(caret, anchor),
      caret < anchor ? 'backward' : 'forward');
  }
  // A field without the focus: the caret at `caret`, nothing selected.
  function rest(field, caret) {
    setCaret(field, caret);
    leftAt.set(field, caret);
  }
  // One character on or back from `at`: a surrogate pair is one character.
  const high = (text, i) => text.charCodeAt(i) >= 0xD800 && text.charCodeAt(i) <= 0xDBFF;
  const low = (text, i) => text.charCodeAt(i) >= 0xDC00 && text.charCodeAt(i) <= 0xDFFF;
  function after(text, at) {
    if (at >= text.length) return text.length;
    return high(text, at) && low(text, at + 1) ? at + 2 : at + 1;
  }
  function before(text, at) {
    if (at <= 0) return 0;
    return low(text, at - 1) && high(text, at - 2) ? at - 2 : at - 1;
  }

  // The keys that move a field's caret on its one line, as the window's fields answer them
  // (a key the window leaves to the field): Left and Right go one character from the caret,
  // Up and Down as Left and Right, Home and End to the ends; without Shift the selection is
  // dropped, with Shift it reaches from where it began to the caret. The browser's fields
  // differ: an arrow collapses a selection to its end, and Up and Down go to the ends.
  // Returns whether the key was one of them.
  function moveCaret(field, event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return false;
    const text = field.value;
    const caret = caretOf(field);
    const to = {
      ArrowLeft: before, ArrowUp: before, ArrowRight: after, ArrowDown: after,
      Home: () => 0, End: () => text.length,
    }[event.key]?.(text, caret);
    if (to === undefined) return false;
    setCaret(field, to, event.shiftKey ? anchorOf(field) : to);
    return true;
  }

  // The browser's blur of a field that is no focus move of the window's, with no handler.
  function blurQuietly(field) {
    field.removeEventListener('blur', leave);
    try {
      field.blur();
    } finally {
      field.addEventListener('blur', leave);
    }
  }

  // ---- Boxes: modal, one OK button; the rest of the page takes no input meanwhile. Each
  // box's closing runs what waits for it (`closed`), in order; what it runs may open the next
  // box, which what is left then waits for.
  let whenClosed = [];
  function showBox(content, closed) {
    $('boxCaption').textContent = content.caption;
    $('boxText').textContent = content.text;
    box.dataset.icon = content.icon;
    box.showModal();
    boxOk.focus();
    whenClosed.push(closed);
  }
  function runWhenClosed(waiting) {
    while (waiting.length > 0) {
      waiting.shift()();
      if (box.open) {
        whenClosed.push(...waiting);
        return;
      }
    }
  }
  // OK and Esc close the box. The browser gives the focus back to the control that had it
  // before, which is the window's to decide: that control is left without a focus move, and
  // the window (or the card, for its own box) says where the focus goes.
  function closeBox() {
    if (!box.open) return;
    box.close();
    if (isField(document.activeElement)) blurQuietly(document.activeElement);
    runWhenClosed(whenClosed.splice(0));
  }
  boxOk.addEventListener('click', closeBox);
  // A press on the box or on the page behind it (the box's backdrop) leaves the focus on OK,
  // as a window's box keeps it: the browser would focus the box itself, where Enter and Space
  // answer nothing.
  box.addEventListener('mousedown', (event) => {
    if (event.target !== boxOk) event.preventDefault();
  });
  // Tab goes round the box's one button, as in a modal box of a window (and as a modal dialog
  // keeps the keyboard on a page), not out to the browser.
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') {
      event.preventDefault();
      boxOk.focus();
    }
  });
  box.addEventListener('cancel', (event) => {
    event.preventDefault();
    closeBox();
  });

  // ---- Carrying out what the window answered.
  // The results, and what a screen reader says of them: each after the heading that names it,
  // as the window's captions read ("Vorwiderstand in Ohm: 1120.0").
  function showResults(results) {
    const said = [];
    for (const id of ['R_V', 'WATT']) {
      const output = $(id);
      output.firstElementChild.textContent = results[id];
      const heading = $(output.getAttribute('aria-labelledby')).textContent;
      said.push(`${heading}: ${results[id].trim()}`);
    }
    $('announcement').textContent = said.join(', ');
  }

  // The program writes a field's text: the caret at its end. A field that has the focus with
  // its whole text selected (entered by the keyboard meanwhile) keeps it selected.
  function setText(field, text) {
    if (document.activeElement !== field) {
      field.value = text;
      rest(field, text.length);
      return;
    }
    const whole = field.selectionStart === 0 && field.selectionEnd === field.value.length;
    field.value = text;
    if (whole) {
      field.select();
    } else {
      setCaret(field, text.length);
    }
  }

  // The window is activated again as its box closes: the focus comes back to the control it
  // holds.
  const activateAgain = () => carryOut(ask('_vw_window_activate'));

  // Carries out the effects of the window's answer `said`, in order. A box is modal: what
  // follows it waits until it is closed and what its closing answers is done; `afterBox` runs
  // then too (the window activated again, or for the card its control given the focus back).
  // `then` runs once everything is done; by default, after a press, the card's hook.
  function carryOut(said, afterBox = activateAgain, then = null) {
    if (!said) return;
    if (said.escaped) {
      showBox(said.escaped, () => {});
      return;
    }
    if (said.pressed) address.notePress(said.pressed);
    const done = then || (said.pressed ? () => page.card.calculated() : () => {});
    run(said.effects, 0, afterBox, done);
  }
  function run(effects, from, afterBox, done) {
    for (let i = from; i < effects.length; ++i) {
      const effect = effects[i];
      if (effect.kind === 'showBox') {
        showBox(effect.box, () => carryOut(ask('_vw_window_box_closed'), afterBox));
        whenClosed.push(afterBox, () => run(effects, i + 1, afterBox, done));
        return;
      }
      carryOutOne(effect);
      // A focus move's commit opened a box: the rest waits for it.
      if (box.open) {
        whenClosed.push(() => run(effects, i + 1, afterBox, done));
        return;
      }
    }
    done();
  }
  function carryOutOne(effect) {
    const control = effect.control ? $(effect.control) : null;
    switch (effect.kind) {
      case 'setText':
        setText(control, effect.text);
        break;
      case 'focus':
        if (document.activeElement !== control) {
          lastInput = effect.move;
          control.focus({ preventScroll: true });
        }
        break;
      case 'selectAll':
        control.select();
        break;
      case 'keepCaret':
        // The caret where the field last had it; a press the box took put it nowhere.
        setCaret(control, leftAt.has(control) ? leftAt.get(control) : caretOf(control));
        break;
      case 'showResults':
        showResults(effect.results);
        break;
      case 'push':
        carryOut(ask('_vw_window_click', [], 0));
        break;
      default: // 'dropPress': the browser has placed the press already
        break;
    }
  }

  // ---- The browser's events as the window's.
  document.addEventListener('keydown', () => { lastInput = 'keyboard'; }, true);
  document.addEventListener('pointerdown', () => {
    lastInput = 'mouse';
    if (core) core._vw_window_press_begins();
  }, true);

  // Labels, pictures, panels, the background and the title bar never take the focus: a press
  // on them leaves it where it is, so no field is left. A press into a field puts the caret
  // where the press is, as the window's field does. The browser keeps a selection that the
  // press lies in until the button is let go (it might be dragged away), so the selection
  // goes first.
  windowPart.addEventListener('mousedown', (event) => {
    if (!event.target.closest('input, button')) event.preventDefault();
    if (event.button === 0 && isField(event.target)) {
      pressedField = event.target;
      setCaret(pressedField, caretOf(pressedField));
    }
  });
  document.addEventListener('mouseup', () => { pressedField = null; }, true);

  // A field entered by a mouse press selects nothing: the caret goes where the press is. The
  // browser gives a field it focuses by the mouse the selection it last had (a keyboard
  // entry's whole text) and, the press lying in it, keeps that until the button is let go;
  // dropped here, before the browser looks where the press is, the caret goes there at once.
  function enteredByMouse(event) {
    const field = event.target;
    if (field !== pressedField) return;
    setCaret(field, leftAt.has(field) ? leftAt.get(field) : caretOf(field));
  }

  // Runs `then` once the focus move under way has arrived (the browser is still moving the
  // focus while a field's blur is handled), or at once after it if it goes nowhere.
  function whenFocusArrived(then) {
    let waiting = true;
    const once = () => {
      if (!waiting) return;
      waiting = false;
      document.removeEventListener('focusin', once, true);
      then();
    };
    document.addEventListener('focusin', once, true);
    setTimeout(once, 0);
  }

  // The focus leaves a field. A box opening, or the page losing the activation, moves no focus
  // within the window.
  function leave(event) {
    if (box.open || !document.hasFocus()) return;
    const field = event.target;
    // A field that has lost the focus shows no selection, and keeps none for later: the
    // browser would show a selection kept from a keyboard entry again while a mouse press
    // enters the field, before the caret goes where the press was.
    rest(field, caretOf(field));
    const to = isControl(event.relatedTarget) ? event.relatedTarget.id : '';
    const said = deliver('_vw_window_leave', [field.id, field.value, to], lastInput === 'mouse' ? 1 : 0);
    if (said) whenFocusArrived(() => carryOut(said));
  }
  // The button has no text to commit; the window holds the control the focus goes to.
  button.addEventListener('blur', (event) => {
    if (box.open || !document.hasFocus() || !core) return;
    const to = isControl(event.relatedTarget) ? event.relatedTarget.id : '';
    carryOut(ask('_vw_window_leave', [button.id, '', to], lastInput === 'mouse' ? 1 : 0));
  });

  // A mouse press focuses the button in every browser, so the field being left is committed
  // before the click, as in the window.
  button.addEventListener('mousedown', (event) => {
    if (event.button !== 0) return;
    event.preventDefault();
    button.focus();
  });
  // A click by the mouse (detail > 0; Space's release clicks with 0).
  button.addEventListener('click', (event) => {
    if (box.open) return;
    carryOut(deliver('_vw_window_click', [], event.detail > 0 ? 1 : 0));
  });

  // A key as the window names it (form::Stroke::Name): with Ctrl, Alt or Meta only Tab is
  // the window's (as no Tab); the arrows with them are the browser's (Alt+Left goes back).
  const strokeNames = {
    Enter: 0, Escape: 1, ' ': 2, Tab: 3, ArrowLeft: 4, ArrowRight: 5, ArrowUp: 6, ArrowDown: 7,
  };
  const otherKey = 8;
  function strokeName(event) {
    const name = strokeNames[event.key] ?? otherKey;
    if (name !== strokeNames.Tab && (event.altKey || event.ctrlKey || event.metaKey)) return otherKey;
    return name;
  }
  client.addEventListener('keydown', (event) => {
    const control = event.target;
    if (!isControl(control)) return;
    const said = core ? ask('_vw_window_key', [control.id], strokeName(event), event.shiftKey ? 1 : 0,
      event.ctrlKey || event.metaKey ? 1 : 0, event.altKey ? 1 : 0) : { own: true };
    if (said.own) {
      // A field moves its caret as the window's field does, and types and edits as the
      // browser's; the button presses on Space's release, as the browser's does.
      if (isField(control) && moveCaret(control, event)) event.preventDefault();
      return;
    }
    event.preventDefault();
    carryOut(said);
  });

  // ---- Start-up.
  function unsupported() {
    client.inert = true;
    status.textContent = status.dataset.unsupported;
  }

  // The window's first tab stop takes the focus with its text selected, as a keyboard entry
  // selects it, once the window is drawn: the markup's autofocus, which the browser gives
  // only when nothing has the focus yet (on a slow connection the person may have clicked
  // into another field long before).
  function enterFirst() {
    const first = client.querySelector('[autofocus]');
    if (!first || client.inert || window.vwEarly?.placed) return;
    if (document.activeElement !== first) first.focus({ preventScroll: true });
    first.select();
  }

  function started(module) {
    core = module;
    window.vwBridge.core = module;
    const fromLink = client.inert;
    // What came before the module, in order; the window holds it until its session starts.
    const pressedEarly = undelivered.length > 0;
    for (const event of undelivered.splice(0)) event();
    const focused = isControl(document.activeElement) ? document.activeElement.id : '';
    const said = ask('_vw_window_started', [...byIndex.map((field) => field.value), focused]);
    if (said.escaped) {
      // The session did not start: the window takes nothing more.
      client.inert = true;
      showBox(said.escaped, () => {});
      return;
    }
    // The address keeps the fields as the start (and what was held) found them; the address
    // the page was opened with stays until the first change.
    if (said.pressed) address.notePress(said.pressed, pressedEarly);
    said.pressed = null;
    let typed = { taken: 0, refused: [] };
    let pushed = null;
    if (fromLink) {
      typed = address.take((field, text) => withTexts([text],
        (bytes, lengths) => core._vw_window_type(Number(field.dataset.field), bytes, core.HEAP32[lengths >> 2])),
      setText);
      if (!typed.whole && (typed.taken > 0 || typed.refused.length > 0)) {
        // Also after a refused commit only, which the press after it answers for. Its fields
        // are the link's: the address the page was opened with says them already.
        pushed = ask('_vw_window_push');
        if (pushed.pressed) address.notePress(pushed.pressed, false);
        pushed.pressed = null;
      }
    }
    page.card.started(core);
    client.inert = false;
    designer.inert = false;
    if (typed.whole) {
      status.textContent = status.dataset.linkRefused;
    } else {
      status.textContent = typed.refused.length > 0 ? address.refusalsLine(typed.refused) : '';
    }
    copyLink.hidden = false;
    // One with anything refused goes at once.
    if (typed.whole || typed.refused.length > 0) address.write();
    carryOut(said, activateAgain, () => {});
    if (pushed) carryOut(pushed, activateAgain, () => {});
    // The texts are drawn first; then "Bauteile wählen" follows. Ready once it has answered,
    // so nothing reads the card before.
    requestAnimationFrame(() => setTimeout(() => {
      page.card.calculated();
      document.documentElement.dataset.ready = 'true';
    }));
  }

  // For the card: the module's answers and text passing, boxes, and what the window did for
  // the card (a text typed into a field and committed, Berechnen pushed), shown as the window
  // shows its own; `busy()` while a box is open or waits. `focusAfter` gets the focus back
  // after a box.
  const focusBack = (focusAfter) => () => focusAfter?.focus();
  page.answer = answer;
  page.withTexts = withTexts;
  page.showBox = (content, focusAfter) => showBox(content, focusBack(focusAfter));
  page.busy = () => !core || box.open || core._vw_window_box_open() !== 0;
  page.showTyped = (name, text, said, focusAfter) => {
    $(name).value = text;
    if (said.shown !== null) {
      setText($(name), said.shown);
    } else if (said.error) {
      // The field keeps what was typed.
      showBox(said.error, focusBack(focusAfter));
    }
  };
  page.carryOut = (said, focusAfter, then) => carryOut(said, focusBack(focusAfter), then);
  window.vwWindow = page;

  for (const field of fields) {
    field.addEventListener('blur', leave);
    field.addEventListener('focus', enteredByMouse);
    if (document.activeElement !== field) rest(field, field.value.length);
  }
  // What the person did before this script was read comes first.
  for (const done of window.vwEarly?.take() ?? []) {
    undelivered.push(done.press
      ? () => ask('_vw_window_click', [], 1)
      : () => ask('_vw_window_leave', [done.left, done.text, ''], 0));
  }
  // An address with inputs waits for the module with the window and the card inert (the
  // page's head starts the module at once then); otherwise the window takes the focus as it
  // is first drawn. (Focusing now would lay the page out while it is still being read.)
  if (window.vwFromLink) {
    client.inert = true;
    designer.inert = true;
  } else {
    requestAnimationFrame(enterFirst);
  }

  // The module is started from the page's head (start.js, vwStarting); the window starts once
  // the whole page is read too, since a module compiled before card.js has run would otherwise
  // start the card's empty hooks, and the card would never answer.
  const read = new Promise((resolve) => {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', resolve, { once: true });
    } else {
      resolve();
    }
  });
  if (window.vwStarting) {
    Promise.all([window.vwStarting, read]).then(([module]) => started(module), unsupported);
  } else {
    unsupported();
  }

  // ---- "Link kopieren": the address holds every input already; a field being edited is
  // committed as the button takes the focus.
  copyLink.addEventListener('click', () => {
    if (page.busy()) return;
    const said = (text) => { status.textContent = text; };
    const copied = navigator.clipboard?.writeText(location.href);
    if (!copied) {
      said(status.dataset.linkNotCopied);
      return;
    }
    copied.then(() => said(status.dataset.linkCopied), () => said(status.dataset.linkNotCopied));
  });
})();
