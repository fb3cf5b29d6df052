"""Battle effects: the picture a spell sends at its target (`spellAnimation`, "Effects/<name>").

The battle draws them small and unrotated, mirrored when they fly leftwards, so every effect
points right, keeps its weight near the middle and sits on a soft glow over a clear
background. The set is the names the spell records use; an unknown name gets a glowing orb
in the colour its words suggest."""

import math

from .kit import (ELEMENT, OUT, Defs, circle, dark, ellipse, group, light, line, path, poly,
                  polyline, regular, sparkle, star, svg)

SIZE = 128
WHITE = "#f4efe2"
STEEL = ("#c9ccd4", "#5a5e6a", "#f4f6fa")
BLOOD = ("#d8343e", "#6a121c", "#ffb0a8")
SHADOW = ("#8a3cc8", "#24083c", "#e0a8ff")
POISON = ("#7ed63a", "#2c5a12", "#e4ffa0")
HEAL = ("#5fdc7a", "#1e6a32", "#eaffd8")
WARD = ("#5aa8f0", "#1c3c7a", "#dff0ff")
ROAR = ("#f0a23a", "#7a3a10", "#ffe6a8")


def _glow(d, color, r=46, strength=0.75, cx=50, cy=50):
    fill = d.radial([(0, color, strength), (0.45, color, strength * 0.45), (1, color, 0)])
    return circle(cx, cy, r, fill, stroke="none")


def _trail(d, color, y=50, x0=4, x1=56, h=14):
    """A fading streak behind something flying right: thin at x0, h tall at x1."""
    fill = d.linear([(0, color, 0), (1, color, 0.85)], x1=0, y1=0, x2=1, y2=0)
    mid = (x0 + x1) / 2
    dd = "M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % tuple(
        round(v, 2) for v in (x0, y, mid, y - h / 2, x1, y - h / 2, x1, y + h / 2, mid,
                              y + h / 2, x0, y))
    return path(dd, fill, stroke="none")


def _orb(d, pal, cx=58, cy=50, r=18):
    main, dk, hi = pal
    core = d.radial([(0, "#ffffff", 1), (0.35, hi, 1), (1, main, 1)], cx=0.42, cy=0.4)
    return [circle(cx, cy, r, core, stroke=dark(dk, 0.3), sw=2.4)]


def e_fire(d):
    main, dk, hi = ELEMENT["Fire"]
    flame = ("M 78 50 Q 76 30 56 28 Q 40 28 28 20 Q 34 32 22 34 Q 10 36 4 44 Q 18 44 20 50 "
             "Q 10 56 6 66 Q 20 62 28 68 Q 40 74 56 72 Q 76 70 78 50 Z")
    return [_glow(d, main, 48), path(flame, main, stroke=dark(dk, 0.3)),
            path("M 74 50 Q 72 36 58 36 Q 46 36 36 32 Q 40 42 30 46 Q 40 50 32 56 Q 44 60 "
                 "58 64 Q 72 64 74 50 Z", hi, stroke="none"),
            circle(62, 50, 9, "#fffbe8", stroke="none")]


def e_frost(d):
    main, dk, hi = ELEMENT["Cold"]
    return [_glow(d, main, 46), _trail(d, hi, x0=4, x1=46, h=16),
            poly([(92, 50), (58, 34), (30, 50), (58, 66)], main, stroke=dark(dk, 0.2)),
            poly([(92, 50), (58, 34), (58, 50)], hi, stroke="none"),
            poly([(58, 38), (40, 22), (44, 40)], light(main, 0.3), sw=1.8),
            poly([(58, 62), (40, 78), (44, 60)], light(main, 0.3), sw=1.8),
            sparkle(24, 34, 6, hi), sparkle(20, 66, 5, hi)]


def e_shadow(d):
    main, dk, hi = SHADOW
    wisps = [path("M 44 40 Q 26 30 8 36 Q 22 40 26 46", "none", stroke=main, sw=5),
             path("M 44 60 Q 26 70 10 62 Q 22 60 28 54", "none", stroke=main, sw=5),
             path("M 40 50 Q 24 50 4 50", "none", stroke=light(main, 0.2), sw=4)]
    core = d.radial([(0, "#1a0628", 1), (0.55, dk, 1), (1, main, 1)])
    return [_glow(d, main, 48)] + wisps + [
        circle(60, 50, 22, core, stroke=OUT, sw=2.6),
        path("M 48 44 Q 60 34 72 44 Q 60 40 48 44 Z", hi, stroke="none"),
        circle(54, 52, 3.4, hi, stroke="none"), circle(66, 52, 3.4, hi, stroke="none")]


