#!/usr/bin/env bash
# Sets up a fresh machine, builds Lumetra and runs every test: unit tests and the support script's
# tests in Node and the Windows plug-in's checks with its export under Wine (all through ctest), then
# the browser tests in Chromium.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure
(cd "$root/tests/browser" && node --test --test-concurrency=1 ./*.test.mjs)
