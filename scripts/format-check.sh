#!/usr/bin/env bash
# Every tracked C++ source formatted as .clang-format says; names the files that are not.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
