#!/usr/bin/env bash
# Builds SDL2 and its image, mixer and ttf libraries (with freetype and HarfBuzz) for WebAssembly from
# Debian's own source packages, once, into build/webdeps/prefix. Emscripten's SDL ports download from
# outside and so cannot be used here. Only the features the game uses are built: PNG through stb_image
# (and miniz for writing), WAVE and Ogg Vorbis through stb_vorbis, SDL with its own small iconv,
# freetype with only its TrueType and CFF drivers and without zlib, bzip2, png, brotli or harfbuzz,
# and HarfBuzz (which SDL_ttf shapes Arabic and Devanagari with) on that freetype,
# without glib, icu, cairo, graphite or threads; and the two small C libraries the text layout uses,
# libunibreak (Unicode line breaking, as carried inside Debian's efl source package: Debian's own
# libunibreak source is not served) and FriBidi (the bidirectional algorithm), compiled file by file.
# Every library is compiled with its paths written relative to build/webdeps (SDL's asserts and
# log lines name their source files with __FILE__), so no path of the building machine reaches the
# wasm. Reruns are free once the stamps exist; each library has its own, so adding one builds only
# that one. Delete build/webdeps to start over.
set -euo pipefail
source "$(dirname "$0")/web-env.sh"
here="$(cd "$(dirname "$0")" && pwd)"
deps="$DRESSUP_WEBDEPS"
prefix="$deps/prefix"
stamp="$prefix/.built-3"
unibreak_stamp="$prefix/.built-unibreak-4.2"
fribidi_stamp="$prefix/.built-fribidi-1.0.8"
# SDL and freetype each have a stamp of their own too: a change to how one is built builds that one
# again in an older cache, and nothing else.
sdl_stamp="$prefix/.built-sdl-2.26.5-2"
ft_stamp="$prefix/.built-freetype-2.12.1-2"
jobs="${JOBS:-$(nproc)}"
# The folder under both the name it was given and the one it resolves to (build/webdeps may be a link).
relative="-ffile-prefix-map=$deps/= -ffile-prefix-map=$(realpath "$deps")/="
[ -f "$stamp" ] && [ -f "$unibreak_stamp" ] && [ -f "$fribidi_stamp" ] && [ -f "$sdl_stamp" ] && [ -f "$ft_stamp" ] && exit 0

src="$deps/src"
mkdir -p "$src"
fetch() { # $1 source package, $2 unpacked folder glob
  if ! compgen -G "$src/$2" > /dev/null; then
    if ! grep -rqs '^Types: deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
      echo "web-deps: adding a deb-src entry for bookworm main"
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        > /etc/apt/sources.list.d/dressup-deb-src.sources
      apt-get update -qq
    fi
    (cd "$src" && apt-get source -qq --download-only "$1" > /dev/null && dpkg-source -x --no-check "$src"/"$1"_*.dsc > /dev/null)
  fi
  compgen -G "$src/$2" | head -n1
}

build() { # $1 source dir, rest: cmake options
  local dir="$1"; shift
  local out="$deps/obj/$(basename "$dir")"
  # -Oz goes in the build type's flags only: in CMAKE_C_FLAGS it would reach every configure check's link,
  # which then runs emcc's whole JavaScript optimiser each time.
  emcmake cmake -S "$dir" -B "$out" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_C_FLAGS_MINSIZEREL="-Oz -DNDEBUG $relative" -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG $relative" -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    "$@" > "$out.log" 2>&1 || { tail -40 "$out.log"; exit 1; }
  cmake --build "$out" -j "$jobs" >> "$out.log" 2>&1 || { tail -40 "$out.log"; exit 1; }
  cmake --install "$out" >> "$out.log" 2>&1
}

# A static library from a list of C files, for sources without a build system emcc can drive.
# $1 library name, $2 source dir, $3 extra compiler flags, rest: the .c files (relative to $2).
archive() {
  local name="$1" dir="$2" flags="$3"; shift 3
  local out="$deps/obj/$name"
  rm -rf "$out" && mkdir -p "$out" "$prefix/lib"
  local objs=()
  for f in "$@"; do
    emcc -Oz -DNDEBUG -w $relative $flags -c "$dir/$f" -o "$out/${f//\//_}.o" || exit 1
    objs+=("$out/${f//\//_}.o")
  done
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "${objs[@]}"
}

mkdir -p "$deps/obj"
if [ ! -f "$unibreak_stamp" ]; then
  # Only the one folder is unpacked from efl's large tarball.
  if ! compgen -G "$src/efl-*/src/static_libs/libunibreak" > /dev/null; then
    (cd "$src" && apt-get source -qq --download-only efl > /dev/null &&
       tar -xJf efl_*.orig.tar.xz --wildcards '*/src/static_libs/libunibreak/*' && rm -f efl_*.orig.tar.xz)
  fi
  ub=$(compgen -G "$src/efl-*/src/static_libs/libunibreak" | head -n1)
  archive unibreak "$ub" "" unibreakbase.c unibreakdef.c linebreak.c linebreakdata.c linebreakdef.c emojidef.c \
    graphemebreak.c wordbreak.c
  mkdir -p "$prefix/include/unibreak"
  cp "$ub"/{unibreakbase,unibreakdef,linebreak,linebreakdef,graphemebreak,wordbreak,emojidef}.h "$prefix/include/unibreak/"
  cp "$ub/LICENCE" "$prefix/include/unibreak/LICENCE"
  touch "$unibreak_stamp"
