#!/usr/bin/env bash
# Runs one fuzzer for a time slice at the lowest priority, with the project's memory limit, growing
# its corpus in fuzz/work/corpus/<harness> from the seeds; crashes go to fuzz/work/artifacts/<harness>/.
# Prints one summary line (harness, seconds, CPU seconds, executions, cov, findings) for RESULTS.md.
# Usage: fuzz/run.sh HARNESS SECONDS [extra libFuzzer flags]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
harness="$1"; seconds="$2"; shift 2
build="${LUMETRA_FUZZ_BUILD:-$here/build}"
work="$here/work"
mkdir -p "$work/corpus/$harness" "$work/artifacts/$harness" "$work/logs"
[ -d "$here/corpus/$harness" ] || "$here/make-seeds.py" >/dev/null
log="$work/logs/$harness-$(date -u +%Y%m%dT%H%M%S).log"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
before=$(ls "$work/artifacts/$harness" | wc -l)
status=0
/usr/bin/time -f 'cpu-seconds %U %S' -o "$log.time" \
  nice -n 19 "$build/fuzz_$harness" -dict="$here/svg.dict" -rss_limit_mb=2048 -timeout=20 \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/artifacts/$harness/" "$@" \
  "$work/corpus/$harness" "$here/corpus/$harness" >"$log" 2>&1 || status=$?
cpu=$(awk '/cpu-seconds/ {printf "%.0f", $2 + $3}' "$log.time")
runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -1)
cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | awk '{print $2}')
findings=$(( $(ls "$work/artifacts/$harness" | wc -l) - before ))
echo "$(date -u +%H:%M) $harness seconds=$seconds cpu=${cpu:-?} execs=${runs:-?} cov=${cov:-?} exit=$status findings=$findings log=${log#$here/}"
