#!/usr/bin/env python3
"""Sums the time-slice lines of fuzz/work/summary.txt (written by queue.sh) per harness into the
Markdown table of RESULTS.md: slices, CPU seconds, executions, coverage (libFuzzer's "cov:" edges at
the end of the last slice) and findings."""
import collections
import pathlib
import re

lines = (pathlib.Path(__file__).resolve().parent / "work" / "summary.txt").read_text().splitlines()
totals = collections.OrderedDict()
for line in lines:
    fields = dict(re.findall(r"(\w+)=(\S+)", line))
    harness = line.split()[1]
    entry = totals.setdefault(harness, {"slices": 0, "cpu": 0, "execs": 0, "cov": 0, "findings": 0})
    entry["slices"] += 1
    entry["cpu"] += int(fields.get("cpu", "0").replace("?", "0"))
    entry["execs"] += int(fields.get("execs", "0").replace("?", "0"))
    entry["cov"] = max(entry["cov"], int(fields.get("cov", "0").replace("?", "0")))
    entry["findings"] += int(fields.get("findings", "0"))
print("| harness | slices | CPU seconds | executions | cov (edges) | findings |")
print("|---|---:|---:|---:|---:|---:|")
for harness, e in totals.items():
    print(f"| {harness} | {e['slices']} | {e['cpu']} | {e['execs']:,} | {e['cov']} | {e['findings']} |")
cpu = sum(e["cpu"] for e in totals.values())
print(f"| **total** | {sum(e['slices'] for e in totals.values())} | **{cpu}** ({cpu / 3600:.2f} h) | "
      f"{sum(e['execs'] for e in totals.values()):,} | | {sum(e['findings'] for e in totals.values())} |")
