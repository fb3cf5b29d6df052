"""Crafting reagents, tools, bags, scrolls and kits, drawn from the words of their names.

The drawer is picked by keywords in the item name and path (ore, ingot, log, leather, herb,
dust, hammer, bag, scroll, kit ...); the material colour by another set of keywords (iron,
copper, oak, silk ...). Unknown names get a tied bundle in a colour derived from the name."""

import zlib

from .kit import (OUT, QUALITY, Defs, aura, circle, dark, ellipse, group, light, line, mix, path,
                  poly, polyline, rect, regular, sparkle, svg)

MATERIAL = {
    "bear": "#6a4a32", "boar": "#8a5a4a", "wolf": "#8a8a94", "wyrm": "#4a7a5a",
    "iron": "#8d939c", "steel": "#b4bcc6", "copper": "#c9733a", "bronze": "#b8863a",
    "tin": "#c0c4bc", "silver": "#d8dee6", "gold": "#e6b43c", "mithril": "#8fe0f0",
    "adamant": "#6a8a6a", "obsidian": "#3c3448", "dark": "#4a3c5a", "coal": "#3a3838",
    "oak": "#8a5a30", "pine": "#b07a44", "birch": "#d8c8a0", "ebony": "#3a2a2a",
    "ash": "#a89a80", "yew": "#7a4a2a", "elder": "#6a5a7a",
    "linen": "#d8ccb0", "wool": "#c8b89a", "silk": "#e0a0c8", "cotton": "#ece6d6",
    "velvet": "#8a2a4a", "rough": "#8a6040", "thick": "#6a4428", "fine": "#b07a4a",
    "fur": "#a08060",
    "fire": "#f07a2a", "frost": "#7fd8f0", "ice": "#7fd8f0", "arcane": "#a64de6",
    "soul": "#7fe8c8", "shadow": "#5a4a7a", "blood": "#c02a3a", "holy": "#f2d36b",
    "nature": "#6cc24a", "chaos": "#a248d8", "moon": "#c8d0f0", "sun": "#f2c53d",
    "elf": "#5fbf6a", "nord": "#5ca8e0", "dwarf": "#e08a3a",
    "red": "#e0344a", "blue": "#3d7fe6", "green": "#3fc26a", "purple": "#a64de6",
    "night": "#4a3c7a", "dim": "#8a9aa8", "radiant": "#f2d36b", "astral": "#8fd0ff",
    "glowing": "#c8f06a", "nettle": "#5a9a3a", "sage": "#8aaa7a", "moonweave": "#c8d0f0",
    "ironwood": "#7a848e", "heartwood": "#a04a2a", "dragonroot": "#c0503a", "glow": "#c8f06a", "venom": "#8ad04a", "poison": "#8ad04a",
}


def _words(res, obj):
    name = str(obj.get("itemName", "")) + " " + res.rsplit("/", 1)[-1] + " " + res
    return name.lower().replace("-", " ").replace("_", " ")


def _material(words, default):
    for k, v in MATERIAL.items():
        if k in words.split() or (len(k) > 3 and k in words):
            return v
    return default


def _hashed(words):
    h = zlib.crc32(words.encode())
    return "#%02x%02x%02x" % (90 + h % 120, 90 + (h >> 8) % 120, 90 + (h >> 16) % 120)


# ---------------------------------------------------------------- drawers

def ore(c):
    return [poly([(22, 66), (30, 40), (48, 28), (70, 34), (80, 58), (66, 78), (36, 80)],
                 "#5a5660"),
            poly([(30, 40), (48, 28), (70, 34), (56, 48), (38, 50)], "#6e6a76", stroke="none"),
            poly([(36, 56), (44, 50), (50, 58), (42, 64)], c, sw=1.6),
            poly([(56, 40), (64, 44), (60, 52), (52, 48)], c, sw=1.6),
            poly([(54, 62), (64, 60), (66, 70), (56, 72)], light(c, 0.2), sw=1.6)]


def ingot(c):
    out = []
    for dy, dx in ((16, -8), (0, 8)):
        out.append(poly([(22 + dx, 62 + dy), (32 + dx, 44 + dy), (70 + dx, 44 + dy),
                         (80 + dx, 62 + dy)], c))
        out.append(poly([(32 + dx, 44 + dy), (70 + dx, 44 + dy), (66 + dx, 50 + dy),
                         (36 + dx, 50 + dy)], light(c, 0.35), stroke="none"))
        out.append(poly([(22 + dx, 62 + dy), (80 + dx, 62 + dy), (76 + dx, 58 + dy),
                         (26 + dx, 58 + dy)], dark(c, 0.3), stroke="none"))
    return out


