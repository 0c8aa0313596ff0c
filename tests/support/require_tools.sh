# Sourced by the tests that run a tool: each argument is TOOL:PACKAGE (PACKAGE the Debian
# package that brings TOOL). A missing tool skips the test with CTest's skip code 77 and the
# line scripts/test looks for, so a tool no group of scripts/debian-packages installs is found.
#   . tests/support/require_tools.sh xmllint:libxml2-utils rsvg-convert:librsvg2-bin
for vw_required in "$@"; do
  if ! command -v "${vw_required%%:*}" >/dev/null; then
    echo "skipped: ${vw_required%%:*} is missing (Debian package ${vw_required#*:})"
    exit 77
  fi
done
unset vw_required
