#!/usr/bin/env bash
# Builds the release into dist/: the per-user installer
# Vintra-<version>-setup.exe, the portable Vintra-<version>-win64.zip and
# SHA256SUMS. The version is project()'s in CMakeLists.txt. Installs what is
# missing first (Debian packages, as root). The build has a folder of its own,
# build/release, apart from build/win64.
#
#   tools/release.sh
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT" || exit 1

say() { printf '\n=== %s\n' "$*"; }

bash "$ROOT/tools/install-deps.sh" release || exit 1
say "Configuring the release build (build/release)"
cmake --preset release || exit 1
say "Building Vintra.exe, the installer, the zip and the checksums"
cmake --build --preset release || exit 1
say "The release in dist/"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)"
[ -n "$version" ] || { echo "no project version in build/release/CMakeCache.txt" >&2; exit 1; }
(cd dist && ls -l "Vintra-$version-setup.exe" "Vintra-$version-win64.zip" SHA256SUMS && sha256sum -c SHA256SUMS) || exit 1
