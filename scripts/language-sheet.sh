#!/usr/bin/env bash
# Pictures of the menu, the age gate, the settings and the grown-ups' gate in every language, for a
# look at fonts and direction (boxes instead of letters mean a missing glyph; Arabic runs right to
# left). Each language is one headless run with --lang CODE; the pictures are LANG-NN-name.png.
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
shot 1-age-gate.png
select Canvas/Background/AgeGate/AgePanel/Card/Year 20
select Canvas/Background/AgeGate/AgePanel/Card/Month 5
select Canvas/Background/AgeGate/AgePanel/Card/Day 10
tap Canvas/Background/AgeGate/AgePanel/Card/Ok
wait 1
shot 2-menu.png
tap Canvas/Background/SettingsButton
wait 0.5
shot 3-settings.png
tap Canvas/Background/DeTestat/Settings/MainPage/LanguageButton
wait 0.3
shot 4-grown-ups-gate.png
TOUR
)
for code in en es pt fr de it ro ru tr ar hi ja; do
  data=$(mktemp -d)
  work=$(mktemp -d)
  (cd "$work" && SDL_VIDEODRIVER=offscreen "$binary" --headless --seed 7 --date 2026-06-15T10:00:00 --lang "$code" \
     --data "$data" --script - <<< "$script" > /dev/null)
  for f in "$work"/*.png; do mv "$f" "$outdir/$code-$(basename "$f")"; done
  rm -rf "$data" "$work"
done
if command -v pngquant > /dev/null; then
  pngquant --force --skip-if-larger --ext .png 64 "$outdir"/*.png || true
fi
echo "pictures in $outdir"
