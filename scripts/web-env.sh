# Sourced by the web build scripts: the environment Debian's emscripten needs on these machines.
# Debian's emcc finds acorn and its other node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
# The packaged cache is read-only and frozen; emcc works from a writable copy under build/.
web_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export DRESSUP_WEBDEPS="${DRESSUP_WEBDEPS:-$web_root/build/webdeps}"
export EM_CACHE="$DRESSUP_WEBDEPS/emcache"
export EM_FROZEN_CACHE=""
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
  mkdir -p "$DRESSUP_WEBDEPS"
  rm -rf "$EM_CACHE.tmp"
  cp -r /usr/share/emscripten/cache "$EM_CACHE.tmp"
  rm -rf "$EM_CACHE"
  mv "$EM_CACHE.tmp" "$EM_CACHE"
fi
