#!/usr/bin/env bash
# Builds the fuzzers with Debian's clang into fuzz/build (or the folder given): fuzz_<harness> each.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/build}"
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
shift $(( $# > 0 ? 1 : 0 ))
nice -n 19 ninja -C "$out" -j 1 "${@:-all}"
