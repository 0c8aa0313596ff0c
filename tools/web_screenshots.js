// Takes the README's pictures of the web page, docs/web.png (a desktop
// browser) and docs/web-phone.png (a phone 360 pixels wide), in Debian's
// headless chromium; run after scripts/web and scripts/check-web (which
// installs the browser driver):
//   node tools/web_screenshots.js
'use strict';
const path = require('node:path');
const { root, serve, launch, openPage } = require('../tests/web/browser');

(async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const page = await openPage(browser.context, server.url);
    // Red LEDs from the presets, a worst case and a small plan, so every part of the page shows.
    await page.selectOption('#led', 'rot');
    await page.fill('#tolerance', '5');
    await page.fill('#supplyMin', '8.5');
    await page.fill('#supplyMax', '9.5');
    await page.fill('#leds', '4');
    await page.focus('#VOLT');
    await page.screenshot({ path: path.join(root, 'docs', 'web.png'), fullPage: true });
    await page.setViewportSize({ width: 360, height: 740 });
    await page.screenshot({ path: path.join(root, 'docs', 'web-phone.png'), fullPage: true });
  } finally {
    await browser.close();
    server.stop();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
