#!/bin/sh
# The bot's cost against the game's in one played run: instructions (callgrind) of headless stage 1
# with --autoplay, split into the bot's look (`AutoPlayer::Update` and all it calls) and everything
# else. The game does more when it is played (shots, splits, pops, the win), so comparing with a run
# nobody plays would count that work as the bot's.
#   bench/bot_share.sh [BUILD_DIR] [FRAMES]     (defaults: build-rel, 9000)
set -eu
build=${1:-build-rel}
frames=${2:-9000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

valgrind --tool=callgrind --callgrind-out-file="$work/out" "$build/src/quorl" --headless \
  --scene Pantalla0 --frames "$frames" --seed 1 --data-dir "$work/prefs" --autoplay >/dev/null 2>&1
callgrind_annotate --inclusive=yes "$work/out" >"$work/annotated"
awk -v frames="$frames" '
  function count(text) { gsub(",", "", text); return text + 0 }
  /PROGRAM TOTALS/ { total = count($1) }
  /AutoPlayer::Update\(/ && !bot { bot = count($1) }
  END {
    if (!total || !bot) { print "bot_share: no counts for AutoPlayer::Update"; exit 1 }
    game = total - bot
    printf "stage 1 with the bot, %d frames: the bot %.0f instructions a frame, the rest %.0f\n", frames, bot / frames, game / frames
    printf "the bot'\''s cost / the game'\''s: %.2f\n", bot / game
  }' "$work/annotated"
