#!/usr/bin/env bash
# Runs velmora-host on loopback with --handshakes 2, opens three connections that never shake hands, and
# passes when the third has ended the first, the oldest in its handshake, and left the second.
# usage: tools/host/makes_room_for_handshakes.sh VELMORA-HOST
set -euo pipefail

exec 3< <(exec "$1" --bind 127.0.0.1 --port 0 --key test --handshakes 2)
server=$!
trap 'kill $server' EXIT
read -r -t 10 listening <&3
port=${listening##*:}
exec {first}<>"/dev/tcp/127.0.0.1/$port"
sleep 0.2
exec {second}<>"/dev/tcp/127.0.0.1/$port"
sleep 0.2
exec {third}<>"/dev/tcp/127.0.0.1/$port"

# Past what the server said, a closed connection reads its end at once; an open one waits out the read's time.
ended() {
  local status=0
  while [ "$status" -eq 0 ]; do
    status=0
    read -r -t 1 -u "$1" _ || status=$?
  done
  [ "$status" -eq 1 ]
}
if ! ended "$first"; then
  echo "the oldest handshake was not ended" >&2
  exit 1
fi
if ended "$second"; then
  echo "a newer handshake was ended too" >&2
  exit 1
fi
echo "the third connection ended the oldest handshake"
