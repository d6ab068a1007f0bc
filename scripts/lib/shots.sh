# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154  # the names it sets are for the script sourcing it, the names it reads from it
# Sourced by the scripts that take pictures of the game without a display (tour.sh, screen-shapes.sh,
# language-sheet.sh): their shared command line, the picture folder, a scratch folder for the run,
# the game played headless on SDL's offscreen renderer, and the squeezing of the pictures.
#
# A script sets shots_name (for its messages) and shots_usage (its usage line), may define
# shots_option NAME VALUE (returning 0 when it took an option of its own, with its value), then calls
# shots_start "$@". Every such script takes, before BINARY OUTDIR:
#   --small               squeeze the pictures with pngquant (for committing them)
#   --screen WxH          the screen's size in pixels (540x960 unless given)
#   --safe-area X,Y,W,H   the part of that screen clear of notches and rounded corners
# After shots_start: binary and outdir are absolute, outdir exists and can be written, small is 0 or 1,
# screen holds the screen's arguments for the game (screen_given is 1 when --screen was given), and
# work is a scratch folder removed when the script ends.

readonly shots_date=2026-06-15T10:00:00
readonly shots_time_limit=300  # seconds for one run of the game; a whole tour takes a few
shots_seed=1

shots_fail() {
  echo "$shots_name: $*" >&2
  exit 1
}

shots_start() {
  small=0
  screen=(--screen 540x960)
  screen_given=0
  while [ $# -gt 2 ]; do
    case "$1" in
      --small) small=1; shift ;;
      --screen) screen=(--screen "$2"); screen_given=1; shift 2 ;;
      --safe-area) screen+=(--safe-area "$2"); shift 2 ;;
      *)
        if declare -F shots_option > /dev/null && shots_option "$1" "$2"; then
          shift 2
        else
          break
        fi ;;
    esac
  done
  if [ $# -ne 2 ]; then
    echo "usage: $shots_usage" >&2
    exit 2
  fi
  binary=$1
  outdir=$2
  { [ -f "$binary" ] && [ -x "$binary" ]; } ||
    shots_fail "no game binary at '$binary' (build it first, e.g. cmake --preset release && cmake --build --preset release)"
  binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
  if [ "$small" -eq 1 ] && ! command -v pngquant > /dev/null; then
    shots_fail "--small needs pngquant (apt-get install pngquant)"
  fi
  mkdir -p "$outdir" 2> /dev/null || shots_fail "cannot create the picture folder '$outdir'"
  outdir="$(cd "$outdir" && pwd)"
  [ -w "$outdir" ] || shots_fail "cannot write to the picture folder '$outdir'"
  work="$(mktemp -d "${TMPDIR:-/tmp}/dressup-$shots_name.XXXXXX")" || shots_fail "cannot create a temporary folder"
  trap 'rm -rf "$work"' EXIT
}

# The age gate answered for a grown-up born on 10 May 2007 (19 on the pictures' date), as driver lines.
shots_answer_age_gate() {
  local card=Canvas/Background/AgeGate/AgePanel/Card
  printf '%s\n' "select $card/Year 20" "select $card/Month 5" "select $card/Day 10" "tap $card/Ok"
}

# Plays SCRIPT (a file, or - for standard input) on a fresh data folder, from the folder DIR (where
# the script's `shot NAME` pictures land), on the screen, seed and date of the pictures; ARGS go to
# the game too. The status is the game's; 124 when it had not finished within the time limit.
shots_play() {
  local dir=$1 script=$2 data
  shift 2
  data="$(mktemp -d "$work/data.XXXXXX")" || shots_fail "cannot create a data folder"
  (cd "$dir" && SDL_VIDEODRIVER=offscreen timeout "$shots_time_limit" "$binary" --headless "${screen[@]}" --seed "$shots_seed" \
     --date "$shots_date" --data "$data" --script "$script" "$@")
}

# With --small, squeezes each picture named with pngquant, keeping the original where the squeezed
# one would be larger or too far off (pngquant's 98 and 99). Returns 1 when one could not be squeezed.
shots_squeeze() {
  [ "$small" -eq 1 ] || return 0
  local file status failed=0
  for file in "$@"; do
    status=0
    pngquant --force --skip-if-larger --quality 70-95 --speed 1 --ext .png -- "$file" || status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 98 ] && [ "$status" -ne 99 ]; then
      echo "$shots_name: pngquant could not squeeze $file" >&2
      failed=1
    fi
  done
  return "$failed"
}
