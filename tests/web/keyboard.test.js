// The window's part used with the keyboard alone, and the mouse presses whose
// outcome the window fixes: where the focus goes, when a field is committed,
// and that a box takes the focus and gives it back.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { sharedPage } = require('./browser');
const { shown, openBox, focused } = require('./page_driver');

const shared = sharedPage({ fresh: true });

const selection = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.tagName === 'INPUT' ? [e.selectionStart, e.selectionEnd, e.value.length] : null;
});
const key = (name) => shared.page.keyboard.press(name);

test('start: VOLT has the focus with its text selected', async () => {
  const { page } = shared;
  assert.equal(await focused(page), 'VOLT');
  assert.deepEqual(await selection(page), [0, 3, 3]);
  assert.deepEqual(await shown(page),
    { VOLT: '9.0', V_F: '1.6', I_F: '20.0', D_P: '1', D_R: '1', R_V: '370.0', WATT: '0.148' });
});

test('Tab visits VOLT, D_P, D_R, Berechnen, V_F, I_F; Shift+Tab goes back', async () => {
  const { page } = shared;
  const forward = [];
  for (let i = 0; i < 5; i += 1) {
    await key('Tab');
    forward.push(await focused(page));
    // A field entered by Tab has its whole text selected.
    const selected = await selection(page);
    if (selected) assert.deepEqual(selected, [0, selected[2], selected[2]]);
  }
  assert.deepEqual(forward, ['D_P', 'D_R', 'Berechnen', 'V_F', 'I_F']);
  const backward = [];
  for (let i = 0; i < 5; i += 1) {
    await key('Shift+Tab');
    backward.push(await focused(page));
  }
  assert.deepEqual(backward, ['V_F', 'Berechnen', 'D_R', 'D_P', 'VOLT']);
});

// The window part is one region of the page: it keeps no keyboard trapped.
test('Tab from I_F and Shift+Tab from VOLT leave the window part into the page', async () => {
  const { page } = shared;
  const inWindow = () => page.evaluate(() => document.getElementById('Form1')
    .contains(document.activeElement));
  await key('Shift+Tab');
  assert.equal(await inWindow(), false, 'Shift+Tab from VOLT');
  await page.focus('#I_F');
  await key('Tab');
  assert.equal(await inWindow(), false, 'Tab from I_F');
});

// Each key from the state the one before left, worked out by hand: the caret
// (the end that moves) goes one character from where it is, whatever is
// selected; Up and Down are Left and Right; Shift keeps the other end; a
// surrogate pair is one character.
test('in a field the arrows, Home and End move the caret as in the window', async () => {
  const { page } = shared;
  const caret = () => page.evaluate(() => {
    const e = document.activeElement;
    return [e.selectionStart, e.selectionEnd, e.selectionDirection === 'backward' ? 'back' : ''];
  });
  const steps = [
    // VOLT "9.0", all selected, the caret at the end.
    ['ArrowLeft', [2, 2, '']],
    ['Shift+ArrowLeft', [1, 2, 'back']],
    ['ArrowUp', [0, 0, '']],
    ['ArrowDown', [1, 1, '']],
    ['Shift+End', [1, 3, '']],
    ['Shift+Home', [0, 1, 'back']],
    ['End', [3, 3, '']],
    ['Shift+ArrowUp', [2, 3, 'back']],
    ['Home', [0, 0, '']],
    ['Shift+ArrowDown', [0, 1, '']],
  ];
  for (const [stroke, expected] of steps) {
    await key(stroke);
    assert.deepEqual(await caret(), expected, stroke);
  }
  await key('Control+A');
  await page.keyboard.type('1\u{1F600}2');
  for (const [stroke, expected] of [['ArrowLeft', [3, 3, '']], ['ArrowLeft', [1, 1, '']],
    ['Shift+ArrowRight', [1, 3, '']], ['ArrowUp', [1, 1, '']]]) {
    await key(stroke);
    assert.deepEqual(await caret(), expected, `${stroke} by "1\u{1F600}2"`);
  }
});

// A field entered by Tab has its text selected; a press into it puts the caret
// where the press is at once, not when the button is let go.
test('a press into a selected field places the caret while the button is held', async () => {
  const { page } = shared;
  await key('Tab');
  const field = await page.locator('#D_P').boundingBox();
  await page.mouse.move(field.x + 3, field.y + field.height / 2);
  await page.mouse.down();
  assert.deepEqual(await selection(page), [0, 0, 1]);
  await page.mouse.up();
  assert.deepEqual(await selection(page), [0, 0, 1]);
});

test('Enter and Esc in a field neither commit nor calculate; Tab commits', async () => {
  const { page } = shared;
  await page.keyboard.type('12');
  await key('Enter');
  await key('Escape');
  assert.equal(await focused(page), 'VOLT');
  assert.equal(await openBox(page), null);
  assert.equal((await shown(page)).VOLT, '12');
  await key('Tab');
  const after = await shown(page);
  assert.equal(after.VOLT, '12.0');
  assert.equal(after.R_V, '370.0', 'leaving a field calculates nothing');
});

