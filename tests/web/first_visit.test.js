// One download: a first visit, service worker and all, transfers each file of
// the site once (here through a link with inputs, as a shared one comes), and no more than 1.05 times the site's bytes, headers
// included (counted by a proxy in front of the uncompressing web server).
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { serve, launch, openPage, site } = require('./browser');
const { countingProxy } = require('./counting_proxy');

test('a first visit transfers each file once', async () => {
  const server = await serve();
  const proxy = await countingProxy(server.url);
  const browser = await launch();
  try {
    const page = await openPage(browser.context, `${proxy.url}?VOLT=24&led=gruen`);
    // The worker controls the page once it has kept every file.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
      { timeout: 30000 });
    await page.waitForTimeout(1000); // anything the browser fetches late is counted too
    const files = fs.readdirSync(site);
    const siteBytes = files.reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
    // The page is asked for under its own address; the module under its digest.
    const named = proxy.requests.map((request) => (request === '/' || request.startsWith('/?') ? 'index.html'
      : request.slice(1).replace(/\?v=[0-9a-f]{16}$/, '')));
    const twice = named.filter((name, i) => named.indexOf(name) !== i);
    assert.deepEqual(twice, [], `asked twice: ${proxy.requests.join(' ')}`);
    for (const name of named) assert.ok(files.includes(name), `${name} is no file of the site`);
    for (const needed of ['index.html', 'vorwiderstand.wasm', 'sw.js']) assert.ok(named.includes(needed));
    assert.ok(proxy.bytes <= 1.05 * siteBytes,
      `${proxy.bytes} bytes for a site of ${siteBytes} (${proxy.requests.join(' ')})`);
  } finally {
    await browser.close();
    proxy.stop();
    server.stop();
  }
});
