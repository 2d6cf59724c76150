#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each one on its seed
# corpus fuzz/corpus/<name>/ (never changed) for 20,000 inputs or SECONDS seconds (default 10),
# whichever comes first. The random seed is fixed, so runs try nearly the same inputs each time
# (coverage feedback is not exactly repeatable); longer, open-ended runs are done by hand
# (fuzz/README.md). Fails when a target finds a crash, undefined behaviour, a leak,
# a hang or a memory blow-up; the input that did it is kept as build-fuzz/artifacts/<name>-*.
# Each target first runs once over the inputs that found faults before (fuzz/crashes/<name>/).
# SECONDS 0 only builds.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DLEXORAMA_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target fuzz_targets
[ "$seconds" -gt 0 ] || exit 0

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in fuzz/corpus/*/; do
    targets+=("$(basename "$corpus")")
  done
fi
mkdir -p build-fuzz/artifacts
for name in "${targets[@]}"; do
  if compgen -G "fuzz/crashes/${name}/*" >/dev/null; then
    echo "fuzz: ${name} on the inputs that found faults before"
    "build-fuzz/fuzz/${name}_fuzz" -timeout=10 -rss_limit_mb=2048 "fuzz/crashes/${name}"/* >"build-fuzz/${name}.log" 2>&1 \
      || { tail -n 60 "build-fuzz/${name}.log"; echo "fuzz: ${name} failed on fuzz/crashes/${name}/" >&2; exit 1; }
  fi
  scratch=$(mktemp -d)
  echo "fuzz: ${name} for ${seconds} s"
  if ! "build-fuzz/fuzz/${name}_fuzz" "$scratch" "fuzz/corpus/${name}" -max_total_time="$seconds" \
      -seed=2 -runs=20000 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="build-fuzz/artifacts/${name}-" \
      >"build-fuzz/${name}.log" 2>&1; then
    tail -n 60 "build-fuzz/${name}.log"
    rm -rf "$scratch"
    echo "fuzz: ${name} failed; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  rm -rf "$scratch"
done
