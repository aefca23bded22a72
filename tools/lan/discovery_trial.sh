#!/usr/bin/env bash
# Measures how long a joining copy takes to reach a real local host while strangers get in its way: one that
# advertises a dead or a refusing address and floods the discovery port, or 40 that advertise their own
# addresses and take every connection, then stay silent or send only the first line of a handshake ("none":
# with no stranger, for comparison). It prints one line a try: the seconds until the joiner's first word, and
# that word ("turn 1" once it is in the game, "lost: ..." when it gave up).
# Usage: tools/isolated.sh tools/lan/discovery_trial.sh build/bin dead|refusing|silent|greeting|none [tries]
set -euo pipefail
bin=$(realpath "${1:?the folder of velmora-bot}")
kind=${2:?dead, refusing, silent, greeting or none}
tries=${3:-10}
here=$(dirname "$(realpath "$0")")
command -v python3 >/dev/null || { echo "The stranger needs Python: run tools/install_packages.sh measure first." >&2; exit 1; }
[[ ${VELMORA_ISOLATED:-} == 1 ]] || { echo "It sends broadcasts: run it under tools/isolated.sh." >&2; exit 1; }

# An address where nothing answers: frames for it go to a card that no one has.
dead=10.77.0.66
ip neigh replace "$dead" lladdr 02:00:00:00:00:66 dev lan0 nud permanent
# An address of this machine where no game listens, so that connections to it are refused.
refusing=10.77.0.2
ip address add "$refusing/24" dev lan0
# Addresses of this machine for the stalling strangers.
stallers=()
for n in $(seq 100 139); do stallers+=("10.77.0.$n"); done
liar="" stalling=()
case $kind in
  dead) liar=$dead ;;
  refusing) liar=$refusing ;;
  silent) stalling=(--seconds) ;;
  greeting) stalling=(--greeting --seconds) ;;
  none) ;;
  *) echo "The stranger is dead, refusing, silent, greeting or none." >&2; exit 1 ;;
esac
if ((${#stalling[@]})); then
  for address in "${stallers[@]}"; do ip address add "$address/24" dev lan0; done
fi

readonly kKey=trial kLongestTry=45
work=$(mktemp -d)
# Only the jobs still running: the id of one that has ended may already be another program's.
stop() {
  local running
  running=$(jobs -pr)
  if [[ -n $running ]]; then kill $running 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap 'stop; rm -rf "$work"' EXIT

for try in $(seq "$tries"); do
  : >"$work/flood"
  if [[ -n $liar ]]; then
    python3 "$here/liar_and_flood.py" --liar "$liar" --seconds "$kLongestTry" >"$work/flood" &
  elif ((${#stalling[@]})); then
    python3 "$here/stalling_hosts.py" "${stalling[@]}" "$kLongestTry" "${stallers[@]}" >"$work/flood" &
  fi
  "$bin/velmora-bot" --key "$kKey" --create 2 --seed "$try" >/dev/null 2>&1 &
  sleep 1
  began=$(date +%s.%N)
  "$bin/velmora-bot" --key "$kKey" --seat 2 --seed "$try" >"$work/joiner" 2>/dev/null &
  word=""
  while [[ -z $word ]] && (($(date +%s) - ${began%.*} < kLongestTry)); do
    sleep 0.05
    word=$(grep -m1 -E '^(turn|lost)' "$work/joiner" || true)
  done
  ended=$(date +%s.%N)
  stop
  printf 'try %2d  %6.2f s  %s  (%s)\n' "$try" "$(echo "$ended - $began" | bc)" "${word:-nothing}" \
    "$(cat "$work/flood")"
done
