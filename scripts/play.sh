#!/usr/bin/env bash
# Builds the game and starts it on the desktop. Without a display it says so and renders a short
# scripted tour of the screens to PNG files instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release > /dev/null
# Only the game (with its art and content), not the tests and benchmarks.
cmake --build --preset release -j "$(nproc)" --target dressup
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/dressup "$@"
fi
echo "No display found: rendering a short tour of the game to build/tour/ instead."
bash scripts/tour.sh build/release/dressup build/tour
