#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over the project's own sources, in parallel; any
# finding fails. Reads the compile database of build/ (scripts/build.sh leaves it there).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || bash scripts/build.sh
dirs="foundation|engine|platform|home|selection|animation|dynamics|synthesis|output|app|tests|bench"
run-clang-tidy -p build -j "${KORVAMO_JOBS:-$(nproc)}" -quiet "$PWD/($dirs)/.*\.cpp$"
