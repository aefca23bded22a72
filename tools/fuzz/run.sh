#!/usr/bin/env bash
# Fuzzes one target, starting from its seeds. Needs the packages clang and libclang-rt-dev.
# usage: tools/fuzz/run.sh TARGET [SECONDS]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
target=$1

cmake --preset fuzz
cmake --build build/fuzz --target "fuzz-$target"
mkdir -p "build/fuzz/found/$target"
exec "build/fuzz/bin/fuzz-$target" -max_total_time="${2:-600}" -timeout=60 -print_final_stats=1 \
  -artifact_prefix="build/fuzz/$target-" "build/fuzz/found/$target" "tools/fuzz/corpus/$target"
