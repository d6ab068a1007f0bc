#!/usr/bin/env bash
# Pictures of the game on screens of every shape, without a display: the menu, the girls' screen and
# the dress-up screen on a 9:16 phone, 20:9 phones small and large, a notched 19.5:9 phone, a 4:3
# tablet and a phone-sized window on its side, each drawn at its own size by the driver's `shot`.
#
#   bash scripts/screen-shapes.sh BINARY OUTDIR
#
# BINARY is a dressup build with the SDL backend; docs/screens/shapes is made with
#   bash scripts/screen-shapes.sh build/release/dressup docs/screens/shapes
# (pngquant, when installed, squeezes the pictures).
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: bash scripts/screen-shapes.sh BINARY OUTDIR" >&2
  exit 2
fi
binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
mkdir -p "$2"
outdir="$(cd "$2" && pwd)"
[ -x "$binary" ] || { echo "screen-shapes: no game binary at '$1'" >&2; exit 1; }

# WIDTHxHEIGHT and the safe area (empty: the whole screen).
shapes=(
  "1080x1920 "
  "1080x2400 "
  "1080x2340 0,63,1080,2157"
  "1440x3200 "
  "720x1600 "
  "1536x2048 "
  "2400x1080 "
)
card=Canvas/Background/AgeGate/AgePanel/Card
for shape in "${shapes[@]}"; do
  read -r size safe <<< "$shape"
  work=$(mktemp -d)
  args=(--headless --seed 1 --date 2026-06-15T10:00:00 --data "$work" --screen "$size")
  [ -n "$safe" ] && args+=(--safe-area "$safe")
  SDL_VIDEODRIVER=offscreen "$binary" "${args[@]}" --script - > /dev/null << SCRIPT
wait 2.6
select $card/Year 20
select $card/Month 5
select $card/Day 10
tap $card/Ok
wait 1
shot $outdir/menu-$size.png
tap Canvas/Background/Play
wait 1.5
shot $outdir/select-$size.png
tap Canvas/Background/Next
wait 1.5
shot $outdir/dressup-$size.png
SCRIPT
  rm -rf "$work"
done
if command -v pngquant > /dev/null; then
  pngquant --force --skip-if-larger --ext .png 64 "$outdir"/*.png || true
fi
echo "pictures in $outdir"
