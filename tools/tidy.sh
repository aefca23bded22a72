#!/usr/bin/env bash
# Runs clang-tidy over the named folders, or over the game and its tools. Needs the package clang-tidy.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
[ $# -gt 0 ] || set -- src tools

cmake --preset release >/dev/null
# The compile commands are GCC's, and name a warning or two that clang does not know.
find "$@" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build/release --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
