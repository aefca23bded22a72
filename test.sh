#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# --all adds the format check, the sanitizer build and its run, the suites in tests/slow, and a short run of
# every fuzz target from its seeds.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

check_format() {
  find src tests tools -name node_modules -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
}

build_and_test() {
  cmake --preset "$1"
  cmake --build --preset "$1"
  if tools/isolated.sh true 2>/dev/null; then
    tools/isolated.sh ctest --preset "$1" --parallel "$(nproc)"
  else
    echo "Network namespaces are not allowed here: the tests that need one are listed below as skipped."
    ctest --preset "$1" --parallel "$(nproc)"
  fi
}

# A target that no longer builds, or that finds a crash in its time, fails the run.
fuzz_each_briefly() {
  cmake --preset fuzz
  cmake --build --preset fuzz
  for seeds in tools/fuzz/corpus/*/; do
    echo "== fuzz $(basename "$seeds")"
    tools/fuzz/run.sh "$(basename "$seeds")" 20
  done
}

run_slow_suites() {
  shopt -s nullglob
  for suite in tests/slow/*.sh; do
    echo "== $suite"
    "$suite" "$PWD/build/bin"
  done
}

case "${1:-}" in
  "")
    tools/install_packages.sh game tests
    build_and_test release
    ;;
  --all)
    tools/install_packages.sh game tests all
    check_format
    build_and_test release
    run_slow_suites
    build_and_test sanitize
    fuzz_each_briefly
    ;;
  *)
    echo "usage: ./test.sh [--all]" >&2
    exit 2
    ;;
esac
