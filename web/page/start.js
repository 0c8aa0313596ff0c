// The page's head, written into index.html after the module's loader: starts
// the module. It is asked for under its digest (%MODULE_VERSION%, filled in
// when the page is made), as the page preloads it.
//
// The window's first frame shows its fields taking input already (window.js),
// and compiling and starting the module before that frame would hold it up:
// the browser feeds the module the downloaded bytes on the thread that draws.
// So the module starts once that frame is drawn, or after a fifth of a second
// in a page that draws no frame yet (one in a hidden tab). An address with
// inputs, which the window waits for, starts it at once.
var vwFromLink = location.search.length > 1;
var vwStarting = typeof WebAssembly === 'object'
  ? new Promise((drawn) => {
    if (vwFromLink) drawn();
    requestAnimationFrame(() => setTimeout(drawn));
    setTimeout(drawn, 200);
  }).then(() => Vorwiderstand({ locateFile: (name) => `${name}?v=%MODULE_VERSION%` })) : null;

// What the person does before the window's script has been read: on a slow connection the
// fields are drawn long before it. Each field left (with the text it showed then) and each
// press of Berechnen is kept, in order, for the window's script, which takes them over
// (vwEarly.take); whether the person has pressed a key or the mouse is noted all along, so
// that the window's first focus never takes the focus from where they put it, nor selects
// what they typed.
var vwEarly = (() => {
  const early = { done: [], placed: false };
  const left = (event) => {
    const field = event.target;
    if (field instanceof HTMLInputElement && field.dataset.field !== undefined && document.hasFocus()) {
      early.done.push({ left: field.id, text: field.value });
    }
  };
  const pressed = (event) => {
    if (event.target instanceof HTMLElement && event.target.id === 'Berechnen') early.done.push({ press: true });
  };
  document.addEventListener('focusout', left, true);
  document.addEventListener('click', pressed, true);
  const placed = () => { early.placed = true; };
  document.addEventListener('keydown', placed, true);
  document.addEventListener('pointerdown', placed, true);
  // Hands what was done over, and keeps nothing more.
  early.take = () => {
    document.removeEventListener('focusout', left, true);
    document.removeEventListener('click', pressed, true);
    const done = early.done;
    early.done = [];
    return done;
  };
  return early;
})();
