#!/usr/bin/env bash
# The long reliability runs, too long for every test run: the soak (hours of random input
# across the chain of scenes) and the kill test (the program killed again and again mid-launch
# and mid-save), both in the sanitizer build. Their figures go to build/asan/reliability/ and
# belong in docs/RELIABILITY.md. Usage: tools/soak.sh [HOURS [KILLS [SEED]]] (4, 1000, 1).
set -euo pipefail
cd "$(dirname "$0")/.."

hours=${1:-4}
kills=${2:-1000}
seed=${3:-1}

tools/deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)" --target crustwick crustwick_soak crustwick_killtest

out=build/asan/reliability
rm -rf "$out"
mkdir -p "$out"
echo "== soak: $hours game hours of random input (seed $seed)"
build/asan/tests/soak/crustwick_soak --hours "$hours" --seed "$seed" --keep "$out/soak" \
    --report "$out/soak.txt"
echo "== kill test: $kills kills (seed $seed)"
build/asan/tests/soak/crustwick_killtest --kills "$kills" --seed "$seed" --dir "$out/killtest" \
    --report "$out/killtest.txt"
echo "== figures in $out/soak.txt and $out/killtest.txt"
