#!/usr/bin/env python3
"""Fails on any #include that crosses the layers of the tree.

hearth never includes game, desktop or another program; the core (hearth outside platform/)
never includes platform code or SDL; game never includes a program or platform code. Inside
game the folders stand in layers, each including only its own and the ones below it:
app < bridge < frame < scenes/front, scenes/production, scenes/delivery < scenes (the chain).
A scene includes no other scene. Usage: check_layers.py [ROOT]; prints each crossing.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PROGRAMS = ("desktop/", "host/", "web/", "jvm/")
GAME_LAYERS = ["game/app/", "game/bridge/", "game/frame/", "game/scenes/"]
SCENE_FOLDERS = ("game/scenes/front/", "game/scenes/production/", "game/scenes/delivery/")


def game_layer(path):
    for rank, prefix in enumerate(GAME_LAYERS):
        if path.startswith(prefix):
            return rank
    return None


def crossing(source, target, angle):
    """Why `source` may not include `target`, or None."""
    if source.startswith("hearth/"):
        if target.startswith("game/") or target.startswith(PROGRAMS):
            return "the engine includes the game or a program"
        if not source.startswith("hearth/platform/"):
            if target.startswith("hearth/platform/"):
                return "the engine's core includes platform code"
            if angle and target.startswith("SDL"):
                return "the engine's core includes SDL"
    if source.startswith("game/"):
        if target.startswith(PROGRAMS):
            return "the game includes a program"
        if target.startswith("hearth/platform/") or (angle and target.startswith("SDL")):
            return "the game includes platform code"
        s, t = game_layer(source), game_layer(target)
        if s is not None and t is not None and t > s:
            return "a lower folder of the game includes a higher one"
        if source.startswith(SCENE_FOLDERS) and target.startswith(SCENE_FOLDERS):
            if pathlib.PurePath(source).stem != pathlib.PurePath(target).stem:
                return "a scene includes another scene"
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = []
    checked = 0
    for top in ("hearth", "game"):
        for file in sorted((root / top).rglob("*")):
            if file.suffix not in (".h", ".cpp", ".in"):
                continue
            source = file.relative_to(root).as_posix()
            checked += 1
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                why = crossing(source, match.group(2), match.group(1) == "<")
                if why:
                    problems.append(f"{source}:{number}: includes {match.group(2)}: {why}")
    for problem in problems:
        print(problem)
    print(f"{checked} files checked, {len(problems)} crossings")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