def e_curse(d):
    main, dk, hi = ("#b43cb4", "#3c0a3c", "#ffb0f0")
    ring = [circle(54, 50, 26, dark(dk, 0.3), stroke=main, sw=4, fill_opacity=0.6)]
    swirl = []
    for a in (0, 120, 240):
        p = [(54 + r * math.cos(math.radians(a + t)), 50 + r * math.sin(math.radians(a + t)))
             for r, t in ((7, 0), (16, 50), (22, 110))]
        swirl.append(path("M %.2f %.2f Q %.2f %.2f %.2f %.2f" % (p[0] + p[1] + p[2]), "none",
                          stroke=hi, sw=3.4))
    return [_glow(d, main, 48), _trail(d, main, x0=2, x1=30, h=12)] + ring + swirl + [
        circle(54, 50, 7, "#ffffff", stroke=dark(dk, 0.2), sw=2)]


def e_poison(d):
    main, dk, hi = POISON
    drop = "M 90 50 Q 70 30 54 32 Q 36 34 36 50 Q 36 66 54 68 Q 70 70 90 50 Z"
    return [_glow(d, main, 46), _trail(d, main, x0=4, x1=40, h=14),
            path(drop, main, stroke=dark(dk, 0.3)),
            ellipse(52, 44, 8, 5, hi, stroke="none"),
            circle(24, 36, 5, main, sw=1.8), circle(16, 60, 4, main, sw=1.8),
            circle(30, 66, 3, light(main, 0.3), sw=1.6)]


def e_nature(d):
    main, dk, hi = ELEMENT["Nature"]
    leaf = "M 88 50 Q 66 26 40 40 Q 30 46 24 50 Q 30 54 40 60 Q 66 74 88 50 Z"
    swirl = [path("M 30 30 Q 14 40 18 56", "none", stroke=light(main, 0.3), sw=3),
             path("M 36 74 Q 20 70 12 58", "none", stroke=light(main, 0.3), sw=3)]
    return [_glow(d, main, 46)] + swirl + [
        path(leaf, main, stroke=dark(dk, 0.3)),
        path("M 26 50 Q 56 48 86 50", "none", stroke=dark(dk, 0.1), sw=2.4),
        path("M 50 49 L 60 40 M 64 50 L 72 42 M 50 51 L 60 60 M 64 50 L 72 58", "none",
             stroke=dark(dk, 0.1), sw=1.8),
        sparkle(22, 28, 6, hi), sparkle(18, 72, 5, hi)]


def e_holy(d):
    main, dk, hi = ELEMENT["Holy"]
    rays = poly([(round(x, 2), round(y, 2)) for x, y in star(50, 50, 46, 16, 8, rot=-90)],
                light(main, 0.2), stroke="none", fill_opacity=0.85)
    return [_glow(d, main, 48, 0.85), rays,
            poly([(round(x, 2), round(y, 2)) for x, y in star(50, 50, 30, 10, 4, rot=-45)],
                 hi, stroke="none"),
            circle(50, 50, 14, "#fffdf0", stroke=dark(main, 0.2), sw=2)]


def e_heal(d):
    main, dk, hi = HEAL
    cross = ("M 42 22 L 58 22 L 58 42 L 78 42 L 78 58 L 58 58 L 58 78 L 42 78 L 42 58 L 22 58 "
             "L 22 42 L 42 42 Z")
    return [_glow(d, main, 48, 0.8), path(cross, main, stroke=dark(dk, 0.3), sw=3),
            path("M 46 26 L 54 26 L 54 46 L 74 46 L 74 50 L 46 50 Z", hi, stroke="none"),
            sparkle(20, 22, 7, hi), sparkle(80, 78, 7, hi), sparkle(82, 24, 5, WHITE),
            sparkle(18, 76, 5, WHITE)]


