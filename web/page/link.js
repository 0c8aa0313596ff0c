// The page's address as a link that keeps the inputs, written into index.html
// before the window part (window.js), and read by node for its checks.
//
// The link is the address's query, one readable pair per input, named as the
// page names the input: ?VOLT=12.0&V_F=2.0&I_F=20.0&D_P=1&D_R=1&led=gruen. The
// query (not the fragment) so that the plain "?VOLT=24" people write by hand
// works too. The address is untrusted: this only takes it apart into texts,
// which the page then handles as typed texts; it never becomes markup.
//
// read(query, names) answers { texts } (a Map from name to text, in the
// order of the address; empty for no query) or { refused: true } for an
// address that is too long, has a broken percent-encoding, a pair without
// "=", or the same name twice. Names not in `names` are passed over: services
// that pass links on like to add their own.
//   read('?VOLT=24', names)            -> { texts: Map { 'VOLT' => '24' } }
//   read('?VOLT=%E0%A4%A', names)      -> { refused: true }
// write(pairs) answers the query for [name, text] pairs, '' for none.
//   write([['VOLT', '12.0'], ['margin', '1,5']]) -> '?VOLT=12.0&margin=1%2C5'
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
    if (query.length > maxLength) return { refused: true };
    const body = query.startsWith('?') ? query.slice(1) : query;
    if (body === '') return { texts };
    for (const pair of body.split('&')) {
      const at = pair.indexOf('=');
      if (at < 0) return { refused: true };
      const name = decode(pair.slice(0, at));
      const text = decode(pair.slice(at + 1));
      if (name === null || text === null) return { refused: true };
      if (!names.includes(name)) continue;
      if (texts.has(name)) return { refused: true };
      texts.set(name, text);
    }
    return { texts };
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
