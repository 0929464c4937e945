#!/usr/bin/env bash
# Installs the Debian packages and the browser-test npm packages the project builds and tests with.
# Safe to run again: apt skips what is present, npm ci restores the pinned tree.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
packages=(
  build-essential cmake pkg-config ninja-build
  libpugixml-dev librsvg2-dev libcairo2-dev libharfbuzz-dev libfreetype-dev libfontconfig-dev
  liblcms2-dev zlib1g-dev icc-profiles-free libgs-common nlohmann-json3-dev libcli11-dev
  libglib2.0-dev libsoup-3.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  chromium nodejs libxml2-utils
  clang clang-format libclang-rt-14-dev
  # cross-build and run the Windows plug-in (scripts/test-windows.sh)
  g++-mingw-w64-x86-64-posix wine64
)
"$here/scripts/apt-install.sh" "${packages[@]}"
command -v npm >/dev/null 2>&1 || "$here/scripts/apt-install.sh" npm
if [ -f "$here/tests/browser/package.json" ]; then
  (cd "$here/tests/browser" && if [ -f package-lock.json ]; then npm ci --no-audit --no-fund --silent; else npm install --no-audit --no-fund --silent; fi)
fi