def log(c):
    return [path("M 20 40 L 74 26 Q 86 34 80 52 L 28 68 Z", c),
            ellipse(24, 54, 10, 15, light(c, 0.35), transform="rotate(-15 24 54)"),
            ellipse(24, 54, 5, 8, "none", stroke=dark(c, 0.3), sw=1.4,
                    transform="rotate(-15 24 54)"),
            path("M 40 46 L 70 38 M 42 56 L 74 47", "none", stroke=dark(c, 0.35), sw=1.6),
            path("M 60 30 L 66 20 L 70 28", light(c, 0.1), sw=1.8)]


def plank(c):
    out = []
    for i, y in enumerate((30, 48, 66)):
        out.append(rect(16, y, 68, 14, c if i != 1 else light(c, 0.12), rx=2,
                        transform="rotate(-8 50 50)"))
        out.append(line(22, y + 7, 76, y + 7, dark(c, 0.3), sw=1.2,
                        transform="rotate(-8 50 50)"))
    return out


def leather(c):
    return [path("M 24 26 Q 36 18 50 26 Q 64 18 76 26 Q 72 40 80 52 Q 72 64 76 78 Q 62 84 50 "
                 "76 Q 38 84 24 78 Q 28 64 20 52 Q 28 40 24 26 Z", c),
            path("M 30 32 Q 50 40 70 32", "none", stroke=light(c, 0.3), sw=1.6,
                 stroke_dasharray="3 3"),
            path("M 30 70 Q 50 62 70 70", "none", stroke=dark(c, 0.3), sw=1.6,
                 stroke_dasharray="3 3")]


def cloth(c):
    return [path("M 18 40 Q 50 30 82 40 L 82 70 Q 50 60 18 70 Z", c),
            ellipse(18, 55, 7, 15, light(c, 0.25)),
            ellipse(18, 55, 3, 7, dark(c, 0.3), stroke="none"),
            path("M 30 42 L 30 66 M 60 38 L 60 63", "none", stroke=dark(c, 0.2), sw=1.6),
            path("M 70 66 Q 76 80 66 88 L 58 80 Q 66 76 62 64", c)]


def herb(c):
    out = [path("M 50 90 Q 48 60 52 30", "none", stroke="#3e6a2e", sw=3.2)]
    for y, s in ((70, -1), (58, 1), (46, -1), (36, 1)):
        out.append(path("M 50 %d Q %d %d %d %d Q %d %d 50 %d Z" % (
            y, 50 + s * 12, y - 14, 50 + s * 26, y - 10, 50 + s * 18, y + 2, y), c))
    out.append(circle(52, 26, 6, light(c, 0.4)))
    return out


def flower(c):
    out = [path("M 50 92 Q 46 70 50 50", "none", stroke="#3e6a2e", sw=3.2),
           path("M 50 76 Q 36 66 30 72 Q 38 80 50 76 Z", "#4a8a3a")]
    for x, y in regular(50, 38, 14, 5):
        out.append(circle(x, y, 9, c))
    out.append(circle(50, 38, 7, "#f2d36b"))
    return out


def mushroom(c):
    return [path("M 42 88 Q 40 70 44 56 L 58 56 Q 62 70 60 88 Z", "#e6dcc4"),
            path("M 18 58 Q 20 24 50 22 Q 80 24 82 58 Q 50 64 18 58 Z", c),
            circle(36, 42, 4, light(c, 0.6), stroke="none"),
            circle(56, 34, 5, light(c, 0.6), stroke="none"),
            circle(66, 48, 3.5, light(c, 0.6), stroke="none")]


def root(c):
    return [path("M 50 14 Q 62 30 56 50 Q 52 66 60 86 M 56 50 Q 40 60 30 84 M 54 40 Q 70 54 "
                 "78 70", "none", stroke=OUT, sw=8),
            path("M 50 14 Q 62 30 56 50 Q 52 66 60 86 M 56 50 Q 40 60 30 84 M 54 40 Q 70 54 "
                 "78 70", "none", stroke=c, sw=4.5),
            path("M 44 16 Q 50 4 58 14", "#4a8a3a", sw=2)]


