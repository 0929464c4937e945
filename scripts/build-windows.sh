#!/usr/bin/env bash
# Cross-builds the Windows x64 plug-in, build-windows/Lumetra.aip, with Debian's mingw-w64, and the
# small host that runs it under Wine (build-windows/lumetra-smoke-host.exe, used by
# scripts/test-windows.sh). Installs the compilers first when they are missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/apt-install.sh" g++-mingw-w64-x86-64-posix cmake ninja-build nlohmann-json3-dev
if [ ! -f "$root/build-windows/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$root/build-windows" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMETRA_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
fi
cmake --build "$root/build-windows" --parallel "$(nproc)"
