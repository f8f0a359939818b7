#!/usr/bin/env bash
# Builds the Debian package build/package/crustwick_VERSION_ARCH.deb and the source tarball
# build/package/crustwick-VERSION.tar.gz from a release build of only the program, then
# checks them as a player would get them: lintian, the installed files' validators, and a
# short headless play (splash, title, Play, a pizza) of the unpacked program with the source
# and build trees out of its reach; without its assets it must say so and end with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)

tools/deps.sh
umask 022  # the package's files and folders get the usual modes whatever the caller's umask

echo "== package build"
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
rm -f build/package/crustwick_*.deb build/package/crustwick-*.tar.gz
(cd build/package && cpack -G DEB >/dev/null && cpack --config CPackSourceConfig.cmake >/dev/null)
deb=$(echo build/package/crustwick_*.deb)
tarball=$(echo build/package/crustwick-*.tar.gz)

echo "== lintian $deb"
status=0
lintian --fail-on error "$deb" >build/package/lintian.txt 2>&1 || status=$?
grep -v '^running with root privileges' build/package/lintian.txt || true
[ "$status" -eq 0 ] || { echo "lintian found errors" >&2; exit 1; }

work=$(mktemp -d /tmp/crustwick_package.XXXXXX)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share
id=com.tolvane.crustwick

echo "== installed files"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256 512; do
    test -f "$share/icons/hicolor/${size}x$size/apps/$id.png" || { echo "no $size px icon" >&2; exit 1; }
done
test -f "$share/icons/hicolor/scalable/apps/$id.svg"
# The menu entry's command, where the package put it.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$share/applications/$id.desktop")
program=$root$command
[ -x "$program" ] || { echo "the menu entry's $command is not in the package" >&2; exit 1; }

# The run sees neither the source tree nor the build tree (inside it): a private mount
# namespace lays an empty folder over them where the machine allows one; the dump says
# which asset folder the run used either way.
hidden="the source tree hidden"
if unshare --mount --propagation private sh -c 'mount -t tmpfs none "$0"' "$src" 2>/dev/null; then
    out_of_reach() {
        unshare --mount --propagation private sh -c 'mount -t tmpfs none "$0" && exec "$@"' \
            "$src" "$@"
    }
else
    hidden="the source tree not hidden (no mount namespace here), run from elsewhere"
    out_of_reach() { "$@"; }
fi
mkdir -p "$work/elsewhere"
cat >"$work/play.script" <<'SCRIPT'
# The splash, the title, Play, the first pizza: Phase 1 opens.
8 tap @mainscreen_Play.png
16 tap @Level_main_pizza_1.png
19 dump phase1.json
SCRIPT

echo "== play the unpacked $command ($hidden)"
if ! (cd "$work/elsewhere" && SDL_AUDIODRIVER=dummy out_of_reach "$program" --headless \
    --seed 1 --data "$work/data" --script "$work/play.script") 2>"$work/play.txt"; then
    cat "$work/play.txt" >&2
    exit 1
fi
python3 - "$work/elsewhere/phase1.json" "$share/crustwick/assets/" "$work/data" <<'CHECK'
import json, os, sys
dump_file, assets, data = sys.argv[1:]
d = json.load(open(dump_file))
problems = []
if d["scene"] != "Phase_1":
    problems.append(f"the scene is {d['scene']}, not Phase_1")
if d["assets"] != assets:
    problems.append(f"assets from {d['assets']}, not {assets}")
if d["game"]["which_pizza"] != 1:
    problems.append(f"pizza {d['game']['which_pizza']} chosen, not 1")
problems += [l["line"] for l in d["log"] if l["line"].startswith("warning")]
if not os.path.isfile(os.path.join(data, "UserDefault.json")):
    problems.append("no settings written")
if problems:
    sys.exit("the unpacked game: " + "; ".join(problems))
print(f"{d['scene']} at {d['time']} s, assets from {d['assets']}")
CHECK

echo "== the unpacked $command without its assets"
mv "$share/crustwick/assets" "$share/crustwick/assets.away"
status=0
(cd "$work/elsewhere" && out_of_reach "$program" --headless --until 1) 2>"$work/err.txt" || status=$?
mv "$share/crustwick/assets.away" "$share/crustwick/assets"
cat "$work/err.txt"
if [ "$status" -ne 1 ] || ! grep -qF "looked in $share/crustwick/assets" "$work/err.txt"; then
    echo "expected status 1 and the places looked at, got status $status" >&2
    exit 1
fi

echo "== source tarball $tarball"
tar -tzf "$tarball" | sed 's|^[^/]*/||' | grep -v '/$' | sort >"$work/tarball.txt"
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    missing=$(git ls-files | sort | comm -23 - "$work/tarball.txt")
    [ -z "$missing" ] || { echo "not in the source tarball: $missing" >&2; exit 1; }
fi
stray=$(grep -E '^(build|out)/|(^|/)node_modules/|(^|/)\.git(/|$)' "$work/tarball.txt" || true)
[ -z "$stray" ] || { echo "in the source tarball by mistake: $stray" >&2; exit 1; }
echo "$(wc -l <"$work/tarball.txt") files"
