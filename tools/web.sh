#!/usr/bin/env bash
# The game in a web browser.
#   tools/web.sh build        builds the web program into build/web/ (the page, the program, the assets)
#   tools/web.sh              builds it and serves build/web/ on http://127.0.0.1:8080/ until stopped
#   tools/web.sh serve PORT   serves an already built build/web/ on another port
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build/web"

build() {
    tools/deps.sh web
    # Debian's emscripten runs its JavaScript optimiser on Debian's acorn.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCRUSTWICK_WERROR=ON -DCRUSTWICK_WEB_DIR="$out" >/dev/null
    cmake --build build/web-cmake -j "${WEB_JOBS:-8}"
    echo "web: built $out/index.html"
}

serve() {
    local port=$1
    if [ ! -f "$out/index.html" ]; then
        echo "web: nothing built in $out; run tools/web.sh build first" >&2
        exit 1
    fi
    echo "web: serving $out on http://127.0.0.1:$port/ (Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
}

case "${1:-}" in
    build)
        build
        ;;
    serve)
        port=${2:-8080}
        if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
            echo "usage: tools/web.sh serve PORT (1 to 65535)" >&2
            exit 2
        fi
        serve "$port"
        ;;
    "")
        build
        serve 8080
        ;;
    *)
        echo "usage: tools/web.sh [build | serve PORT]" >&2
        exit 2
        ;;
esac
