#!/usr/bin/env bash
# Times the game and a bare window from launch to their first picture, taking turns. It needs a display.
set -euo pipefail
bin=$(dirname "$(readlink -f "$0")")/../../build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

milliseconds_to_first_picture() {
  local start=${EPOCHREALTIME/[.,]/}
  LD_PRELOAD=$bin/libvelmora_first_picture.so "$@"
  echo $(((${EPOCHREALTIME/[.,]/} - start) / 1000))
}

for _ in $(seq 15); do
  milliseconds_to_first_picture "$bin/velmora-bare-window" >>"$work/bare window"
  milliseconds_to_first_picture "$bin/velmora" --data-dir "$work/data" >>"$work/game"
done
for program in "bare window" game; do
  echo "$program: $(sort -n "$work/$program" | sed -n 8p) ms, the median of 15"
done
