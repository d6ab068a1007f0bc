#!/usr/bin/env bash
# Builds the Debian package of the game and checks it:
#
#   bash scripts/package.sh          build/package/dressup-stars_<version>_<arch>.deb, validated
#   bash scripts/package.sh --test   the same, then installs it, starts the installed game offscreen
#                                    to a picture of its menu, and removes it again (needs root or sudo)
#
# The checks: lintian (no errors or warnings), desktop-file-validate and appstreamcli validate --no-net.
set -euo pipefail
cd "$(dirname "$0")/.."

test_install=0
case "${1:-}" in
  --test) test_install=1 ;;
  "") ;;
  *) echo "usage: bash scripts/package.sh [--test]" >&2; exit 2 ;;
esac

fail() {
  echo "package: $*" >&2
  exit 1
}

bash scripts/install-deps.sh --package
# Debian's build flags with every hardening feature (stack protector, fortified functions, format
# checks, read-only relocations bound at start, a position-independent program); their prefix map
# writes the sources' paths relative to this folder.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld $(dpkg-buildflags --get LDFLAGS)" > /dev/null
cmake --build --preset package -j "$(nproc)" --target dressup_install_files
(cd build/package && cpack -G DEB > /dev/null)
deb=$(ls build/package/dressup-stars_*.deb)
echo "package: built $deb"

desktop-file-validate packaging/com.tarnwellstudio.dressup.desktop build/package/packaging/com.tarnwellstudio.dressup.desktop
# The launcher entry and the software centre's page speak every language the game has a catalogue of.
for code in $(cat assets/locale/LINGUAS); do
  grep -q "^Comment\[$code\]=" build/package/packaging/com.tarnwellstudio.dressup.desktop \
    || fail "the launcher entry has no $code comment (assets/locale/$code.po)"
  grep -q "<summary xml:lang=\"$code\">" build/package/packaging/com.tarnwellstudio.dressup.metainfo.xml \
    || fail "the AppStream data has no $code summary (assets/locale/$code.po)"
done
appstreamcli validate --no-net --pedantic build/package/packaging/com.tarnwellstudio.dressup.metainfo.xml > /dev/null \
  || { appstreamcli validate --no-net build/package/packaging/com.tarnwellstudio.dressup.metainfo.xml; fail "the AppStream data does not validate"; }
# lintian refuses nothing by exit status for warnings; errors and warnings both fail here.
lint=$(lintian --fail-on none "$deb" 2>/dev/null | grep -E '^(E|W): ' || true)
[ -z "$lint" ] || { echo "$lint" >&2; fail "lintian found errors or warnings"; }
echo "package: lintian, desktop-file-validate and appstreamcli validate pass"
# The program is hardened and carries no path of this machine; it says its version and names itself
# as installed.
work_check=$(mktemp -d "${TMPDIR:-/tmp}/dressup-deb.XXXXXX")
dpkg-deb -x "$deb" "$work_check"
program="$work_check/usr/games/dressup-stars"
headers=$(readelf -h -l -d "$program")
grep -q 'Type: *DYN' <<< "$headers" || fail "the program is not position-independent"
grep -q 'GNU_RELRO' <<< "$headers" || fail "the program has no read-only relocations"
grep -q 'BIND_NOW\|FLAGS.*NOW' <<< "$headers" || fail "the program's relocations are not bound at start"
# Each tool's whole output first, then the search: grep -q stops reading at its first match, and with
# pipefail the writer's broken pipe would fail the check that had passed.
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<< "$symbols" || fail "the program has no stack protector"
if grep -rlF "$PWD" "$work_check" > /dev/null; then
  grep -rlF "$PWD" "$work_check" >&2
  fail "the package carries this machine's path $PWD"
fi
version_line=$("$program" --version)
grep -qx "Dress Up Stars $(dpkg-deb -f "$deb" Version)" <<< "$version_line" || fail "--version does not say $(dpkg-deb -f "$deb" Version)"
help_text=$("$program" --help)
grep -q '^  dressup-stars --headless' <<< "$help_text" || fail "--help does not name dressup-stars"
rm -rf "$work_check"
echo "package: hardened, no builder's path, --version and --help right"
# The game opens SDL_image and SDL_mixer at run time; the package must still pull them in.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0; do
  grep -q "$lib" <<< "$depends" || fail "the package does not depend on $lib (Depends: $depends)"
done

[ "$test_install" -eq 1 ] || exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo > /dev/null || fail "--test installs the package: run it as root or with sudo available"
  sudo_cmd=(sudo)
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/dressup-package.XXXXXX")
# The build tree's own assets are put out of reach while the installed game runs, so it can only find
# the installed ones.
hidden=build/package/assets.hidden
cleanup() {
  "${sudo_cmd[@]}" dpkg -r dressup-stars > /dev/null 2>&1 || true
  [ -d "$hidden" ] && mv "$hidden" build/package/assets
  rm -rf "$work"
}
trap cleanup EXIT

# apt resolves the dependencies dpkg-shlibdeps computed.
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$PWD/$deb" > /dev/null
[ -x /usr/games/dressup-stars ] || fail "the package did not install /usr/games/dressup-stars"
for f in /usr/share/applications/com.tarnwellstudio.dressup.desktop /usr/share/metainfo/com.tarnwellstudio.dressup.metainfo.xml \
         /usr/share/icons/hicolor/256x256/apps/dressup-stars.png /usr/share/man/man6/dressup-stars.6.gz \
         /usr/share/doc/dressup-stars/copyright /usr/share/games/dressup-stars/scenes/scenes.json; do
  [ -e "$f" ] || fail "the package did not install $f"
done

# The installed game, started from elsewhere, finds its own data; a grown-up answered the age question
# before, so the menu is on screen after the splash.
mv build/package/assets "$hidden"
mkdir -p "$work/data"
echo '{"floats":{},"ints":{"AdConsent":0,"AdsOn":1,"Age":30},"strings":{}}' > "$work/data/prefs.json"
(cd "$work" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy /usr/games/dressup-stars \
   --screenshot "$work/menu.png" --after 4 --data "$work/data" > "$work/game.log" 2>&1) \
  || { cat "$work/game.log" >&2; fail "the installed game did not run"; }
mv "$hidden" build/package/assets
python3 - "$work/menu.png" <<'PY' || fail "the picture of the menu is not right"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", data[16:24])
assert (width, height) == (540, 960), f"picture is {width}x{height}"
# A menu is many colours, not a blank or single-colour frame.
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + length]
    pos += 12 + length
raw = zlib.decompress(idat)
assert len(set(raw[i:i + 3] for i in range(1, len(raw) - 3, 97))) > 200, "the picture is nearly blank"
PY
mkdir -p build/package/test
cp "$work/menu.png" build/package/test/installed-menu.png
echo "package: the installed game drew its menu (build/package/test/installed-menu.png)"

"${sudo_cmd[@]}" dpkg -r dressup-stars > /dev/null
[ ! -e /usr/games/dressup-stars ] || fail "removing the package left /usr/games/dressup-stars"
[ ! -d /usr/share/games/dressup-stars ] || fail "removing the package left /usr/share/games/dressup-stars"
echo "package: installed, played and removed"
