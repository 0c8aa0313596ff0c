#!/usr/bin/env bash
# Runs vorwiderstand-cli on the golden cases and compares what it prints and returns, byte for
# byte. Each case is a folder of tests/cli/golden/:
#   args     the arguments, one a line (an empty line is an empty argument; no file line, no
#            argument)
#   stdout   what the program prints on standard output, exactly
#   stderr   what it prints on standard error, exactly
#   status   its exit status
# "@PROJECT_VERSION@" in stdout or stderr stands for the version of the top-level
# CMakeLists.txt.
#
#   tests/cli/run_golden.sh [--unicode-arguments] [--cmd-continuation] [--case NAME]... COMMAND...
#
# COMMAND runs the program: its path, with whatever must run in front of it
# (cmake/run-under-wine PREFIX build-windows/bin/vorwiderstand-cli.exe). Without --case every
# case runs. With --unicode-arguments a case whose arguments are not valid UTF-8 is skipped: a
# Windows command line is Unicode text and cannot carry such bytes. With --cmd-continuation a
# command line shown in the output continues with " ^" (cmd.exe) where the case has " \".
# Each run may take GOLDEN_TIMEOUT seconds (default 60). Prints what differs and one summary
# line; exits 0 when every case that ran matched, 77 when the only case asked for was skipped,
# 1 otherwise.
set -uo pipefail
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
golden=$here/golden
version=$(sed -n 's/^project(Vorwiderstand VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
timeout_seconds=${GOLDEN_TIMEOUT:-60}

unicode=false
cmd_continuation=false
cases=()
while [ $# -gt 0 ]; do
  case $1 in
    --unicode-arguments) unicode=true ;;
    --cmd-continuation) cmd_continuation=true ;;
    --case) cases+=("$2"); shift ;;
    *) break ;;
  esac
  shift
done
if [ $# -eq 0 ] || [ -z "$version" ]; then
  echo "usage: $0 [--unicode-arguments] [--case NAME]... COMMAND..." >&2
  exit 2
fi
if [ ${#cases[@]} -eq 0 ]; then
  for dir in "$golden"/*/; do cases+=("$(basename "$dir")"); done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
skipped=0
failed=()

for name in "${cases[@]}"; do
  dir=$golden/$name
  if [ ! -f "$dir/args" ] || [ ! -f "$dir/stdout" ] || [ ! -f "$dir/stderr" ] ||
    [ ! -f "$dir/status" ]; then
    echo "$name: not a golden case (needs args, stdout, stderr and status in $dir)"
    failed+=("$name")
    continue
  fi
  if $unicode && ! iconv -f UTF-8 -t UTF-8 "$dir/args" >/dev/null 2>&1; then
    skipped=$((skipped + 1))
    continue
  fi
  mapfile -t args <"$dir/args"
  for stream in stdout stderr; do
    sed "s/@PROJECT_VERSION@/$version/g" "$dir/$stream" >"$work/$stream.wanted"
    if $cmd_continuation; then
      sed -i 's/^\(  vorwiderstand-cli .*\) \\$/\1 ^/' "$work/$stream.wanted"
    fi
  done
  timeout "$timeout_seconds" "$@" "${args[@]}" >"$work/stdout" 2>"$work/stderr" </dev/null
  status=$?
  wanted_status=$(cat "$dir/status")
  if [ "$status" = "$wanted_status" ] && cmp -s "$work/stdout" "$work/stdout.wanted" &&
    cmp -s "$work/stderr" "$work/stderr.wanted"; then
    passed=$((passed + 1))
    continue
  fi
  echo "$name: exit status $status (wanted $wanted_status)"
  for stream in stdout stderr; do
    diff -u --label "$stream wanted" --label "$stream got" "$work/$stream.wanted" \
      "$work/$stream" | cat -A
  done
  failed+=("$name")
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Golden: FAILED ${#failed[@]} of ${#cases[@]} (${failed[*]})"
  exit 1
fi
if [ "$passed" -eq 0 ] && [ "$skipped" -gt 0 ]; then
  echo "Golden: skipped (arguments that are not UTF-8)"
  exit 77
fi
note=""
[ "$skipped" -eq 0 ] || note=", $skipped skipped (arguments that are not UTF-8)"
echo "Golden: $passed passed$note"
