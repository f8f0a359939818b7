#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the game and its package's checks need,
# when any is missing. `tools/deps.sh web` adds what the browser build and its tests need.
set -euo pipefail

PACKAGES=(build-essential cmake ninja-build pkg-config clang-format clang clang-tidy
          libclang-rt-14-dev python3
          libgtest-dev libgmock-dev libbenchmark-dev libtinyxml2-dev nlohmann-json3-dev
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev libx11-dev
          xvfb xauth openjdk-17-jdk-headless
          dpkg-dev file lintian desktop-file-utils appstream)
if [ "${1:-}" = web ]; then
    PACKAGES+=(emscripten node-acorn chromium nodejs)
    # Debian's nodejs comes without npm; a Node.js from elsewhere brings its own.
    command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
