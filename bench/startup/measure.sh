#!/usr/bin/env bash
# Start-up of the window beside a minimal Qt Widgets program that shows one empty window (each
# built with a report of its first paint; the window is the program's own, run as it runs it):
# the time from starting the process to the first paint of its window, and its resident
# memory (VmRSS) at that moment; the median of several runs each, and the ratios.
# Runs under a virtual X server with openbox (started here when no display is set).
# Usage: bench/startup/measure.sh [build dir, default build] [runs, default 15]
# Needs a build with -DVW_BUILD_BENCH=ON.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-15}
ours=$build/bench/vw_bench_window
minimal=$build/bench/vw_bench_minimal_window
for program in "$ours" "$minimal"; do
  [ -x "$program" ] || { echo "missing $program (build with -DVW_BUILD_BENCH=ON)" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

# One start: prints "<microseconds to the first paint> <VmRSS in KiB>".
measure() {
  local out=$work/out pid start shown rss
  : >"$out"
  start=${EPOCHREALTIME/./}
  QT_QPA_PLATFORM=xcb "$1" >"$out" 2>/dev/null &
  pid=$!
  for _ in $(seq 4000); do
    grep -q '^shown ' "$out" && break
    sleep 0.005
  done
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  shown=$(awk '/^shown / { print $2 }' "$out")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$((shown - start)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The lower and upper quartile (nearest rank), for the spread.
quartiles() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'; }

measure "$ours" >/dev/null  # warm the file cache for both
measure "$minimal" >/dev/null
: >"$work/ours"
: >"$work/minimal"
# Alternating, and each program first in every other pair, so drifts of the machine and the
# after-effects of the previous run hit both alike.
for i in $(seq "$runs"); do
  if ((i % 2)); then
    measure "$ours" >>"$work/ours"
    measure "$minimal" >>"$work/minimal"
  else
    measure "$minimal" >>"$work/minimal"
    measure "$ours" >>"$work/ours"
  fi
done

ours_time=$(cut -d' ' -f1 "$work/ours" | median)
ours_rss=$(cut -d' ' -f2 "$work/ours" | median)
min_time=$(cut -d' ' -f1 "$work/minimal" | median)
min_rss=$(cut -d' ' -f2 "$work/minimal" | median)
ours_spread=$(cut -d' ' -f1 "$work/ours" | quartiles)
min_spread=$(cut -d' ' -f1 "$work/minimal" | quartiles)
awk -v runs="$runs" -v ot="$ours_time" -v orss="$ours_rss" -v mt="$min_time" -v mrss="$min_rss" \
  -v os="$ours_spread" -v ms="$min_spread" 'BEGIN {
  split(os, oq, " ")
  split(ms, mq, " ")
  printf "%-28s %12s %12s   %s\n", "median of " runs " runs", "to shown", "VmRSS", "time quartiles"
  printf "%-28s %9.1f ms %8.0f KiB   %.1f-%.1f ms\n", "vorwiderstand", ot / 1000, orss, oq[1] / 1000, oq[2] / 1000
  printf "%-28s %9.1f ms %8.0f KiB   %.1f-%.1f ms\n", "minimal Qt Widgets window", mt / 1000, mrss, mq[1] / 1000, mq[2] / 1000
  printf "ratio (vorwiderstand / minimal): time %.2f, memory %.2f (goal: each within 1.20)\n", ot / mt, orss / mrss
}'
