// The page's side of the window model's random run (tests/web/model_runner.cpp):
// each request the runner sends is done on the page as a person does it, with
// real key strokes and mouse presses at the control's spot, and what the page
// shows is read back from the DOM in the model's terms.
'use strict';
const { openPage, reload } = require('./browser');

// The model's keys (model::KeyName) as the keyboard strokes that give them.
const strokes = {
  Tab: 'Tab',
  'Shift+Tab': 'Shift+Tab',
  'Ctrl+Tab': 'Control+Tab',
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
  Up: 'ArrowUp',
  Down: 'ArrowDown',
  'Shift+Left': 'Shift+ArrowLeft',
  'Shift+Right': 'Shift+ArrowRight',
  Home: 'Home',
  End: 'End',
  'Shift+Home': 'Shift+Home',
  'Shift+End': 'Shift+End',
  'Ctrl+A': 'Control+A',
  Backspace: 'Backspace',
  Delete: 'Delete',
  Enter: 'Enter',
  KeypadEnter: 'NumpadEnter',
  Space: 'Space',
  Esc: 'Escape',
  PageUp: 'PageUp',
  PageDown: 'PageDown',
};
const answers = { Enter: 'Enter', Space: 'Space', Escape: 'Escape' };
// The keys that scroll the page where the focus is on Berechnen (or, for the
// page keys, anywhere): the page scrolls smoothly, over several frames, and
// the next press waits until it has stopped.
const scrolling = new Set(['PageUp', 'PageDown', 'Home', 'End', 'Shift+Home', 'Shift+End']);

// Where a spot lies on the page, as the other windows' tests place it: a field
// 3 pixels in from its left end or 4 from its right end, halfway up; a panel's
// frame beside its result; the middle of anything else; the background below
// and right of the controls (the form's extent, 10 design pixels on). The
// element found there must be the one meant, while no box covers the window.
// Scrolling changes nothing the model knows of.
function spotPoint({ control, at }) {
  // PageUp, PageDown, Home and End scroll the page: a person scrolls the window back into
  // view first.
  document.getElementById('Form1').scrollIntoView({ block: 'nearest' });
  const client = document.getElementById('client');
  const style = getComputedStyle(document.documentElement);
  const clientBox = client.getBoundingClientRect();
  let x;
  let y;
  let meant;
  if (!control) {
    const u = clientBox.width / Number(style.getPropertyValue('--client-width'));
    x = clientBox.left + (Number(style.getPropertyValue('--extent-width')) + 10) * u;
    y = clientBox.top + (Number(style.getPropertyValue('--extent-height')) + 10) * u;
    meant = client;
  } else {
    meant = document.getElementById(control);
    const r = meant.getBoundingClientRect();
    const places = {
      start: [r.left + 3, r.top + r.height / 2],
      end: [r.right - 4, r.top + r.height / 2],
      frame: [r.left + 3, r.top + 3],
      centre: [r.left + r.width / 2, r.top + r.height / 2],
    };
    [x, y] = places[at];
  }
  const found = document.elementFromPoint(x, y);
  if (!document.querySelector('dialog[open]') && found !== meant && !(control && meant.contains(found))) {
    return { error: `the spot ${control}@${at} lies on ${found?.id || found?.tagName}` };
  }
  return { x, y };
}

// Resolves once the page has stopped scrolling (PageUp, PageDown, Home and End
// scroll it smoothly, over several frames).
function scrolled() {
  return new Promise((resolve) => {
    let last = window.scrollY;
    let still = 0;
    const frame = () => {
      still = window.scrollY === last ? still + 1 : 0;
      last = window.scrollY;
      if (still >= 3) resolve();
      else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

// What the page shows, once the tasks its last event left for later have run
// (an error box waits until the control being entered has the focus).
function shownNow() {
  const later = () => new Promise((resolve) => { setTimeout(resolve, 0); });
  return later().then(later).then(() => {
    const $ = (id) => document.getElementById(id);
    const texts = {};
    for (const field of $('client').querySelectorAll('input')) texts[field.id] = field.value;
    const box = document.querySelector('dialog[open]');
    const button = $('Berechnen');
    const shown = {
      texts,
      R_V: $('R_V').textContent,
      WATT: $('WATT').textContent,
      focus: null,
      caret: 0,
      selected: '',
      box: null,
      drawnAsDefault: button.matches(':focus'),
      down: button.matches(':active'),
      active: document.hasFocus() && !box,
    };
    if (box) {
      shown.box = {
        text: $('boxText').textContent,
        caption: $('boxCaption').textContent,
        icon: box.dataset.icon || 'none',
        buttons: Array.from(box.querySelectorAll('button'), (b) => `${b.textContent};`).join(''),
      };
      return shown;
    }
    const focus = document.activeElement;
    shown.focus = focus && focus !== document.body ? focus.id || focus.tagName : '(none)';
    if (focus instanceof HTMLInputElement) {
      const { selectionStart: start, selectionEnd: end } = focus;
      shown.caret = focus.selectionDirection === 'backward' ? start : end;
      shown.selected = focus.value.slice(start, end);
    }
    return shown;
  });
}

class PageDriver {
  constructor(context, url) {
    this.context = context;
    this.url = url;
    this.page = null;
    this.other = null; // another program's window, for switching away
    this.mouseHeld = false;
  }

  // Does one request of the runner; returns its answer.
  async do(request) {
    const { page } = this;
    switch (request.do) {
      case 'open':
        return this.open();
      case 'shown':
        return page.evaluate(shownNow);
      case 'type':
        await page.keyboard.type(request.text);
        return {};
      case 'key':
        await page.keyboard.press(strokes[request.key]);
        if (scrolling.has(request.key)) await page.evaluate(scrolled);
        return {};
      case 'click': {
        const { x, y } = await this.point(request.spot);
        await page.mouse.click(x, y);
        return {};
      }
      case 'press': {
        const { x, y } = await this.point(request.spot);
        await page.mouse.move(x, y);
        this.mouseHeld = true;
        await page.mouse.down();
        return {};
      }
      case 'release': {
        const { x, y } = await this.point(request.spot);
        await page.mouse.move(x, y);
        this.mouseHeld = false;
        await page.mouse.up();
        return {};
      }
      case 'answer':
        return this.answer(request.how);
      case 'switch':
        this.other ??= await this.context.newPage();
        await this.other.bringToFront();
        await page.bringToFront();
        await page.waitForFunction(() => document.hasFocus());
        return {};
      default:
        return { error: `no such request: ${request.do}` };
    }
  }

  // The page afresh, as at start-up, with the mouse let go.
  async open() {
    if (this.mouseHeld) {
      this.mouseHeld = false;
      await this.page.mouse.up();
    }
    if (this.page) {
      await reload(this.page);
    } else {
      this.page = await openPage(this.context, this.url);
    }
    // A reload keeps the place the page was scrolled to.
    await this.page.evaluate(() => window.scrollTo(0, 0));
    await this.page.mouse.move(0, 0);
    return {};
  }

  // Found each time: the page may have scrolled.
  async point(spot) {
    const point = await this.page.evaluate(spotPoint, spot);
    if (point.error) throw new Error(point.error);
    return point;
  }

  async answer(how) {
    const { page } = this;
    const ok = await page.evaluate(() => {
      const button = document.querySelector('dialog[open] #boxOk');
      if (!button) return null;
      const r = button.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    if (!ok) return { error: 'no box to answer' };
    if (how === 'ClickOk') {
      await page.mouse.click(ok.x, ok.y);
    } else {
      await page.keyboard.press(answers[how]);
    }
    return {};
  }
}

module.exports = { PageDriver };
