#!/usr/bin/env bash
# Installs what is missing, builds, and starts Nodwright.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build build
exec build/bin/nodwright "$@"
