#!/usr/bin/env bash
# Runs a command in a private network namespace with an address and a default route, so that
# discovery datagrams stay on this machine and the game's fixed ports are free.
set -euo pipefail
export PATH=$PATH:/usr/sbin:/sbin

exec unshare --map-root-user --net bash -ec '
  ip link set lo up
  ip link add lan0 type veth peer name lan1
  ip address add 10.77.0.1/24 dev lan0
  ip link set lan0 up
  ip link set lan1 up
  ip route add default dev lan0
  VELMORA_ISOLATED=1 exec "$@"' isolated "$@"
