#!/usr/bin/env bash
# Builds the model-file reader's fuzz target with clang++ (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/, apart from the g++ build, seeds its corpus
# with the model files the writer produces and the hand-made files of tests/data, and runs
# it for the given number of seconds (default 45). Any crash, hang, sanitizer report or a
# failed read that changes a shared record fails the run; the input is kept in build-fuzz/.
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
dir=build-fuzz
mkdir -p "$dir/obj" "$dir/seeds" "$dir/corpus"
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fno-math-errno -I.
       -fsanitize=address,undefined -fno-sanitize-recover=undefined)
# The libraries the reader links: home_core and everything below it.
sources=(foundation/*.cpp engine/*.cpp selection/core/*.cpp animation/core/*.cpp home/core/*.cpp)
# Each library file with the fuzzer's coverage, four at a time.
rm -f "$dir"/obj/*.o
printf '%s\n' "${sources[@]}" | xargs -P 4 -I{} sh -c \
  'clang++ "$@" -fsanitize=fuzzer-no-link -c "{}" -o "$0/obj/$(echo "{}" | tr / _).o"' \
  "$dir" "${flags[@]}"
objects=("$dir"/obj/*.o)
clang++ "${flags[@]}" -fsanitize=fuzzer tests/home/core/model_file_fuzz.cpp "${objects[@]}" \
  -o "$dir/model_file_fuzz"
clang++ "${flags[@]}" -fsanitize=fuzzer-no-link tests/home/core/model_file_seeds.cpp \
  "${objects[@]}" -o "$dir/model_file_seeds"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$dir/model_file_seeds" "$dir/seeds"
cp tests/data/*.kvx tests/data/*.tml "$dir/seeds/"
# The fuzzer's own report goes to a log, shown when the run fails.
if ! "$dir/model_file_fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -max_len=200000 -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" "$dir/seeds" \
  > "$dir/fuzz.log" 2>&1; then
  tail -n 60 "$dir/fuzz.log"
  echo "Fuzzing the model-file reader failed; the input is in $dir/ (see $dir/fuzz.log)"
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/fuzz.log")
echo "Fuzzing the model-file reader: ${runs:-?} inputs in ${seconds} s, no crash, hang or changed record"
