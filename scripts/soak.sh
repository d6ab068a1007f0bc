#!/usr/bin/env bash
# The long soak: the seeded random player of tests/reliability/SoakTest.cpp plays the real game for
# 100,000 actions in each case (normal play; the disk full throughout), under ASan and UBSan, with
# LeakSanitizer checking the whole run at exit. CI runs the same test with a short run.
#
#   bash scripts/soak.sh [ACTIONS] [SEED]     (defaults: 100000 actions, each case's own seed)
# A failure names the seed and the last actions; replay it with the same two arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-100000}
seed=${2:-}
bash scripts/install-deps.sh
cmake --preset dev > /dev/null
cmake --build --preset dev -j "$(nproc)" --target dressup_tests dressup_content
mkdir -p build/soak
pids=()
for case in RandomPlay DiskFullThroughout; do
  DRESSUP_SOAK_ACTIONS=$actions DRESSUP_SOAK_SEED=$seed ./build/dev/dressup_tests \
    --gtest_filter="Cases/SoakTest.*/$case" > "build/soak/$case.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for case in RandomPlay DiskFullThroughout; do
  grep -E "^$case: |FAILED|ERROR: (Address|Leak)Sanitizer|runtime error" "build/soak/$case.log" || true
done
[ $status -eq 0 ] && echo "soak passed" || echo "soak FAILED (logs in build/soak/)"
exit $status
