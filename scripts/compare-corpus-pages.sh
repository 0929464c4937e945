#!/usr/bin/env bash
# Exports every corpus document with two builds of lumetra and compares everything they write
# (page, support script, PNG files) and how each run ended. Speed work must leave the page's
# bytes alone, so any difference here is a regression.
#   scripts/compare-corpus-pages.sh REFERENCE_LUMETRA CANDIDATE_LUMETRA [CORPUS_DIR]
set -euo pipefail
reference="$(realpath "$1")"
candidate="$(realpath "$2")"
corpus="$(realpath "${3:-$(dirname "$0")/../../shared/corpus}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Both builds write into the same folder name, so nothing that depends on the path can differ.
# Each document twice: as usual, and in debug mode, whose page describes every decision.
run() {
  local lumetra="$1" input="$2" out="$work/out"
  rm -rf "$out" && mkdir -p "$out/plain" "$out/debug"
  (cd "$out/plain" && set +e; "$lumetra" export "$input" -o "$out/plain/page.html" --no-open >stdout 2>stderr
   echo "exit $?" >status)
  (cd "$out/debug" && set +e; "$lumetra" export "$input" -o "$out/debug/page.html" --no-open --debug >stdout 2>stderr
   echo "exit $?" >status
   # Builds before pattern handles became definition numbers printed addresses here.
   [ -f page.html ] && sed -i -E 's/^(\/\/   Pattern name = .*) \([0-9]+\)$/\1 (handle)/' page.html || true)
}

count=0
differing=0
while IFS= read -r -d '' input; do
  count=$((count + 1))
  run "$reference" "$input"
  mv "$work/out" "$work/reference"
  run "$candidate" "$input"
  if ! diff -r "$work/reference" "$work/out" >"$work/diff" 2>&1; then
    differing=$((differing + 1))
    echo "DIFFERS: ${input#"$corpus"/}"
    head -n 20 "$work/diff"
  fi
  rm -rf "$work/reference" "$work/out"
done < <(find "$corpus" -type f \( -name '*.svg' -o -name '*.json' \) -print0 | sort -z)

echo "$count documents, $differing differ"
[ "$differing" -eq 0 ]
