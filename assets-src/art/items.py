"""Armour, accessories, gems, keys and runes."""

import zlib

from .kit import (OUT, QUALITY, Defs, aura, circle, dark, ellipse, group, light, line, mix,
                  path, poly, polyline, rect, regular, sparkle, svg)
from . import reagents as _reagents

# ---------------------------------------------------------------- armour

_ARMOUR = {
    # name: (style, main, second, trim)
    "4110": ("leather", "#8a5a34", "#6a4226", "#c9a36a"),
    "4111": ("chain", "#9aa0a8", "#6c727a", "#7a5a3a"),
    "4112": ("plate", "#b8c0c8", "#7c848e", "#d0b070"),
    "4113": ("robe", "#5a3c8a", "#3e2866", "#e0c060"),
    "4114": ("scale", "#5f8a5a", "#3f6040", "#c8a050"),
    "4115": ("plate", "#4a4656", "#2e2b36", "#e6b84a"),
}


def _torso(main, second, trim, style):
    out = []
    body = ("M 30 24 Q 40 20 50 28 Q 60 20 70 24 L 74 44 L 70 50 L 70 84 Q 50 92 30 84 "
            "L 30 50 L 26 44 Z")
    if style == "robe":
        body = ("M 32 22 Q 42 20 50 30 Q 58 20 68 22 L 74 44 L 70 48 L 76 92 Q 50 98 24 92 "
                "L 30 48 L 26 44 Z")
    out.append(path(body, main))
    out.append(path("M 50 30 L 50 88", "none", stroke=second, sw=2.2))
    if style == "chain":
        for y in range(36, 86, 6):
            for x in range(34, 68, 6):
                out.append(circle(x + (3 if (y // 6) % 2 else 0), y, 2.1, "none",
                                  stroke=second, sw=1.1))
    elif style == "scale":
        for y in range(34, 84, 7):
            for x in range(33, 68, 7):
                out.append(path("M %d %d q 3.5 6 7 0" % (x, y), "none", stroke=second, sw=1.4))
    elif style == "plate":
        out.append(path("M 36 40 Q 50 48 64 40 L 64 60 Q 50 66 36 60 Z", light(main, 0.18),
                        sw=1.6))
        out.append(path("M 34 70 Q 50 76 66 70", "none", stroke=second, sw=2))
        out.append(path("M 34 78 Q 50 84 66 78", "none", stroke=second, sw=2))
    elif style == "leather":
        out.append(rect(32, 62, 36, 6, dark(main, 0.35), rx=1))
        out.append(rect(46, 61, 8, 8, trim, rx=1.5))
        for y in (36, 44, 52):
            out.append(line(46, y, 54, y + 3, trim, sw=1.4))
            out.append(line(54, y, 46, y + 3, trim, sw=1.4))
    elif style == "robe":
        out.append(path("M 44 30 L 50 46 L 56 30", "none", stroke=trim, sw=2.2))
        out.append(rect(31, 56, 38, 6, trim, rx=1))
        out.append(path("M 38 90 L 40 66 M 62 90 L 60 66", "none", stroke=second, sw=1.6))
    # shoulders
    if style in ("plate", "scale", "chain"):
        out.append(path("M 18 30 Q 22 18 36 20 L 38 36 Q 28 40 18 38 Z", second))
        out.append(path("M 82 30 Q 78 18 64 20 L 62 36 Q 72 40 82 38 Z", second))
        out.append(path("M 21 31 Q 26 24 34 24", "none", stroke=trim, sw=1.6))
        out.append(path("M 79 31 Q 74 24 66 24", "none", stroke=trim, sw=1.6))
    else:
        out.append(path("M 22 32 Q 26 22 36 21 L 37 34 Q 28 37 22 36 Z", second))
        out.append(path("M 78 32 Q 74 22 64 21 L 63 34 Q 72 37 78 36 Z", second))
    out.append(path("M 40 23 Q 50 34 60 23", "none", stroke=trim, sw=2.4))
    return out


def armour_svg(name):
    style, main, second, trim = _ARMOUR[name]
    return svg(_torso(main, second, trim, style))


# ---------------------------------------------------------------- accessories

def ring_svg(band, stone, setting="claw"):
    out = [ellipse(50, 60, 28, 24, "none", stroke=OUT, sw=11),
           ellipse(50, 60, 28, 24, "none", stroke=band, sw=6.5),
           path("M 26 56 Q 30 42 44 38", "none", stroke=light(band, 0.5), sw=1.8)]
    if setting == "skull":
        out.append(circle(50, 34, 14, "#e8e0cc"))
        out.append(circle(45, 33, 3.4, stone, stroke="none"))
        out.append(circle(55, 33, 3.4, stone, stroke="none"))
        out.append(rect(45, 41, 10, 5, "#cfc6b0", sw=1.4))
    else:
        out.append(poly([(36, 38), (40, 26), (60, 26), (64, 38)], band))
        out += _facet_gem(regular(50, 26, 13, 8, rot=-67.5), (50, 26), stone)
    return svg(out)


def necklace_svg(chain, pendant, stone):
    out = [path("M 16 10 Q 18 52 50 62 Q 82 52 84 10", "none", stroke=OUT, sw=5.5),
           path("M 16 10 Q 18 52 50 62 Q 82 52 84 10", "none", stroke=chain, sw=2.6,
                stroke_dasharray="3 2.2")]
    if pendant == "fang":
        out.append(path("M 42 60 Q 44 86 54 96 Q 58 78 56 60 Z", "#ece2c8"))
        out.append(rect(40, 56, 18, 8, chain, rx=2))
        out.append(circle(49, 60, 2.6, stone, stroke="none"))
    elif pendant == "star":
        out.append(poly(_star(50, 78, 19, 8, 8), chain))
        out += _facet_gem(regular(50, 78, 8, 6), (50, 78), stone)
    else:
        out.append(circle(50, 62, 4, chain))
        out.append(path("M 50 66 L 66 78 L 50 98 L 34 78 Z", chain))
        out += _facet_gem([(50, 70), (60, 78.5), (50, 92), (40, 78.5)], (50, 80), stone)
    return svg(out)


def _star(cx, cy, ro, ri, n):
    from .kit import star
    return star(cx, cy, ro, ri, n)


def equipment():
    for name in _ARMOUR:
        yield ("Items/Armor/" + name, armour_svg(name), 128)
    yield ("Items/Accessory/Ring/1", ring_svg("#e0b24a", "#e63946"), 128)
    yield ("Items/Accessory/Ring/2", ring_svg("#c8ccd4", "#3d8fe0"), 128)
    yield ("Items/Accessory/Ring/3", ring_svg("#a86a3a", "#4fbf4f"), 128)
    yield ("Items/Accessory/Ring/4", ring_svg("#5a5262", "#ff4d5a", "skull"), 128)
    yield ("Items/Accessory/Necklace/1",
           necklace_svg("#e0b24a", "drop", "#4fbf4f"), 128)
    yield ("Items/Accessory/Necklace/2", necklace_svg("#d8dce4", "star", "#7fd8ff"),
           128)
    yield ("Items/Accessory/Necklace/3", necklace_svg("#8a6a44", "fang", "#e63946"),
           128)


# ---------------------------------------------------------------- gems

GEM_COLOURS = {"Green": "#3fc26a", "Blue": "#3d7fe6", "Yellow": "#f2c53d", "Red": "#e0344a"}


def _facet_gem(outer, centre, colour, table=0.5):
    """A faceted stone: outer outline, alternating facets, a light table and a glint."""
    cx, cy = centre
    inner = [(cx + (x - cx) * table, cy + (y - cy) * table) for x, y in outer]
    out = [poly(outer, colour)]
    n = len(outer)
    for i in range(n):
        a, b = outer[i], outer[(i + 1) % n]
        ia, ib = inner[i], inner[(i + 1) % n]
        shade = dark(colour, 0.28) if i % 2 else light(colour, 0.12)
        if i >= n // 2:
            shade = dark(shade, 0.15)
        out.append(poly([a, b, ib, ia], shade, stroke="none"))
    out.append(poly(inner, light(colour, 0.35), stroke=dark(colour, 0.4), sw=0.8))
    out.append(poly(outer, "none"))
    gx, gy = inner[0]
    out.append(poly([(gx, gy), (gx + (cx - gx) * 0.6, gy + (cy - gy) * 0.3),
                     (gx + (cx - gx) * 0.3, gy + (cy - gy) * 0.7)], light(colour, 0.8),
                    stroke="none"))
    return out


def gem_svg(colour, q):
    base = GEM_COLOURS[colour]
    c = base if q >= 2 else mix(base, "#8a8a8a", 0.25)
    r = 20 + q * 4
    defs = Defs()
    out = []
    if q >= 4:
        out.append(aura(defs, base, 0.35 if q == 4 else 0.6))
    if colour == "Green":
        w, h = r * 0.78, r
        k = r * 0.3
        outer = [(50 - w + k, 50 - h), (50 + w - k, 50 - h), (50 + w, 50 - h + k),
                 (50 + w, 50 + h - k), (50 + w - k, 50 + h), (50 - w + k, 50 + h),
                 (50 - w, 50 + h - k), (50 - w, 50 - h + k)]
        tbl = 0.55
    elif colour == "Blue":
        import math
        outer = [(50 + r * 0.85 * math.cos(math.radians(a)), 50 + r * 0.95 *
                  math.sin(math.radians(a))) for a in range(-90, 270, 360 // (6 + 2 * q))]
        tbl = 0.5
    elif colour == "Yellow":
        outer = [(50, 50 - r * 1.05), (50 + r * 0.35, 50 - r * 0.55), (50 + r * 1.0, 50 + r * 0.7),
                 (50 + r * 0.45, 50 + r * 0.85), (50 - r * 0.45, 50 + r * 0.85),
                 (50 - r * 1.0, 50 + r * 0.7), (50 - r * 0.35, 50 - r * 0.55)]
        tbl = 0.45
    else:
        outer = regular(50, 52, r, 5 + q, rot=-90)
        tbl = 0.5
    if q == 1:  # rough stone: fewer, uneven facets
        outer = [(x + ((i * 37) % 7 - 3) * 0.8, y + ((i * 53) % 7 - 3) * 0.8)
                 for i, (x, y) in enumerate(outer)]
    out += _facet_gem(outer, (50, 51), c, tbl)
    if q >= 3:
        out.append(sparkle(50 + r * 0.7, 50 - r * 0.8, 3 + q))
    if q >= 5:
        out.append(sparkle(50 - r * 0.9, 50 + r * 0.7, 4))
    return svg(out, defs)


def key_svg():
    gold, gold_dk = "#d9a441", "#8a6420"
    out = [
        rect(46, 40, 8, 50, gold),
        rect(54, 74, 14, 7, gold),
        rect(54, 84, 10, 6, gold),
        line(48.5, 44, 48.5, 86, light(gold, 0.4), sw=1.4),
        circle(50, 26, 19, gold),
        circle(50, 26, 11, "#25212d"),
        poly([(50, 17), (57, 26), (50, 35), (43, 26)], "#e63946"),
        path("M 34 14 L 28 4 L 40 10 Z", gold_dk),
        path("M 66 14 L 72 4 L 60 10 Z", gold_dk),
        rect(43, 44, 14, 5, gold_dk, rx=1.5),
    ]
    return svg(out)


def gems_and_keys():
    for colour in GEM_COLOURS:
        for q in range(1, 6):
            yield ("Items/Gems/%s%d" % (colour, q), gem_svg(colour, q), 128)
    yield ("Items/Key/raid-key", key_svg(), 128)


# ---------------------------------------------------------------- runes

_GLYPHS = [
    [(50, 28), (50, 72), None, (50, 40), (64, 30), None, (50, 52), (64, 42)],
    [(38, 30), (62, 70), None, (62, 30), (38, 70), None, (50, 26), (50, 74)],
    [(40, 28), (40, 72), (60, 60), (40, 48)],
    [(50, 26), (64, 50), (50, 74), (36, 50), (50, 26)],
    [(38, 30), (50, 44), (62, 30), None, (50, 44), (50, 72)],
    [(60, 28), (40, 42), (60, 56), (40, 70)],
    [(36, 72), (50, 28), (64, 72), None, (42, 54), (58, 54)],
    [(40, 26), (40, 74), None, (40, 36), (60, 46), (40, 56), None, (60, 60), (60, 74)],
]


def rune_svg(name, quality):
    glyph = _GLYPHS[zlib.crc32(name.encode()) % len(_GLYPHS)]
    accent = QUALITY.get(quality, QUALITY["Rare"])
    defs = Defs()
    out = [aura(defs, accent, 0.35)]
    out.append(path("M 30 14 Q 50 6 70 14 L 78 54 Q 74 86 50 92 Q 26 86 22 54 Z", "#5a5868"))
    out.append(path("M 30 14 Q 50 6 70 14 L 74 40 Q 50 34 26 40 Z", "#6c6a7c", stroke="none"))
    out.append(path("M 62 88 Q 74 80 77 56", "none", stroke="#3e3c4a", sw=3))
    seg = []
    for pt in glyph + [None]:
        if pt is None:
            if len(seg) > 1:
                out.append(polyline(seg, dark(accent, 0.5), sw=8))
                out.append(polyline(seg, accent, sw=4.6))
                out.append(polyline(seg, light(accent, 0.6), sw=1.6))
            seg = []
        else:
            seg.append(pt)
    return svg(out, defs)


def runes(recs):
    """Rune pictures named by the item-skill records, or a sample set before they exist."""
    seen = set()
    for key, val, obj, rel in recs.refs(("runeSprite",)):
        if val in seen:
            continue
        seen.add(val)
        yield (val, rune_svg(obj.get("runeName", val), obj.get("quality", "Rare")), 128)
    if not seen:
        for q in ("Rare", "Epic", "Legendary", "Mythic"):
            for i in range(2):
                name = "Rune of %s %d" % (q, i)
                yield ("Items/Runes/%s-%d" % (q.lower(), i + 1), rune_svg(name, q), 128)


def unique_svg(obj):
    """An authored piece of equipment: its kind drawn in its own quality's finery."""
    from . import weapons
    q = obj.get("quality", "Unique")
    if q not in QUALITY:
        q = "Unique"
    name = str(obj.get("itemName", "")).lower()
    if obj.get("type") == "Weapon":
        kind = obj.get("weaponType", "Axe")
        if isinstance(kind, int) or kind not in weapons.WEAPON_TYPES:
            kind = weapons.WEAPON_TYPES[kind] if isinstance(kind, int) and 0 <= kind < 10 \
                else "Sword"
        return weapons.weapon_svg(kind, q)
    defs = Defs()
    glow = aura(defs, QUALITY[q], 0.4)
    if obj.get("type") == "Armor":
        body = _torso("#e6c06a", "#a07a2a", "#fff1c0", "plate")
        if "aegis" in name or "shield" in name:
            body = [path("M 50 6 L 86 18 Q 86 64 50 94 Q 14 64 14 18 Z", "#e6c06a"),
                    path("M 50 16 L 76 25 Q 76 60 50 84 Q 24 60 24 25 Z", "#3d5a9a"),
                    poly(_star(50, 48, 18, 8, 5), "#fff1c0")]
        return svg([glow] + body, defs)
    if "ring" in name:
        inner = ring_svg("#f2d36b", "#fff1c0")
    else:
        inner = necklace_svg("#f2d36b", "star" if "dawn" in name else "drop", "#8cc740")
    return svg([glow, _inner_body(inner)], defs)


def _inner_body(doc):
    return doc[doc.index(">") + 1: doc.rindex("</svg>")]


FIXED_FOLDERS = ("Items/Weapon/", "Items/Armor/", "Items/Accessory/", "Items/Gems/",
                 "Items/Key/")


def reagents(recs):
    """Reagents, tools, bags, scrolls and kits: every item picture a record names outside
    the generators' folders, drawn by what its name says."""
    seen, rune_paths = set(), {v for _, v, _, _ in recs.refs(("runeSprite",))}
    for key, val, obj, rel in recs.refs(("imagePath",)):
        if val.startswith(FIXED_FOLDERS) or val in rune_paths or val in seen:
            continue
        seen.add(val)
        if obj.get("type") in ("Weapon", "Armor", "Accessory"):
            yield (val, unique_svg(obj), 128)
        else:
            yield (val, _reagents.draw(val, obj), 128)
    if not seen:
        for res, obj in _reagents.SAMPLES:
            yield (res, _reagents.draw(res, obj), 128)
