"""Weapons: one picture per weapon type and quality.

Each weapon is drawn upright (grip at the bottom, point at the top) and turned 45 degrees so
that every weapon family shares one diagonal silhouette. Quality changes the metal, the
fittings, the gem and the glow; the shape of the type stays, so a sword is always a sword."""

from .kit import (OUT, QUALITY, Defs, aura, circle, dark, ellipse, group, light, line, path,
                  poly, polyline, rect, sparkle, svg)

WEAPON_TYPES = ["Axe", "Bow", "Crossbow", "Gun", "Hammer", "Knife", "Mace", "Spear", "Staff",
                "Sword"]

# metal, grip (wood or leather), fittings, gem or None, ornament level
_PAL = {
    "Common": ("#a4a4ab", "#6b4a2e", "#7a6c5c", None, 0),
    "Uncommon": ("#bfc6c9", "#5e4430", "#8f8a70", "#4fbf4f", 1),
    "Rare": ("#cfd9e4", "#3d3450", "#9aa8bb", "#3d8fe0", 2),
    "Epic": ("#d3c3ea", "#3a2a4a", "#b58be0", "#a64de6", 3),
    "Legendary": ("#efe0bd", "#4a2e1e", "#e0a73c", "#f28c1c", 4),
    "Mythic": ("#4a3e52", "#221b27", "#b3202e", "#ff4d5a", 5),
    "Unique": ("#fbe8a0", "#5a3a18", "#fff1c0", "#7fe8ff", 6),
}


class P:
    def __init__(self, quality):
        m, g, t, gem, orn = _PAL[quality]
        self.q = quality
        self.accent = QUALITY[quality]
        self.metal, self.metal_dk, self.metal_lt = m, dark(m, 0.3), light(m, 0.45)
        self.grip, self.grip_dk = g, dark(g, 0.35)
        self.trim, self.trim_dk = t, dark(t, 0.3)
        self.gem = gem
        self.orn = orn
        self.edge = "#ff6b6b" if quality == "Mythic" else None


def _gem(p, x, y, r):
    if not p.gem:
        return ""
    return circle(x, y, r, p.gem) + circle(x - r * 0.3, y - r * 0.3, r * 0.35, light(p.gem, 0.6),
                                           stroke="none")


def _grip(p, x0, x1, y0, y1, wraps=True):
    out = [rect(x0, y0, x1 - x0, y1 - y0, p.grip, rx=1.5)]
    if wraps:
        y = y0 + 3
        while y < y1 - 1:
            out.append(line(x0 + 0.8, y, x1 - 0.8, y - 1.6, p.grip_dk, sw=1.4))
            y += 3.6
    return out


def _runes(p, x, y0, y1):
    """Small marks along a blade from ornament level 3."""
    if p.orn < 3:
        return []
    out, y = [], y0
    while y < y1:
        out.append(line(x - 1.2, y, x + 1.2, y + 2, p.accent, sw=1.2))
        y += 6
    return out


def sword(p):
    w = 6.2 + p.orn * 0.35
    tip = 3
    out = [
        poly([(50 - w, 64), (50 - w, 17), (50, tip), (50 + w, 17), (50 + w, 64)], p.metal),
        poly([(50, tip + 2), (50 + w - 1.2, 17.5), (50 + w - 1.2, 63), (50, 63)], p.metal_dk,
             stroke="none"),
        line(50, 14, 50, 60, p.metal_lt, sw=1.3),
    ]
    if p.edge:
        out.append(polyline([(50 - w + 0.4, 62), (50 - w + 0.4, 17), (50, tip + 0.8)], p.edge,
                            sw=1.3))
    out += _runes(p, 50, 24, 58)
    gw = 17 + p.orn * 1.6
    if p.orn >= 2:
        out.append(path("M%s 66 Q %s 60 %s 58 L 50 63 L %s 58 Q %s 60 %s 66 Z" % (
            50 - gw, 50 - gw + 2, 50 - gw + 6, 50 + gw - 6, 50 + gw - 2, 50 + gw), p.trim))
        out.append(rect(50 - gw + 3, 63, 2 * gw - 6, 6, p.trim, rx=2))
    else:
        out.append(rect(50 - gw, 63, 2 * gw, 6, p.trim, rx=2))
    out += _grip(p, 46, 54, 69, 87)
    out.append(circle(50, 91, 5 + p.orn * 0.25, p.trim))
    out.append(_gem(p, 50, 91, 2.6))
    out.append(_gem(p, 50, 66, 2.2) if p.orn >= 3 else "")
    return out


