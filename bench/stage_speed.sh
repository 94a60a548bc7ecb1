#!/bin/sh
# Headless stage 1 ("Pantalla0") for 9000 frames, 150 s of game time, on one core, with and without
# the bot: game seconds per wall second for each, and what the bot adds to the game's own cost.
# The two runs alternate and each figure is the best of five, so both see the same machine.
#   bench/stage_speed.sh [BUILD_DIR] [CORE]     (defaults: build-rel, core 3)
set -eu
build=${1:-build-rel}
core=${2:-3}
quorl="$build/src/quorl"
frames=9000
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Wall seconds of one run, with a fresh data folder so every run starts alike.
run() {
  rm -rf "$data/prefs"
  start=$(date +%s%N)
  taskset -c "$core" "$quorl" --headless --scene Pantalla0 --frames "$frames" --seed 1 --data-dir "$data/prefs" "$@" >/dev/null
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

best_plain=999999999
best_bot=999999999
for _ in 1 2 3 4 5; do
  t=$(run); [ "$t" -lt "$best_plain" ] && best_plain=$t
  t=$(run --autoplay); [ "$t" -lt "$best_bot" ] && best_bot=$t
done
awk -v plain="$best_plain" -v bot="$best_bot" -v frames="$frames" 'BEGIN {
  game = frames / 60
  printf "stage 1 headless, no bot:  %.0fx real time (%.3f s for %d frames)\n", game / (plain / 1e6), plain / 1e6, frames
  printf "stage 1 headless, --autoplay: %.0fx real time (%.3f s)\n", game / (bot / 1e6), bot / 1e6
  printf "the bot'\''s cost / the game'\''s: %.2f\n", (bot - plain) / plain
}'
