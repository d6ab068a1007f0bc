#!/usr/bin/env bash
# The game on Android phones: the web build (made first when it is missing or older than the sources)
# inside a small WebView shell written in smali, packed and signed with Debian's own Android tools into
# build/android/dressup-stars.apk (docs/android.md).
#   bash scripts/android.sh            build the package
#   bash scripts/android.sh --check    build it, then check it as CI does (signature, alignment, the
#                                      package's name, versions, activity and permissions, the code,
#                                      the whole site inside, no path of the building machine)
# A release key comes from the environment (docs/android.md); without one the package is signed with
# a debug key made on first use in build/android/.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: bash scripts/android.sh [--check]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh --android

src=src/backends/android
out=build/android
site=build/web/site
framework=/usr/share/android-framework-res/framework-res.apk
package=com.tarnwellstudio.dressup
min_sdk=24
target_sdk=35

# The web build, unless it is there and newer than everything it is made from.
if [ ! -f "$site/dressup.wasm" ] || [ ! -f build/web/site-files.txt ] || [ -n "$(find src assets tools CMakeLists.txt -newer "$site/dressup.wasm" -type f -not -path "$src/*" | head -n1)" ]; then
  bash scripts/web.sh --build-only
fi

# The versions: the project's, and a code that grows with it (1.2.3 is 10203; minor and patch stay
# below 100).
version=$(sed -n 's/^project(dressup VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
IFS=. read -r major minor patch <<< "$version"
version_code=$((major * 10000 + minor * 100 + patch))

rm -rf "$out/stage"
mkdir -p "$out/stage/assets/site" "$out/stage/res"
# The site as the shell serves it: the files the web build lists as the site's (whatever else an
# older build left in its folder stays out), but the service worker, which cannot run where the
# shell answers every request itself.
site_files=build/web/site-files.txt
grep -vx 'sw.js' "$site_files" | while IFS= read -r f; do cp "$site/$f" "$out/stage/assets/site/"; done
cp -r "$src/res/." "$out/stage/res/"
# The launcher icons from the art tool: the adaptive icon's two layers, and the whole icon for
# launchers before Android 8.
icons=build/web-host/assets/Resources/Sprites/ui
mkdir -p "$out/stage/res/mipmap-xxxhdpi"
cp "$icons/app-icon-back-432.png" "$out/stage/res/mipmap-xxxhdpi/ic_launcher_background.png"
cp "$icons/app-icon-fore-432.png" "$out/stage/res/mipmap-xxxhdpi/ic_launcher_foreground.png"
cp "$icons/app-icon-192.png" "$out/stage/res/mipmap-xxxhdpi/ic_launcher.png"

aapt2 compile --dir "$out/stage/res" -o "$out/stage/res.zip"
aapt2 link -o "$out/stage/unaligned.apk" -I "$framework" --manifest "$src/AndroidManifest.xml" \
  --min-sdk-version "$min_sdk" --target-sdk-version "$target_sdk" \
  --version-code "$version_code" --version-name "$version" \
  -A "$out/stage/assets" "$out/stage/res.zip"
smali assemble --api "$min_sdk" -o "$out/stage/classes.dex" "$src/smali"
(cd "$out/stage" && zip -q -X unaligned.apk classes.dex)
zipalign -p -f 4 "$out/stage/unaligned.apk" "$out/stage/aligned.apk"

apk="$out/dressup-stars.apk"
if [ -n "${DRESSUP_ANDROID_KEYSTORE:-}" ]; then
  # The release key: the passwords are read by apksigner from the environment, never from the
  # command line.
  : "${DRESSUP_ANDROID_KEY_ALIAS:?the release key needs DRESSUP_ANDROID_KEY_ALIAS}"
  : "${DRESSUP_ANDROID_KEYSTORE_PASS:?the release key needs DRESSUP_ANDROID_KEYSTORE_PASS}"
  export DRESSUP_ANDROID_KEY_PASS="${DRESSUP_ANDROID_KEY_PASS:-$DRESSUP_ANDROID_KEYSTORE_PASS}"
  apksigner sign --ks "$DRESSUP_ANDROID_KEYSTORE" --ks-key-alias "$DRESSUP_ANDROID_KEY_ALIAS" \
    --ks-pass env:DRESSUP_ANDROID_KEYSTORE_PASS --key-pass env:DRESSUP_ANDROID_KEY_PASS \
    --out "$apk" "$out/stage/aligned.apk"
  echo "android: signed with the release key in $DRESSUP_ANDROID_KEYSTORE"
else
  key="$out/debug-key.pk8" cert="$out/debug-cert.pem"
  if [ ! -f "$key" ] || [ ! -f "$cert" ]; then
    echo "android: making a debug key in $out (for this machine's builds only)"
    openssl req -x509 -newkey rsa:2048 -nodes -days 10000 -subj "/CN=Dress Up Stars debug" \
      -keyout "$out/debug-key.pem" -out "$cert" 2> /dev/null
    openssl pkcs8 -topk8 -nocrypt -inform PEM -outform DER -in "$out/debug-key.pem" -out "$key"
    rm -f "$out/debug-key.pem"
  fi
  apksigner sign --key "$key" --cert "$cert" --out "$apk" "$out/stage/aligned.apk"
fi
rm -f "$apk.idsig"
echo "android: $apk ($(du -h "$apk" | cut -f1), version $version, code $version_code)"

[ "$check" = 1 ] || exit 0

fail() { echo "android: $*" >&2; exit 1; }
apksigner verify "$apk" || fail "the signature does not verify"
zipalign -c 4 "$apk" || fail "the package is not aligned"
badging=$(aapt dump badging "$apk")
expect() { grep -qxF -- "$1" <<< "$badging" || fail "aapt dump badging has no line: $1"; }
grep -q "^package: name='$package' versionCode='$version_code' versionName='$version' " <<< "$badging" ||
  fail "the package is not $package $version ($version_code)"
expect "sdkVersion:'$min_sdk'"
expect "targetSdkVersion:'$target_sdk'"
expect "application-label:'Dress Up Stars'"
grep -q "^launchable-activity: name='$package.ShellActivity'  label='Dress Up Stars'" <<< "$badging" || fail "the launcher does not start $package.ShellActivity"
grep -q "^densities:.*" <<< "$badging" || fail "no launcher icon"
if grep -E "^uses-(implied-)?permission" <<< "$badging"; then fail "the package asks for permissions"; fi
dexdump -c "$out/stage/classes.dex" > /dev/null || fail "the code's checksum is wrong"
classes=$(dexdump "$out/stage/classes.dex")
for class in ShellActivity ShellClient ShellMessages; do
  grep -q "Class descriptor  : 'Lcom/tarnwellstudio/dressup/$class;'" <<< "$classes" || fail "$class is missing from the code"
done
files=$(unzip -Z1 "$apk")
while IFS= read -r f; do
  [ "$f" = sw.js ] || grep -qxF "assets/site/$f" <<< "$files" || fail "the site's $f is not in the package"
done < "$site_files"
if grep -qxF 'assets/site/sw.js' <<< "$files"; then fail "the service worker is in the package"; fi
# No path of the building machine: neither this checkout's nor the wasm libraries' folder anywhere,
# nor any absolute path of a source file (what __FILE__ leaves) in the program and its scripts.
unpacked="$out/stage/unpacked"
unzip -q -o "$apk" 'assets/site/*' -d "$unpacked"
leaks=$({
  grep -raoF -e "$PWD/" -e "$(realpath -m build/webdeps)/" "$unpacked"
  grep -aoP '(?<![A-Za-z0-9._+-])/[A-Za-z0-9._+-]+(/[A-Za-z0-9._+-]+)+\.(c|cc|cpp|cxx|h|hh|hpp|inc)\b' "$unpacked/assets/site/"*.{wasm,js}
} | sort -u || true)
[ -z "$leaks" ] || { echo "$leaks" >&2; fail "the package carries paths of the building machine"; }
echo "android: $apk verifies, is aligned, names $package $version ($version_code), asks for no permission," \
  "carries the whole site and no path of this machine"
