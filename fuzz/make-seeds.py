#!/usr/bin/env python3
"""Builds the seed corpora of the fuzzers into fuzz/corpus/<harness>/ (or the folder given): whole
files for the importers and the export, attribute values and layer names pulled out of the SVG
files for the small parsers. Sources: the shared SVG corpus, the test fixtures and the examples."""
import hashlib
import html
import os
import pathlib
import re
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "fuzz" / "corpus"
sources = [root.parent / "shared" / "corpus", root / "tests" / "fixtures", root / "examples"]
# Large files make every execution slow without reaching more code.
max_file_bytes = 64 * 1024
max_values = 1500


def files(suffix):
    for source in sources:
        if source.is_dir():
            yield from sorted(p for p in source.rglob("*" + suffix) if p.is_file())


def attribute_values(text, names):
    pattern = r'\s(?:%s)\s*=\s*"([^"]*)"' % "|".join(re.escape(n) for n in names)
    return [html.unescape(v) for v in re.findall(pattern, text)]


def save(harness, data):
    folder = out / harness
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def save_values(harness, values, extra=()):
    unique = sorted(set(v for v in values if v.strip()), key=lambda v: (len(v), v))
    for value in (unique[:max_values] + list(extra)):
        save(harness, value.encode("utf-8"))


svg_texts = []
for path in files(".svg"):
    data = path.read_bytes()
    svg_texts.append(data.decode("utf-8", "replace"))
    if len(data) <= max_file_bytes:
        save("svg_import", data)
        save("export_page", data)
for path in files(".json"):
    data = path.read_bytes()
    if len(data) <= max_file_bytes:
        save("json_import", data)
        save("export_json_page", data)
# The JSON form of the SVG files reaches every part of the JSON reader; it needs a built lumetra
# (LUMETRA=path/to/lumetra), and is left out without one.
lumetra = os.environ.get("LUMETRA")
if lumetra:
    for path in files(".svg"):
        dumped = subprocess.run([lumetra, "dump", str(path)], capture_output=True, timeout=60)
        if dumped.returncode == 0 and len(dumped.stdout) <= max_file_bytes:
            save("json_import", dumped.stdout)
            save("export_json_page", dumped.stdout)

paths, transforms, css, values, names = [], [], [], [], []
for text in svg_texts:
    paths += [v for v in attribute_values(text, ["d"]) if len(v) <= 4096]
    transforms += attribute_values(text, ["transform", "gradientTransform", "patternTransform"])
    css += attribute_values(text, ["style"])
    css += [html.unescape(s) for s in re.findall(r"<style[^>]*>(.*?)</style>", text, re.S)]
    values += attribute_values(text, ["fill", "stroke", "stop-color", "color", "flood-color", "width", "height",
                                      "x", "y", "r", "font-size", "stroke-width", "offset", "viewBox",
                                      "preserveAspectRatio", "opacity"])
    names += attribute_values(text, ["inkscape:label", "data-name", "id"])

save_values("path_data", paths, ["M0 0a10 20 30 1 1 40 50z", "m1,2q3,4 5,6t7,8s9,10 11,12h1v2c1 2 3 4 5 6Z"])
save_values("transform", transforms, ["matrix(1 0 0 1 0 0) rotate(30 5 5) skewX(10) skewY(-5) scale(2,3)"])
save_values("css", css, ["g.a.b, #id > path, .st0:hover { fill: red !important; } @media print { a { b: c } }"])
save_values("svg_values", values, ["rgba(10%, 20%, 30%, 0.5)", "hsl(120deg 50% 50% / 50%)", "#abcd",
                                   "1.5e2mm", "xMidYMid slice", "0 0 100 100"])
options = [n[n.rfind("(") + 1:-2] for n in names if n.endswith(");") and "(" in n]
save_values("layer_names", names, ["Wheel (origin: center; r-direction: cw; r-duration: 4);"])
save_values("clock_options", options, [
    "duration: 2.5; delay: 0x1p3; direction: backward; reverses: yes; iterations: 0x10; timing-function: easeIn;"
    " multiplier: 1e3; offset: -2; start: other-clock-finished; stop: a-started",
    "dur: 1e40; del: nan; dir: f; rev: n; iter: -1; t-f: 9ab; mult: inf; off: 1e-50; toggle: x-y-iterated"])
for harness in sorted(p.name for p in out.iterdir()):
    print(harness, sum(1 for _ in (out / harness).iterdir()))
