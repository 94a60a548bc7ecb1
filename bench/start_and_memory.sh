#!/bin/sh
# Start-up and memory of the real binary. The start is the wall time of a run that quits after its
# first frame (so an upper bound on when that frame was drawn), median of ten, headless and in a
# window under Xvfb; the memory is the peak resident size of stage 1, headless for 9000 frames and
# in a window for 2000 frames with the bot playing.
#   bench/start_and_memory.sh [BUILD_DIR]     (default: build-rel; needs Xvfb)
set -eu
build=${1:-build-rel}
quorl="$build/src/quorl"
data=$(mktemp -d)
display=:$(( 90 + $$ % 100 ))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -rf "$data"' EXIT
sleep 1

# Milliseconds from start to exit of one run.
millis() {
  rm -rf "$data/prefs"
  start=$(date +%s%N)
  DISPLAY=$display "$quorl" --frames 1 --seed 1 --data-dir "$data/prefs" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

median_of_ten() {
  for _ in 1 2 3 4 5 6 7 8 9 10; do millis "$@"; done | sort -n | awk '{ v[NR] = $1 } END { print (v[5] + v[6]) / 2 }'
}

# Peak resident size in MB.
peak() {
  rm -rf "$data/prefs"
  DISPLAY=$display /usr/bin/time -f %M "$quorl" --scene Pantalla0 --seed 1 --data-dir "$data/prefs" "$@" 2>&1 >/dev/null |
    tail -n 1 | awk '{ printf "%.1f", $1 / 1024 }'
}

echo "first frame, headless: $(median_of_ten --headless) ms (median of 10, start to exit)"
echo "first frame, window:   $(median_of_ten) ms (median of 10, start to exit)"
echo "stage 1 resident, headless 9000 frames:        $(peak --headless --frames 9000 --autoplay) MB"
echo "stage 1 resident, window 2000 frames --autoplay: $(peak --frames 2000 --autoplay) MB"
