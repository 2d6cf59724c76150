#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/. Each target first runs once
# over its seed corpus fuzz/corpus/<name>/ and the inputs that found faults before
# (fuzz/crashes/<name>/); that replay is repeatable and is what the test script runs. With SECONDS
# above 0 each target then explores from its corpus for SECONDS seconds (the corpus is never
# changed). Exploration finds new inputs on one machine and not on another, so it is run by hand
# (fuzz/README.md), never as a gate. Fails when a target finds a crash, undefined behaviour,
# a leak, a hang or a memory blow-up; the input that did it is kept as build-fuzz/artifacts/<name>-*.
# Usage: scripts/fuzz.sh replay|build|SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-replay}
shift || true
case "$mode" in
  replay) seconds=0 ;;
  build) seconds=-1 ;;
  *[!0-9]* | '') echo "usage: scripts/fuzz.sh replay|build|SECONDS [TARGET...]" >&2; exit 2 ;;
  *) seconds=$mode ;;
esac

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The flags the sanitizers' own documentation suggests: fast to build, with line numbers in reports.
flags="-O1 -gline-tables-only"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_C_FLAGS_FUZZ="$flags" \
  -DCMAKE_CXX_FLAGS_FUZZ="$flags" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLEXORAMA_FUZZ=ON \
  "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target fuzz_targets
[ "$seconds" -ge 0 ] || exit 0

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in fuzz/corpus/*/; do
    targets+=("$(basename "$corpus")")
  done
fi
mkdir -p build-fuzz/artifacts
for name in "${targets[@]}"; do
  echo "fuzz: ${name} on its corpus and the inputs that found faults before"
  inputs=("fuzz/corpus/${name}"/*)
  if compgen -G "fuzz/crashes/${name}/*" >/dev/null; then
    inputs+=("fuzz/crashes/${name}"/*)
  fi
  "build-fuzz/fuzz/${name}_fuzz" -timeout=10 -rss_limit_mb=2048 "${inputs[@]}" >"build-fuzz/${name}.log" 2>&1 \
    || { tail -n 60 "build-fuzz/${name}.log"; echo "fuzz: ${name} failed on a kept input" >&2; exit 1; }
  [ "$seconds" -gt 0 ] || continue
  scratch=$(mktemp -d)
  echo "fuzz: ${name} for ${seconds} s"
  if ! "build-fuzz/fuzz/${name}_fuzz" "$scratch" "fuzz/corpus/${name}" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -artifact_prefix="build-fuzz/artifacts/${name}-" \
      >"build-fuzz/${name}.log" 2>&1; then
    tail -n 60 "build-fuzz/${name}.log"
    rm -rf "$scratch"
    echo "fuzz: ${name} failed; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  rm -rf "$scratch"
done
