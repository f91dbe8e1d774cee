#!/usr/bin/env bash
# Checks the formatting of the sources, builds everything and runs every
# test through ctest, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
# chromium: almanor-web's browser test.
scripts/deps.sh chromium
# Every source formatted as .clang-format says.
scripts/check-format.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-test -j"$(nproc)"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
# The Debian package of the same build.
scripts/check-package.sh build-test
