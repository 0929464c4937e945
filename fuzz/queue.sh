#!/usr/bin/env bash
# Runs time slices one after another (never two fuzzers at once), appending each summary line to
# fuzz/work/summary.txt. Usage: fuzz/queue.sh HARNESS:SECONDS[:extra flags] ...
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for slice in "$@"; do
  IFS=: read -r harness seconds flags <<<"$slice"
  # shellcheck disable=SC2086
  "$here/run.sh" "$harness" "$seconds" $flags >>"$here/work/summary.txt" 2>&1
done