def dust(c):
    out = [path("M 16 80 Q 30 48 50 44 Q 70 48 84 80 Z", c),
           path("M 30 78 Q 40 58 50 56", "none", stroke=light(c, 0.45), sw=2)]
    for x, y, s in ((36, 30, 5), (58, 24, 6), (70, 40, 4), (46, 16, 3)):
        out.append(sparkle(x, y, s, light(c, 0.6)))
    return out


def crystal(c):
    return [poly([(50, 10), (64, 34), (58, 88), (42, 88), (36, 34)], c),
            poly([(50, 10), (64, 34), (50, 40)], light(c, 0.45), stroke="none"),
            poly([(50, 40), (64, 34), (58, 88), (50, 88)], dark(c, 0.25), stroke="none"),
            poly([(30, 50), (38, 58), (36, 88), (26, 88), (24, 60)], light(c, 0.1)),
            poly([(70, 52), (78, 62), (76, 88), (66, 88), (64, 62)], dark(c, 0.1)),
            poly([(50, 10), (64, 34), (58, 88), (42, 88), (36, 34)], "none")]


def vial(c):
    defs_free = []
    return defs_free + [
        path("M 42 14 L 58 14 L 58 34 Q 78 44 76 66 Q 74 88 50 88 Q 26 88 24 66 Q 22 44 42 34 Z",
             "#cfe6ee", fill_opacity=0.35),
        path("M 26 60 Q 50 52 74 60 Q 74 86 50 86 Q 26 86 26 60 Z", c, stroke="none"),
        path("M 42 14 L 58 14 L 58 34 Q 78 44 76 66 Q 74 88 50 88 Q 26 88 24 66 Q 22 44 42 34 Z",
             "none"),
        rect(40, 8, 20, 8, "#8a6040", rx=2),
        path("M 32 50 Q 30 60 32 70", "none", stroke="#ffffff", sw=2, stroke_opacity=0.7)]


def shard(c):
    return [poly([(40, 14), (66, 30), (60, 86), (34, 70)], c),
            poly([(40, 14), (66, 30), (50, 42)], light(c, 0.45), stroke="none"),
            poly([(50, 42), (66, 30), (60, 86)], dark(c, 0.2), stroke="none"),
            poly([(40, 14), (66, 30), (60, 86), (34, 70)], "none")]


def pelt(c):
    return [path("M 50 14 Q 62 20 70 16 L 74 30 Q 90 34 86 46 L 76 50 Q 82 70 72 84 L 60 80 "
                 "L 50 92 L 40 80 L 28 84 Q 18 70 24 50 L 14 46 Q 10 34 26 30 L 30 16 Q 38 20 "
                 "50 14 Z", c),
            path("M 40 34 L 44 42 M 54 30 L 56 40 M 36 56 L 40 64 M 58 56 L 60 66 M 48 48 "
                 "L 50 58", "none", stroke=dark(c, 0.35), sw=2)]


def spool(c):
    return [rect(30, 16, 40, 10, "#b07a44", rx=2), rect(30, 74, 40, 10, "#b07a44", rx=2),
            rect(34, 26, 32, 48, c),
            path("M 34 34 L 66 38 M 34 44 L 66 48 M 34 54 L 66 58 M 34 64 L 66 68", "none",
                 stroke=dark(c, 0.25), sw=1.6),
            path("M 66 60 Q 84 66 80 86", "none", stroke=c, sw=2.4)]


def lens(c):
    return [line(60, 60, 86, 86, OUT, sw=12), line(60, 60, 86, 86, "#8a5a34", sw=7),
            circle(42, 42, 26, "#d9a441"), circle(42, 42, 19, "#9fe0f0", fill_opacity=0.8),
            path("M 30 34 Q 34 26 42 24", "none", stroke="#ffffff", sw=3),
            sparkle(70, 20, 6, "#e7a8ff")]


def chisel(c):
    return [group_rot([rect(44, 10, 12, 40, "#7a5533", rx=3),
                       poly([(44, 50), (56, 50), (54, 86), (50, 92), (46, 86)], "#b4bcc6")], 35)]


def group_rot(parts, a):
    return '<g transform="rotate(%d 50 50)">%s</g>' % (a, "".join(parts))


