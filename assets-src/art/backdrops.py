"""Dungeon backdrops, 1920 x 1080: a sky, two or three silhouette layers and a floor, kept
dark and low in contrast so the unit cards stand out in front of them."""

import random
import zlib

from .kit import Defs, circle, dark, ellipse, light, mix, path, poly, rect, svg

W, H = 1920, 1080
NONE = "none"

THEMES = {
    # sky top, sky bottom, far, mid, near, floor, accent
    "Forest": ("#0f1a1e", "#2a3a3a", "#1c2a2a", "#142020", "#0c1414", "#1a221a", "#d8e0c0"),
    "Crypt": ("#141019", "#2a2434", "#241e2c", "#1c1822", "#121016", "#221e28", "#f2b84c"),
    "Cave": ("#0c0c10", "#1e1c22", "#24201e", "#1a1816", "#100e0e", "#221e1a", "#5ce0c8"),
    "Volcano": ("#1a0a0a", "#5a1e12", "#2e1210", "#201010", "#140a0a", "#2a1410", "#ff7a2a"),
    "Frozen Wastes": ("#0e1624", "#3a5670", "#2a3e54", "#1e2e40", "#121c28", "#34465a",
                      "#dff6ff"),
    "Swamp": ("#10140e", "#2e3424", "#222a1c", "#182014", "#10160e", "#1e2418", "#a8d06a"),
    "Ruins": ("#1a1424", "#5a3a3a", "#2e2430", "#221c26", "#16121a", "#2a2228", "#f2a35c"),
    "Abyss": ("#08060c", "#24123a", "#1a0e2a", "#140a20", "#0c0614", "#180e22", "#c070ff"),
    "Guild Hall": ("#1a1410", "#3a2a1e", "#2e2218", "#241a12", "#18120c", "#2a2016", "#f2b84c"),
}

KEYWORDS = [
    (("volcano", "fire", "lava", "ember", "burn", "chasm", "hell", "infernal"), "Volcano"),
    (("forest", "wood", "grove", "elf", "beast", "animal", "wild"), "Forest"),
    (("crypt", "tomb", "grave", "undead", "catacomb", "dead", "restless"), "Crypt"),
    (("cave", "mine", "cavern", "deep", "dwarf", " den"), "Cave"),
    (("frozen", "ice", "snow", "frost", "nord", "north", "winter", "glacier"), "Frozen Wastes"),
    (("swamp", "marsh", "bog", "fen", "mire", "orc"), "Swamp"),
    (("ruin", "temple", "keep", "castle", "fort", "citadel", "elemental", "stronghold"),
     "Ruins"),
    (("abyss", "void", "nightmare", "dream", "shadow", "rift", "infinite"), "Abyss"),
    (("guild", "home", "tavern"), "Guild Hall"),
]


def _ridge(rng, y0, amp, step, jag=0.5):
    pts, x = [(0, H)], 0
    y = y0
    while x <= W + step:
        y = max(y0 - amp, min(y0 + amp * 0.3, y + rng.uniform(-amp, amp) * jag))
        pts.append((x, y))
        x += step * rng.uniform(0.6, 1.4)
    pts.append((W, H))
    return pts


def _pine(x, base, h, fill):
    w = h * 0.32
    p = [(x, base - h)]
    for i in range(1, 5):
        yy = base - h + h * i / 4.6
        p += [(x + w * i / 4, yy), (x + w * i / 8, yy - h * 0.02)]
    p += [(x + w * 0.12, base), (x - w * 0.12, base)]
    for i in range(4, 0, -1):
        yy = base - h + h * i / 4.6
        p += [(x - w * i / 8, yy - h * 0.02), (x - w * i / 4, yy)]
    return poly(p, fill, stroke=NONE)


