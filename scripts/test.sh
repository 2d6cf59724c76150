#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then, when clang is there, replays each fuzz
# target's kept inputs (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2
if command -v clang++ >/dev/null; then
  bash scripts/fuzz.sh replay
fi