def _marks(words, c):
    """Small extras that tell refined materials apart."""
    out = []
    if "runed" in words:
        out.append(polyline([(44, 58), (50, 48), (56, 58)], "#a64de6", sw=3))
        out.append(sparkle(78, 24, 6, "#e7a8ff"))
    if "embroidered" in words:
        out.append(path("M 30 48 Q 36 42 42 48 T 54 48 T 66 46", "none", stroke="#d9a441",
                        sw=2.4))
    if "hardened" in words:
        out.append(circle(74, 26, 8, "#5e646c"))
        out.append(circle(74, 26, 3, "#b4bcc6", stroke="none"))
    if any(k in words for k in ("heartwood", "extract", "essence")) and "dragonroot" in words:
        out.append(sparkle(76, 22, 7, "#ffd36a"))
    return out


def bundle(c):
    return [path("M 24 36 Q 50 24 76 36 L 80 76 Q 50 88 20 76 Z", c),
            path("M 26 52 Q 50 62 76 52", "none", stroke=dark(c, 0.4), sw=3),
            circle(50, 57, 5, dark(c, 0.4))]


# tools

def t_hammer(c):
    return [rect(46, 36, 8, 56, "#7a5533", rx=2, transform="rotate(30 50 50)"),
            rect(28, 16, 44, 20, "#8d939c", rx=2, transform="rotate(30 50 50)"),
            rect(30, 30, 40, 5, "#5e646c", stroke="none", transform="rotate(30 50 50)")]


def t_tongs(c):
    return [path("M 40 90 L 46 50 L 30 14 M 60 90 L 54 50 L 70 14", "none", stroke=OUT, sw=8),
            path("M 40 90 L 46 50 L 30 14 M 60 90 L 54 50 L 70 14", "none", stroke="#8d939c",
                 sw=4.4),
            circle(50, 50, 5, "#5e646c")]


def t_saw(c):
    teeth = " ".join("L %d %d L %d %d" % (x, 66, x + 3, 72) for x in range(24, 84, 6))
    return [path("M 22 66 %s L 84 66 L 84 44 L 22 52 Z" % teeth, "#b4bcc6"),
            path("M 84 40 L 96 38 L 96 70 L 84 68 Z", "#7a5533"),
            circle(30, 58, 2, "#5e646c", stroke="none")]


def t_needle(c):
    return [line(22, 82, 76, 22, OUT, sw=6), line(22, 82, 76, 22, "#d8dee6", sw=3),
            ellipse(72, 27, 3, 1.4, "#17151d", stroke="none", transform="rotate(-48 72 27)"),
            path("M 74 24 Q 90 40 70 56 Q 50 72 62 88", "none", stroke=c if c else "#e0a0c8",
                 sw=2.4)]


def t_knife(c):
    return [path("M 30 70 L 72 24 Q 80 30 74 40 L 40 78 Z", "#c4ccd4"),
            rect(18, 66, 24, 10, "#6a4428", rx=3, transform="rotate(-45 30 71)")]


def t_pick(c):
    return [rect(46, 30, 8, 62, "#7a5533", rx=2, transform="rotate(20 50 50)"),
            path("M 14 32 Q 50 6 86 32 Q 50 20 14 32 Z", "#8d939c")]


def t_mortar(c):
    return [line(56, 50, 80, 14, OUT, sw=9), line(56, 50, 80, 14, "#c8bca8", sw=5.5),
            path("M 18 48 L 82 48 Q 80 80 50 84 Q 20 80 18 48 Z", "#9a9088"),
            ellipse(50, 48, 32, 7, "#5e564e"),
            rect(36, 82, 28, 6, "#7a7068", rx=2)]


def t_anvil(c):
    return [path("M 14 34 L 78 34 Q 92 36 94 44 L 70 48 L 62 62 L 72 80 L 28 80 L 38 62 "
                 "L 30 48 L 18 46 Z", "#5e646c"),
            rect(30, 34, 46, 5, "#8d939c", stroke="none")]


# bags, scrolls, kits

def bag(c, size=1):
    s = 0.8 + 0.12 * size
    out = [path("M 50 %s Q %s 30 %s 62 Q %s 92 50 92 Q %s 92 %s 62 Q %s 30 50 %s Z" % (
        30, 50 + 30 * s, 50 + 34 * s, 50 + 30 * s, 50 - 30 * s, 50 - 34 * s, 50 - 30 * s, 30),
        c),
        path("M 40 30 Q 50 36 60 30 L 64 20 Q 50 26 36 20 Z", dark(c, 0.25)),
        path("M 38 34 Q 50 40 62 34", "none", stroke="#d9a441", sw=3),
        path("M %s 70 Q 50 78 %s 70" % (50 - 26 * s, 50 + 26 * s), "none",
             stroke=dark(c, 0.35), sw=2)]
    if size >= 2:
        out.append(rect(40, 56, 20, 14, dark(c, 0.2), rx=3))
        out.append(circle(50, 63, 2.5, "#d9a441", stroke="none"))
    return out


