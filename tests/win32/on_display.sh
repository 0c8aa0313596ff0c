#!/bin/sh
# Runs a test of the Windows window under Wine in the build's Wine prefix, on the display that
# VW_WINE_DISPLAY names; exit code 77 (skipped) when it names none.
#   on_display.sh PREFIX PROGRAM.exe [ARGUMENTS...]
if [ -z "${VW_WINE_DISPLAY:-}" ]; then
  echo "skipped: no display for the window (scripts/check-windows names one in VW_WINE_DISPLAY)"
  exit 77
fi
exec "$(dirname "$0")/../../cmake/run-under-wine" "$@"
