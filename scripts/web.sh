#!/usr/bin/env bash
# The game in a browser: installs what the web build needs (Debian's emscripten, chromium for the
# browser tests, the npm packages of tests/web), builds the wasm libraries once (scripts/web-deps.sh),
# the art natively (the art tool runs on the host) and recompresses its pictures, then the game into
# build/web/site/, and serves
# it on http://127.0.0.1:8080/.
#   bash scripts/web.sh                # build and serve
#   bash scripts/web.sh --build-only   # build only
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
[ "${1:-}" = "--build-only" ] && serve=0
jobs="${JOBS:-$(nproc)}"

bash scripts/install-deps.sh
packages=(emscripten binaryen chromium dpkg-dev optipng pngquant nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# nodejs from another source may bring npm itself.
if command -v npm > /dev/null; then missing=("${missing[@]/npm}"); fi
missing=($(printf '%s\n' "${missing[@]}" | grep -v '^$' || true))
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
fi
if [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi

JOBS="$jobs" bash scripts/web-deps.sh
source scripts/web-env.sh

# The art, the scene files, the catalogues and the cut fonts, from a native build of the tools alone.
cmake -S . -B build/web-host -DCMAKE_BUILD_TYPE=Release -DDRESSUP_SDL=OFF -DDRESSUP_TESTS=OFF -DDRESSUP_BENCH=OFF > /dev/null
cmake --build build/web-host -j "$jobs" --target dressup_art dressup_content dressup_fonts > /dev/null
# The pictures made small for the download, into a copy that the web build packages: the sprites
# are stored with a palette of at most 256 colours where that keeps them close to the original
# (pngquant, quality 70 to 100, dithered; a picture that would not shrink or would lose too much stays
# as it is: flat cartoon art takes this well), then every PNG is recompressed losslessly (optipng
# tries the filters and deflate settings the art tool's quick writer skips). The desktop keeps the
# full-colour pictures.
packed=build/web-host/packed
if [ ! -f "$packed.stamp" ] || [ -n "$(find build/web-host/assets -newer "$packed.stamp" -type f | head -n1)" ]; then
  rm -rf "$packed"
  cp -r build/web-host/assets "$packed"
  find "$packed/Resources/Sprites" -name '*.png' -print0 |
    xargs -0 -P "$jobs" -n 16 pngquant --force --ext .png --quality=70-100 --speed 3 --skip-if-larger --strip 2> /dev/null || true
  find "$packed" -name '*.png' -print0 | xargs -0 -P "$jobs" -n 8 optipng -quiet -o1
  touch "$packed.stamp"
fi

cmake --preset web -DDRESSUP_WEB_ASSETS="$PWD/$packed" > /dev/null
cmake --build --preset web -j "$jobs"
echo "web: the site is in build/web/site ($(du -sh build/web/site | cut -f1), $(node tests/web/size.mjs build/web/site) compressed)"

if [ "$serve" = 1 ]; then
  echo "web: serving on http://127.0.0.1:8080/ (Ctrl-C stops)"
  exec node tests/web/serve.mjs build/web/site 8080
fi
