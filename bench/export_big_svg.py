#!/usr/bin/env python3
"""Whole-process export benchmark: `lumetra export` of the generated large SVG against the
XML-parse floor (`xmllint --noout` of the same file), timed alternately in one run, with peak
memory, and the growth at 5 and 20 times as many paths.

    bench/export_big_svg.py [--build build] [--runs 5] [--scales 1,5,20] [--baseline OTHER_BUILD]

With --baseline, a second build's lumetra is timed in the same alternation, so a change can be
compared with what it replaces under the same load.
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
# The shared generator beside the checkout, or beside the folder of worktrees that holds it.
GENERATOR = next((path for path in (os.path.join(ROOT, *[".."] * ups, "shared", "bench", "gen_big_svg.py")
                                    for ups in (1, 2)) if os.path.exists(path)),
                 os.path.join(ROOT, "..", "shared", "bench", "gen_big_svg.py"))


def timed(command):
    """Wall time and peak RSS (kB) of one child process."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise RuntimeError("%s failed with status %d" % (command[0], status))
    return elapsed, usage.ru_maxrss


def measure(builds, svg, out, runs):
    """Median export time and peak RSS of each lumetra, and the median parse floor."""
    exports = {lumetra: [] for lumetra in builds}
    peaks = {lumetra: 0 for lumetra in builds}
    parses = []
    for _ in range(runs):
        for lumetra in builds:
            t, rss = timed([lumetra, "export", svg, "-o", out, "--no-open"])
            exports[lumetra].append(t)
            peaks[lumetra] = max(peaks[lumetra], rss)
        parses.append(timed(["xmllint", "--noout", svg])[0])
    return {lumetra: statistics.median(times) for lumetra, times in exports.items()}, statistics.median(parses), peaks


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--scales", default="1,5,20")
    parser.add_argument("--baseline", help="another build folder, timed alternately with --build")
    args = parser.parse_args()
    builds = [os.path.join(args.build, "lumetra")]
    if args.baseline:
        builds.append(os.path.join(args.baseline, "lumetra"))
    with tempfile.TemporaryDirectory() as folder:
        print("build\tpaths\tinput MB\texport s\txmllint s\tratio\tpeak RSS MB\tRSS/input")
        for scale in [int(s) for s in args.scales.split(",")]:
            paths = 20000 * scale
            svg = os.path.join(folder, "big-%d.svg" % paths)
            subprocess.run([sys.executable, GENERATOR, svg, "--paths", str(paths)], check=True)
            size = os.path.getsize(svg)
            exports, parse, peaks = measure(builds, svg, os.path.join(folder, "page.html"), args.runs)
            for name, lumetra in zip(["build", "baseline"], builds):
                export, peak = exports[lumetra], peaks[lumetra]
                print("%s\t%d\t%.1f\t%.3f\t%.3f\t%.2f\t%.0f\t%.2f" % (
                    name, paths, size / 1e6, export, parse, export / parse, peak / 1024, peak * 1024 / size))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