def scroll(c):
    return [rect(24, 24, 52, 52, "#e6d6ae", rx=2),
            path("M 30 36 L 70 36 M 30 46 L 66 46 M 30 56 L 70 56 M 30 66 L 58 66", "none",
                 stroke="#a08c64", sw=2),
            ellipse(24, 50, 7, 28, "#cdbb8e"),
            ellipse(76, 50, 7, 28, "#cdbb8e"),
            circle(60, 74, 9, c),
            poly(regular(60, 74, 5, 5), light(c, 0.35), stroke="none"),
            path("M 56 82 L 54 94 L 60 88 L 66 94 L 64 82", c, sw=1.6)]


def kit(c, symbol="rune"):
    out = [rect(16, 36, 68, 46, "#6a4428", rx=4),
           rect(16, 28, 68, 16, "#8a5a34", rx=4),
           rect(44, 38, 12, 12, "#d9a441", rx=2),
           rect(22, 52, 56, 24, dark("#6a4428", 0.3), stroke="none")]
    if symbol == "dice":
        out.append(rect(30, 54, 18, 18, "#ece6d6", rx=3, sw=1.6))
        for x, y in ((35, 59), (43, 67), (39, 63)):
            out.append(circle(x, y, 1.8, "#17151d", stroke="none"))
        out.append(rect(54, 54, 18, 18, "#ece6d6", rx=3, sw=1.6))
        for x, y in ((59, 59), (67, 67)):
            out.append(circle(x, y, 1.8, "#17151d", stroke="none"))
    else:
        out.append(polyline([(42, 56), (50, 72), (58, 56)], c, sw=3.4))
        out.append(line(50, 54, 50, 62, c, sw=3.4))
        out.append(sparkle(72, 22, 6, light(c, 0.5)))
    return out


def chest(c):
    return [rect(18, 44, 64, 40, "#6a4428", rx=3),
            path("M 18 46 Q 18 22 50 22 Q 82 22 82 46 Z", "#8a5a34"),
            rect(18, 42, 64, 6, "#d9a441", sw=1.6),
            rect(44, 40, 12, 16, "#d9a441", rx=2),
            circle(50, 49, 2.4, "#17151d", stroke="none")]


RULES = [
    # (keywords, drawer, default colour)
    (("kit",), "kit", "#a64de6"),
    (("scroll", "tome"), "scroll", "#d9a441"),
    (("bag", "pouch", "backpack", "sack", "satchel", "pack"), "bag", "#8a5a34"),
    (("chest", "box", "crate"), "chest", "#8a5a34"),
    (("tongs",), t_tongs, None), (("saw",), t_saw, None), (("needle",), t_needle, "#e0a0c8"),
    (("pick", "pickaxe"), t_pick, None), (("mortar", "pestle"), t_mortar, None),
    (("anvil",), t_anvil, None), (("hammer",), t_hammer, None),
    (("knife", "blade", "skinning"), t_knife, None),
    (("lens", "glass"), lens, None), (("chisel",), chisel, None),
    (("essence", "extract", "vial", "potion", "oil", "tear", "blood", "water"), vial,
     "#a64de6"),
    (("thread", "yarn", "spool"), spool, "#d8ccb0"),
    (("hide", "pelt", "fur"), pelt, "#8a6040"),
    (("shard", "splinter"), shard, "#7fd8f0"),
    (("ore", "nugget", "rock"), ore, "#c9733a"),
    (("ingot", "bar", "metal"), ingot, "#8d939c"),
    (("plank", "board", "lumber"), plank, "#b07a44"),
    (("log", "wood", "branch", "timber"), log, "#8a5a30"),
    (("leather", "skin"), leather, "#8a6040"),
    (("cloth", "silk", "linen", "wool", "fabric", "thread", "cotton"), cloth, "#d8ccb0"),
    (("mushroom", "cap", "fungus"), mushroom, "#c0423a"),
    (("flower", "bloom", "petal", "lotus", "rose"), flower, "#c86ab0"),
    (("root",), root, "#a07a50"),
    (("herb", "leaf", "weed", "grass", "moss", "shade", "thorn"), herb, "#4fa04a"),
    (("dust", "powder", "ash", "salt"), dust, "#a64de6"),
    (("crystal", "prism", "stone"), crystal, "#7fd8f0"),
]


