#!/bin/sh
# Whole processes on a 200,000-lexeme lexicon: lexorama-cli convert against xmllint --noout.
# Goal: convert <= 0.5x the time of xmllint. Usage: bench/pls_convert.sh [BUILD_DIR] [LEXEMES]
set -eu
build=${1:-build}
lexemes=${2:-200000}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/pls_bench" --write "$dir/big.pls" "$lexemes"
cli="$build/src/cli/lexorama-cli"
if command -v hyperfine >/dev/null; then
    hyperfine -N -w 2 -r 10 --export-json "$dir/times.json" \
        "xmllint --noout $dir/big.pls" "$cli convert $dir/big.pls $dir/out.pls"
    python3 - "$dir/times.json" <<'PY'
import json, sys
xmllint, convert = json.load(open(sys.argv[1]))["results"]
cpu = lambda r: r["user"] + r["system"]
print("convert / xmllint: best %.2f, median %.2f, processor time %.2f (goal <= 0.5)" % (
    convert["min"] / xmllint["min"], convert["median"] / xmllint["median"], cpu(convert) / cpu(xmllint)))
PY
else
    for run in 1 2 3; do
        /usr/bin/time -f "xmllint  %e s (user %U, system %S), %M kB" xmllint --noout "$dir/big.pls"
        /usr/bin/time -f "convert  %e s (user %U, system %S), %M kB" "$cli" convert "$dir/big.pls" "$dir/out.pls"
    done
fi
