#!/usr/bin/env bash
# Installs the game, starts it from elsewhere with no display, and closes it as the desktop would.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

cmake --install "$1/../release" --prefix "$work/prefix" >/dev/null
cd "$work"
game=prefix/bin/velmora

echo '{"remoteBasePath": 3}' >bad.json
for options in --no-such-option "--window 12" "--settings bad.json" "--settings missing.json"; do
  if $game --data-dir data $options 2>complaint || [ "$(wc -l <complaint)" -ne 1 ]; then
    echo "$options should fail with one line, but gave: $(cat complaint)"
    exit 1
  fi
done

for launch in 1 2; do
  timeout --preserve-status --signal TERM 8 $game --data-dir data
  grep -q "\"userPlayCount\":$launch" data/nevixDB.json
done
echo "the installed game starts, saves and exits"
