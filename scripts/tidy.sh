#!/bin/bash
# clang-tidy over the sources with the checks in .clang-tidy, on the dev build's compile commands
# (configure it first: cmake --preset dev). Any finding fails. Pass file names to check only those.
set -uo pipefail
cd "$(dirname "$0")/.."
db=build/dev
[ -f "$db/compile_commands.json" ] || { echo "tidy: no $db/compile_commands.json; run cmake --preset dev" >&2; exit 2; }
if [ $# -gt 0 ]; then files=("$@"); else mapfile -t files < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' | grep -v -e '^src/backends/web/' -e '^bench/web/'); fi
# GCC's own warning flags mean nothing to clang: no finding.
printf '%s\n' "${files[@]}" | xargs -P "${TIDY_JOBS:-4}" -n 8 clang-tidy-14 -p "$db" --quiet --extra-arg=-Wno-unknown-warning-option
