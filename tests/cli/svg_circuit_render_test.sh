#!/usr/bin/env bash
# The circuit diagram from 1 LED to 1000, in the calculation and in the planner: every SVG is
# well-formed XML (xmllint), renders (rsvg-convert, Debian's librsvg2-bin, group "pictures" of
# scripts/debian-packages), and stays the same size class however many LEDs it shows, since
# long strings and many strings are folded.
# Usage: svg_circuit_render_test.sh <vorwiderstand-cli>
set -uo pipefail
cli=$1
# shellcheck source=../support/require_tools.sh
. "$(dirname "$0")/../support/require_tools.sh" xmllint:libxml2-utils rsvg-convert:librsvg2-bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Each case: the arguments beyond --svg-circuit.
cases=(
  "--supply 5 --forward-voltage 2"
  "--supply 5 --forward-voltage 2 --leds 1"
  "--supply 12 --forward-voltage 2 --parallel 2 --series 3 --e-series E12 --leds 10"
  "--supply 9 --forward-voltage 1.6 --parallel 4 --series 5 --e-series E24 --leds 20"
  "--supply 24 --forward-voltage 2 --parallel 10 --series 10 --e-series E96 --leds 100"
  "--supply 48 --forward-voltage 3.2 --parallel 50 --series 20 --e-series E192 --leds 1000"
  "--supply 12 --forward-voltage 2 --parallel 1000 --series 1 --e-series E6 --leds 1000"
  "--supply 5000 --forward-voltage 2 --parallel 1 --series 1000 --e-series E12 --leds 1000"
  "--supply 3 --forward-voltage 3.2 --series 2 --leds 5"
  "--supply 9 --parallel 0"
  "--supply 9 --forward-voltage 2 --leds 1000 --resistor-tolerance 5 --supply-range 8:10"
)
for args in "${cases[@]}"; do
  svg=$work/circuit.svg
  rm -f "$svg" "$work/circuit.png"
  # shellcheck disable=SC2086
  "$cli" $args --svg-circuit "$svg" >/dev/null 2>&1
  if [ ! -s "$svg" ]; then
    echo "$args: no SVG written"
    failures=$((failures + 1))
    continue
  fi
  if ! xmllint --noout "$svg"; then
    echo "$args: not well-formed"
    failures=$((failures + 1))
  fi
  if ! rsvg-convert -o "$work/circuit.png" "$svg" || [ ! -s "$work/circuit.png" ]; then
    echo "$args: does not render"
    failures=$((failures + 1))
  fi
  height=$(sed -n 's/^<svg .* height="\([0-9.]*\)".*/\1/p' "$svg")
  if [ -z "$height" ] || [ "${height%.*}" -gt 1000 ]; then
    echo "$args: height '$height' is not that of a folded diagram"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "${#cases[@]} diagrams are well-formed and render"
exit $((failures > 0))
