#!/usr/bin/env bash
# The netlists of --spice in ngspice: for circuits of every LED type, with and without a plan and
# at supplies from 3.3 to 230 V, every source's current as ngspice solves it must agree with the
# current the designer wrote beside it ("* erwartet: I A") within 1e-8 of it, ten times the
# netlist's reltol.
# Usage: spice_netlist_test.sh <vorwiderstand-cli>
set -uo pipefail
cli=$1
# shellcheck source=../support/require_tools.sh
. "$(dirname "$0")/../support/require_tools.sh" ngspice:ngspice
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
compared=0
run() {
  local name=$1
  shift
  if ! "$cli" "$@" --spice "$work/$name.cir" >/dev/null 2>"$work/$name.err"; then
    echo "$name: the program failed: $(cat "$work/$name.err")"
    failures=$((failures + 1))
    return
  fi
  ngspice -b "$work/$name.cir" >"$work/$name.out" 2>&1
  mapfile -t expected < <(sed -n 's/^\* erwartet: \(.*\) A$/\1/p' "$work/$name.cir")
  mapfile -t solved < <(sed -n 's/^-i(v[0-9]*) = \(.*\)$/\1/p' "$work/$name.out")
  if [ ${#expected[@]} -eq 0 ] || [ ${#expected[@]} -ne ${#solved[@]} ]; then
    echo "$name: ${#expected[@]} currents written, ${#solved[@]} solved"
    failures=$((failures + 1))
    return
  fi
  for i in "${!expected[@]}"; do
    compared=$((compared + 1))
    if ! awk -v a="${expected[$i]}" -v b="${solved[$i]}" \
      'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 1e-8 * (a < 0 ? -a : a)) }'; then
      echo "$name: source $((i + 1)): written ${expected[$i]} A, ngspice ${solved[$i]} A"
      failures=$((failures + 1))
    fi
  done
}
for led in ir rot orange gelb gelbgruen gruen blau weiss uv; do
  run "$led-12V" --supply 12 --led "$led" --e-series E24 --parallel 2 --series 2
  run "$led-plan" --supply 24 --led "$led" --leds 37 --e-series E12
done
run family-230V --supply 230 --forward-voltage 3.1 --series 20 --parallel 3 --e-series E96
run family-3V3 --supply 3.3 --forward-voltage 2.9 --e-series E6
run pasted-model --supply 12 --forward-voltage 3.3 --series 2 --e-series E24 --leds 9 \
  --spice-model ".model NSPW500BS D(Is=.27n Rs=5.65 N=6.79 Cjo=42p Iave=30m Vpk=5 mfg=Nichia type=LED)"
run second-point --supply 24 --forward-voltage 3.2 --series 5 --e-series E48 --second-point 2.9:5
run ir-1000 --supply 48 --led ir --leds 1000
run weiss-1000 --supply 48 --led weiss --leds 1000
echo "$compared currents compared, $failures failures"
[ "$failures" -eq 0 ] && [ "$compared" -gt 0 ]
