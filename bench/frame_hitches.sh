#!/bin/sh
# Hitches in a windowed run: stage 1 for 2000 frames with the bot playing under Xvfb. The binary's
# log gives each frame's busy time (events, sound, the tick with its drawing; not the wait for the
# next frame) after the first second: the median, the worst frame and how many are over twice the
# median.
#   bench/frame_hitches.sh [BUILD_DIR]     (default: build-rel; needs xvfb-run)
set -eu
build=${1:-build-rel}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" ${ZAPT_BENCH_CORE:+taskset -c "$ZAPT_BENCH_CORE"} "$build/src/quorl" --scene Pantalla0 --frames 2000 --autoplay --seed 1 \
  --log --data-dir "$data/prefs" 2>&1 >/dev/null | grep "Frame busy time"
