#!/usr/bin/env bash
# Renders a short scripted tour of the game to PNG pictures without a display: plays
# scripts/tour.txt on the headless driver with a fresh data folder and SDL's offscreen renderer, checks
# that every step took and that the expected screen is up where the tour says so, and stops with a
# message naming the tour line that failed.
#
#   bash scripts/tour.sh [--small] [--tour FILE] [--screen WxH [--safe-area X,Y,W,H]] BINARY OUTDIR
#
# --tour plays another tour written the same way (scripts/install-shots.txt makes the web manifest's
# pictures).
# BINARY is a dressup build with the SDL backend (e.g. build/release/dressup); the pictures are
# written to OUTDIR as NN-name.png (540x960, or the --screen size). --small squeezes them with pngquant for committing
# (docs/screens is made with: bash scripts/tour.sh --small build/release/dressup docs/screens).
set -uo pipefail

readonly kDate=2026-06-15T10:00:00
readonly kTimeLimit=300   # seconds; the tour takes a few

fail() {
  echo "tour: $*" >&2
  exit 1
}

small=0
screen=(--screen 540x960)
tour="$(cd "$(dirname "$0")" && pwd)/tour.txt"
while [ $# -gt 2 ]; do
  case "$1" in
    --small) small=1; shift ;;
    --screen) screen=(--screen "$2"); shift 2 ;;
    --safe-area) screen+=(--safe-area "$2"); shift 2 ;;
    --tour) tour=$(cd "$(dirname "$2")" 2> /dev/null && pwd)/$(basename "$2"); shift 2 ;;
    *) break ;;
  esac
