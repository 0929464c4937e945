#!/usr/bin/env bash
# Checks the Windows plug-in. Cross-builds it (scripts/build-windows.sh), then checks that
# Lumetra.aip is a 64-bit DLL that exports PluginMain alone, needs no runtime library beside the
# system's, and carries the property list (the bytes of resources/Lumetra.pipl) and the version
# resource. Where Wine is installed (Debian's wine64), it then exports tests/windows/smoke.json
# under Wine into a folder and file with non-ASCII names, without Shift, with the left Shift key
# and with the right one, and compares each page (and the support script) with the Linux export of
# the same document: the same bytes, with CR LF line breaks and the Windows platform name. It also
# checks that the page was handed to the system to be opened.
#
# By hand, after scripts/build.sh:  scripts/test-windows.sh [LINUX_LUMETRA]  (default build/lumetra)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lumetra="${1:-$root/build/lumetra}"
objdump=x86_64-w64-mingw32-objdump
objcopy=x86_64-w64-mingw32-objcopy
wine=/usr/lib/wine/wine64
passed=0
failed=0
pass() { passed=$((passed + 1)); echo "windows: ok: $1"; }
fail() { failed=$((failed + 1)); echo "windows: FAILED: $1" >&2; }

"$root/scripts/build-windows.sh" >/dev/null
aip="$root/build-windows/Lumetra.aip"
work="$(mktemp -d)"
cleanup() {
  [ -d "$work/prefix" ] && WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$objdump" -p "$aip" >"$work/headers.txt"

# A 64-bit DLL.
if "$objdump" -f "$aip" | grep -q 'file format pei-x86-64' &&
  sed -n '/^Characteristics/,/^$/p' "$work/headers.txt" | grep -qx $'\tDLL'; then
  pass "Lumetra.aip is a 64-bit DLL"
else
  fail "Lumetra.aip is not a 64-bit DLL"
fi

# PluginMain and nothing else.
exports="$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' "$work/headers.txt" | sed -n 's/^\s*\[ *[0-9]*\] //p')"
if [ "$exports" = "PluginMain" ]; then pass "exports PluginMain alone"; else fail "exports: ${exports:-none}"; fi

# The C++ runtime is linked in: no mingw runtime library has to lie beside the plug-in.
runtimes="$(sed -n 's/^\s*DLL Name: //p' "$work/headers.txt" | grep -iE '^(libstdc|libgcc|libwinpthread)' || true)"
if [ -z "$runtimes" ]; then pass "needs only system libraries"; else fail "needs runtime libraries: $runtimes"; fi

# The resources: "PIPL" 16000 in US English with the property list's bytes, and the version.
rsrc_rva="$(sed -n 's/^Entry 2 \([0-9a-f]*\) [0-9a-f]* Resource Directory.*/\1/p' "$work/headers.txt")"
pipl_leaf="$(sed -n '/: PIPL, /,/Leaf:/p' "$work/headers.txt")"
"$objcopy" -O binary --only-section=.rsrc "$aip" "$work/rsrc.bin"
if [ -n "$rsrc_rva" ] && grep -q 'Entry: ID: 0x003e80' <<<"$pipl_leaf" && grep -q 'Entry: ID: 0x000409' <<<"$pipl_leaf"; then
  leaf_addr="$(sed -n 's/.*Leaf: Addr: \(0x[0-9a-f]*\), Size: \(0x[0-9a-f]*\).*/\1/p' <<<"$pipl_leaf")"
  leaf_size="$(sed -n 's/.*Leaf: Addr: \(0x[0-9a-f]*\), Size: \(0x[0-9a-f]*\).*/\2/p' <<<"$pipl_leaf")"
  if cmp -s <(tail -c +$((leaf_addr - 0x$rsrc_rva + 1)) "$work/rsrc.bin" | head -c $((leaf_size))) \
    "$root/resources/Lumetra.pipl"; then
    pass "carries PIPL 16000 with the bytes of resources/Lumetra.pipl"
  else
    fail "PIPL 16000 differs from resources/Lumetra.pipl"
  fi
else
  fail "no PIPL resource 16000 in US English"
fi
version_strings="$(strings -el -n 3 "$work/rsrc.bin" | tr '\n' '|')"
if grep -q 'Entry: ID: 0x000010' "$work/headers.txt" &&
  grep -q 'FileDescription|Lumetra Export Plug-In|.*OriginalFilename|Lumetra.aip|.*ProductVersion|1.4' <<<"$version_strings"; then
  pass "carries the version resource"
else
  fail "no version resource with the plug-in's names"
fi

if [ ! -x "$wine" ]; then
  echo "windows: Wine smoke test skipped: wine64 is not installed (apt-get install wine64)"
elif [ ! -x "$lumetra" ]; then
  fail "no Linux build at $lumetra to compare with (scripts/build.sh)"
else
  # A prefix of its own, without desktop entries; "opening" a page copies it, so that the test sees
  # which file the plug-in asked the system to open.
  # Wine reads file names and arguments in the locale's encoding, so the locale is UTF-8 whatever
  # the caller's is.
  export LC_ALL=C.UTF-8
  export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  "$wine" wineboot --init >/dev/null 2>&1
  windowsPath() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
  opened="$work/opened.html"
  "$wine" reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
  "$wine" reg add 'HKCR\htmlfile\shell\open\command' /ve /f \
    /d "C:\windows\system32\cmd.exe /c copy \"%1\" \"$(windowsPath "$work")\\opened.html\"" >/dev/null 2>&1
  waitForOpened() {
    for _ in $(seq 50); do [ -f "$opened" ] && return 0; sleep 0.2; done
    return 1
  }
  # Linux page to Windows page: CR LF line breaks and the platform's name in the header.
  asWindowsText() { perl -pe 's/\n/\r\n/g; s/ \(Linux\) -->/ (PC\/64) -->/' "$1"; }
  document="$root/tests/windows/smoke.json"
  # Shift key, the folder and page (non-ASCII names go to the system in UTF-16, ASCII ones through
  # the 8-bit call), and the Linux export option that gives the same page.
  # The last run writes over the first one's page and finds its support script.
  runs=("none|Ordner ü/normal|Übersicht-π.html|" "--left-shift|Ordner ü/debug|Übersicht-π.html|--debug"
    "--right-shift|plain|page.html|" "--left-shift|Ordner ü/normal|Übersicht-π.html|--debug")
  for run in "${runs[@]}"; do
    IFS='|' read -r shift folder page linuxOption <<<"$run"
    mkdir -p "$work/windows/$folder" "$work/linux/$folder"
    "$lumetra" export "$document" -o "$work/linux/$folder/$page" --no-open $linuxOption >/dev/null
    arguments=("$(windowsPath "$aip")" "$(windowsPath "$document")" "$(windowsPath "$work/windows/$folder")\\$page")
    [ "$shift" != none ] && arguments+=("$shift")
    rm -f "$opened"
    what="export under Wine of $folder/$page (Shift: $shift)"
    if ! "$wine" "$root/build-windows/lumetra-smoke-host.exe" "${arguments[@]}"; then
      fail "$what"
    elif ! cmp -s <(asWindowsText "$work/linux/$folder/$page") "$work/windows/$folder/$page"; then
      fail "$what: the page is not the Linux page with CR LF line breaks"
    elif ! cmp -s <(asWindowsText "$work/linux/$folder/LumetraAnimation.js") "$work/windows/$folder/LumetraAnimation.js"; then
      fail "$what: the support script is not the Linux one with CR LF line breaks"
    elif [ "$(ls -A "$work/windows/$folder" | sort | tr '\n' '|')" != "LumetraAnimation.js|$page|" ]; then
      fail "$what: the folder holds more than the page and the support script: $(ls -A "$work/windows/$folder")"
    elif ! waitForOpened || ! cmp -s "$opened" "$work/windows/$folder/$page"; then
      fail "$what: the page was not opened"
    else
      pass "$what: the Linux page with CR LF line breaks, opened"
    fi
  done
  # A page that cannot be written: the export says why and leaves nothing behind.
  what="export under Wine into a missing folder"
  if "$wine" "$root/build-windows/lumetra-smoke-host.exe" "$(windowsPath "$aip")" "$(windowsPath "$document")" \
    "$(windowsPath "$work/windows")\\missing\\page.html" 2>"$work/missing.txt"; then
    fail "$what succeeded"
  elif ! grep -q 'alert: .*missing.page\.html: could not write the page: no such folder' "$work/missing.txt"; then
    fail "$what: not reported as a missing folder: $(cat "$work/missing.txt")"
  elif [ -e "$work/windows/missing" ]; then
    fail "$what: left files behind"
  else
    pass "$what: fails with the reason"
  fi
fi
echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
