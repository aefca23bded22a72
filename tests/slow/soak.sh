#!/usr/bin/env bash
# More soak runs than the ordinary tests have time for.
set -euo pipefail
"$1/velmora-soak" --runs 24 --seed 100 --jobs "$(nproc)"
