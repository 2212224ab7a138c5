#!/usr/bin/env bash
# Installs the Debian packages that the builds, the Wine harness and the
# tools need, only those that are missing (as root; apt-get). Used by
# tools/test.sh and tools/run.sh, so both work on a fresh machine.
#
#   tools/install-deps.sh          everything the test command needs
#   tools/install-deps.sh run      only what tools/run.sh needs (no browser)
#   tools/install-deps.sh release  only what tools/release.sh needs
set -uo pipefail

say() { printf '\n=== %s\n' "$*"; }

# The cross-build, and the release: the installer (makensis) and the zip.
BUILD_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis zip osslsigncode)
# Building, and running under Wine on a virtual desktop.
PACKAGES=("${BUILD_PACKAGES[@]}" g++ googletest libbenchmark-dev
          wine64 xvfb xauth x11-xkb-utils x11-utils x11-xserver-utils openbox tint2
          locales imagemagick
          # Two monitors under Wine: a nested X server with two screens.
          xserver-xephyr
          # The virtual desktop shown in a web browser, behind a password.
          x11vnc websockify novnc openssl)
if [ "${1:-}" = release ]; then
  PACKAGES=("${BUILD_PACKAGES[@]}")
elif [ "${1:-}" != run ]; then
  # The browser test of tools/run.sh: Debian's Chromium, driven from Node.js.
  PACKAGES+=(chromium)
  command -v npm >/dev/null 2>&1 || PACKAGES+=(nodejs npm)
fi
missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep "install ok installed" >/dev/null || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "Installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages and not root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q && apt-get install -y -q "${missing[@]}" || exit 1
fi
