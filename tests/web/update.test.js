// Updates that arrive: a site is visited, then a changed site is put on the
// server in its place (another page, its service worker written by the build's
// own step). A returning visitor gets the change at the next load, also when
// the network is gone afterwards; an open page offers it as soon as it is
// used, and its reload keeps the inputs.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { root, site, serve, launch, openPage } = require('./browser');
const { commitFields, press, shown } = require('./page_driver');

const marker = '<meta name="vw-build" content="changed">';
const changed = (page) => page.evaluate(() => document.querySelector('meta[name="vw-build"]') !== null);

// A site of its own for a test, served.
async function servedCopy() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vw-site-'));
  fs.cpSync(site, folder, { recursive: true });
  const server = await serve(folder);
  return { folder, server, remove: () => fs.rmSync(folder, { recursive: true, force: true }) };
}

// Puts a changed page (another version) into `folder`, with the service worker the build
// writes for it.
function deployChanged(folder) {
  const page = path.join(folder, 'index.html');
  const text = fs.readFileSync(page, 'utf8').replace('<head>\n', `<head>\n${marker}\n`)
    .replace(/(<meta name="vw-version" content=")[0-9a-f]+"/, '$1changed"');
  assert.match(text, /content="changed"/);
  fs.writeFileSync(page, text);
  const files = fs.readdirSync(folder).filter((name) => name !== 'sw.js').sort();
  execFileSync('cmake', [`-DSITE=${folder}`, `-DFILES=${files.join(';')}`,
    `-DTEMPLATE=${path.join(root, 'web', 'page', 'sw.js.in')}`, `-DOUTPUT=${path.join(folder, 'sw.js')}`,
    '-P', path.join(root, 'web', 'write_service_worker.cmake')]);
  // Dated as a deploy some time later would be: the web server's Last-Modified counts whole
  // seconds, so a file changed within the second it was copied would be answered "304 Not
  // Modified" to the browser's check, and the old worker and page kept.
  const later = new Date(Date.now() + 10000);
  for (const name of ['index.html', 'sw.js']) fs.utimesSync(path.join(folder, name), later, later);
}

// Asks `check` every tenth of a second until it answers true, 30 seconds at most.
async function until(check) {
  for (let i = 0; i < 300; i += 1) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`still not so: ${check}`);
}

async function visitOnce(context, url) {
  const page = await openPage(context, url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
    { timeout: 30000 });
  await commitFields(page, { VOLT: '12' }, ['VOLT']);
  await press(page); // the link keeps what was calculated
  assert.equal(await changed(page), false);
  return page;
}

test('a changed site arrives at the next load, and stays there offline', async () => {
  const { folder, server, remove } = await servedCopy();
  const browser = await launch();
  try {
    const page = await visitOnce(browser.context, server.url);
    const before = (await page.evaluate(() => caches.keys()))[0];
    deployChanged(folder);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    assert.equal(await changed(page), true);
    assert.equal((await shown(page)).VOLT, '12.0');

    // Its own worker takes over (its cache in place of the old one) and keeps the changed site.
    await until(async () => {
      const names = await page.evaluate(() => caches.keys());
      return names.length === 1 && names[0] !== before;
    });
    // The page is that version already: nothing to offer.
    await page.waitForTimeout(500);
    assert.equal(await page.isVisible('#newVersion'), false);
    server.stop();
    await browser.context.setOffline(true);
    const offline = await browser.context.newPage();
    await offline.goto(await page.evaluate(() => location.href));
    await offline.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    assert.equal(await changed(offline), true);
    assert.equal((await shown(offline)).R_V, '520.0');
  } finally {
    await browser.close();
    server.stop();
    remove();
  }
});

test('an open page offers a changed site once used, and its reload keeps the inputs', async () => {
  const { folder, server, remove } = await servedCopy();
  const browser = await launch();
  try {
    const page = await visitOnce(browser.context, server.url);
    assert.equal(await page.isVisible('#newVersion'), false);
    deployChanged(folder);
    await page.click('#I_F'); // being used
    await page.waitForSelector('#newVersion', { state: 'visible', timeout: 60000 });
    assert.equal(await changed(page), false);
    await Promise.all([page.waitForNavigation(), page.click('#newVersion')]);
    await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    assert.equal(await changed(page), true);
    assert.deepEqual(await shown(page),
      { VOLT: '12.0', V_F: '1.6', I_F: '20.0', D_P: '1', D_R: '1', R_V: '520.0', WATT: '0.208' });
    assert.equal(await page.isVisible('#newVersion'), false);
  } finally {
    await browser.close();
    server.stop();
    remove();
  }
});
