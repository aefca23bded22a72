#!/usr/bin/env bash
# Draws every screen for real, which finds missing pictures and whatever only the renderer trips over.
set -euo pipefail
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT

"$1/velmora-shots" --out "$pictures" --lang ja --window 1024x768 >/dev/null
echo "$(find "$pictures" -name '*.png' | wc -l) screens drawn"
