#!/usr/bin/env bash
# Takes docs/screenshot.png: the program's window under a virtual X server with openbox.
# Needs xvfb, xauth, openbox, x11-apps (xwd) and imagemagick (convert), and a build in build/.
# Used as:  xvfb-run -a -s "-screen 0 800x600x24" tools/screenshot.sh
# (the script starts itself that way when no display is set).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi
openbox &
wm=$!
sleep 1
QT_QPA_PLATFORM=xcb build/bin/vorwiderstand &
app=$!
sleep 2
# The window's outer frame is at 200, 108 and 424 x 480: cut that from the whole screen.
xwd -root -silent | convert xwd:- -crop 424x480+200+108 +repage docs/screenshot.png
kill "$app" "$wm"
wait "$app" "$wm" 2>/dev/null || true
echo "wrote docs/screenshot.png"
