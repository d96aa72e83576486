#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: plain, then under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the paint tests under
# ThreadSanitizer (a sanitizer report fails the run).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

# Folders are layers: each includes only its own and lower folders, no Qt below ui/;
# no file too long, no function in paint/ too long (scripts/check-sizes).
scripts/check-layers

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build build
scripts/build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNODWRIGHT_SANITIZE=ON -DNODWRIGHT_BENCH=OFF

# The painter's band threads under ThreadSanitizer: only the paint tests and
# what they link are built.
if [[ ! -f build-tsan/CMakeCache.txt ]]; then
  gen=()
  if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
  cmake -S . -B build-tsan "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNODWRIGHT_TSAN=ON -DNODWRIGHT_GUI=OFF -DNODWRIGHT_BENCH=OFF
fi
cmake --build build-tsan -j "$jobs" --target paint_tests
echo "== paint tests under ThreadSanitizer (build-tsan) =="
TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp:halt_on_error=1:second_deadlock_stack=1" build-tsan/bin/paint_tests

# Checks outside ctest, each run when its script and tools are present.
if [[ -x scripts/fuzz ]] && command -v clang++ >/dev/null 2>&1; then
  scripts/fuzz
fi
if [[ -x scripts/smoke-x11 ]] && command -v Xvfb >/dev/null 2>&1; then
  scripts/smoke-x11
  scripts/smoke-x11-toolwindows
fi
if [[ -x scripts/smoke-x11-view ]] && command -v Xvfb >/dev/null 2>&1; then
  scripts/smoke-x11-view
fi
if [[ -x scripts/check-install ]]; then
  scripts/check-install build
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
echo "== sanitized tests (build-asan) =="
ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== tests (build) =="
ctest --test-dir build --output-on-failure -j "$jobs"
