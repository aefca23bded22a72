#!/usr/bin/env bash
# The processor time that the game takes while the player looks at the menu, and at an eight-seat board that
# waits for their bid, at 1280 x 720 in a virtual X display (Xvfb) with no graphics card. It clicks its way from
# a fresh start to each screen, then reads the process's own user and system time from /proc over the period.
#
#   tools/footprint/idle_cpu.sh [SECONDS] [RUNS]     # 30 seconds, 3 runs unless given
#
# Each figure is the share of one core, over all of the process's threads. Other programs on the machine change
# it little, as it counts only this process's time.
set -euo pipefail
bin=$(dirname "$(readlink -f "$0")")/../../build/bin
"$(dirname "$(readlink -f "$0")")"/../install_packages.sh measure
seconds=${1:-30}
runs=${2:-3}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
until [[ -s $work/display ]]; do sleep 0.2; done
export DISPLAY=:$(<"$work/display")
echo "on display $DISPLAY" >&2

click() {
  xdotool mousemove "$1" "$2" click 1
  sleep "${3:-1.5}"
}

share_of_a_core() {
  local pid=$1 before after
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  echo "$(((after - before) * 100 / ($(getconf CLK_TCK) * seconds)))%"
}

for run in $(seq "$runs"); do
  rm -rf "$work/data"
  SDL_AUDIODRIVER=dummy "$bin/velmora" --data-dir "$work/data" --seed 1 >/dev/null 2>&1 &
  game=$!
  pids+=("$game")
  sleep 8
  # The story, then the name.
  for _ in 1 2 3; do click 640 400; done
  click 640 336 0.5
  xdotool type --delay 100 Tester
  click 640 545 10
  menu=$(share_of_a_core "$game")

  # Single Player, Create Game, Athens, and the computer for the seven other cities.
  click 640 350 3
  click 640 452 4
  click 649 210 3
  for xy in "455 210" "843 210" "1037 210" "455 685" "649 685" "843 685" "1037 685"; do
    click ${xy}
  done
  sleep 10
  board=$(share_of_a_core "$game")
  echo "run $run: menu $menu, board waiting for a bid $board"
  kill "$game"
  wait "$game" 2>/dev/null || true
done