fi
if [ ! -f "$fribidi_stamp" ]; then
  fb=$(fetch fribidi 'fribidi-1.0.8')
  # The configure script's platform list predates Emscripten; the one header it makes is written here.
  sed -e 's/@configure_input@/written by web-deps.sh/; s/@PACKAGE@/fribidi/; s/@PACKAGE_NAME@/GNU FriBidi/' \
      -e 's/@PACKAGE_BUGREPORT@//; s/@FRIBIDI_VERSION@/1.0.8/; s/@FRIBIDI_MAJOR_VERSION@/1/' \
      -e 's/@FRIBIDI_MINOR_VERSION@/0/; s/@FRIBIDI_MICRO_VERSION@/8/; s/@FRIBIDI_INTERFACE_VERSION@/4/g' \
      -e 's/@SIZEOF_INT@/4/; s/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@/#undef FRIBIDI_BUILT_WITH_MSVC/' \
      "$fb/lib/fribidi-config.h.in" > "$fb/lib/fribidi-config.h"
  archive fribidi "$fb/lib" "-I$fb/lib -DHAVE_STDLIB_H=1 -DHAVE_STRING_H=1 -DHAVE_STRINGIZE=1 -DSTDC_HEADERS=1 -DFRIBIDI_ENTRY=extern" \
    fribidi.c fribidi-arabic.c fribidi-bidi.c fribidi-bidi-types.c fribidi-char-sets.c fribidi-char-sets-cap-rtl.c \
    fribidi-char-sets-cp1255.c fribidi-char-sets-cp1256.c fribidi-char-sets-iso8859-6.c fribidi-char-sets-iso8859-8.c \
    fribidi-char-sets-utf8.c fribidi-deprecated.c fribidi-joining.c fribidi-joining-types.c fribidi-mirroring.c \
    fribidi-brackets.c fribidi-run.c fribidi-shape.c
  mkdir -p "$prefix/include/fribidi"
  cp "$fb"/lib/fribidi*.h "$prefix/include/fribidi/"
  touch "$fribidi_stamp"
fi
# SDL's own small iconv (UTF-8, UTF-16, UCS-2/4, Latin-1, ASCII) is all it and SDL_ttf need; the C
# library's would bring every CJK code page's tables into the wasm (about 0.1 MB compressed).
build_sdl() {
  local sdl
  sdl=$(fetch libsdl2 'libsdl2-2.26.5*')
  build "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_SYSTEM_ICONV=OFF \
    -DSDL_THREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF
  touch "$sdl_stamp"
}
# Only the font formats the game ships, TrueType and CFF OpenType (scripts/web-freetype/modules.h):
# Type 1, CID, PFR, Type 42, Windows FNT, PCF and BDF, and the SDF and SVG renderers, stay out.
build_freetype() {
  local ft
  ft=$(fetch freetype 'freetype-2.12.1*')
  build "$ft" -DCMAKE_C_FLAGS="-include $here/web-freetype/options.h -I$here/web-freetype" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  touch "$ft_stamp"
}
if [ -f "$stamp" ]; then
  # The rest of the libraries built against them stay as they are: neither change touches an
  # interface they use.
  [ -f "$sdl_stamp" ] || build_sdl
  [ -f "$ft_stamp" ] || build_freetype
  echo "web-deps: built into $prefix"
  exit 0
fi
build_sdl
build_freetype
img=$(fetch libsdl2-image 'libsdl2-image-2.6.3*')
build "$img" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
  $(for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do echo "-DSDL2IMAGE_$f=OFF"; done)
mix=$(fetch libsdl2-mixer 'libsdl2-mixer-2.6.2*')
build "$mix" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
# HarfBuzz without threads: the page has none, and a -pthread object would make the whole game need
# shared memory (HB_NO_MT leaves out its locks). SDL_ttf only shapes runs on a freetype face and draws
# the glyphs with freetype, so HarfBuzz's own drawing, colour and bitmap glyphs, font names, math and
# meta tables, Apple (AAT) layout, file opening, buffer debugging and its deprecated API stay out.
hb=$(fetch harfbuzz 'harfbuzz-6.0.0*')
hb_out=(MT ATEXIT BUFFER_MESSAGE BUFFER_SERIALIZE BUFFER_VERIFY BITMAP COLOR DRAW ERRNO GETENV MATH META MMAP
        NAME OPEN SETLOCALE STYLE AAT LEGACY OT_FONT_GLYPH_NAMES)
build "$hb" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GRAPHITE2=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_HAVE_INTROSPECTION=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON \
  -DCMAKE_CXX_FLAGS="-DHB_DISABLE_DEPRECATED $(printf -- '-DHB_NO_%s ' "${hb_out[@]}")"
ttf=$(fetch libsdl2-ttf 'libsdl2-ttf-2.20.1*')
build "$ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
# nlohmann-json is header only; the toolchain's find root hides the system's copy, and its include
# folder (/usr/include) must not reach em++, so the headers and the package's CMake files go into the
# prefix beside the libraries.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
touch "$stamp"
echo "web-deps: built into $prefix"
