// The page under random use, held to the model of what the window shows: the
// native runner (build/tests/web_model_runner, tests/web/model_runner.cpp)
// draws the actions by seed and compares after each one; this side does them
// on the page in chromium and reads what it shows. On a difference the runner
// prints the seed, the shrunk sequence and the line that replays it.
//   VW_MODEL_SEED=7 VW_MODEL_ACTIONS=20000 node --test tests/web/model.test.js
// (defaults: seed 1, 5000 actions in sequences of up to VW_MODEL_LONGEST = 100;
// fewer, longer sequences than the windows' 60, as each opens the page afresh).
// The same runner plays the window's scripted scenarios on the page first (--scenarios).
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');
const { test } = require('node:test');
const { root, serve, launch } = require('./browser');
const { PageDriver } = require('./model_driver');

const runner = process.env.VW_MODEL_RUNNER || path.join(root, 'build', 'tests', 'web_model_runner');
const seed = process.env.VW_MODEL_SEED || '1';
const actions = process.env.VW_MODEL_ACTIONS || '5000';
const longest = process.env.VW_MODEL_LONGEST || '100';

// Starts the native runner with `args`, does on the page what it asks, and passes when the
// runner ends with 0; its report goes to the test's diagnostics.
async function runWith(t, args) {
  assert.ok(fs.existsSync(runner),
    `no ${runner}: build it with cmake --build build --target web_model_runner`);
  const server = await serve();
  const browser = await launch();
  try {
    const driver = new PageDriver(browser.context, server.url);
    const child = spawn(runner, args, { stdio: ['pipe', 'pipe', 'pipe'] });
    const closed = new Promise((resolve) => { child.on('close', resolve); });
    let report = '';
    child.stderr.on('data', (data) => { report += data; });
    child.stdin.on('error', () => {}); // the runner has stopped; its report says why
    for await (const line of readline.createInterface({ input: child.stdout })) {
      let reply;
      try {
        reply = await driver.do(JSON.parse(line));
      } catch (error) {
        reply = { error: error.message.split('\n')[0] };
      }
      child.stdin.write(`${JSON.stringify(reply)}\n`);
    }
    const status = await closed;
    for (const reported of report.trimEnd().split('\n')) t.diagnostic(reported);
    assert.equal(status, 0, report);
  } finally {
    await browser.close();
    server.stop();
  }
}

// The window's scripted scenarios, the same table every driver plays (tests/form/model/scenarios.h).
test('the page shows what each scripted scenario says', (t) => runWith(t, ['--scenarios']));

test(`the page agrees with the window model (${actions} actions from seed ${seed})`,
  (t) => runWith(t, ['--seed', seed, '--actions', actions, '--longest', longest]));
