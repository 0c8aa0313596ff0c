// The page's address as a link that keeps the inputs, written into index.html
// before the window part (window.js), and read by node for its checks.
//
// The link is the address's query, one readable pair per input, named as the
// page names the input: ?VOLT=12.0&V_F=2.0&I_F=20.0&D_P=1&D_R=1&led=gruen. The
// query (not the fragment) so that the plain "?VOLT=24" people write by hand
// works too. The address is untrusted: this only takes it apart into texts,
// which the page then handles as typed texts; it never becomes markup.
//
// read(query, names) answers { texts, refused }: texts a Map from name to
// text, in the order of the address (empty for no query), of every pair that
// can be taken; refused the pairs that cannot, each { name, text, why } in the
// order of the address: why 'broken' for a broken percent-encoding or a pair
// without "=", 'twice' for a name given more than once (none of its texts is
// taken; it is named once, without a text), 'long' for an address too long to be read at all
// (then the only one, with empty name and text). Names not in `names` are
// passed over, broken or not: services that pass links on like to add their
// own. A name that does not decode is named as written.
//   read('?VOLT=24', names)            -> { texts: Map { 'VOLT' => '24' }, refused: [] }
//   read('?VOLT=%E0%A4%A&V_F=2', names)
//     -> { texts: Map { 'V_F' => '2' }, refused: [{ name: 'VOLT', text: '%E0%A4%A', why: 'broken' }] }
((root) => {
  'use strict';

  // Far more than every input's longest sensible text, far less than what
  // would slow the page: a longer address is refused before it is read.
  const maxLength = 2000;

  function decode(text) {
    try {
      return decodeURIComponent(text.replace(/\+/g, ' '));
    } catch {
      return null;
    }
  }

  function read(query, names) {
    const texts = new Map();
    const refused = [];
    if (query.length > maxLength) return { texts, refused: [{ name: '', text: '', why: 'long' }] };
    const body = query.startsWith('?') ? query.slice(1) : query;
    if (body === '') return { texts, refused };
    const seen = new Set();
    const twice = new Set();
    for (const pair of body.split('&')) {
      const at = pair.indexOf('=');
      const rawName = at < 0 ? pair : pair.slice(0, at);
      const rawText = at < 0 ? '' : pair.slice(at + 1);
      const name = decode(rawName);
      const text = decode(rawText);
      if (name !== null && !names.includes(name)) continue;
      if (name !== null && seen.has(name)) {
        if (!twice.has(name)) refused.push({ name, text: '', why: 'twice' });
        twice.add(name);
        texts.delete(name);
      } else if (name === null || text === null || at < 0) {
        refused.push({ name: name ?? rawName, text: text ?? rawText, why: 'broken' });
      } else {
        texts.set(name, text);
      }
      if (name !== null) seen.add(name);
    }
    return { texts, refused };
  }

  // encodeURIComponent keeps letters, digits and - _ . ! ~ * ' ( ): numbers stay readable. A
  // lone surrogate (which it refuses) is written as U+FFFD, as the module is told it. Matched
  // by code unit, without lookbehind, so that every current browser and Debian's node take it:
  // a pair is kept, any other surrogate replaced.
  const surrogates = /[\uD800-\uDBFF][\uDC00-\uDFFF]|[\uD800-\uDFFF]/g;
  const wellFormed = (text) =>
    text.replace(surrogates, (unit) => (unit.length === 2 ? unit : '\uFFFD'));
  const encode = (text) => encodeURIComponent(wellFormed(text));
  const write = (pairs) => (pairs.length === 0 ? ''
    : `?${pairs.map(([name, text]) => `${encode(name)}=${encode(text)}`).join('&')}`);

  const link = { read, write, maxLength };
  if (typeof module === 'object' && module.exports) {
    module.exports = link;
  } else {
    root.vwLink = link;
  }
})(this);
