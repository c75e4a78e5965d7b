#!/usr/bin/env bash
# Configures and builds into a build folder: build/ by default, build-asan/ with "asan".
# KORVAMO_WERROR=ON (as CI sets it) makes the warnings of our own targets errors.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-release}"
if [ "$kind" = "asan" ]; then
  dir=build-asan
  extra=(-DKORVAMO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
else
  dir=build
  extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S . -B "$dir" -G Ninja "${extra[@]}" -DKORVAMO_WERROR="${KORVAMO_WERROR:-OFF}" >/dev/null
cmake --build "$dir"
