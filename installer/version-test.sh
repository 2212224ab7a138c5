#!/usr/bin/env bash
# A release of a version with fewer than four parts builds: a copy of the
# tree with project(VERSION 1.1.0), built with the release preset in that
# copy. The files are named by the three parts; the installer's version
# record and the program's manifest carry the four.
#
#   installer/version-test.sh
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT" || exit 1
COPY="$ROOT/build/three-part-version"

fail() { printf 'FAIL: %s\n' "$*"; exit 1; }

rm -rf "$COPY"
mkdir -p "$COPY"
# The tree as it is, without the builds.
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$COPY" || fail "could not copy the tree"
sed -i 's/^project(Vintra VERSION [0-9.]*/project(Vintra VERSION 1.1.0/' "$COPY/CMakeLists.txt"
grep -q '^project(Vintra VERSION 1.1.0 ' "$COPY/CMakeLists.txt" || fail "project() has no version to change"
(cd "$COPY" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null) ||
  fail "the release of version 1.1.0 did not build"
for file in Vintra-1.1.0-setup.exe Vintra-1.1.0-win64.zip SHA256SUMS; do
  [ -f "$COPY/dist/$file" ] || fail "dist/$file is missing"
done
strings -e l "$COPY/dist/Vintra-1.1.0-setup.exe" | grep -qx '1.1.0.0' ||
  fail "the installer's version record does not read 1.1.0.0"
grep -a -q 'version="1.1.0.0"' "$COPY/build/release/bin/Vintra.exe" ||
  fail "Vintra.exe's manifest does not read 1.1.0.0"
echo "ok:   a release of version 1.1.0 builds: Vintra-1.1.0-setup.exe (version record 1.1.0.0), the zip, SHA256SUMS"
rm -rf "$COPY"
