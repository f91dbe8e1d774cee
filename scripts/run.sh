#!/usr/bin/env bash
# Builds the programs almanor, Hra and almanor-db (no tests, no benchmarks)
# in build-program/, lays out the program folder ./program and starts
# almanor there. Databases and photos already in ./program are never
# overwritten, so the user's changes survive a rebuild. The tests build in
# build-test/ (scripts/test.sh), untouched by this one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=build-program
echo "Building almanor, Hra and almanor-db in $build/ (tests and benchmarks are built by scripts/test.sh)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DALMANOR_TESTS=OFF -DALMANOR_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target almanor Hra almanor-db
stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
mkdir -p program/Pictures program/data
# Programs are always replaced; data only added where missing.
for exe in almanor Hra almanor-db; do
  [ -f "$stage/$exe" ] && install -m 755 "$stage/$exe" "program/$exe"
done
cp -rn "$stage"/*.dat program/ 2>/dev/null || true
cp -rn "$stage"/Pictures/. program/Pictures/ 2>/dev/null || true
cp -rn "$stage"/data/. program/data/ 2>/dev/null || true
exec program/almanor
