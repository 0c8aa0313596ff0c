#!/usr/bin/env bash
# The real program on a virtual X server with a window manager: it starts (ignoring the Qt
# options it is given), shows its window, is closed as a user closes it (Alt+F4) with a text
# typed but not committed, and ends with exit code 0 and nothing on stderr (committing 1e39
# would show an error box and keep it open). The typed text is read back from the field
# through the clipboard first, so a text that never reached the field cannot let the close pass.
# Usage: end_to_end_test.sh <program>. Exit code 77 (skipped) when the X tools are missing.
set -uo pipefail
program=$1

if [ -z "${VW_E2E_DISPLAY_UP:-}" ]; then
  # shellcheck source=../../support/require_tools.sh
  . "$(dirname "$0")/../../support/require_tools.sh" xvfb-run:xvfb xauth:xauth openbox:openbox \
    xdotool:xdotool xprop:x11-utils xclip:xclip
  # -a takes a free display number, so runs side by side do not meet; the outer timeout
  # ends everything that might hang, the server included.
  VW_E2E_DISPLAY_UP=1 exec timeout -k 5 90 \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

work=$(mktemp -d)
wm=
app=
cleanup() {
  [ -n "$app" ] && kill -9 "$app" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# A desktop session has a private runtime folder; without one Qt says so on stderr.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
  fail "the window manager did not start: $(cat "$work/openbox.log")"

# The program takes no arguments: Qt's own options, which would change the caption and the
# place of the window, are ignored.
QT_QPA_PLATFORM=xcb "$program" -qwindowtitle Fremd -qwindowgeometry 300x200+10+10 \
  >"$work/stdout" 2>"$work/stderr" &
app=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorwiderstand berechnen' |
  head -n 1)
[ -n "$window" ] || fail "no window shown; stderr: $(cat "$work/stderr");" \
  "shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null)"
echo "window: $(xdotool getwindowname "$window")"
# The desktop names the program by its title.
xprop -id "$window" WM_CLASS | grep -q '"Vorwiderstand"' ||
  fail "task bar name: $(xprop -id "$window" WM_CLASS)"

xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool type --delay 20 1e39  # over the selected text of VOLT, which has the focus
xdotool key --clearmodifiers ctrl+a ctrl+c
field=$(timeout 10 xclip -o -selection clipboard 2>/dev/null)
[ "$field" = 1e39 ] || fail "the focused field holds \"$field\" instead of the typed 1e39"
xdotool key --clearmodifiers alt+F4

for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "still running 10 s after Alt+F4"
wait "$app"
status=$?
app=
[ "$status" -eq 0 ] || fail "exit code $status; stderr: $(cat "$work/stderr")"
[ -s "$work/stderr" ] && fail "stderr not empty: $(cat "$work/stderr")"
echo "closed with exit code 0, nothing on stderr"
exit 0
