// What every web check shares: the site served on a free local port, and
// Debian's chromium, headless, driven by playwright-core (which downloads no
// browser). A fresh profile each time, so no earlier run's cache or service
// worker is seen.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { after, before, beforeEach } = require('node:test');
const { chromium } = require('playwright-core');

const root = path.resolve(__dirname, '..', '..');
const site = process.env.VW_SITE || path.join(root, 'build-web', 'site');

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

// Serves `folder` as a static web host would (Debian's python3; no gzip).
async function serve(folder = site) {
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    throw new Error(`no page in ${folder}: run scripts/web first`);
  }
  const port = await freePort();
  const server = spawn('/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
    '--directory', folder], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; i += 1) {
    try {
      const response = await fetch(url);
      if (response.ok) return { url, stop: () => server.kill() };
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  server.kill();
  throw new Error('the local web server did not start');
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vw-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.VW_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: { width: 1024, height: 900 },
    locale: 'de-DE',
  });
  return {
    context,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page and waits until its fields show their start-up texts.
async function openPage(context, url) {
  const page = context.pages()[0] || await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
  return page;
}

// Opens the page afresh at its plain address and waits until it has started:
// a reload would keep the inputs, which the address carries.
async function reload(page) {
  const plain = new URL(page.url());
  plain.search = '';
  await page.goto(plain.href);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
}

// One server, browser and page for the tests of a file (node:test hooks):
// opened before the first test, closed after the last, and with
// { fresh: true } opened afresh before each test, so each starts from start-up;
// `opened(page)` runs once the page is open. The returned object holds
// `page` (and `server`) once the tests run.
function sharedPage({ fresh = false, opened = async () => {} } = {}) {
  const shared = {};
  let browser;
  before(async () => {
    shared.server = await serve();
    browser = await launch();
    shared.page = await openPage(browser.context, shared.server.url);
    await opened(shared.page);
  });
  after(async () => {
    await browser?.close();
    shared.server?.stop();
  });
  if (fresh) beforeEach(() => reload(shared.page));
  return shared;
}

module.exports = { root, site, serve, launch, openPage, reload, sharedPage };
