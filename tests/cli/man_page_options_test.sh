#!/usr/bin/env bash
# Every option that --help lists has its entry in the manual page, so a new
# option cannot reach users through --help alone.
# Usage: man_page_options_test.sh <vorwiderstand-cli> <man/vorwiderstand-cli.1.in>
set -uo pipefail
cli=$1
page=$2
help=$("$cli" --help) || { echo "--help failed"; exit 1; }
# Option lines start with two blanks: "  --supply TEXT", "  -h,--help".
options=$(grep -oE '^  (-[a-z],)?--[a-z][a-z-]*' <<<"$help" | sed -E 's/^ +(-[a-z],)?//' | sort -u)
[ -n "$options" ] || { echo "no options found in --help"; exit 1; }
missing=0
for option in $options; do
  # The page writes each "-" as "\-"; the name must not run on into a longer one.
  pattern=$(sed 's/-/\\\\-/g' <<<"$option")
  if ! grep -qE -- "${pattern}([^a-z\\\\]|\$)" "$page"; then
    echo "missing from the manual page: $option"
    missing=$((missing + 1))
  fi
done
[ "$missing" -eq 0 ] && echo "the manual page names all $(wc -w <<<"$options") options of --help"
exit $((missing > 0))
