#!/usr/bin/env bash
# The processor time that the game takes while the player looks at the menu, and at an eight-seat board that
# waits for their bid, at 1280 x 720 in a virtual X display (Xvfb) with no graphics card. velmora-idle runs the
# game in its window from a fresh start, goes to each screen by the names of its buttons, and fails, saying what
# it sees instead, when a screen is not reached.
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
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until [[ -s $work/display ]]; do sleep 0.2; done
export DISPLAY=:$(<"$work/display")
echo "on display $DISPLAY" >&2

for run in $(seq "$runs"); do
  rm -rf "$work/data"
  figures=$(SDL_AUDIODRIVER=dummy "$bin/velmora-idle" --data-dir "$work/data" --seconds "$seconds")
  echo "run $run: $figures"
done
