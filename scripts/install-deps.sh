#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing, and says
# what it installs while it does.
#
#   bash scripts/install-deps.sh             what building, playing and testing need
#   bash scripts/install-deps.sh --package   also what making and checking the Debian package needs
#   bash scripts/install-deps.sh --android   also what making and checking the Android package needs
#
# It runs apt-get as root, or through sudo for another user; with neither it says what to run.
set -euo pipefail

# Building and testing.
packages=(build-essential cmake pkg-config git python3
          libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
          libcairo2-dev zlib1g-dev libvorbis-dev fonts-dejavu-core clang libclang-rt-dev
          libunibreak-dev libfribidi-dev gettext fonts-noto-core fonts-noto-cjk python3-fonttools)
# The file-fault tests make read errors in the running game with strace's fault injection.
packages+=(strace)
# The libcxx preset: LLVM's standard library for clang 14, and GoogleTest's source to build against it
# (Google Benchmark's comes from its Debian source package, see the source line below).
packages+=(clang-14 libc++-14-dev libc++abi-14-dev googletest dpkg-dev)
# What the game itself uses when it runs: the desktop's URL opener for the store and privacy pages.
packages+=(xdg-utils)
for arg in "$@"; do
  case "$arg" in
    --package) packages+=(dpkg-dev lintian desktop-file-utils appstream) ;;
    # Debian's Android tools: smali assembles the shell, aapt2 links the resources against the
    # platform's own (android-framework-res), zipalign and apksigner finish the package, dexdump and
    # aapt check it; openssl makes the debug key, zip and unzip handle the package's files.
    --android) packages+=(libsmali-java aapt zipalign apksigner dexdump android-framework-res openssl zip unzip) ;;
    *) echo "usage: bash scripts/install-deps.sh [--package] [--android]" >&2; exit 2 ;;
  esac
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ] && command -v sudo > /dev/null; then sudo_cmd=(sudo); fi

# The libcxx preset builds Google Benchmark from Debian's source package, which apt-get source only
# finds with a deb-src line for bookworm main. Added once, and only when no such line is there.
src_list=/etc/apt/sources.list.d/debian-src.sources
if ! apt-cache showsrc benchmark 2>/dev/null | grep -q '^Package: benchmark'; then
  if [ "$(id -u)" -ne 0 ] && [ ${#sudo_cmd[@]} -eq 0 ]; then
    echo "install-deps: no Debian source packages known; the libcxx preset needs a deb-src line for" >&2
    echo "install-deps: bookworm main (as root, add one to $src_list and run apt-get update)" >&2
  else
    if [ ! -e "$src_list" ]; then
      echo "install-deps: adding Debian's source packages for bookworm main ($src_list)"
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
        "${sudo_cmd[@]}" tee "$src_list" > /dev/null
    fi
    echo "install-deps: updating the package lists for the source packages"
    "${sudo_cmd[@]}" apt-get update -qq
  fi
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if [ ${#sudo_cmd[@]} -eq 0 ]; then
    echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
    echo "install-deps: this user is not root and sudo is not installed; as root, run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

echo "install-deps: installing ${#missing[@]} Debian packages (and what they depend on): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
echo "install-deps: updating the package lists"
"${sudo_cmd[@]}" apt-get update -qq
# apt's own lines, cut down to one per package downloaded, unpacked and set up, so a long install shows
# that it is moving.
status=0
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" 2>&1 |
  while IFS= read -r line; do
    case "$line" in
      Get:*) echo "  downloading ${line#Get:* }" | cut -c1-110 ;;
      Unpacking*|Setting\ up*) echo "  ${line}" | cut -c1-110 ;;
      E:*|W:*) echo "$line" >&2 ;;
    esac
  done || status=$?
if [ "$status" -ne 0 ]; then
  echo "install-deps: apt-get failed (status $status)" >&2
  exit "$status"
fi
echo "install-deps: done"
