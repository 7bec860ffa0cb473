#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer, then fuzzes each for a while.
#   fuzz/run.sh [SECONDS_PER_TARGET]     (default 60)
# New inputs go to a scratch corpus; the committed seeds stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 --target pipeline_fuzz number_fuzz
for target in pipeline number; do
  work=build-fuzz/corpus-$target
  mkdir -p "$work"
  echo "== fuzzing $target for ${seconds}s"
  build-fuzz/fuzz/${target}_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -dict=fuzz/gpx.dict -print_final_stats=1 "$work" fuzz/corpus/$target 2>&1 |
    grep -E "stat::number_of_executed_units|ERROR|property broken|SUMMARY|Done" || true
  test "${PIPESTATUS[0]}" -eq 0
done
