#!/usr/bin/env bash
# Renders res/ from its sources: every area under art/, or only the areas named.
# Usage: art/render.sh [AREA...]     (needs the packages of art/packages.txt)
set -euo pipefail
cd "$(dirname "$0")"

areas=("$@")
if ((${#areas[@]} == 0)); then
    for program in */render.py; do
        [[ $program == rulebook/* ]] || areas+=("${program%/render.py}")
    done
    areas+=(rulebook) # Last, because its pictures are cut from the others.
fi
for area in "${areas[@]}"; do
    echo "rendering $area"
    "${PYTHON:-/usr/bin/python3}" "$area/render.py"
done
