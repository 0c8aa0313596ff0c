// The page's updates, written into index.html after the window part: the service worker
// (sw.js) and the offer to reload when a newer version of the page has arrived.
(() => {
  'use strict';

  const newVersion = document.getElementById('newVersion');

  // The worker is registered once the page has loaded
  // everything, so that it finds the files in the browser's cache. A page that
  // a worker served asks for a new worker at once; whenever the page is used,
  // it asks again, at most every half minute and at the latest half a minute
  // after the use. A new worker takes over the page at once, and the page
  // offers to reload when the worker keeps another version than its own (a
  // page that came from the network before its worker is new already). The
  // address carries the inputs over.
  function watchForUpdates() {
    const workers = navigator.serviceWorker;
    const ownVersion = document.querySelector('meta[name="vw-version"]').content;
    workers.addEventListener('message', (event) => {
      const version = event.data?.version;
      if (typeof version === 'string' && version !== ownVersion) newVersion.hidden = false;
    });
    workers.startMessages();
    workers.addEventListener('controllerchange', () => workers.controller?.postMessage('version?'));
    newVersion.addEventListener('click', () => {
      if (!window.vwWindow?.busy()) location.reload();
    });
    const moduleLoaded = window.vwStarting ? window.vwStarting.catch(() => {}) : Promise.resolve();
    const pageLoaded = new Promise((resolve) => {
      if (document.readyState === 'complete') resolve();
      else window.addEventListener('load', resolve, { once: true });
    });
    let registered = null;
    let asked = -Infinity;
    let later = null;
    const ask = () => {
      later = null;
      asked = performance.now();
      registered.then((registration) => registration.update()).catch(() => {});
    };
    Promise.all([moduleLoaded, pageLoaded]).then(() => {
      registered = workers.register('sw.js');
      registered.catch(() => {});
      // A page that a worker served asks at once, so that a new version's worker follows the
      // new page at this very load: the browser's own check after a navigation comes a second
      // or more later.
      if (workers.controller) ask();
    });
    // A use asks at once, or, within half a minute of the last time it asked, when that half
    // minute is over: every use is followed by an ask within half a minute.
    const used = () => {
      if (!registered || later) return;
      const wait = asked + 30000 - performance.now();
      if (wait <= 0) {
        ask();
      } else {
        later = setTimeout(ask, wait);
      }
    };
    for (const kind of ['pointerdown', 'keydown']) document.addEventListener(kind, used, true);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') used();
    });
  }
  if ('serviceWorker' in navigator && window.isSecureContext) watchForUpdates();
})();
