#!/usr/bin/env bash
# Three players on separate hosts, which are network namespaces on one bridge, find the one that hosts
# and play a whole game. One has its cable pulled until it notices, rejoins and finishes with the others.
set -euo pipefail
export PATH=$PATH:/usr/sbin:/sbin
bin=$1

if [[ ${2:-} != inside ]]; then
  if ! unshare --map-root-user --net true 2>/dev/null; then
    echo "Skipped: network namespaces are not allowed here."
    exit 0
  fi
  exec unshare --map-root-user --net "$0" "$bin" inside
fi

logs=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -r "$logs"' EXIT

fail() {
  echo "Failed: $1"
  tail "$logs"/*
  exit 1
}

# await SECONDS PLAYER PATTERN
await() {
  local deadline=$((SECONDS + $1))
  until grep -qs "$3" "$logs/$2"; do
    ((SECONDS < deadline)) || fail "player $2 did not print '$3' within $1 seconds"
    sleep 0.2
  done
}

# The hosts have no default route, as on a network with no way to the internet.
start_player() {
  local seat=$1
  shift
  unshare --net bash -ec '
    echo unplugged
    until ip link set eth0 up 2>/dev/null; do sleep 0.1; done
    ip link set lo up
    ip address add "10.78.0.$0/24" dev eth0
    until ip link show eth0 | grep -q "state UP"; do sleep 0.1; done
    exec "$@"' "$seat" "$bin/velmora-bot" --key bridge --name "player$seat" --seat "$seat" "$@" \
    >"$logs/$seat" 2>&1 &
  await 5 "$seat" unplugged
  ip link add name "cable$seat" type veth peer name eth0 netns $!
  ip link set "cable$seat" master switch up
}

ip link add name switch type bridge
ip link set switch up
start_player 2
start_player 3
start_player 1 --create 3

await 60 3 '^turn 3$'
ip link set cable3 nomaster
cut_at=$SECONDS
await 60 3 '^lost'
echo "The silence was noticed after $((SECONDS - cut_at)) seconds."
ip link set cable3 master switch
await 30 3 '^rejoined'

for seat in 1 2 3; do await 400 $seat '"list"'; done
[[ $(tail -qn 1 "$logs"/* | sort -u | wc -l) == 1 ]] || fail "the rankings differ"
echo "All three finished with the same ranking after $(grep -c '^turn' "$logs/1") turns."
