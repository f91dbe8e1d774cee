#!/usr/bin/env bash
# The deep checks beside the test command (run by .ci/run after it):
#  1. every file reader fuzzed with libFuzzer for a bounded time
#     (FUZZ_SECONDS each, 30 by default); a crash or a sanitizer report fails
#     the run and the input is kept in build-fuzz/crashes/;
#  2. the whole test suite built and run once with AddressSanitizer and
#     UndefinedBehaviorSanitizer (build-asan).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh clang libclang-rt-14-dev
seconds=${FUZZ_SECONDS:-30}

# --- fuzzing
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DALMANOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=$(sed -n 's/^almanor_fuzz_target(\(fuzz_[a-z_]*\).*/\1/p' fuzz/CMakeLists.txt)
# shellcheck disable=SC2086
cmake --build build-fuzz -j"$(nproc)" --target $targets
mkdir -p build-fuzz/crashes
failed=0
for t in $targets; do
  corpus=${t#fuzz_}
  work=build-fuzz/corpus-run/$corpus
  mkdir -p "$work"
  log=build-fuzz/$t.log
  if build-fuzz/fuzz/$t -max_total_time="$seconds" -max_len=65536 -timeout=10 \
       -artifact_prefix=build-fuzz/crashes/$t- "$work" fuzz/corpus/$corpus >"$log" 2>&1; then
    echo "$t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1), no crash"
  else
    echo "$t: FAILED, see $log and build-fuzz/crashes/"
    tail -20 "$log"
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1

# --- the test suite under the sanitizers
# GCC's flow analysis misreads the sanitizers' instrumentation and warns of
# values "maybe used uninitialized" in Qt's own headers; that one warning is
# left out here (the normal build keeps it).
flags="-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -Wno-maybe-uninitialized"
# -O1 with line tables only: quicker to build than a release build, still
# fast enough for the long tests, and the reports name file and line.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE= -DALMANOR_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -E '^fuzz_'
echo "Deep checks passed."
