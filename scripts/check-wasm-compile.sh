#!/usr/bin/env bash
# Compiles the engine and the game's behaviours with Debian's Emscripten (3.1.6, whose libc++ is older
# than the desktop's), syntax only: a quick check that the code builds for the browser, before and
# without a web build. Needs the emscripten package (apt-get install emscripten).
#
#   bash scripts/check-wasm-compile.sh [folder under src ...]   default: platform and the game folders
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v em++ > /dev/null; then
  echo "check-wasm-compile: em++ not found; install Debian's emscripten package" >&2
  exit 2
fi
folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then folders=(platform wardrobe album shell ads); fi

# Debian's Emscripten finds its node modules here, and its library cache is read-only and frozen: it
# gets a writable copy made of links (cheap, nothing is copied) and may use it.
work=${DRESSUP_WASM_CHECK_DIR:-${TMPDIR:-/tmp}/dressup-wasm-check}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
export EM_CACHE=$work/cache EM_FROZEN_CACHE=
if [ ! -e "$EM_CACHE/sysroot_install.stamp" ]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$EM_CACHE"
  cp -as /usr/share/emscripten/cache/. "$EM_CACHE/"
  rm -f "$EM_CACHE/cache.lock"
fi
# nlohmann-json is header only; its folder alone, not all of /usr/include, whose C library headers
# would stand in for Emscripten's; likewise the headers of the text layout's C libraries (the web
# build compiles the same versions' sources).
mkdir -p "$work/include"
ln -sfn /usr/include/nlohmann "$work/include/nlohmann"
ln -sfn /usr/include/fribidi "$work/include/fribidi"
for h in linebreak.h linebreakdef.h unibreakbase.h unibreakdef.h; do ln -sfn "/usr/include/$h" "$work/include/$h"; done

sources=()
for folder in "${folders[@]}"; do
  while IFS= read -r f; do sources+=("$f"); done < <(find "src/$folder" -name '*.cpp' | sort)
done
echo "check-wasm-compile: ${#sources[@]} files from ${folders[*]}"
# Each file on its own, all cores busy; the compiler's messages as they come, without em++'s chatter.
compile_one='set -o pipefail
em++ -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -DDRESSUP_VERSION=\"wasm-check\" \
  -Isrc -I"$1/include" "$2" 2>&1 | { grep -v -e "^shared:INFO" -e "^em++: error: .* failed" || true; } >&2'
if ! printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -I{} bash -c "$compile_one" _ "$work" {}; then
  echo "check-wasm-compile: some files do not compile for the browser (above)" >&2
  exit 1
fi
echo "check-wasm-compile: ok"
