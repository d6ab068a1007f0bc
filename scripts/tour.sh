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

shots_name=tour
shots_usage="bash scripts/tour.sh [--small] [--tour FILE] [--screen WxH [--safe-area X,Y,W,H]] BINARY OUTDIR"
tour="$(cd "$(dirname "$0")" && pwd)/tour.txt"
shots_option() {
  [ "$1" = --tour ] || return 1
  tour=$(cd "$(dirname "$2")" 2> /dev/null && pwd)/$(basename "$2")
}
# shellcheck source=scripts/lib/shots.sh
source "$(dirname "$0")/lib/shots.sh"
shots_start "$@"
[ -r "$tour" ] || shots_fail "the tour script '$tour' is missing"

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

shots_play "$outdir" "$work/tour.txt" > "$work/out" 2> "$work/err"
status=$?
if [ "$status" -ne 0 ]; then
  if [ "$status" -eq 124 ]; then
    echo "tour: the game did not finish the tour within $shots_time_limit s" >&2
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
    shots_fail "the game printed more state dumps than the tour has steps"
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
  else
    shots_squeeze "$file" || problems=$((problems + 1))
  fi
done
[ "$problems" -eq 0 ] || shots_fail "$problems step(s) failed; the pictures in $outdir may not show what their names say"
echo "tour: ${#shots[@]} pictures in $outdir"
