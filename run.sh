#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no benchmarks),
# and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
if [[ ! -f build/CMakeCache.txt ]]; then
  gen=()
  if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
  cmake -S . -B build "${gen[@]}"
fi
cmake --build build --target nodwright -j "$(nproc)"
exec build/bin/nodwright "$@"
