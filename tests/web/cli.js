// The native command line as the oracle: the same texts, committed and
// calculated by the same core compiled for this machine.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { root } = require('./browser');

const cli = process.env.VW_CLI || path.join(root, 'build', 'bin', 'vorwiderstand-cli');

// The command line's option for each field, in the order it commits them.
const fieldOptions = {
  VOLT: '--supply', V_F: '--forward-voltage', I_F: '--current', D_P: '--parallel', D_R: '--series',
};
const fieldOrder = Object.keys(fieldOptions);

// The command line's options for the inputs of "Bauteile wählen" (see designerArguments).
const designerOptions = {
  led: '--led', series: '--e-series', margin: '--power-margin', tolerance: '--resistor-tolerance',
  leds: '--leds', headroom: '--headroom', resistor: '--resistor', resistorCode: '--resistor-code',
};

function run(args) {
  if (!fs.existsSync(cli)) throw new Error(`no ${cli}: build the command line first`);
  try {
    return { status: 0, stdout: execFileSync(cli, args, { encoding: 'utf8' }) };
  } catch (error) {
    return { status: error.status, stdout: error.stdout, stderr: error.stderr };
  }
}

// Every text as "--option=text", so a text that starts with "-" stays a text.
function fieldArguments(fields) {
  return fieldOrder.filter((name) => name in fields)
    .map((name) => `${fieldOptions[name]}=${fields[name]}`);
}

// An empty input is an option not given; a range is given when both ends are.
function designerArguments(designer) {
  const args = [];
  for (const [id, option] of Object.entries(designerOptions)) {
    if (designer[id]) args.push(`${option}=${designer[id]}`);
  }
  if (designer.supplyMin || designer.supplyMax) {
    args.push(`--supply-range=${designer.supplyMin || ''}:${designer.supplyMax || ''}`);
  }
  if (designer.forwardMin || designer.forwardMax) {
    args.push(`--forward-voltage-range=${designer.forwardMin || ''}:${designer.forwardMax || ''}`);
  }
  return args;
}

const runArguments = (fields, designer) =>
  [...fieldArguments(fields), ...(designer ? designerArguments(designer) : [])];

// The run's JSON object, or the failed run itself (a usage error exits with 2).
function cliJson(fields, designer) {
  const result = run(['--json', ...runArguments(fields, designer)]);
  if (result.status === 2) return { usageError: result };
  return JSON.parse(result.stdout);
}

// What the run's report says after `caption`: "Urteil" -> "Passt: ...", or
// null when it has no such line.
function cliReportLine(fields, designer, caption) {
  const { stdout } = run(runArguments(fields, designer));
  const line = stdout.split('\n').find((text) => text.startsWith(`${caption}:`));
  return line === undefined ? null : line.slice(caption.length + 1).trim();
}

// What the run writes to standard output for `option` ("--svg-circuit", "--svg-plot",
// "--parts-list") given "-".
function cliOutput(option, fields, designer) {
  return run([`${option}=-`, ...fieldArguments(fields), ...designerArguments(designer)]).stdout;
}

// The circuit diagram the run writes to standard output.
function cliSvgCircuit(fields, designer) {
  return cliOutput('--svg-circuit', fields, designer);
}

module.exports = { cliJson, cliOutput, cliReportLine, cliSvgCircuit, fieldOrder };
