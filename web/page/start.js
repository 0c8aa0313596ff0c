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
