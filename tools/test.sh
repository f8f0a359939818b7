#!/usr/bin/env bash
# Builds everything and runs every test: the debug build, the sanitizer build and the format check.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh

echo "== format check"
files=$(git ls-files '*.cpp' '*.h' | grep -E '^(hearth|game|desktop|tests|bench)/' || true)
if [ -n "$files" ]; then
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files
fi

jobs=$(nproc)
for preset in dev asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$jobs"
done
