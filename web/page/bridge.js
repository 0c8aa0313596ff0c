// The page's bridge to its module (vorwiderstand.wasm), written into index.html before the
// window part: the module answers each call with a pointer to a JSON text in its memory, and
// takes texts as UTF-8 bytes put into its memory for the call. window.vwBridge.core is the
// module once it has started (window.js sets it).
window.vwBridge = (() => {
  'use strict';

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const bridge = { core: null };

  // The module answers with a pointer to a JSON text in its memory.
  function answer(pointer) {
    const heap = bridge.core.HEAPU8;
    return JSON.parse(decoder.decode(heap.subarray(pointer, heap.indexOf(0, pointer))));
  }

  // Puts the texts (UTF-8, one after the other) and their lengths into the
  // module's memory for the call, and frees them afterwards. TextEncoder writes
  // a lone surrogate as U+FFFD, one character as in the text's UTF-16 form.
  function withTexts(texts, call) {
    const encoded = texts.map((text) => encoder.encode(text));
    const total = encoded.reduce((sum, bytes) => sum + bytes.length, 0);
    const bytes = bridge.core._malloc(total + 1);
    const lengths = bridge.core._malloc(4 * encoded.length);
    try {
      let at = bytes;
      encoded.forEach((text, i) => {
        bridge.core.HEAPU8.set(text, at);
        bridge.core.HEAP32[(lengths >> 2) + i] = text.length;
        at += text.length;
      });
      return answer(call(bytes, lengths, total));
    } finally {
      bridge.core._free(bytes);
      bridge.core._free(lengths);
    }
  }

  bridge.answer = answer;
  bridge.withTexts = withTexts;
  return bridge;
})();
