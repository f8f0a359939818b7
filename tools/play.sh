#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ ! -x build/release/desktop/crustwick ]; then
    echo "The game program is not built yet (desktop/ has not landed)." >&2
    exit 1
fi
exec build/release/desktop/crustwick "$@"
