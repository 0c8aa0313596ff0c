#!/usr/bin/env bash
# Takes docs/windows.png: the Windows window (build-windows/bin/Vorwiderstand.exe) under Wine on
# a virtual X server with openbox, in the Wine prefix of build-windows/. Needs the packages of
# the groups extended and docs, and the cross build (see README, Windows).
# Used as:  tools/screenshot-windows.sh   (it starts its own X server when no display is set)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi
openbox --sm-disable &
wm=$!
sleep 1
VW_WINE_DISPLAY=$DISPLAY VW_WINE_TIMEOUT=120 cmake/run-under-wine "$PWD/build-windows/wine-prefix" \
  build-windows/bin/Vorwiderstand.exe &
app=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Vorwiderstand berechnen' >/dev/null
sleep 1
# The window's outer frame is at 200, 108 and 424 x 480: cut that from the whole screen.
xwd -root -silent | convert xwd:- -crop 424x480+200+108 +repage docs/windows.png
kill "$app" "$wm"
wait "$app" "$wm" 2>/dev/null || true
echo "wrote docs/windows.png"
