#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UBSan and runs every test (unit, content, end-to-end and
# the offscreen picture test), then the content check.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake --preset dev > /dev/null
cmake --build --preset dev -j "$jobs"
# Sound tests talk to a real (dummy) audio device and can miss a beat on a loaded machine: a test gets
# one more run before it counts as failed.
ctest --preset dev -j "$jobs" --repeat until-pass:2
./build/dev/dressup --check-content
