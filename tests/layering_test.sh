#!/usr/bin/env bash
# The layers see only what lies below them: the number layer knows no circuit, the circuit no
# window, the form no platform, and the number layer's internals (namespace detail) stay inside
# it. A wrong include would build today and make the next front end impossible tomorrow.
# Usage: layering_test.sh <source root>
set -uo pipefail
cd "$1" || exit 2
failures=0

# forbid <folder> <pattern> <why>
forbid() {
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "$2" "$1" 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "$1 must not use $2 ($3):"
    echo "$hits"
    failures=$((failures + 1))
  fi
}

platform='#include *[<"](Q[A-Za-z]*|qt[a-z]*/|windows\.h|winuser\.h|commctrl\.h|emscripten)'
front_ends='#include *"(ui|qt|cli|win32|web)/'
for layer in core form; do
  forbid "$layer" "$platform" "no platform below the front ends"
  forbid "$layer" "$front_ends" "no front end below the front ends"
done
forbid core/number '#include *"(core/circuit|form)/' "numbers know no circuit"
forbid core/circuit '#include *"form/' "the circuit knows no window"
# The report writes the form's drawings, so the form must not lean on the report: what both
# need (units, signs, the core's texts) lies in the core.
forbid form '#include *"report/' "the report is above the form"
# The report writes the designer's answers for the command line and the page alike.
forbid report "$platform" "the report is below the front ends"
forbid report "$front_ends" "the report is below the front ends"
# Of the form the report knows only the pictures as data, which it writes as SVG.
hits=$(grep -rnE --include='*.h' --include='*.cpp' '#include *"form/' report |
       grep -v '#include "form/drawing.h"')
if [ -n "$hits" ]; then
  echo "report may use only form/drawing.h of the form (it writes the drawings):"
  echo "$hits"
  failures=$((failures + 1))
fi

# detail:: is the number layer's own; its tests may look inside. nlohmann::detail:: is the JSON
# library's, whose shortest digits of a double the JSON writer uses as the library's dump does.
hits=$(grep -rnE --include='*.h' --include='*.cpp' 'detail::' . |
       grep -vE '^\./(core/number|tests/core/number)/' | grep -vE '^\./build' |
       grep -vE '^\./report/json_text\.cpp:[0-9]+:.*nlohmann::detail::to_chars\(')
if [ -n "$hits" ]; then
  echo "only core/number may name detail::"
  echo "$hits"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "layers are clean"
exit $((failures > 0))
