// The page's window part, written into index.html after the module's bridge
// (bridge.js) and before the updates (updates.js) and the card's script. It
// realises the window's behaviour on the page's controls and asks the module
// (one form session in vorwiderstand.wasm) for everything it shows: what
// leaving a field commits and what pressing Berechnen gives. Which key does
// what and where the focus goes after a box are the form's rules, written into
// the page as data (#formRules); this script only translates the browser's
// events into them.
//
// What "Bauteile wählen" (card.js) and the updates may use is window.vwWindow:
// the module's answers and text passing, showBox, whether the window is busy, and showing
// what typing into a field and pressing Berechnen gave; the card sets
// vwWindow.card's two hooks, started(module) once the module runs and
// calculated() after each completed press of Berechnen.
//
// The page's address keeps the inputs (link.js): the five fields' texts as the
// last press of Berechnen found them (what the results were calculated from; a
// field left since but not calculated changes nothing) and each input of
// "Bauteile wählen" that differs from its start, written after every press
// and change in place of the address (no history entry each time). The page
// does not mark a field that differs from the calculation: the window shows
// its fields and results as the window does. Opening such an address types its texts, leaves the fields and
// presses Berechnen, as a person would; the boxes that gives are shown as
// Berechnen shows them, so a link whose texts call for the notice "Spannung zu
// klein" opens with that notice and then the results of its own texts, as
// the sender saw them. Of an address every input that can be taken is taken;
// one that cannot (link.js refuses it, it names a choice the card does not
// offer, its commit faults) keeps its start-up text and is named, with why,
// in the one status line, and the address then holds what was taken. Only an
// address too long to be read opens with the defaults and says so.
//
// The markup shows the session's start-up texts, so the window is drawn
// filled in, with the focus in VOLT and its text selected, before the module
// has arrived, and takes typing at once. What needs the module waits for it
// (held): each field left and each press of Berechnen meanwhile, from the
// page's head on (start.js, vwEarly), is done, in order, the moment the module
// has started. A field left meanwhile shows
// what was typed until then and its committed text afterwards; one that has
// been edited again since keeps the new text, which its next leaving commits.
// A box that this opens is shown as the window shows it, and what was held
// after it goes, as a window's box takes the input that follows. An address
// with inputs keeps the window inert until the module has typed them.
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
  const copyLink = $('copyLink');
  const designer = $('designer');
  // The card's inputs, which the address keeps beside the fields.
  const cardInputs = Array.from(document.querySelectorAll('#designer [data-input]'));

  let core = null; // the module, once it has started
  const fieldIndex = new Map(); // input element -> the InputField value the module knows it by
  const committed = new Map(); // field name -> the text its last commit stored
  let pressed = new Map(); // the same as the last press of Berechnen found them, as the address keeps it
  let pending = null; // an error box waiting until the focus move that raised it completes
  let pendingMove = 'none'; // how that focus move began
  let afterBox = null; // what the page goes on with once the box is closed
  let returnTo = null; // the control that gets the focus back then
  let returnMove = 'none'; // the focus move under way when the box opened
  let byKeyboard = false; // the last focus move came from the keyboard
  let pressTaken = false; // a box took the mouse press that is still going on
  let refocusing = false; // a field is being given the focus back after a box
  let pressedField = null; // the field the left mouse button went down on
  const held = []; // what waits for the module: { field, text } left, or { press: true }
  // Where each field's caret was when it last lost the focus. The browser may
  // show another place once the field has the focus again: a field focused
  // anew keeps the document's selection if that still lies in it.
  const leftAt = new Map();

  const page = {
    // The card's hooks; card.js replaces them.
    card: { started() {}, calculated() {} },
  };

  // The module's answers and the passing of texts into its memory (bridge.js).
  const { answer, withTexts } = window.vwBridge;

  const tabStops = () => Array.from(client.querySelectorAll('input, button'));
  // The window's first tab stop takes the focus with its text selected, as at start-up;
  // not when the person has put the focus anywhere already (start.js, vwEarly): on a slow
  // connection they may have clicked into another field long before.
  function enterFirst() {
    if (window.vwEarly?.placed) return;
    const first = tabStops()[0];
    first.focus({ preventScroll: true });
    first.select();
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
  // (the form's "own" handling of a field): Left and Right go one character from the caret,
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
    // A press the box took put the caret nowhere: it stays where it was.
    const caret = rule?.pressTaken && leftAt.has(control) ? leftAt.get(control) : caretOf(control);
    // The box took the focus while the field was being entered: the browser
    // counts it as focused still, but its text is not the one being edited
    // (Ctrl+A would select the page, typing would land behind the old text),
    // so the field is entered afresh. That is no focus move of the window's:
    // nothing is committed.
    refocusing = true;
    try {
      if (document.activeElement === control) control.blur();
      control.focus();
    } finally {
      refocusing = false;
    }
    if (rule?.select) {
      control.select();
    } else {
      // Nothing selected; the caret stays where the field last had it.
      setCaret(control, caret);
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
  // A press on the box or on the page behind it (the box's backdrop) leaves
  // the focus on OK, as a window's box keeps it: the browser would focus the
  // box itself, where Enter and Space answer nothing.
  box.addEventListener('mousedown', (event) => {
    if (event.target !== boxOk) event.preventDefault();
  });
  // Tab goes round the box's one button, as in a modal box of a window (and as
  // a modal dialog keeps the keyboard on a page), not out to the browser.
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
    const control = target && target !== document.body ? target : null;
    // The mouse press that began the move ends on the box, as the form says
    // (afterBox pressTaken): the button it went down on is not clicked when it
    // is let go there, even after the box was closed by the keyboard meanwhile.
    pressTaken = Boolean(control && rules.afterBox[control.id]?.[pendingMove]?.pressTaken);
    showBox(content, control, null, pendingMove);
  }
  document.addEventListener('focusin', (event) => {
    if (pending && !box.contains(event.target)) showPending(event.target);
  });

  document.addEventListener('keydown', () => { byKeyboard = true; }, true);
  // A new press is no longer the one a box took.
  document.addEventListener('pointerdown', () => {
    byKeyboard = false;
    pressTaken = false;
  }, true);

  // ---- The window's controls.
  // Labels, pictures, panels, the background and the title bar never take the
  // focus: a press on them leaves it where it is, so no field is left.
  // A press into a field puts the caret where the press is, as the window's
  // field does. The browser keeps a selection that the press lies in until the
  // button is let go (it might be dragged away), so the selection goes first.
  windowPart.addEventListener('mousedown', (event) => {
    if (!event.target.closest('input, button')) event.preventDefault();
    if (event.button === 0 && isField(event.target)) {
      pressedField = event.target;
      setCaret(pressedField, caretOf(pressedField));
    }
  });
  document.addEventListener('mouseup', () => { pressedField = null; }, true);

  // What the module answers when the focus leaves `field` showing `text` (LeaveJson).
  function leaveAnswer(field, text) {
    return withTexts([text],
      (bytes, lengths) => core._vw_leave(fieldIndex.get(field), bytes, core.HEAP32[lengths >> 2]));
  }
  // Commits the field's text; an error box opens once `entering` has the focus.
  function commit(field, entering) {
    showCommit(field, leaveAnswer(field, field.value), entering);
  }
  // What committing the field's text gave (the module's LeaveJson).
  function showCommit(field, said, entering) {
    if (said.escaped) {
      showWhenEntered(said.escaped, entering);
    } else if (said.shown !== null) {
      // The field shows the committed text with the caret at its end, as the window does
      // (the browser would keep the caret where it was when the text stays the same).
      field.value = said.shown;
      rest(field, field.value.length);
      committed.set(field.id, said.shown);
    } else if (said.error) {
      // The field keeps what was typed.
      showWhenEntered(said.error, entering);
    }
  }

  function leave(event) {
    // A box opening, or the page losing the activation, moves no focus within it.
    if (box.open || refocusing || !document.hasFocus()) return;
    // A field that has lost the focus shows no selection, and keeps none for later: the
    // browser would show a selection kept from a keyboard entry again while a mouse press
    // enters the field, before the caret goes where the press was.
    const field = event.target;
    rest(field, caretOf(field));
    if (core) {
      commit(field, event.relatedTarget);
    } else {
      held.push({ field, text: field.value });
    }
  }

  // A field entered by a mouse press selects nothing: the caret goes where
  // the press is. The browser gives a field it focuses by the mouse the
  // selection it last had (a keyboard entry's whole text) and, the press lying
  // in it, keeps that until the button is let go; dropped here, before the
  // browser looks where the press is, the caret goes there at once.
  function enteredByMouse(event) {
    const field = event.target;
    if (field !== pressedField) return;
    setCaret(field, leftAt.has(field) ? leftAt.get(field) : caretOf(field));
  }

  // The results, and what a screen reader says of them: each after the heading that names
  // it, as the window's captions read ("Vorwiderstand in Ohm: 1120.0").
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
    if (box.open || pending) return;
    if (!core) {
      held.push({ press: true });
      return;
    }
    showPress(answer(core._vw_press()), focusAfter);
    notePress();
  }
  // A click by the mouse (detail > 0; Space's release clicks with 0) is no
  // press when the box took the press it ends.
  button.addEventListener('click', (event) => {
    if (event.detail > 0 && pressTaken) return;
    press(button);
  });

  // ---- Keys: the browser's key as the form names it, or null for a key the
  // form gives no meaning. Tab is a Tab only without Ctrl, Alt and Meta; the
  // arrows with Alt, Ctrl or Meta are the browser's (Alt+Left goes back a page).
  function formKey(event) {
    const arrow = { ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down' };
    if (event.altKey || event.ctrlKey || event.metaKey) return null;
    if (event.key in arrow) return arrow[event.key];
    if (event.key === 'Tab') return event.shiftKey ? 'ShiftTab' : 'Tab';
    return { Enter: 'Enter', Escape: 'Escape', ' ': 'Space' }[event.key] || null;
  }

  client.addEventListener('keydown', (event) => {
    const control = event.target;
    const kind = isField(control) ? 'edit' : control === button ? 'button' : null;
    if (!kind) return;
    const key = formKey(event);
    const effect = (key && rules.keys[kind][key]) || 'own';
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
        // Past an end of the tab order ("to" null) the window is left: the
        // browser moves the focus on into the page.
        const move = rules.moves[control.id][effect];
        if (!move.to) break;
        event.preventDefault();
        const next = $(move.to);
        next.focus();
        // A box the commit opened has the focus now and selects the field
        // when it gives the focus back.
        if (move.select && document.activeElement === next) next.select();
        break;
      }
      default:
        // 'own': a field moves its caret as the window's field does, and
        // types and edits as the browser's; 'pressOnRelease': the browser's
        // button presses on Space's release.
        if (kind === 'edit' && moveCaret(control, event)) event.preventDefault();
        break;
    }
  });

  // ---- The address that keeps the inputs.
  const startOf = (input) => (input.tagName === 'SELECT'
    ? (Array.from(input.options).find((option) => option.defaultSelected) || input.options[0])?.value ?? ''
    : input.defaultValue);

  // The fields a press found are what the results show: the address keeps them, so a link
  // shows what its sender sees, and a field left since but not calculated changes nothing.
  function notePress(write = true) {
    pressed = new Map(committed);
    if (write) writeAddress();
  }
  function writeAddress() {
    const pairs = [...pressed];
    for (const input of cardInputs) {
      if (input.value !== startOf(input)) pairs.push([input.id, input.value]);
    }
    const address = `${location.pathname}${window.vwLink.write(pairs)}${location.hash}`;
    if (address !== `${location.pathname}${location.search}${location.hash}`) {
      history.replaceState(history.state, '', address);
    }
  }
  // The card passes each change on as it happens; the address follows.
  designer.addEventListener('input', writeAddress);
  designer.addEventListener('change', writeAddress);

  // Shows the start-up texts; the module has just stored them.
  function showStart(said) {
    committed.clear();
    for (const field of said.fields) {
      const element = $(field.name);
      element.value = field.text;
      rest(element, field.text.length);
      committed.set(field.name, field.text);
    }
    for (const input of cardInputs) input.value = startOf(input);
  }

  // Types the address's texts: the card's inputs as they are, the fields in
  // their tab order, each left. Answers { taken, refused }: how many texts
  // were taken and the inputs refused (link.js's, a choice the card does not
  // offer, a field whose commit faults, which keeps its start-up text), or
  // { whole: true } for an address that cannot be taken at all.
  function takeAddress() {
    const link = window.vwLink.read(location.search, [...committed.keys(), ...cardInputs.map((input) => input.id)]);
    const refused = link.refused;
    if (refused.some(({ why }) => why === 'long')) return { whole: true };
    let taken = 0;
    for (const input of cardInputs) {
      if (!link.texts.has(input.id)) continue;
      const text = link.texts.get(input.id);
      if (input.tagName === 'SELECT' && !Array.from(input.options).some((option) => option.value === text)) {
        refused.push({ name: input.id, text, why: 'unknown' });
        continue;
      }
      input.value = text;
      taken += 1;
    }
    for (const field of tabStops().filter(isField)) {
      if (!link.texts.has(field.id)) continue;
      const text = link.texts.get(field.id);
      field.value = text;
      const said = leaveAnswer(field, text);
      if (!said || said.escaped) return { whole: true };
      if (said.shown === null) {
        // The commit stored nothing: the field shows its start-up text again.
        field.value = committed.get(field.id);
        rest(field, field.value.length);
        refused.push({ name: field.id, text, why: 'large' });
        continue;
      }
      field.value = said.shown;
      rest(field, said.shown.length);
      committed.set(field.id, said.shown);
      taken += 1;
    }
    return { taken, refused };
  }

  // The one status line for the inputs an address gave that were refused, each named with
  // (the start of) its text: "Aus dem Link nicht übernommen: VOLT: 1e39 ist zu groß; …".
  const refusalWords = JSON.parse(status.dataset.linkRefusals);
  const shownRefusals = 4;
  function refusalsLine(refused) {
    const shortened = (text) => {
      const characters = Array.from(text);
      return characters.length > 24 ? `${characters.slice(0, 24).join('')}…` : text;
    };
    const items = refused.slice(0, shownRefusals).map(({ name, text, why }) =>
      `${shortened(name)}: ${text === '' ? '' : `${shortened(text)} `}${refusalWords[why]}`);
    if (refused.length > shownRefusals) {
      items.push(refusalWords.more.replace('{}', String(refused.length - shownRefusals)));
    }
    return `${refusalWords.partly} ${items.join('; ')}.`;
  }

  // ---- Start-up: the defaults (or the address's texts), the first calculation, the focus in
  // the first field.
  function unsupported() {
    client.inert = true;
    status.textContent = status.dataset.unsupported;
  }

  // Does what was held while the module was on its way (see the top), in order. The control
  // that has the focus now gets it back after a box.
  function doHeld() {
    while (held.length > 0) {
      const action = held.shift();
      const active = document.activeElement;
      const focusAfter = active && active !== document.body ? active : null;
      if (action.press) {
        showPress(answer(core._vw_press()), focusAfter);
        notePress();
      } else {
        const { field, text } = action;
        const said = leaveAnswer(field, text);
        if (said.escaped || said.error) {
          showBox(said.escaped || said.error, focusAfter);
        } else if (said.shown !== null) {
          committed.set(field.id, said.shown);
          if (field.value === text) showLate(field, said.shown);
        }
      }
      if (box.open) held.length = 0;
    }
  }
  // A field's committed text, shown after the focus left it: the caret at its end, or the
  // whole text selected in a field entered again by the keyboard meanwhile.
  function showLate(field, shown) {
    if (document.activeElement !== field) {
      field.value = shown;
      rest(field, shown.length);
      return;
    }
    const whole = field.selectionStart === 0 && field.selectionEnd === field.value.length;
    field.value = shown;
    if (whole) {
      field.select();
    } else {
      setCaret(field, shown.length);
    }
  }

  function started(module) {
    core = module;
    window.vwBridge.core = module;
    let said = answer(core._vw_start());
    if (said.escaped) {
      // The session did not start: the window takes nothing more.
      client.inert = true;
      showBox(said.escaped, null);
      return;
    }
    // The window took input while the module was on its way: its fields show the same
    // start-up texts (the markup's), or what was typed since.
    const early = !client.inert;
    let press = said.press;
    let address = { taken: 0, refused: [] };
    if (early) {
      for (const field of said.fields) committed.set(field.name, field.text);
    } else {
      showStart(said);
      address = takeAddress();
      if (address.whole) {
        said = answer(core._vw_start());
        showStart(said);
        press = said.press;
      } else if (address.taken > 0 || address.refused.length > 0) {
        // Also after a refused commit only, which the press after it answers for.
        press = answer(core._vw_press());
      }
    }
    // This press's fields are the link's; the address the page was opened with is kept (below).
    notePress(false);
    page.card.started(core);
    client.inert = false;
    designer.inert = false;
    if (address.whole) {
      status.textContent = status.dataset.linkRefused;
    } else {
      status.textContent = address.refused.length > 0 ? refusalsLine(address.refused) : '';
    }
    copyLink.hidden = false;
    // The address the page was opened with stays until the first change (the service worker
    // finds the page in the browser's cache under it); one with anything refused goes at once.
    if (address.whole || address.refused.length > 0) writeAddress();
    showPress(press, tabStops()[0], () => {});
    doHeld();
    // The texts are drawn first; then the window takes the focus (it has had it since the
    // page was read, when it took input early), and "Bauteile wählen" follows.
    requestAnimationFrame(() => {
      if (!early && !box.open) enterFirst();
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
  page.showPress = (said, focusAfter, then) => {
    showPress(said, focusAfter, then);
    notePress();
  };
  window.vwWindow = page;

  // The fields, known by the InputField value the module gives each (data-field), commit
  // when they are left from now on. An address with inputs waits for the module with the
  // window and the card inert (the page's head starts the module at once then); otherwise
  // the window takes the focus as it is first drawn. (Focusing now would lay the page out
  // while it is still being read.)
  for (const field of client.querySelectorAll('input[data-field]')) {
    fieldIndex.set(field, Number(field.dataset.field));
    field.addEventListener('blur', leave);
    field.addEventListener('focus', enteredByMouse);
    if (document.activeElement !== field) rest(field, field.value.length);
  }
  // What the person did before this script was read waits for the module with the rest.
  for (const done of window.vwEarly?.take() ?? []) {
    held.push(done.press ? { press: true } : { field: $(done.left), text: done.text });
  }
  if (window.vwFromLink) {
    client.inert = true;
    designer.inert = true;
  } else if (!client.inert) {
    requestAnimationFrame(enterFirst);
  }

  // The module is started from the page's head (start.js, vwStarting); the
  // window starts once the whole page is read too, since a module compiled
  // before card.js has run would otherwise start the card's empty hooks, and
  // the card would never answer.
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

  // ---- "Link kopieren": the address holds every input already; a field
  // being edited is committed as the button takes the focus.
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
