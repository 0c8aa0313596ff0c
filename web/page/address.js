// The page's address, written into index.html after the link's reading (link.js) and before
// the window part (window.js), which uses it as window.vwAddress.
//
// The address keeps the inputs: the five fields' texts as the last press of Berechnen found
// them (what the results were calculated from; a field left since but not calculated changes
// nothing) and each input of "Bauteile wählen" that differs from its start, written after
// every press and change in place of the address (no history entry each time). The page does
// not mark a field that differs from the calculation: the window shows its fields and results
// as the window does.
//
// Opening such an address types its texts and presses Berechnen, as a person would; the boxes
// that gives are shown as Berechnen shows them, so a link whose texts call for the notice
// "Spannung zu klein" opens with that notice and then the results of its own texts, as the
// sender saw them. Of an address every input that can be taken is taken; one that cannot
// (link.js refuses it, it names a choice the card does not offer, its commit stores nothing)
// keeps its start-up text and is named, with why, in the one status line, and the address
// then holds what was taken. Only an address too long to be read opens with the defaults and
// says so.
window.vwAddress = (() => {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const status = $('status');
  const designer = $('designer');
  const fields = Array.from(document.querySelectorAll('#client input[data-field]'));
  // The card's inputs, which the address keeps beside the fields.
  const cardInputs = Array.from(document.querySelectorAll('#designer [data-input]'));
  let pressed = []; // [name, text] of each field as the last press found it

  const startOf = (input) => (input.tagName === 'SELECT'
    ? (Array.from(input.options).find((option) => option.defaultSelected) || input.options[0])?.value ?? ''
    : input.defaultValue);

  function write() {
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
  designer.addEventListener('input', write);
  designer.addEventListener('change', write);

  // A press found the fields showing `texts` ({ VOLT: '12.0', ... }): the address keeps them,
  // so a link shows what its sender sees. `writeNow` false keeps the address the page was
  // opened with until the first change (the service worker finds the page in the browser's
  // cache under it).
  function notePress(texts, writeNow = true) {
    pressed = fields.map((field) => [field.id, texts[field.id]]);
    if (writeNow) write();
  }

  // Types the address's texts: the card's inputs as they are, the fields in their tab order,
  // each committed by `type(field, text)`, which answers the commit (LeaveJson) or null.
  // Answers { taken, refused }: how many texts were taken and the inputs refused (link.js's,
  // a choice the card does not offer, a field whose commit stores nothing, which shows its
  // start-up text again), or { whole: true } for an address that cannot be taken at all.
  function take(type, show) {
    const link = window.vwLink.read(location.search, [...fields.map((field) => field.id),
      ...cardInputs.map((input) => input.id)]);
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
    for (const field of fields) {
      if (!link.texts.has(field.id)) continue;
      const text = link.texts.get(field.id);
      const said = type(field, text);
      if (!said || said.escaped) return { whole: true };
      if (said.shown === null) {
        refused.push({ name: field.id, text, why: 'large' });
        continue;
      }
      show(field, said.shown);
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

  return { notePress, write, take, refusalsLine };
})();
