#!/usr/bin/env python3
"""Prints the input script of one picture: the round's events before TIME, then a screenshot.

Usage: cut_round.py ROUND_SCRIPT TIME PICTURE. Comments and the round's own dumps are left
out, so the cut plays exactly the round's input up to the picture.
"""
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: cut_round.py ROUND_SCRIPT TIME PICTURE")
    round_script, time, picture = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    out = [f"# {picture}: {round_script} cut at {sys.argv[2]} s"]
    with open(round_script, encoding="utf-8") as lines:
        for line in lines:
            words = line.split()
            if not words or words[0].startswith("#") or (len(words) > 1 and words[1] == "dump"):
                continue
            if float(words[0]) >= time:
                break
            out.append(line.rstrip("\n"))
    out.append(f"{sys.argv[2]} screenshot {picture}")
    print("\n".join(out))


if __name__ == "__main__":
    main()