def _dead_tree(rng, x, base, h, fill):
    d = "M %d %d L %d %d L %d %d Z" % (x - h * 0.04, base, x, base - h, x + h * 0.04, base)
    out = [path(d, fill, stroke=NONE)]
    for _ in range(5):
        y = base - h * rng.uniform(0.35, 0.9)
        s = rng.choice((-1, 1))
        L = h * rng.uniform(0.15, 0.3)
        out.append(path("M %d %d Q %d %d %d %d" % (x, y, x + s * L * 0.5, y - L * 0.1,
                                                   x + s * L, y - L * 0.5), NONE, stroke=fill,
                        sw=h * 0.018))
    return out


def _pillar(x, base, h, w, fill, broken, rng):
    top = base - h
    out = [rect(x - w / 2, top, w, h, fill, stroke=NONE)]
    if broken:
        out.append(poly([(x - w / 2, top), (x - w / 2 + w * 0.3, top - w * 0.4),
                         (x + w * 0.1, top - w * 0.1), (x + w / 2, top - w * 0.6),
                         (x + w / 2, top)], fill, stroke=NONE))
    else:
        out.append(rect(x - w * 0.7, top - w * 0.3, w * 1.4, w * 0.3, fill, stroke=NONE))
    out.append(rect(x - w * 0.7, base - w * 0.3, w * 1.4, w * 0.3, fill, stroke=NONE))
    return out


