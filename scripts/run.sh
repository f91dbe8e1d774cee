#!/usr/bin/env bash
# Builds almanor, Hra, almanor-db and almanor-web, lays out the program
# folder ./program and starts almanor there. Databases and photos already in ./program are never
# overwritten, so the user's changes survive a rebuild.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
stage=build/stage
rm -rf "$stage"
cmake --install build --prefix "$stage" >/dev/null
mkdir -p program/Pictures program/data
# Programs are always replaced; data only added where missing.
for exe in almanor Hra almanor-db almanor-web; do
  [ -f "$stage/$exe" ] && install -m 755 "$stage/$exe" "program/$exe"
done
cp -rn "$stage"/*.dat program/ 2>/dev/null || true
cp -rn "$stage"/Pictures/. program/Pictures/ 2>/dev/null || true
cp -rn "$stage"/data/. program/data/ 2>/dev/null || true
exec program/almanor
