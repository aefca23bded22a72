#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
  cd "$root"
  tools/install_packages.sh game
  cmake --preset release -DVELMORA_TESTS=OFF --log-level=WARNING >/dev/null
  cmake --build --preset release --target velmora
)
exec "$root/build/bin/velmora" "$@"