def backdrop(theme, seed):
    top, bottom, far, mid, near, floor, acc = THEMES[theme]
    rng = random.Random(zlib.crc32(seed.encode()))
    defs = Defs()
    sky = defs.linear([(0, top, 1), (1, bottom, 1)])
    out = [rect(0, 0, W, H, sky, stroke=NONE)]
    # a moon or a glow
    if theme in ("Forest", "Swamp", "Frozen Wastes", "Ruins"):
        g = defs.radial([(0, acc, 0.35), (1, acc, 0)])
        cx, cy = rng.randint(1200, 1700), rng.randint(140, 260)
        out.append(circle(cx, cy, 260, g, stroke=NONE))
        out.append(circle(cx, cy, 70, mix(acc, bottom, 0.35), stroke=NONE))
    if theme == "Abyss":
        for _ in range(60):
            out.append(circle(rng.randint(0, W), rng.randint(0, 600), rng.choice((1.5, 2, 3)),
                              acc, stroke=NONE, fill_opacity=0.5))
    if theme == "Frozen Wastes":
        for _ in range(140):
            out.append(circle(rng.randint(0, W), rng.randint(0, H), rng.choice((2, 3, 4)),
                              "#ffffff", stroke=NONE, fill_opacity=0.35))

    # far layer
    if theme in ("Cave", "Crypt", "Guild Hall"):
        # ceiling and back wall
        ceil = [(0, 0)]
        x = 0
        while x <= W:
            ceil += [(x, rng.randint(60, 140)), (x + 40, rng.randint(180, 320) if theme == "Cave"
                                                 else rng.randint(100, 160))]
            x += rng.randint(90, 160)
        ceil += [(W, 0)]
        out.append(poly(ceil, near, stroke=NONE))
    if theme in ("Crypt", "Guild Hall", "Ruins"):
        for i in range(6):
            x = 160 + i * 320
            out.append(path("M %d 900 L %d 420 Q %d 260 %d 420 L %d 900 Z" % (
                x - 110, x - 110, x, x + 110, x + 110), mix(far, top, 0.3), stroke=NONE))
        for i in range(7):
            out += _pillar(i * 320, 900, 700, 70, far, theme == "Ruins" and i % 2 == 1, rng)
    else:
        out.append(poly(_ridge(rng, 560, 160 if theme in ("Volcano", "Frozen Wastes") else 70,
                               120, 0.9), far, stroke=NONE))
    if theme == "Volcano":
        for x in (rng.randint(300, 700), rng.randint(1200, 1600)):
            out.append(poly([(x - 320, 760), (x - 60, 380), (x + 60, 380), (x + 320, 760)], far,
                            stroke=NONE))
            g = defs.radial([(0, acc, 0.6), (1, acc, 0)])
            out.append(ellipse(x, 370, 160, 80, g, stroke=NONE))
    if theme == "Frozen Wastes":
        snow = _ridge(rng, 600, 160, 160, 0.9)
        out.append(poly([(x, y + 8) for x, y in snow], light(far, 0.25), stroke=NONE))

    # mid layer
    if theme == "Forest":
        for i in range(30):
            x = rng.randint(-40, W + 40)
            out.append(_pine(x, 860, rng.randint(360, 560), mid))
    elif theme == "Swamp":
        for i in range(10):
            out += _dead_tree(rng, rng.randint(0, W), 880, rng.randint(320, 520), mid)
    elif theme == "Cave":
        for i in range(14):
            x = rng.randint(0, W)
            h = rng.randint(200, 420)
            out.append(poly([(x - 60, 900), (x - 10, 900 - h), (x + 14, 900 - h * 0.9),
                             (x + 60, 900)], mid, stroke=NONE))
        for i in range(8):
            x, y = rng.randint(100, W - 100), rng.randint(700, 860)
            out.append(poly([(x - 14, y), (x, y - 50), (x + 14, y)], acc, stroke=NONE,
                            fill_opacity=0.55))
    elif theme == "Abyss":
        for i in range(7):
            x, y, r = rng.randint(100, W - 100), rng.randint(250, 650), rng.randint(50, 120)
            out.append(path("M %d %d L %d %d L %d %d L %d %d Z" % (
                x - r, y, x + r, y, x + r * 0.3, y + r * 1.2, x - r * 0.4, y + r * 0.9), mid,
                stroke=NONE))
            out.append(ellipse(x, y, r, r * 0.2, light(mid, 0.15), stroke=NONE))
        for i in range(5):
            x, y = rng.randint(100, W - 100), rng.randint(120, 500)
            out.append(ellipse(x, y, 22, 9, acc, stroke=NONE, fill_opacity=0.6))
            out.append(circle(x, y, 5, "#08060c", stroke=NONE))
    else:
        out.append(poly(_ridge(rng, 760, 50, 90, 0.8), mid, stroke=NONE))

    # floor
    out.append(rect(0, 860, W, 220, floor, stroke=NONE))
    out.append(poly(_ridge(rng, 880, 16, 60, 0.8), near, stroke=NONE))
    if theme == "Volcano":
        out.append(path("M 0 990 Q 480 940 960 990 T 1920 980 L 1920 1010 Q 1440 1040 960 1010 "
                        "T 0 1020 Z", acc, stroke=NONE, fill_opacity=0.7))
    if theme == "Swamp":
        for _ in range(6):
            out.append(ellipse(rng.randint(0, W), rng.randint(960, 1050), rng.randint(120, 260),
                               14, light(floor, 0.1), stroke=NONE))
    if theme in ("Crypt", "Guild Hall"):
        for i in range(5):
            x = 200 + i * 380
            out.append(rect(x - 6, 820, 12, 40, "#d8ccb0", stroke=NONE))
            g = defs.radial([(0, acc, 0.7), (1, acc, 0)])
            out.append(circle(x, 812, 40, g, stroke=NONE))
            out.append(ellipse(x, 810, 5, 10, acc, stroke=NONE))
    # dark veil at the top and bottom where the bars sit
    veil = defs.linear([(0, "#000000", 0.45), (0.25, "#000000", 0), (0.8, "#000000", 0),
                        (1, "#000000", 0.5)])
    out.append(rect(0, 0, W, H, veil, stroke=NONE))
    return svg(out, defs, w=W, h=H)


def theme_for(res):
    low = " " + res.lower()
    for keys, theme in KEYWORDS:
        if any(k in low for k in keys):
            return theme
    names = list(THEMES)
    return names[zlib.crc32(res.encode()) % len(names)]


def pictures(recs):
    seen = set()
    for key, val, obj, rel in recs.refs(("backgroundImage",)):
        if val not in seen:
            seen.add(val)
            yield (val, backdrop(theme_for(val + " " + rel), val), W, H)
    # the menus' backdrop; the theme samples only until dungeons name their own
    yield ("UI/home-backdrop", backdrop("Guild Hall", "home"), W, H)
    if not seen:
        for theme in THEMES:
            yield ("Backgrounds/" + theme, backdrop(theme, theme), W, H)
