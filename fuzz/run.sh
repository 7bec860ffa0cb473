#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer, then fuzzes each in one or more passes.
#   fuzz/run.sh [SECONDS_PER_PASS]     (default 60)
# New inputs go to a scratch corpus in build-fuzz/; the committed seeds stay as
# they are. An input that breaks a property is saved as build-fuzz/crash-*;
# add it to fuzz/corpus/<target>/ once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 --target pipeline_fuzz number_fuzz
# Each pass: target and largest input. The pipeline gets a second pass with
# inputs of up to 64 KiB, which reach the boundaries of the fuzz build's small
# list chunks and of longer texts.
for pass in pipeline:4096 pipeline:65536 number:4096; do
  target=${pass%%:*}
  max_len=${pass##*:}
  work=build-fuzz/corpus-$target
  log=build-fuzz/fuzz-$target-$max_len.log
  mkdir -p "$work"
  echo "== fuzzing $target (inputs up to $max_len bytes) for ${seconds}s"
  if ! build-fuzz/fuzz/${target}_fuzz -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
      -dict=fuzz/gpx.dict -print_final_stats=1 -artifact_prefix=build-fuzz/ \
      "$work" fuzz/corpus/$target >"$log" 2>&1; then
    grep -E "ERROR|property broken|SUMMARY|Test unit written" "$log" || tail -20 "$log"
    echo "fuzzing $target found a problem (log: $log)" >&2
    exit 1
  fi
  grep -E "^Done|stat::number_of_executed_units" "$log"
done
