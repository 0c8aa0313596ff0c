#!/usr/bin/env bash
# The plot and the parts list of the command line for a table of circuits, from one LED to a
# thousand: every SVG is well-formed XML (xmllint) and renders (rsvg-convert), every parts list
# is a German spreadsheet's CSV (a byte order mark, the header, a row per part, CRLF), and a
# circuit with nothing to build writes neither file and says why. With the circuit's diagram:
# a file that cannot be written, and more than one output to standard output.
#
#   tests/cli/pictures_test.sh PROGRAM
set -uo pipefail
program=$1
# shellcheck source=../support/require_tools.sh
. "$(dirname "$0")/../support/require_tools.sh" xmllint:libxml2-utils rsvg-convert:librsvg2-bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

# name | arguments | rows of the parts list (header included)
cases=(
  "one LED|--supply 9|3"
  "worst case|--supply 12 --forward-voltage 3.1 --series 3 --e-series E12 --supply-range 11.5:12.5 --forward-voltage-range 2.9:3.3 --resistor-tolerance 5|3"
  "parallel strings|--supply 5 --forward-voltage 2 --parallel 4 --resistor-tolerance 10|3"
  "1000 LEDs calculated|--supply 230 --forward-voltage 3.2 --parallel 50 --series 20 --e-series E24|3"
  "1000 LEDs planned, strings alike|--supply 24 --forward-voltage 2 --leds 1000 --supply-range 22:26|3"
  "11 LEDs planned, two kinds of string|--supply 9 --forward-voltage 2 --leds 11|4"
  "small supply|--supply 0.6 --forward-voltage 0.1 --current 0.5|3"
  "huge supply|--supply 1e30 --forward-voltage 3|3"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name arguments rows <<<"$entry"
  rm -f "$work"/*
  # shellcheck disable=SC2086  # the arguments are split on purpose
  if ! "$program" $arguments --svg-plot "$work/plot.svg" --parts-list "$work/parts.csv" \
      >"$work/out" 2>"$work/err"; then
    fail "$name" "exit status $?: $(cat "$work/err")"
    continue
  fi
  xmllint --noout "$work/plot.svg" 2>"$work/xmllint" || fail "$name" "$(cat "$work/xmllint")"
  rsvg-convert -o "$work/plot.png" "$work/plot.svg" 2>"$work/rsvg" && [ -s "$work/plot.png" ] ||
    fail "$name" "rsvg-convert: $(cat "$work/rsvg")"
  [ "$(head -c 3 "$work/parts.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "$name" "no byte order mark"
  [ "$(grep -c $'\r$' "$work/parts.csv")" = "$rows" ] ||
    fail "$name" "expected $rows CRLF rows: $(cat -A "$work/parts.csv")"
done

# Two 2 V LEDs on 3 V stay dark: no file, a line on stderr for each.
rm -f "$work"/*
"$program" --supply 3 --forward-voltage 2 --series 2 --e-series E12 \
  --svg-plot "$work/plot.svg" --parts-list "$work/parts.csv" >/dev/null 2>"$work/err"
[ ! -e "$work/plot.svg" ] && [ ! -e "$work/parts.csv" ] || fail "dark LEDs" "a file was written"
grep -q -- '--svg-plot: nichts zu zeichnen' "$work/err" && grep -q -- '--parts-list: keine Teile' "$work/err" ||
  fail "dark LEDs" "stderr: $(cat "$work/err")"

# A file that cannot be written ends the run with status 3 after the report; the other files
# are written all the same.
rm -f "$work"/*
"$program" --svg-circuit "$work/circuit.svg" --svg-plot "$work/missing/plot.svg" \
  --parts-list "$work/parts.csv" >"$work/out" 2>"$work/err"
status=$?
unwritable="--svg-plot: \"$work/missing/plot.svg\" kann nicht geschrieben werden"
[ "$status" = 3 ] && grep -q -- "$unwritable: Verzeichnis nicht gefunden" "$work/err" ||
  fail "unwritable file" "status $status, stderr: $(cat "$work/err")"
[ -s "$work/circuit.svg" ] && [ -s "$work/parts.csv" ] && grep -q 'Vorwiderstand' "$work/out" ||
  fail "unwritable file" "the report or the other files are missing"

# Standard output takes one output, whichever two are asked for.
for pair in "--svg-circuit --svg-plot" "--svg-circuit --parts-list" "--svg-plot --parts-list"; do
  read -r first second <<<"$pair"
  "$program" "$first" - "$second" - >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" = 2 ] && [ ! -s "$work/out" ] &&
    grep -q -- "$second: nur eine Ausgabe kann auf die Standardausgabe" "$work/err" ||
    fail "$pair to -" "status $status, stderr: $(cat "$work/err")"
done

echo "$failures failure(s)"
[ "$failures" = 0 ]
