#!/usr/bin/env bash
# Times the corpus exported by one `lumetra export --out-dir -j CORES` against a shell loop of
# single exports, each into a fresh folder, and prints both times and the speed-up.
# Usage: bench/batch-corpus.sh [LUMETRA] [CORPUS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
lumetra="${1:-$here/build/lumetra}"
corpus="${2:-$here/../shared/corpus}"
[ -d "$corpus" ] || corpus=/work/shared/corpus
mapfile -t inputs < <(find "$corpus" \( -name '*.svg' -o -name '*.svgz' \) | sort)
cores="$(nproc)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
milliseconds() { echo $(($(date +%s%N) / 1000000)); }

mkdir -p "$work/loop"
start="$(milliseconds)"
for input in "${inputs[@]}"; do
  name="$(basename "${input%.*}")"
  "$lumetra" export "$input" -o "$work/loop/$name.html" --no-open >/dev/null 2>&1 || true
done
loop=$(($(milliseconds) - start))

start="$(milliseconds)"
"$lumetra" export "${inputs[@]}" --out-dir "$work/batch" -j "$cores" >/dev/null 2>&1 || true
batch=$(($(milliseconds) - start))

echo "${#inputs[@]} files, $cores cores"
echo "shell loop of single exports: $loop ms ($(ls "$work/loop" | grep -c '\.html$') pages)"
echo "export --out-dir -j $cores: $batch ms ($(ls "$work/batch" | grep -c '\.html$') pages)"
echo "speed-up: $(awk "BEGIN { printf \"%.1f\", $loop / $batch }")x"