def knife(p):
    w = 6.5 + p.orn * 0.3
    out = [
        path("M %s 62 L %s 36 Q %s 20 50 12 Q %s 26 %s 62 Z" % (
            50 - w, 50 - w, 50 - w + 2, 50 + w + 3, 50 + w), p.metal),
        path("M 50 15 Q %s 27 %s 61 L 50 61 Z" % (50 + w + 1.5, 50 + w - 1), p.metal_dk,
             stroke="none"),
    ]
    if p.edge:
        out.append(path("M %s 60 L %s 36 Q %s 21 50 13.5" % (50 - w + 0.6, 50 - w + 0.6,
                                                            50 - w + 2.4), "none",
                        stroke=p.edge, sw=1.3))
    out += _runes(p, 50, 30, 56)
    out.append(path("M 36 66 Q 38 60 44 61 L 56 61 Q 62 60 64 66 Z", p.trim))
    if p.orn >= 2:
        out.append(circle(36, 65, 2.6, p.trim))
        out.append(circle(64, 65, 2.6, p.trim))
    out += _grip(p, 46.5, 53.5, 66, 84)
    out.append(poly([(44, 84), (56, 84), (53, 91), (47, 91)], p.trim))
    out.append(_gem(p, 50, 63.5, 2.0))
    return out


def axe(p):
    out = _grip(p, 46.5, 53.5, 12, 95, wraps=False)
    out.append(rect(45.5, 70, 9, 16, p.grip_dk, rx=1.5))
    g = p.orn * 0.8
    # bearded blade on the left, its cutting edge the long outer curve
    out.append(path("M 48 18 L %s %s Q %s 32 %s %s L 48 40 Z" % (
        28 - g, 6 - g * 0.5, 8 - g * 1.5, 26 - g, 58 + g * 0.5), p.metal))
    out.append(path("M %s %s Q %s 32 %s %s L 36 48 Q 26 32 36 14 Z" % (
        28 - g, 6 - g * 0.5, 8 - g * 1.5, 26 - g, 58 + g * 0.5), p.metal_lt, stroke="none"))
    edge = p.edge or dark(p.metal, 0.45)
    out.append(path("M %s %s Q %s 32 %s %s" % (28 - g + 0.5, 7 - g * 0.5, 9.5 - g * 1.5,
                                              26.5 - g, 57 + g * 0.5), "none", stroke=edge,
                    sw=1.4))
    out.append(path("M %s %s Q %s 32 %s %s L 48 40 L 48 18 Z" % (
        28 - g, 6 - g * 0.5, 8 - g * 1.5, 26 - g, 58 + g * 0.5), "none"))
    if p.orn >= 1:
        out.append(poly([(53, 22), (68, 28), (53, 36)], p.metal_dk))
    if p.orn >= 3:
        out.append(poly([(40, 24), (44, 29), (40, 34), (36, 29)], p.accent, sw=1.2))
    out.append(rect(44.5, 16, 11, 26, p.trim, rx=2))
    out.append(poly([(50, 2), (54.5, 12), (45.5, 12)], p.metal))
    out.append(_gem(p, 50, 29, 2.6))
    if p.orn >= 4:
        out.append(circle(50, 95, 3.2, p.trim))
    return out


def hammer(p):
    out = _grip(p, 46.5, 53.5, 26, 95, wraps=False)
    out.append(rect(45.5, 72, 9, 16, p.grip_dk, rx=1.5))
    hw = 19 + p.orn * 0.8
    out.append(rect(50 - hw, 10, 2 * hw, 22, p.metal, rx=2.5))
    out.append(rect(50 - hw + 2, 26, 2 * hw - 4, 4, p.metal_dk, stroke="none"))
    out.append(rect(50 - hw - 3, 8, 6, 26, p.trim, rx=2))
    out.append(rect(50 + hw - 3, 8, 6, 26, p.trim, rx=2))
    if p.edge:
        out.append(line(50 - hw + 4, 13, 50 + hw - 4, 13, p.edge, sw=1.3))
    if p.orn >= 3:
        out.append(poly([(50, 14), (55, 21), (50, 28), (45, 21)], p.accent))
    out.append(_gem(p, 50, 21, 3.0) if p.orn < 3 else _gem(p, 50, 21, 2.2))
    if p.orn >= 2:
        out.append(poly([(50, 0), (54, 10), (46, 10)], p.metal))
    out.append(circle(50, 95, 3.5, p.trim))
    return out