done
if [ $# -ne 2 ]; then
  echo "usage: bash scripts/tour.sh [--small] [--tour FILE] [--screen WxH [--safe-area X,Y,W,H]] BINARY OUTDIR" >&2
  exit 2
fi
binary=$1
outdir=$2

{ [ -f "$binary" ] && [ -x "$binary" ]; } || fail "no game binary at '$binary' (build it first, e.g. cmake --preset release && cmake --build --preset release)"
binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
[ -r "$tour" ] || fail "the tour script '$tour' is missing"
if [ "$small" -eq 1 ] && ! command -v pngquant > /dev/null; then
  fail "--small needs pngquant (apt-get install pngquant)"
fi
mkdir -p "$outdir" 2> /dev/null || fail "cannot create the picture folder '$outdir'"
outdir="$(cd "$outdir" && pwd)"
[ -w "$outdir" ] || fail "cannot write to the picture folder '$outdir'"

work="$(mktemp -d "${TMPDIR:-/tmp}/dressup-tour.XXXXXX")" || fail "cannot create a temporary folder"
trap 'rm -rf "$work"' EXIT

# The script as played: the commands that can fail to take (a tap on a button that is not there to
# tap, closing an ad that never came; the driver then prints why) are followed by "dump -", so what
# the driver says lands just before that step's dump; each "# expect:" line becomes a dump that is
# checked. For each dump, stepLine holds the tour.txt line and stepWant the expected "SCENE AD"
# (empty: no check); playedLine maps the played script's lines back to tour.txt.
stepLine=() stepWant=() playedLine=() shots=()
n=0
while IFS= read -r line || [ -n "$line" ]; do
  n=$((n + 1))
  if [[ $line =~ ^#[[:space:]]*expect:[[:space:]]*([A-Za-z]+)([[:space:]]+([a-z]+))?[[:space:]]*$ ]]; then
    stepLine+=("$n")
    stepWant+=("${BASH_REMATCH[1]} ${BASH_REMATCH[3]:-null}")
    echo "dump -"
    playedLine+=("$n")
  elif [[ $line =~ ^[[:space:]]*(#|$) ]]; then
    continue
  elif [[ $line =~ ^[[:space:]]*(tap|ads[[:space:]]+(close|reward))([[:space:]]|$) ]]; then
    stepLine+=("$n")
    stepWant+=("")
    printf '%s\ndump -\n' "$line"
    playedLine+=("$n" "$n")
  else
    [[ $line =~ ^[[:space:]]*shot[[:space:]]+([^[:space:]]+) ]] && shots+=("${BASH_REMATCH[1]}")
    printf '%s\n' "$line"
    playedLine+=("$n")
  fi
done < "$tour" > "$work/tour.txt"

# The line of tour.txt numbered $1, for messages.
tourLine() { sed -n "${1}p" "$tour"; }

mkdir "$work/data"
(cd "$outdir" && SDL_VIDEODRIVER=offscreen timeout "$kTimeLimit" "$binary" --headless "${screen[@]}" --seed 1 --data "$work/data" \
   --date "$kDate" --script "$work/tour.txt") > "$work/out" 2> "$work/err"
status=$?
if [ "$status" -ne 0 ]; then
  if [ "$status" -eq 124 ]; then
    echo "tour: the game did not finish the tour within $kTimeLimit s" >&2
  else
    echo "tour: the game stopped with status $status:" >&2
    sed 's/^/  /' "$work/err" >&2
    if where=$(grep -o -m1 '^script:[0-9]*' "$work/err"); then
      at=${playedLine[$((${where#script:} - 1))]:-}
      [ -n "$at" ] && echo "  at tour.txt line $at: $(tourLine "$at")" >&2
    fi
  fi
  exit 1
fi

k=0
problems=0
said=()
while IFS= read -r line || [ -n "$line" ]; do
  if [[ $line != "{"* ]]; then
    [ -n "$line" ] && said+=("$line")
    continue
  fi
  if [ "$k" -ge "${#stepLine[@]}" ]; then
    fail "the game printed more state dumps than the tour has steps"
  fi
  at=${stepLine[$k]}
  for message in ${said[@]+"${said[@]}"}; do
    echo "tour: tour.txt line $at ($(tourLine "$at")) did not take: $message" >&2
    problems=$((problems + 1))
  done
  said=()
  if [ -n "${stepWant[$k]}" ]; then
    read -r want wantAd <<< "${stepWant[$k]}"
    scene='?' ad='?'
    [[ $line =~ \"scene\":\{\"index\":-?[0-9]+,\"name\":\"([^\"]*)\" ]] && scene=${BASH_REMATCH[1]}
    [[ $line =~ \"showing\":(null|\"([a-z]*)\") ]] && ad=${BASH_REMATCH[2]:-null}
    if [ "$scene" != "$want" ] || [ "$ad" != "$wantAd" ]; then
      echo "tour: tour.txt line $at expected the $want screen with full-screen ad '$wantAd'," \
           "found $scene with '$ad'" >&2
      problems=$((problems + 1))
    fi
  fi
  k=$((k + 1))
done < "$work/out"
for message in ${said[@]+"${said[@]}"}; do
  echo "tour: at the end of the tour the game said: $message" >&2
  problems=$((problems + 1))
done
if [ "$k" -ne "${#stepLine[@]}" ]; then
  echo "tour: the game ran $k of the tour's ${#stepLine[@]} steps" >&2
  problems=$((problems + 1))
fi

for shot in ${shots[@]+"${shots[@]}"}; do
  file="$outdir/$shot"
  if [ ! -s "$file" ] || [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" != '211PNG' ]; then
    echo "tour: the picture $shot was not written" >&2
    problems=$((problems + 1))
  elif [ "$small" -eq 1 ]; then
    # 98 and 99: the squeezed picture would be larger or too far off, and the original is kept.
    pngquant --force --skip-if-larger --quality 70-95 --speed 1 --ext .png -- "$file"
    squeezed=$?
    if [ "$squeezed" -ne 0 ] && [ "$squeezed" -ne 98 ] && [ "$squeezed" -ne 99 ]; then
      echo "tour: pngquant could not squeeze $shot" >&2
      problems=$((problems + 1))
    fi
  fi
done
[ "$problems" -eq 0 ] || fail "$problems step(s) failed; the pictures in $outdir may not show what their names say"
echo "tour: ${#shots[@]} pictures in $outdir"
