#!/usr/bin/env bash
# Runs velmora-host on loopback with --connections 3, opens four connections, and passes when the fourth is
# refused for that limit.
# usage: tools/host/holds_so_many.sh VELMORA-HOST
set -euo pipefail

exec 3< <(exec "$1" --bind 127.0.0.1 --port 0 --key test --connections 3)
server=$!
trap 'kill $server' EXIT
read -r -t 10 listening <&3
port=${listening##*:}
for _ in 1 2 3 4; do
  exec {connection}<>"/dev/tcp/127.0.0.1/$port"
  sleep 0.2
done
while read -r -t 10 line <&3; do
  if [[ $line == *"the server holds its most connections, 3"* ]]; then
    echo "$line"
    exit 0
  fi
done
echo "no connection was refused" >&2
exit 1
