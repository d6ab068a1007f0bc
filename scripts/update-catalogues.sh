#!/usr/bin/env bash
# Collects the game's texts into assets/locale/dressup.pot (xgettext over the scene generator and the
# code) and brings every language's .po up to date with it (msgmerge). Run it after adding or
# changing a text, then translate the new entries (docs/content.md). References name the file only, not
# the line, so a change elsewhere in a file does not rewrite every catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/locale
mkdir -p "$out"
{
  find src -name '*.cpp' | sort
} > /tmp/dressup-pot-files.$$
xgettext --from-code=UTF-8 --package-name="Dress Up Stars" --no-wrap --sort-by-file --add-location=file --add-comments=Translators: \
  -L Python -k_ -o "$out/scenes.pot" tools/scenegen/scenegen.py
xgettext --from-code=UTF-8 --package-name="Dress Up Stars" --no-wrap --sort-by-file --add-location=file --add-comments=Translators: \
  -L C++ -kTr -kTrLater -o "$out/code.pot" -f /tmp/dressup-pot-files.$$
rm -f /tmp/dressup-pot-files.$$
# The launcher entry and the software centre's page speak the game's languages from the same catalogues
# (the package's build writes them translated with msgfmt --desktop and --xml). The game's name and
# its maker's stay as they are.
xgettext --from-code=UTF-8 --no-wrap --add-location=file -L Desktop -k -kGenericName -kComment -kKeywords \
  -o "$out/desktop.pot" packaging/com.tarnwellstudio.dressup.desktop
xgettext --from-code=UTF-8 --no-wrap --add-location=file --its=/usr/share/gettext/its/metainfo.its \
  -o "$out/metainfo.pot" packaging/com.tarnwellstudio.dressup.metainfo.xml
msgcat --no-wrap --use-first "$out/scenes.pot" "$out/code.pot" "$out/desktop.pot" "$out/metainfo.pot" -o "$out/dressup.pot"
rm -f "$out/scenes.pot" "$out/code.pot" "$out/desktop.pot" "$out/metainfo.pot"
for po in "$out"/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --no-wrap --update --backup=none --no-fuzzy-matching "$po" "$out/dressup.pot"
  # texts the game no longer has leave the catalogues with it
  msgattrib --no-wrap --no-obsolete -o "$po" "$po"
done
