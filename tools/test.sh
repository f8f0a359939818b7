#!/usr/bin/env bash
# Builds everything and runs every test: the format check, the debug build (GCC) with its tests
# and clang-tidy on its compile database, and the sanitizer build (clang) with its tests. Both
# builds treat warnings as errors; the layering check runs with each build's tests. Then the
# web build played in headless Chromium (against the debug build's program), and last the
# Debian package with its checks (tools/package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh web

echo "== format check"
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    files=$(git ls-files '*.cpp' '*.h' | grep -E '^(hearth|game|host|desktop|jvm|web|tests|bench)/' || true)
else  # an unpacked source tarball
    files=$(find hearth game host desktop jvm web tests bench -name '*.cpp' -o -name '*.h' | sort)
fi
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
    if [ "$preset" = dev ]; then
        echo "== clang-tidy"
        run-clang-tidy -quiet -j "$jobs" -p build/dev "$PWD/(hearth|game|host|desktop|jvm|tests|bench)/" \
            > build/dev/clang-tidy.log 2>&1 || { grep -E "(warning|error):" build/dev/clang-tidy.log; exit 1; }
    fi
done

echo "== web build"
WEB_JOBS="$jobs" tools/web.sh build
echo "== browser tests"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && npm test)

tools/package.sh
