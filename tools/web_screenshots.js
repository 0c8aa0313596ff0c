// Takes the pictures of the web page in docs/, in Debian's headless chromium:
// web.png (a desktop browser), web-phone.png (a phone 360 pixels wide),
// web-dark.png (the desktop in a dark scheme) and web-print.png (the page
// printed to A4 as a PDF, its one page drawn by pdftoppm at 96 dpi). Run after
// scripts/web and scripts/check-web (which installs the browser driver), with
// the docs group of scripts/debian-packages installed:
//   node tools/web_screenshots.js
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { root, serve, launch, openPage } = require('../tests/web/browser');

const docs = (name) => path.join(root, 'docs', name);

(async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const page = await openPage(browser.context, server.url);
    // Red LEDs from the presets, a worst case and a small plan, so every part of the page shows.
    await page.selectOption('#led', 'rot');
    await page.waitForFunction(() => document.querySelector('[data-json="led.name"]').textContent === 'rot');
    await page.fill('#tolerance', '5');
    await page.fill('#supplyMin', '8.5');
    await page.fill('#supplyMax', '9.5');
    await page.fill('#leds', '4');
    await page.waitForSelector('#planRows tr');
    await page.focus('#VOLT');
    await page.screenshot({ path: docs('web.png'), fullPage: true });
    await page.emulateMedia({ colorScheme: 'dark' });
    await page.screenshot({ path: docs('web-dark.png'), fullPage: true });
    await page.emulateMedia({ colorScheme: 'light' });
    await page.setViewportSize({ width: 360, height: 740 });
    await page.screenshot({ path: docs('web-phone.png'), fullPage: true });
    await page.setViewportSize({ width: 1024, height: 900 });
    await page.emulateMedia({ media: 'print' });
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vw-print-'));
    try {
      fs.writeFileSync(path.join(folder, 'page.pdf'), await page.pdf({ format: 'A4', preferCSSPageSize: true }));
      execFileSync('pdftoppm', ['-r', '96', '-png', '-singlefile', path.join(folder, 'page.pdf'),
        path.join(folder, 'page')]);
      fs.copyFileSync(path.join(folder, 'page.png'), docs('web-print.png'));
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  } finally {
    await browser.close();
    server.stop();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
