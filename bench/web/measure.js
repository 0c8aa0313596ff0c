// The web page's figures, measured in Debian's headless chromium on this
// machine, in one run:
//   - transfer size: every file of build-web/site (a first visit fetches them
//     all, the service worker keeps them), as stored and gzip-compressed;
//   - a first visit: the bytes the web server sent (headers included, counted
//     by tests/web/counting_proxy.js) until the service worker controls the
//     page, and its requests, beside the bytes of every file of the site;
//   - ready: from navigation to the frame that shows the first field with
//     its start-up text and taking input (not inert), on a first visit with
//     an empty cache, beside the same HTML without any script;
//   - one commit (leaving VOLT with "12") and one calculation (Berechnen)
//     inside the page: the session's calls alone (build-web/bench's module,
//     the twin of bench/session_bench.cpp), and the page's whole call, with
//     its texts put in and its JSON answer read as the page reads them.
// Prints one JSON object; scripts/bench sets it beside the native figures.
//   node bench/web/measure.js [runs, default 15]
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, site } = require('../../tests/web/browser');
const { countingProxy } = require('../../tests/web/counting_proxy');
const { chromium } = require('../../tests/web/node_modules/playwright-core');

const runs = Number(process.argv[2] || 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function transferSizes(folder) {
  let raw = 0;
  let gzip = 0;
  let systemGzip = 0;
  const files = {};
  // What a first visit fetches: the files the service worker keeps, and itself.
  const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
  // (Minified: either quote, no blanks.)
  const kept = [...worker.matchAll(/\[["']\.\/([^"'?]*)(?:\?v=[0-9a-f]+)?["'], ?["'][0-9a-f]+["']\]/g)]
    .map((entry) => entry[1] || 'index.html');
  for (const name of ['sw.js', ...kept]) {
    const bytes = fs.readFileSync(path.join(folder, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    // Debian's gzip, whose deflate a web server's zlib matches to a few bytes; node's own zlib
    // packs this module about 1 % less tightly.
    const packedBySystem = execFileSync('gzip', ['-9nc'], { input: bytes }).length;
    files[name] = { raw: bytes.length, gzip: packed, system_gzip: packedBySystem };
    raw += bytes.length;
    gzip += packed;
    systemGzip += packedBySystem;
  }
  return { raw, gzip, system_gzip: systemGzip, files };
}

// The same page as plain HTML: no script, no module. Its markup shows the texts the page
// shows at start-up (the bench checks that it does).
function writePlain(folder, texts) {
  let html = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  // Every script goes, those written into the page included (the module's loader among them).
  html = html.replace(/<script[^>]*>[\s\S]*?<\/script>\n?/g, '').replace(/<link rel="preload"[^>]*>\n?/, '');
  for (const [id, text] of Object.entries(texts.fields)) {
    if (!html.includes(`id="${id}" type="text" value="${text}"`)) {
      throw new Error(`the page's markup does not show ${id} as "${text}"`);
    }
  }
  for (const [id, text] of Object.entries(texts.results)) {
    if (!new RegExp(`id="${id}"[^>]*><span>${text}</span>`).test(html)) {
      throw new Error(`the page's markup does not show ${id} as "${text}"`);
    }
  }
  if (/id="client"[^>]* inert/.test(html)) throw new Error('the page\'s window is inert in its markup');
  fs.writeFileSync(path.join(folder, 'plain.html'), html);
}

// Marks 'vw-shown' once a frame that shows the start-up text of the first
// field, taking input, has been drawn: the same test for the page and the plain HTML.
function markShown() {
  const check = () => {
    const field = document.getElementById('VOLT');
    if (field && field.value && !field.closest('[inert]')) {
      setTimeout(() => performance.mark('vw-shown')); // after this frame is drawn
    } else {
      requestAnimationFrame(check);
    }
  };
  requestAnimationFrame(check);
}

// What a first visit transfers, with an empty cache and no service worker yet.
async function firstVisit(browser, url) {
  const proxy = await countingProxy(url);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(proxy.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
    await page.waitForTimeout(1000);
    const siteBytes = fs.readdirSync(site).reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
    return { bytes: proxy.bytes, requests: proxy.requests, site: siteBytes, ratio: proxy.bytes / siteBytes };
  } finally {
    await context.close();
    proxy.stop();
  }
}

async function readyTime(browser, url) {
  const context = await browser.newContext(); // an empty cache, no service worker yet
  const page = await context.newPage();
  await page.addInitScript(markShown);
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('vw-shown').length > 0);
  const time = await page.evaluate(() => performance.getEntriesByName('vw-shown')[0].startTime);
  await context.close();
  return time;
}

// Microseconds per call, the median of five rounds of `count` calls each.
function callTimes(page, count) {
  return page.evaluate(async (n) => {
    const core = await window.Vorwiderstand();
    const decoder = new TextDecoder();
    const read = (pointer) => {
      const heap = core.HEAPU8;
      return JSON.parse(decoder.decode(heap.subarray(pointer, heap.indexOf(0, pointer))));
    };
    // Texts for a call, as the page passes them: UTF-8 one after the other, and their lengths.
    const texts = (...all) => {
      const encoded = all.map((t) => new TextEncoder().encode(t));
      const bytes = core._malloc(encoded.reduce((sum, e) => sum + e.length, 0) + 1);
      const lengths = core._malloc(4 * encoded.length);
      let at = bytes;
      encoded.forEach((e, i) => {
        core.HEAPU8.set(e, at);
        core.HEAP32[(lengths >> 2) + i] = e.length;
        at += e.length;
      });
      return [bytes, lengths];
    };
    read(core._vw_window_started(...texts('9.0', '1.6', '20.0', '1', '1', 'VOLT')));
    const [leaving, leavingLengths] = texts('VOLT', '12', 'D_P');
    const round = (call) => {
      const start = performance.now();
      for (let i = 0; i < n; i += 1) call();
      return ((performance.now() - start) * 1000) / n;
    };
    const leave = [];
    const press = [];
    for (let r = 0; r < 6; r += 1) {
      leave.push(round(() => read(core._vw_window_leave(leaving, leavingLengths, 0))));
      press.push(round(() => read(core._vw_window_click(0))));
    }
    const check = read(core._vw_window_click(0)).effects[0].results;
    const middle = (values) => values.slice(1).sort((a, b) => a - b)[2]; // the first round warms up
    return { leave: middle(leave), press: middle(press), results: check };
  }, count);
}

// Nanoseconds per call of the session alone, the median of five rounds.
async function sessionTimes(page, count) {
  await page.addScriptTag({ url: 'vw_bench_session_web.js' });
  return page.evaluate(async (n) => {
    const loop = await window.SessionLoop();
    const rounds = (call) => {
      const times = [];
      for (let r = 0; r < 6; r += 1) {
        const start = performance.now();
        call(n);
        times.push(((performance.now() - start) * 1e6) / n);
      }
      return times.slice(1).sort((a, b) => a - b)[2]; // the first round warms up
    };
    return { leave: rounds(loop._vw_bench_leave), press: rounds(loop._vw_bench_press) };
  }, count);
}

(async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vw-bench-web-'));
  fs.cpSync(site, work, { recursive: true });
  const loops = path.join(site, '..', 'bench');
  for (const file of ['vw_bench_session_web.js', 'vw_bench_session_web.wasm']) {
    fs.copyFileSync(path.join(loops, file), path.join(work, file));
  }
  const server = await serve(work);
  const browser = await chromium.launch({
    executablePath: process.env.VW_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const first = await firstVisit(browser, server.url);
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForSelector('html[data-ready="true"]');
    const texts = await page.evaluate(() => {
      const fields = {};
      for (const id of ['VOLT', 'V_F', 'I_F', 'D_P', 'D_R']) fields[id] = document.getElementById(id).value;
      const results = {};
      for (const id of ['R_V', 'WATT']) results[id] = document.getElementById(id).textContent;
      return { fields, results };
    });
    const calls = await callTimes(page, 20000);
    const session = await sessionTimes(page, 100000);
    await context.close();

    writePlain(work, texts);
    const pageTimes = [];
    const plainTimes = [];
    for (let i = 0; i < runs; i += 1) { // alternating, so a busy moment hits both
      pageTimes.push(await readyTime(browser, server.url));
      plainTimes.push(await readyTime(browser, `${server.url}plain.html`));
    }
    const ready = { page: median(pageTimes), plain: median(plainTimes) };
    console.log(JSON.stringify({
      transfer: transferSizes(site),
      first_visit: first,
      ready_ms: { ...ready, ratio: ready.page / ready.plain, runs },
      session_ns: session,
      page_call_us: calls,
    }));
  } finally {
    await browser.close();
    server.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