def draw(res, obj):
    words = _words(res, obj)
    wl = words.split()
    choice = None
    for keys, fn, default in RULES:
        if any(k in wl or (len(k) > 3 and k in words) for k in keys):
            choice = (fn, default)
            break
    if obj.get("type") == "Bag" and (choice is None or choice[0] != "bag"):
        choice = ("bag", "#8a5a34")
    if choice is None:
        choice = (bundle, _hashed(words))
    fn, default = choice
    c = _material(words, default or _hashed(words))
    q = obj.get("quality")
    defs = Defs()
    out = []
    if q in ("Legendary", "Mythic", "Unique"):
        out.append(aura(defs, QUALITY[q], 0.3))
    if fn == "bag":
        size = obj.get("bagSize", 0)
        out += bag(c, 2 if size >= 8 or "large" in words or "back" in words else 1)
    elif fn == "kit":
        out += kit(c, "dice" if "reroll" in words else "rune")
    elif fn == "scroll":
        out += scroll(c)
    elif fn == "chest":
        out += chest(c)
    else:
        out += fn(c)
    if "hardened" in words:
        out = [o.replace(c, dark(c, 0.3)) for o in out]
    out += _marks(words, c)
    return svg(out, defs)


SAMPLES = [
    ("Items/Reagents/Iron Ore", {"itemName": "Iron Ore"}),
    ("Items/Reagents/Copper Ore", {"itemName": "Copper Ore"}),
    ("Items/Reagents/Iron Ingot", {"itemName": "Iron Ingot"}),
    ("Items/Reagents/Gold Ingot", {"itemName": "Gold Ingot"}),
    ("Items/Reagents/Mithril Ingot", {"itemName": "Mithril Ingot"}),
    ("Items/Reagents/Oak Log", {"itemName": "Oak Log"}),
    ("Items/Reagents/Pine Plank", {"itemName": "Pine Plank"}),
    ("Items/Reagents/Rough Leather", {"itemName": "Rough Leather"}),
    ("Items/Reagents/Linen Cloth", {"itemName": "Linen Cloth"}),
    ("Items/Reagents/Silk Cloth", {"itemName": "Silk Cloth"}),
    ("Items/Reagents/Healing Herb", {"itemName": "Healing Herb"}),
    ("Items/Reagents/Moon Flower", {"itemName": "Moon Flower"}),
    ("Items/Reagents/Glowcap Mushroom", {"itemName": "Glowcap Mushroom"}),
    ("Items/Reagents/Mandrake Root", {"itemName": "Mandrake Root"}),
    ("Items/Reagents/Arcane Dust", {"itemName": "Arcane Dust"}),
    ("Items/Reagents/Soul Shard", {"itemName": "Soul Shard"}),
    ("Items/Reagents/Fire Essence", {"itemName": "Fire Essence"}),
    ("Items/Tools/Smith Hammer", {"itemName": "Smith Hammer"}),
    ("Items/Tools/Tongs", {"itemName": "Tongs"}),
    ("Items/Tools/Saw", {"itemName": "Saw"}),
    ("Items/Tools/Needle", {"itemName": "Needle"}),
    ("Items/Tools/Skinning Knife", {"itemName": "Skinning Knife"}),
    ("Items/Tools/Mortar", {"itemName": "Mortar"}),
    ("Items/Bags/Small Bag", {"itemName": "Small Bag", "type": "Bag", "bagSize": 4}),
    ("Items/Bags/Large Bag", {"itemName": "Large Bag", "type": "Bag", "bagSize": 8}),
    ("Items/Scrolls/Elf Scroll", {"itemName": "Elf Scroll"}),
    ("Items/Scrolls/Nord Scroll", {"itemName": "Nord Scroll"}),
    ("Items/Scrolls/Dwarf Scroll", {"itemName": "Dwarf Scroll"}),
    ("Items/Kits/Enchant Kit", {"itemName": "Enchant Kit"}),
    ("Items/Kits/Reroll Kit", {"itemName": "Reroll Kit"}),
]
