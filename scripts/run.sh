#!/usr/bin/env bash
# Builds the programs almanor, Hra, almanor-db and almanor-web (no tests, no
# benchmarks) in build-program/, lays out the program folder ./program and
# starts almanor there. Databases and photos already in ./program are never
# overwritten, so the user's changes survive a rebuild. The tests build in
# build-test/ (scripts/test.sh), untouched by this one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=build-program
echo "Building almanor, Hra, almanor-db and almanor-web in $build/ (tests and benchmarks are built by scripts/test.sh)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DALMANOR_TESTS=OFF -DALMANOR_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target almanor Hra almanor-db almanor-web
stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
mkdir -p program/Pictures program/data
# Programs are always replaced; data only added where missing.
for exe in almanor Hra almanor-db almanor-web; do
  [ -f "$stage/$exe" ] && install -m 755 "$stage/$exe" "program/$exe"
done
# Each sample file is given once, as the programs give installed data to a
# user's folder: the record program/.installed-data names the files given,
# so a photo or database the user deleted stays deleted at the next run.
record=program/.installed-data
[ -f "$record" ] || echo "# Installed files already given to this folder: they are never copied again." >"$record"
(cd "$stage" && { find . -maxdepth 1 -name '*.dat' -type f; find Pictures data -type f 2>/dev/null; }) |
  sed 's|^\./||' | sort | while IFS= read -r file; do
    grep -qxF "$file" "$record" && continue
    [ -e "program/$file" ] || { mkdir -p "program/$(dirname "$file")"; cp "$stage/$file" "program/$file"; }
    echo "$file" >>"$record"
  done
exec program/almanor