def mace(p):
    out = _grip(p, 46.5, 53.5, 30, 95, wraps=False)
    out.append(rect(45.5, 72, 9, 16, p.grip_dk, rx=1.5))
    r = 13 + p.orn * 0.4
    # flanges
    for dx, dy in ((-1, 0), (1, 0), (0, -1)):
        x, y = 50 + dx * (r + 4), 22 + dy * (r + 4)
        if dx:
            out.append(poly([(50 + dx * (r - 3), 15), (x, 22), (50 + dx * (r - 3), 29)],
                            p.metal_dk))
        else:
            out.append(poly([(43, 22 - r + 3), (50, y), (57, 22 - r + 3)], p.metal_dk))
    out.append(circle(50, 22, r, p.metal))
    out.append(circle(46, 18, r * 0.35, p.metal_lt, stroke="none"))
    if p.edge:
        out.append(circle(50, 22, r - 3, "none", stroke=p.edge, sw=1.2))
    out.append(rect(44, 33, 12, 5, p.trim, rx=1.5))
    out.append(_gem(p, 50, 22, 3.0))
    out.append(circle(50, 95, 3.5, p.trim))
    return out


def spear(p):
    out = _grip(p, 47.5, 52.5, 26, 98, wraps=False)
    if p.orn >= 1:
        out.append(rect(46.5, 60, 7, 8, p.grip_dk, rx=1.5))
    w = 6.5 + p.orn * 0.4
    out.append(path("M 50 1 Q %s 14 50 30 Q %s 14 50 1 Z" % (50 + w * 1.4, 50 - w * 1.4),
                    p.metal))
    out.append(path("M 50 4 Q %s 14 50 28 Z" % (50 + w * 1.2), p.metal_dk, stroke="none"))
    if p.edge:
        out.append(path("M 50 3 Q %s 14 50 28" % (50 - w * 1.25), "none", stroke=p.edge,
                        sw=1.2))
    out.append(rect(45.5, 28, 9, 5, p.trim, rx=1.5))
    if p.orn >= 2:
        out.append(poly([(45, 33), (40, 42), (47, 37)], p.accent))
        out.append(poly([(55, 33), (60, 42), (53, 37)], p.accent))
    out.append(_gem(p, 50, 30.5, 2.0))
    out.append(poly([(47.5, 98), (52.5, 98), (50, 101)], p.trim))
    return out


def staff(p):
    out = []
    # gnarled shaft
    out.append(path("M 48 96 C 45 80 53 66 49 50 C 46 40 52 34 50 26 L 54 26 C 56 34 51 42 "
                    "53 50 C 57 66 49 80 52.5 96 Z", p.grip))
    out.append(path("M 51 92 C 49 80 55 66 51.5 50", "none", stroke=p.grip_dk, sw=1.2))
    # claws holding the focus
    out.append(path("M 44 30 Q 38 16 44 6 Q 45 16 50 24 Q 55 16 56 6 Q 62 16 56 30 Z", p.trim))
    orb = p.gem or "#a7b8a0"
    r = 8 + p.orn * 0.35
    out.append(circle(50, 17, r, orb))
    out.append(circle(47, 14, r * 0.35, light(orb, 0.7), stroke="none"))
    if p.orn >= 2:
        out.append(rect(46, 44, 8, 5, p.trim, rx=1.5))
    if p.orn >= 4:
        out.append(sparkle(50, 17, 4, "#ffffff"))
    return out


def bow(p):
    out = []
    bend = 16 + p.orn * 0.6
    limb = p.grip if p.q not in ("Mythic", "Unique") else p.metal
    out.append(path("M 50 3 Q %s 26 %s 50 Q %s 74 50 97" % (50 - bend * 2.4, 50 - bend,
                                                          50 - bend * 2.4), "none",
                    stroke=OUT, sw=8))
    out.append(path("M 50 3 Q %s 26 %s 50 Q %s 74 50 97" % (50 - bend * 2.4, 50 - bend,
                                                          50 - bend * 2.4), "none",
                    stroke=limb, sw=4.2))
    out.append(line(50, 4, 50, 96, "#e8e2cc", sw=1.2))
    # arrow nocked along the string
    out.append(line(50 - bend + 8, 50, 78, 50, "#8a6a44", sw=2.6))
    out.append(poly([(78, 46), (86, 50), (78, 54)], p.metal))
    out.append(poly([(50 - bend + 8, 50), (50 - bend + 3, 46), (50 - bend + 12, 46),
                     (50 - bend + 14, 50), (50 - bend + 12, 54), (50 - bend + 3, 54)],
                    p.accent if p.orn else "#d8d0c0", sw=1.4))
    out.append(rect(50 - bend - 3.5, 43, 7, 14, p.trim, rx=2))
    if p.orn >= 2:
        out.append(poly([(50, 3), (46, 9), (53, 8)], p.trim))
        out.append(poly([(50, 97), (46, 91), (53, 92)], p.trim))
    out.append(_gem(p, 50 - bend, 50, 2.4))
    return out


