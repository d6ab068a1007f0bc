#!/usr/bin/env bash
# Pictures of every screen in each language (the age gate, the menu, the settings, the grown-ups'
# gate, the girls, the three dress-up hints, the ad card, the photo shoot, the covers and the album),
# for a look at fonts, words and direction (boxes instead of letters mean a missing glyph; Arabic
# runs right to left). Each language is one headless run with --lang CODE; the pictures are
# LANG-NN-name.png. LANGUAGES="ar ja" picks the languages (all twelve by default).
#
#   bash scripts/language-sheet.sh BINARY OUTDIR      (docs/screens/languages is made with it)
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: bash scripts/language-sheet.sh BINARY OUTDIR" >&2
  exit 2
fi
binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
mkdir -p "$2"
outdir="$(cd "$2" && pwd)"
script=$(cat <<'TOUR'
wait 2.6
shot 01-age-gate.png
select Canvas/Background/AgeGate/AgePanel/Card/Year 20
select Canvas/Background/AgeGate/AgePanel/Card/Month 5
select Canvas/Background/AgeGate/AgePanel/Card/Day 10
tap Canvas/Background/AgeGate/AgePanel/Card/Ok
wait 1
shot 02-menu.png
tap Canvas/Background/SettingsButton
wait 0.5
shot 03-settings.png
tap Canvas/Background/DeTestat/Settings/MainPage/LanguageButton
wait 0.3
shot 04-grown-ups-gate.png
tap Canvas/Background/GrownUpGate/Card/Close
wait 0.3
tap Canvas/Background/DeTestat/Settings/MainPage/Close
wait 0.5
tap Canvas/Background/Play
wait 1.5
shot 05-select.png
tap Canvas/Background/NextGirl
wait 0.8
shot 06-select-next-girl.png
tap Canvas/Background/Next
wait 1.7
shot 07-dressup-first-hint.png
tap Canvas/Background/CategoryWindow/Categories/Cat2
wait 1.3
shot 08-dressup-second-hint.png
tap Canvas/Background/Items/Window/List/Item3
tap Canvas/Background/CategoryWindow/Categories/Cat1
tap Canvas/Background/Items/Window/List/Item2
tap Canvas/Background/CategoryWindow/Categories/Cat3
tap Canvas/Background/Items/Window/List/Item4
wait 0.9
shot 09-dressup-last-hint.png
tap Canvas/Background/Next
wait 1.5
shot 10-interstitial.png
ads close
wait 1.5
shot 11-photoshoot.png
tap Canvas/Background/Shutter
wait 0.6
tap Canvas/Background/Shutter
wait 0.6
tap Canvas/Background/Shutter
wait 0.6
tap Canvas/Background/Next
wait 1.5
ads close
wait 1.5
shot 12-magazine.png
tap Canvas/Background/Thumb2
tap Canvas/Background/Tools/Frame
tap Canvas/Background/Tools/Title
tap Canvas/Background/Tools/Subtitle
wait 0.5
shot 13-magazine-cover.png
tap Canvas/Background/Tools/Title
tap Canvas/Background/Tools/Subtitle
tap Canvas/Background/Tools/Subtitle
wait 0.5
shot 14-magazine-cover-badge.png
tap Canvas/Background/Save
wait 0.5
tap Canvas/Background/Done
wait 1.5
ads close
wait 1.5
tap Canvas/Background/Album
wait 0.6
shot 15-album.png
TOUR
)
codes="${LANGUAGES:-en es pt fr de it ro ru tr ar hi ja}"
for code in $codes; do
  data=$(mktemp -d)
  work=$(mktemp -d)
  (cd "$work" && SDL_VIDEODRIVER=offscreen "$binary" --headless --screen 540x960 --seed 7 --date 2026-06-15T10:00:00 --lang "$code" \
     --data "$data" --script - <<< "$script" > /dev/null)
  for f in "$work"/*.png; do mv "$f" "$outdir/$code-$(basename "$f")"; done
  rm -rf "$data" "$work"
done
if command -v pngquant > /dev/null; then
  pngquant --force --skip-if-larger --ext .png 64 "$outdir"/*.png || true
fi
echo "pictures in $outdir"