def e_ward(d):
    main, dk, hi = WARD
    hexa = [(round(x, 2), round(y, 2)) for x, y in regular(50, 50, 40, 6, rot=-90)]
    inner = [(round(x, 2), round(y, 2)) for x, y in regular(50, 50, 28, 6, rot=-90)]
    fill = d.radial([(0, main, 0.15), (0.8, main, 0.45), (1, light(main, 0.3), 0.8)])
    return [_glow(d, main, 48), poly(hexa, fill, stroke=dark(dk, 0.2), sw=3),
            poly(hexa, "none", stroke=hi, sw=1.6),
            poly(inner, "none", stroke=light(main, 0.2), sw=2.4, stroke_opacity=0.8),
            path("M 30 34 Q 40 24 54 24", "none", stroke="#ffffff", sw=3.4),
            sparkle(50, 50, 9, "#ffffff")]


def e_roar(d):
    main, dk, hi = ROAR
    out = [_glow(d, main, 48, 0.6)]
    for k, r in enumerate((14, 26, 38)):
        a = math.radians(50)
        x0, y0 = 22 + r * math.cos(-a), 50 + r * math.sin(-a)
        x1, y1 = 22 + r * math.cos(a), 50 + r * math.sin(a)
        arc = "M %.2f %.2f A %d %d 0 0 1 %.2f %.2f" % (x0, y0, r, r, x1, y1)
        out += [path(arc, "none", stroke=OUT, sw=11 - k * 2),
                path(arc, "none", stroke=(hi, main, dark(main, 0.1))[k], sw=7 - k * 2)]
    return out + [sparkle(82, 26, 6, hi), sparkle(84, 74, 6, hi)]


def e_blade(d):
    main, dk, hi = STEEL
    slash = "M 16 84 Q 30 30 86 14 Q 48 38 28 86 Z"
    return [_glow(d, "#dfe6ff", 46, 0.6), path(slash, main, stroke=OUT),
            path("M 22 80 Q 36 36 80 18 Q 42 42 28 80 Z", "#ffffff", stroke="none"),
            sparkle(84, 16, 8, "#ffffff"), sparkle(18, 84, 5, hi)]


def e_claw(d):
    main, dk, hi = BLOOD
    out = [_glow(d, main, 46, 0.55)]
    for k in range(3):
        dx = k * 16
        sl = "M %d 20 Q %d 46 %d 82 Q %d 50 %d 20 Z" % (30 + dx, 40 + dx, 36 + dx, 46 + dx,
                                                      38 + dx)
        out += [path(sl, "#ffffff", stroke=dark(dk, 0.3), sw=2.4),
                path("M %d 30 Q %d 50 %d 70" % (36 + dx, 42 + dx, 38 + dx), "none",
                     stroke=main, sw=2.2)]
    return out


def e_bite(d):
    main, dk, hi = BLOOD
    out = [_glow(d, main, 46, 0.55),
           path("M 14 36 Q 50 4 86 36 Q 50 28 14 36 Z", dk, stroke=OUT),
           path("M 14 64 Q 50 96 86 64 Q 50 72 14 64 Z", dk, stroke=OUT)]
    for k in range(5):
        x = 20 + k * 12
        out.append(poly([(x, 34), (x + 12, 33), (x + 6, 52)], WHITE, sw=1.8))
        out.append(poly([(x, 66), (x + 12, 67), (x + 6, 48)], WHITE, sw=1.8))
    return out + [circle(40, 56, 2.6, main, stroke="none"), circle(62, 58, 2, main,
                                                                  stroke="none")]


def e_blunt(d):
    main, dk, hi = ("#e8c27a", "#6a4a1e", "#fff4d6")
    burst = [(round(x, 2), round(y, 2)) for x, y in star(50, 50, 44, 22, 9, rot=-80)]
    inner = [(round(x, 2), round(y, 2)) for x, y in star(50, 50, 28, 14, 9, rot=-60)]
    return [_glow(d, main, 48, 0.6), poly(burst, main, stroke=OUT, sw=2.6),
            poly(inner, hi, stroke="none"), circle(50, 50, 9, "#ffffff", stroke="none"),
            path("M 8 20 L 20 28 M 90 76 L 80 68 M 88 18 L 78 28", "none", stroke=hi, sw=3)]


