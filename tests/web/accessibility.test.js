// An automated accessibility check (axe-core) finds nothing serious or
// critical: on the desktop, at phone width, and with a box open.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { sharedPage } = require('./browser');

const shared = sharedPage({
  opened: (page) => page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') }),
});

async function seriousViolations(page) {
  const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return results.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`);
}

test('desktop, every part of "Bauteile wählen" shown', async () => {
  const { page } = shared;
  await page.selectOption('#led', 'gruen');
  await page.fill('#tolerance', '5');
  await page.fill('#leds', '10');
  assert.deepEqual(await seriousViolations(page), []);
});

test('a phone 360 pixels wide', async () => {
  const { page } = shared;
  await page.setViewportSize({ width: 360, height: 740 });
  assert.deepEqual(await seriousViolations(page), []);
  await page.setViewportSize({ width: 1024, height: 900 });
});

test('an error box open', async () => {
  const { page } = shared;
  await page.fill('#D_P', '0');
  await page.click('#Berechnen');
  assert.ok(await page.evaluate(() => document.getElementById('box').open));
  assert.deepEqual(await seriousViolations(page), []);
  await page.click('#boxOk');
});
