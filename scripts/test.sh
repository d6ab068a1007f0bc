#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UBSan and runs every test (unit, content, end-to-end and
# the offscreen picture test), then the content check.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake --preset dev > /dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
./build/dev/dressup --check-content
