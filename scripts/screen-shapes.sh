#!/usr/bin/env bash
# Pictures of the game on screens of every shape, without a display: the menu, the girls' screen and
# the dress-up screen on a 9:16 phone, 20:9 phones small and large, a notched 19.5:9 phone, a 4:3
# tablet and a phone-sized window on its side, each drawn at its own size by the driver's `shot`.
#
#   bash scripts/screen-shapes.sh [--small] [--screen WxH [--safe-area X,Y,W,H]] BINARY OUTDIR
#
# BINARY is a dressup build with the SDL backend; the pictures are menu-WxH.png, select-WxH.png and
# dressup-WxH.png, for the one shape --screen names or else for all seven. docs/screens/shapes is
# made with
#   bash scripts/screen-shapes.sh --small build/release/dressup docs/screens/shapes
# (--small squeezes the pictures with pngquant).
set -euo pipefail
shots_name="screen-shapes"
shots_usage="bash scripts/screen-shapes.sh [--small] [--screen WxH [--safe-area X,Y,W,H]] BINARY OUTDIR"
# shellcheck source=scripts/lib/shots.sh
source "$(dirname "$0")/lib/shots.sh"
shots_start "$@"

# WIDTHxHEIGHT and the safe area (empty: the whole screen).
if [ "$screen_given" -eq 1 ]; then
  shapes=("${screen[1]} ${screen[3]:-}")
else
  shapes=(
    "1080x1920 "
    "1080x2400 "
    "1080x2340 0,63,1080,2157"
    "1440x3200 "
    "720x1600 "
    "1536x2048 "
    "2400x1080 "
  )
fi
pictures=()
for shape in "${shapes[@]}"; do
  read -r size safe <<< "$shape"
  screen=(--screen "$size")
  [ -n "$safe" ] && screen+=(--safe-area "$safe")
  shots_play "$outdir" - > /dev/null << SCRIPT
wait 2.6
$(shots_answer_age_gate)
wait 1
shot menu-$size.png
tap Canvas/Background/Play
wait 1.5
shot select-$size.png
tap Canvas/Background/Next
wait 1.5
shot dressup-$size.png
SCRIPT
  pictures+=("$outdir/menu-$size.png" "$outdir/select-$size.png" "$outdir/dressup-$size.png")
done
shots_squeeze "${pictures[@]}"
echo "$shots_name: ${#pictures[@]} pictures in $outdir"
