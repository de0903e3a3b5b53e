#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang 16 (address and undefined-behaviour
# sanitizers) and runs each for SECONDS, seeded with the project's own files. Fails on a crash,
# an input that takes longer than 2 s, or a sanitizer report; the input is kept in
# build-fuzz/artifacts/. Usage: tools/fuzz.sh SECONDS
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:?usage: tools/fuzz.sh SECONDS}
build="$root/build-fuzz"
"$root/tools/setup.sh" "$build" --target fuzz_all -DBF_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/artifacts"
failed=()
for source in "$root"/fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  seeds="$build/seeds/$name"
  corpus="$build/corpus/$name"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus"
  read -r -a globs <<<"$(sed -n '2s|^// fuzz-seeds: *||p' "$source")"
  for glob in "${globs[@]}"; do
    for file in $root/$glob; do
      [ -f "$file" ] && cp "$file" "$seeds/"
    done
  done
  echo "fuzz_$name: $seconds s"
  if ! (cd "$build/artifacts" && "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=2 \
      -rss_limit_mb=2048 -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 \
      "$corpus" "$seeds" >"$build/artifacts/$name.log" 2>&1); then
    tail -40 "$build/artifacts/$name.log"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs and logs in $build/artifacts)"
  exit 1
fi
echo "fuzzing found no fault"
