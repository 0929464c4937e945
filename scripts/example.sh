#!/usr/bin/env bash
# Sets up a fresh machine, builds Lumetra and exports the bundled example; prints the page's path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" >/dev/null
"$root/scripts/build.sh" >/dev/null
example="${1:-$root/examples/spinning-wheel.svg}"
out="$root/build/example"
mkdir -p "$out"
"$root/build/lumetra" export "$example" -o "$out/$(basename "${example%.*}").html" "${@:2}"
