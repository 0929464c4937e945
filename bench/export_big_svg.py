#!/usr/bin/env python3
"""Whole-process export benchmark: `lumetra export` of the generated large SVG against the
XML-parse floor (`xmllint --noout` of the same file), timed alternately in one run, with peak
memory, and the growth at 5 and 20 times as many paths.

    bench/export_big_svg.py [--build build] [--runs 5] [--scales 1,5,20]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
GENERATOR = os.path.join(ROOT, "..", "shared", "bench", "gen_big_svg.py")


def timed(command):
    """Wall time and peak RSS (kB) of one child process."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise RuntimeError("%s failed with status %d" % (command[0], status))
    return elapsed, usage.ru_maxrss


def measure(lumetra, svg, out, runs):
    exports, parses, peak = [], [], 0
    for _ in range(runs):
        t, rss = timed([lumetra, "export", svg, "-o", out, "--no-open"])
        exports.append(t)
        peak = max(peak, rss)
        parses.append(timed(["xmllint", "--noout", svg])[0])
    return statistics.median(exports), statistics.median(parses), peak


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--scales", default="1,5,20")
    args = parser.parse_args()
    lumetra = os.path.join(args.build, "lumetra")
    with tempfile.TemporaryDirectory() as folder:
        print("paths\tinput MB\texport s\txmllint s\tratio\tpeak RSS MB\tRSS/input")
        for scale in [int(s) for s in args.scales.split(",")]:
            paths = 20000 * scale
            svg = os.path.join(folder, "big-%d.svg" % paths)
            subprocess.run([sys.executable, GENERATOR, svg, "--paths", str(paths)], check=True)
            size = os.path.getsize(svg)
            export, parse, peak = measure(lumetra, svg, os.path.join(folder, "page.html"), args.runs)
            print("%d\t%.1f\t%.3f\t%.3f\t%.2f\t%.0f\t%.2f" % (
                paths, size / 1e6, export, parse, export / parse, peak / 1024, peak * 1024 / size))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
