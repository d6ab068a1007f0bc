#!/usr/bin/env bash
# Pictures of every screen in each language (the age gate, the menu, the settings, the grown-ups'
# gate, the girls, the three dress-up hints, the ad card, the photo shoot, the covers and the album),
# for a look at fonts, words and direction (boxes instead of letters mean a missing glyph; Arabic
# runs right to left). Each language is one headless run with --lang CODE; the pictures are
# LANG-NN-name.png. LANGUAGES="ar ja" picks the languages (all twelve by default).
#
#   bash scripts/language-sheet.sh [--small] [--screen WxH [--safe-area X,Y,W,H]] BINARY OUTDIR
#
# docs/screens/languages is made with
#   bash scripts/language-sheet.sh --small build/release/dressup docs/screens/languages
set -euo pipefail
shots_name="language-sheet"
shots_usage="bash scripts/language-sheet.sh [--small] [--screen WxH [--safe-area X,Y,W,H]] BINARY OUTDIR"
# shellcheck source=scripts/lib/shots.sh
source "$(dirname "$0")/lib/shots.sh"
shots_seed=7
shots_start "$@"
script=$(cat <<TOUR
wait 2.6
shot 01-age-gate.png
$(shots_answer_age_gate)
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
pictures=()
for code in $codes; do
  taken="$(mktemp -d "$work/$code.XXXXXX")"
  shots_play "$taken" - --lang "$code" <<< "$script" > /dev/null
  for f in "$taken"/*.png; do
    mv "$f" "$outdir/$code-$(basename "$f")"
    pictures+=("$outdir/$code-$(basename "$f")")
  done
done
shots_squeeze "${pictures[@]}"
echo "$shots_name: ${#pictures[@]} pictures in $outdir"
