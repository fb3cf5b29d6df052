#!/usr/bin/env python3
"""Draws every picture of the game as SVG and rasterises it into assets/ as PNG.

    python3 assets-src/generate.py            # everything
    python3 assets-src/generate.py --only units spells
    python3 assets-src/generate.py --svg-only # write the SVG sources, skip rasterising

SVG sources go to assets-src/svg/<resource path>.svg, pictures to assets/<resource path>.png,
one contact sheet per family to docs/art/<family>.png. assets-src/svg/manifest.tsv lists what
was drawn (family, resource path, size); pictures from an earlier run that are no longer drawn
are removed. Families that depend on records read assets/**/*.json, so re-running after new
records land covers them."""

import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

from art import backdrops, effects, items, records, sheets, spells, ui, units, weapons  # noqa: E402

SVG_DIR = os.path.join(HERE, "svg")
ASSETS = os.path.join(ROOT, "assets")
SHEETS = os.path.join(ROOT, "docs", "art")
MANIFEST = os.path.join(SVG_DIR, "manifest.tsv")


def families(recs):
    return {
        "weapons": lambda: weapons.pictures(),
        "armour-accessories": lambda: items.equipment(),
        "gems-keys": lambda: items.gems_and_keys(),
        "runes": lambda: items.runes(recs),
        "reagents": lambda: items.reagents(recs),
        "units": lambda: units.battle_pictures(recs),
        "portraits": lambda: units.portraits(recs),
        "spells": lambda: spells.icons(recs),
        "passives": lambda: spells.passive_icons(recs),
        "effects": lambda: effects.pictures(recs),
        "interface": lambda: ui.icons(),
        "backdrops": lambda: backdrops.pictures(recs),
    }


def read_manifest():
    out = []
    if os.path.exists(MANIFEST):
        with open(MANIFEST) as f:
            for ln in f:
                fam, res, w, h = ln.rstrip("\n").split("\t")
                out.append((fam, res, int(w), int(h)))
    return out


def rasterise(job):
    res, w, h = job
    src = os.path.join(SVG_DIR, res + ".svg")
    dst = os.path.join(ASSETS, res + ".png")
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", dst, src], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", nargs="*", help="families to draw (default: all)")
    ap.add_argument("--svg-only", action="store_true")
    args = ap.parse_args()

    recs = records.Records(ASSETS)
    fams = families(recs)
    chosen = args.only or list(fams)
    for f in chosen:
        if f not in fams:
            sys.exit("unknown family %s (known: %s)" % (f, ", ".join(fams)))

    old = read_manifest()
    kept = [e for e in old if e[0] not in chosen]
    drawn, seen = [], {e[1] for e in kept}
    for fam in chosen:
        for entry in fams[fam]():
            res, body, w = entry[0], entry[1], entry[2]
            h = entry[3] if len(entry) > 3 else w
            if res in seen:
                continue  # a path named twice is drawn once, by its first family
            seen.add(res)
            drawn.append((fam, res, w, h))
            path = os.path.join(SVG_DIR, res + ".svg")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(body)

    new = kept + drawn
    live = {e[1] for e in new}
    for fam, res, _, _ in old:
        if res not in live:
            for p in (os.path.join(ASSETS, res + ".png"), os.path.join(SVG_DIR, res + ".svg")):
                if os.path.exists(p):
                    os.remove(p)
    with open(MANIFEST, "w") as f:
        for e in sorted(new, key=lambda e: e[0]):
            f.write("%s\t%s\t%d\t%d\n" % e)
    print("drew %d pictures in %s" % (len(drawn), ", ".join(chosen)))
    if args.svg_only:
        return

    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is missing: run scripts/setup (package librsvg2-bin)")
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as ex:
        list(ex.map(rasterise, [(r, w, h) for _, r, w, h in drawn]))

    os.makedirs(SHEETS, exist_ok=True)
    for fam in chosen:
        entries = [(r, w, h) for fm, r, w, h in new if fm == fam]
        sheet = os.path.join(SHEETS, fam + ".png")
        if not entries:
            if os.path.exists(sheet):
                os.remove(sheet)
            continue
        cols = 7 if fam == "weapons" else (4 if fam == "backdrops" else None)
        cell = 300 if fam == "backdrops" else 150
        thumb = 280 if fam == "backdrops" else 120
        body = sheets.sheet_svg(entries, ASSETS, cols=cols, cell=cell, thumb=thumb,
                                title="%s (%d)" % (fam, len(entries)))
        tmp = os.path.join(SVG_DIR, "_sheet.svg")
        with open(tmp, "w") as f:
            f.write(body)
        subprocess.run(["rsvg-convert", "-o", sheet, tmp], check=True)
        os.remove(tmp)
    print("rasterised into assets/, contact sheets in docs/art/")


if __name__ == "__main__":
    main()
