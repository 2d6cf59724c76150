#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then, when clang is there, replays each fuzz
# target's kept inputs (scripts/fuzz.sh). Prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

stage_start=$SECONDS
stages=()
stage_done() {
  stages+=("$(printf '%-12s %4d s' "$1" $((SECONDS - stage_start)))")
  stage_start=$SECONDS
}
report() {
  echo "--- time per stage"
  printf '%s\n' "${stages[@]}"
}
trap report EXIT

bash scripts/install-deps.sh
stage_done packages
bash scripts/build.sh
stage_done build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2
stage_done tests
if command -v clang++ >/dev/null; then
  bash scripts/fuzz.sh replay
  stage_done fuzz-replay
fi