test('a fault in a commit: the box takes the focus, OK gives it to the field being entered', async () => {
  const { page } = shared;
  await page.keyboard.type('1e39');
  await key('Tab');
  const box = await openBox(page);
  assert.equal(box.caption, 'Vorwiderstand');
  assert.equal(box.text, 'Überlauf bei Fließkommaoperation.');
  assert.equal(box.focus, 'OK');
  // While the box is open nothing else reacts.
  await page.mouse.click(5, 5);
  await key('Tab');
  assert.ok((await openBox(page)).focusInBox);
  await key('Enter');
  assert.equal(await openBox(page), null);
  assert.equal(await focused(page), 'D_P');
  assert.deepEqual(await selection(page), [0, 1, 1]);
  assert.equal((await shown(page)).VOLT, '1e39', 'the field keeps what was typed');
});

// A click that leaves a faulty field enters the one clicked, and the box takes
// the click; once the box is closed the field edits as a focused field does:
// nothing selected, the caret where the field had it (at the end of the
// start-up text), Ctrl+A selecting its text, and typing replacing it.
for (const closing of ['OK', 'Enter']) {
  test(`after a fault, the field clicked into is ready for editing (box closed with ${closing})`,
    async () => {
      const { page } = shared;
      await page.click('#V_F');
      await key('Control+A');
      await page.keyboard.type('127e+3143');
      await page.click('#I_F');
      assert.equal((await openBox(page)).text, 'Überlauf bei Fließkommaoperation.');
      if (closing === 'OK') await page.click('#boxOk');
      else await key('Enter');
      assert.equal(await openBox(page), null);
      assert.equal(await focused(page), 'I_F');
      assert.deepEqual(await selection(page), [4, 4, 4]);
      await key('Control+A');
      assert.equal(await page.evaluate(() => String(window.getSelection())), '20.0',
        'Ctrl+A selects the field\'s text, not the page\'s');
      assert.deepEqual(await selection(page), [0, 4, 4]);
      await key('Backspace');
      await page.keyboard.type('5');
      const after = await shown(page);
      assert.equal(after.I_F, '5');
      assert.equal(after.V_F, '127e+3143', 'the faulty field keeps what was typed');
    });
}

test('the notice from the keyboard: Space presses, the box shows over the old results, Esc closes it', async () => {
  const { page } = shared;
  await page.keyboard.type('3');
  await key('Tab');
  await key('Tab');
  await page.keyboard.type('2');
  await key('Tab');
  assert.equal(await focused(page), 'Berechnen');
  await key('Space');
  const box = await openBox(page);
  assert.equal(box.caption, 'Hinweis');
  assert.equal(box.text, 'Spannung zu klein');
  assert.equal((await shown(page)).R_V, '370.0');
  await key('Escape');
  const after = await shown(page);
  assert.equal(after.R_V, '-10.0');
  assert.equal(after.WATT, '-0.004');
  assert.equal(await focused(page), 'Berechnen');
});

test('a fault in the calculation leaves the results and the focus on Berechnen', async () => {
  const { page } = shared;
  await key('Tab');
  await page.keyboard.type('0');
  await key('Tab');
  await key('Tab');
  await key('Enter');
  assert.equal((await openBox(page)).text, 'Fließkommadivision durch Null.');
  await key('Enter');
  assert.equal(await focused(page), 'Berechnen');
  assert.equal((await shown(page)).R_V, '370.0');
});

test('on Berechnen the arrow keys move to the next and the previous control', async () => {
  const { page } = shared;
  await page.focus('#Berechnen');
  await key('ArrowRight');
  assert.equal(await focused(page), 'V_F');
  await page.focus('#Berechnen');
  await key('ArrowUp');
  assert.equal(await focused(page), 'D_R');
});

test('clicks: a label keeps the focus uncommitted; a press on Berechnen commits first', async () => {
  const { page } = shared;
  await page.keyboard.type('5');
  await page.click('#Label1');
  await page.click('#Image1');
  await page.click('#Form1Caption');
  assert.equal(await focused(page), 'VOLT');
  assert.equal((await shown(page)).VOLT, '5');
  await page.click('#V_F');
  assert.equal((await shown(page)).VOLT, '5.0');
  await key('Control+A'); // a click places the caret and selects nothing
  await page.keyboard.type('2');
  await page.click('#Berechnen');
  const after = await shown(page);
  assert.equal(after.V_F, '2.0');
  assert.equal(after.R_V, '150.0');
  assert.equal(after.WATT, '0.060');
});

test('a press on Berechnen released elsewhere commits the field but calculates nothing', async () => {
  const { page } = shared;
  await page.keyboard.type('12');
  const button = await page.locator('#Berechnen').boundingBox();
  await page.mouse.move(button.x + 10, button.y + 10);
  await page.mouse.down();
  assert.equal((await shown(page)).VOLT, '12.0');
  await page.mouse.move(button.x - 100, button.y - 100);
  await page.mouse.up();
  assert.equal((await shown(page)).R_V, '370.0');
  assert.equal(await focused(page), 'Berechnen');
});