def _shaft(d, head, fletch, wood="#a07040", x0=12, x1=74, sw=5):
    return [line(x0, 50, x1, 50, OUT, sw=sw + 3.4), line(x0, 50, x1, 50, wood, sw=sw),
            poly(head, STEEL[0], stroke=OUT),
            poly(fletch[0], "#c8403a", stroke=OUT, sw=1.8),
            poly(fletch[1], "#c8403a", stroke=OUT, sw=1.8)]


def e_arrow(d):
    streak = _trail(d, "#fff2c8", x0=0, x1=40, h=10)
    return [_glow(d, "#ffe6a0", 44, 0.45), streak] + _shaft(
        d, [(94, 50), (72, 40), (76, 50), (72, 60)],
        ([(14, 50), (6, 38), (26, 38), (32, 50)], [(14, 50), (6, 62), (26, 62), (32, 50)]),
        x0=10, x1=76, sw=4)


def e_bolt(d):
    streak = _trail(d, "#fff2c8", x0=0, x1=44, h=12)
    return [_glow(d, "#ffe6a0", 44, 0.45), streak] + _shaft(
        d, [(92, 50), (70, 36), (66, 50), (70, 64)],
        ([(22, 50), (16, 40), (34, 40), (38, 50)], [(22, 50), (16, 60), (34, 60), (38, 50)]),
        wood="#6a4a2e", x0=20, x1=70, sw=7)


def e_bullet(d):
    main, dk, hi = ELEMENT["Fire"]
    lines = [line(8, 38, 40, 38, light(main, 0.4), sw=3, stroke_opacity=0.7),
             line(4, 50, 44, 50, hi, sw=4, stroke_opacity=0.9),
             line(10, 62, 40, 62, light(main, 0.4), sw=3, stroke_opacity=0.7)]
    return [_glow(d, main, 40, 0.55, cx=60)] + lines + [
        path("M 48 40 L 70 40 Q 88 40 88 50 Q 88 60 70 60 L 48 60 Z", "#b89a5a", stroke=OUT),
        path("M 52 43 L 70 43 Q 82 43 84 48 L 52 48 Z", "#f0dca0", stroke="none")]


DRAW = {"Fire": e_fire, "Frost": e_frost, "Shadow": e_shadow, "Curse": e_curse,
        "Poison": e_poison, "Nature": e_nature, "Holy": e_holy, "Heal": e_heal,
        "Ward": e_ward, "Roar": e_roar, "Blade": e_blade, "Claw": e_claw, "Bite": e_bite,
        "Blunt": e_blunt, "Arrow": e_arrow, "Bolt": e_bolt, "Bullet": e_bullet}

# Words of an unknown effect's name, in the order tried; the default is a pale orb.
WORD_PALETTE = (("fire", ELEMENT["Fire"]), ("flame", ELEMENT["Fire"]), ("ice", ELEMENT["Cold"]),
                ("frost", ELEMENT["Cold"]), ("cold", ELEMENT["Cold"]),
                ("nature", ELEMENT["Nature"]), ("poison", POISON), ("venom", POISON),
                ("shadow", SHADOW), ("chaos", SHADOW), ("dark", SHADOW),
                ("holy", ELEMENT["Holy"]), ("light", ELEMENT["Holy"]), ("heal", HEAL),
                ("blood", BLOOD), ("ward", WARD), ("shield", WARD))


def e_orb(d, name):
    low = name.lower()
    pal = next((p for w, p in WORD_PALETTE if w in low), ELEMENT["None"])
    return [_glow(d, pal[0], 46), _trail(d, pal[2], x0=4, x1=44, h=14)] + _orb(d, pal)


def draw(name):
    d = Defs()
    fn = DRAW.get(name)
    body = fn(d) if fn else e_orb(d, name)
    return svg(body, defs=d)


def names(recs):
    """Effect names the records use, else the whole drawn set."""
    found = []
    for _, val, _, _ in recs.refs(("spellAnimation",)):
        if val.startswith("Effects/") and "/" not in val[len("Effects/"):]:
            n = val[len("Effects/"):]
            if n and n not in found:
                found.append(n)
    return sorted(found) or sorted(DRAW)


def pictures(recs):
    return [("Effects/" + n, draw(n), SIZE) for n in names(recs)]
