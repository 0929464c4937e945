#!/usr/bin/env bash
# Sets up a fresh machine, builds Lumetra and exports the bundled example; prints the page's path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Quiet unless something fails: then the whole log shows what went wrong.
for step in install-deps.sh build.sh; do
  if ! log=$("$root/scripts/$step" 2>&1); then
    printf '%s\n' "$log" >&2
    exit 1
  fi
done
example="${1:-$root/examples/spinning-wheel.svg}"
out="$root/build/example"
mkdir -p "$out"
"$root/build/lumetra" export "$example" -o "$out/$(basename "${example%.*}").html" "${@:2}"
