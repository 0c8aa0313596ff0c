// The page asks nothing of any other host, and after the first visit it opens
// and calculates with the network gone (its service worker keeps its files).
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { serve, launch, openPage } = require('./browser');
const { shown } = require('./page_driver');

test('no request leaves the site; the second visit works offline', async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const origins = new Set();
    browser.context.on('request', (request) => origins.add(new URL(request.url()).origin));
    const page = await openPage(browser.context, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
      { timeout: 30000 });
    assert.deepEqual([...origins], [new URL(server.url).origin]);

    server.stop();
    await browser.context.setOffline(true);
    const again = await browser.context.newPage();
    await again.goto(server.url);
    await again.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    await again.fill('#VOLT', '12');
    await again.click('#Berechnen');
    const after = await shown(again);
    assert.equal(after.VOLT, '12.0');
    assert.equal(after.R_V, '520.0');
    assert.equal(after.WATT, '0.208');
    // The pictures come from the cache too.
    assert.ok(await again.evaluate(() => document.getElementById('Image1').naturalWidth === 133));
  } finally {
    await browser.close();
    server.stop();
  }
});
