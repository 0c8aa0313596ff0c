// Drives the page as a person does, with the mouse or the keyboard, and reads
// what it shows: field texts, results, and the box with its caption, text and
// accessible names.
'use strict';

const ids = ['VOLT', 'V_F', 'I_F', 'D_P', 'D_R'];

// What the window shows now.
function shown(page) {
  return page.evaluate((names) => {
    const texts = {};
    for (const name of names) texts[name] = document.getElementById(name).value;
    texts.R_V = document.getElementById('R_V').textContent;
    texts.WATT = document.getElementById('WATT').textContent;
    return texts;
  }, ids);
}

// The open box as a screen reader meets it, or null when none is open.
function openBox(page) {
  return page.evaluate(() => {
    const box = document.querySelector('dialog[open]');
    if (!box) return null;
    const named = (attribute) => document.getElementById(box.getAttribute(attribute))?.textContent;
    return {
      role: box.getAttribute('role'),
      modal: box.matches(':modal'),
      caption: named('aria-labelledby'),
      text: named('aria-describedby'),
      icon: box.dataset.icon,
      focus: document.activeElement.textContent,
      focusInBox: box.contains(document.activeElement),
    };
  });
}

const focused = (page) => page.evaluate(() => document.activeElement.id);

// Closes the open box with its OK button and returns what it showed.
async function closeBox(page) {
  const box = await openBox(page);
  if (box) await page.click('#boxOk');
  return box;
}

// Commits the given texts as the command line does: each field in its order,
// typed and then left by clicking the next one (the last by Tab). Every box a
// commit opens is noted with the field it came from and closed with OK.
async function commitFields(page, fields, order) {
  const boxes = [];
  let previous = null;
  const noteBox = async () => {
    const box = await closeBox(page);
    if (box) boxes.push({ field: previous, ...box });
  };
  for (const name of order.filter((field) => field in fields)) {
    await page.click(`#${name}`);
    await noteBox();
    await page.fill(`#${name}`, fields[name]);
    previous = name;
  }
  if (previous) {
    await page.keyboard.press('Tab');
    await noteBox();
  }
  return boxes;
}

// Clicks Berechnen and closes each box it opens; notes the results shown while
// a box is open.
async function press(page) {
  const boxes = [];
  await page.click('#Berechnen');
  for (let box = await openBox(page); box; box = await openBox(page)) {
    boxes.push({ ...box, behind: await shown(page) });
    await page.click('#boxOk');
  }
  return boxes;
}

module.exports = { ids, shown, openBox, closeBox, focused, commitFields, press };
