#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target crustwick  # not the tests
exec build/release/desktop/crustwick "$@"
