#!/usr/bin/env bash
# Builds what is missing of the JVM host (the dev build's libcrustwick.so and jars) and runs it
# with the desktop program's arguments, from the caller's folder:
#   tools/jvm.sh --headless --script S --dump end.json --host applovin=missing
# Options for the Java VM go in JAVA_OPTS (JAVA_OPTS=-Xcheck:jni tools/jvm.sh ...).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

(
    cd "$root"
    tools/deps.sh
    cmake --preset dev >/dev/null
    if ! grep -q '^CRUSTWICK_JVM:BOOL=ON' build/dev/CMakeCache.txt ||
        [ ! -f build/dev/jvm/crustwick-jvm ]; then
        echo "jvm.sh: the dev build found no JDK 17 (openjdk-17-jdk-headless)" >&2
        exit 1
    fi
    cmake --build --preset dev -j 8 --target crustwick_jvm >&2
)
exec "$root/build/dev/jvm/crustwick-jvm" "$@"