def crossbow(p):
    out = []
    # stock, vertical, bow across near the top
    out.append(path("M 46 28 L 54 28 L 56 70 L 60 92 L 46 94 L 44 70 Z", p.grip))
    out.append(rect(47.5, 12, 5, 58, p.metal_dk))
    span = 28 + p.orn
    out.append(path("M %s 34 Q 50 14 %s 34" % (50 - span, 50 + span), "none", stroke=OUT, sw=8))
    out.append(path("M %s 34 Q 50 14 %s 34" % (50 - span, 50 + span), "none",
                    stroke=p.metal, sw=4.4))
    out.append(polyline([(50 - span + 1, 34), (50, 46), (50 + span - 1, 34)], "#e8e2cc", sw=1.2))
    out.append(poly([(50, 6), (53.5, 13), (46.5, 13)], p.metal))
    out.append(rect(44, 22, 12, 7, p.trim, rx=2))
    out.append(path("M 53 60 Q 60 62 58 70", "none", stroke=p.trim, sw=2.2))
    if p.edge:
        out.append(path("M %s 33 Q 50 15.5 %s 33" % (50 - span + 2, 50 + span - 2), "none",
                        stroke=p.edge, sw=1.1))
    out.append(_gem(p, 50, 25.5, 2.2))
    if p.orn >= 3:
        out.append(circle(50 - span, 34, 2.6, p.trim))
        out.append(circle(50 + span, 34, 2.6, p.trim))
    return out


def gun(p):
    """A flintlock pistol, drawn level and then tipped up slightly."""
    out = []
    L = 60 + p.orn * 1.5
    out.append(rect(22, 34, L, 10, p.metal, rx=2))
    out.append(rect(22, 40, L, 4, p.metal_dk, stroke="none"))
    out.append(rect(18, 32.5, 7, 13, p.trim, rx=1.5))
    out.append(path("M 60 44 L %s 44 L %s 52 Q 78 58 84 78 L 70 84 Q 62 64 56 54 Z" % (
        22 + L, 22 + L - 2), p.grip))
    out.append(path("M 60 46 Q 64 56 58 60 L 54 54 Z", p.metal_dk))
    out.append(path("M 56 30 L 62 24 L 65 27 L 61 33", p.trim, sw=1.8))
    out.append(circle(52, 50, 5, "none", stroke=p.trim, sw=2.2))
    out.append(circle(80, 78, 3.2, p.trim))
    if p.orn >= 2:
        out.append(rect(30, 34, 3, 10, p.trim, stroke="none"))
        out.append(rect(44, 34, 3, 10, p.trim, stroke="none"))
    if p.edge:
        out.append(line(24, 36, 20 + L, 36, p.edge, sw=1.2))
    out.append(_gem(p, 72, 64, 2.6))
    return out


_DRAW = {"Axe": axe, "Bow": bow, "Crossbow": crossbow, "Gun": gun, "Hammer": hammer,
         "Knife": knife, "Mace": mace, "Spear": spear, "Staff": staff, "Sword": sword}
_TURN = {"Gun": "rotate(-20 50 56) translate(0 4)", "Bow": "rotate(40 50 50)",
         "Crossbow": "rotate(40 50 50)"}


def weapon_svg(kind, quality):
    p = P(quality)
    defs = Defs()
    body = []
    if p.orn >= 3:
        body.append(aura(defs, p.accent, 0.25 + 0.08 * (p.orn - 3)))
    body.append(group(_DRAW[kind](p), transform=_TURN.get(kind, "rotate(45 50 50)")))
    if p.orn >= 4:
        body.append(sparkle(20, 22, 5))
    if p.orn >= 6:
        body.append(sparkle(80, 82, 4, "#fff3c4"))
    return svg(body, defs)


def pictures():
    """(resource path, svg, size) for every weapon folder."""
    for kind in WEAPON_TYPES:
        for q in QUALITY:
            yield ("Items/Weapon/%s/%s/1" % (kind, q), weapon_svg(kind, q), 128)
