#!/usr/bin/env bash
# Without a display the program says in one line how to run it and stops with a failure exit
# code of its own, never by a signal (an abort, a core dump).
# Usage: no_display_test.sh <program>
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# name | environment for the run
cases=(
  "no display named|env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
  "X display that does not answer|env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:59999"
  "xcb chosen, no DISPLAY|env -u DISPLAY WAYLAND_DISPLAY=wayland-9 QT_QPA_PLATFORM=xcb"
)
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  launcher=${entry#*|}
  # ulimit keeps a core dump, should one happen, from being written.
  (ulimit -c 0; timeout 30 $launcher "$program" >"$work/out" 2>"$work/err")
  status=$?
  lines=$(wc -l <"$work/err")
  if [ "$status" -eq 0 ] || [ "$status" -ge 124 ]; then
    echo "FAIL ($name): exit code $status"
    failed=1
  elif [ "$lines" -ne 1 ] || ! grep -q "xvfb-run" "$work/err"; then
    echo "FAIL ($name): stderr is not the one line: $(cat "$work/err")"
    failed=1
  elif [ -s "$work/out" ]; then
    echo "FAIL ($name): output on stdout: $(cat "$work/out")"
    failed=1
  else
    echo "ok ($name): exit code $status: $(cat "$work/err")"
  fi
done
exit "$failed"
