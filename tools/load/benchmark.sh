#!/usr/bin/env bash
# Holds 1,000 connections in 250 running games on velmora-host, on loopback, for a minute. The server
# prints its load every 20 seconds; the last line is the players' own tally.
# usage: tools/load/benchmark.sh [FOLDER OF THE PROGRAMS]
set -euo pipefail
bin=${1:-build/bin}

exec 3< <(exec "$bin/velmora-host" --bind 127.0.0.1 --port 0 --key benchmark --seed 1 --report 20 --per-address 1000 --open-games-per-address 250)
server=$!
trap 'kill $server' EXIT
read -r listening <&3
cat <&3 &
"$bin/velmora-load" --port "${listening##*:}" --key benchmark --games 250 --seconds 60
