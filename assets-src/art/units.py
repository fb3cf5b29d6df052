"""Units: a battle picture and a portrait for every unit template.

Heroes and humanoid enemies are built from one figure: the race sets the build, skin, hair
and beard (elves tall and slim, nords broad with fur, dwarves short with great beards, orcs
green with tusks, the undead bone or rot); the class sets clothes, headgear, weapon and
off-hand, so the role reads from the silhouette. Beasts, demons, elementals and nightmares
have shapes of their own. Every unit faces right; the game turns the enemies around."""

import zlib

from . import weapons
from .kit import (OUT, Defs, aura, circle, dark, ellipse, group, light, line, mix, path, poly,
                  polyline, rect, regular, sparkle, star, svg)

# ---------------------------------------------------------------- races

RACE = {
    # height, shoulder half-width, head radius, limb width, skin, hair, beard, accent
    "Elf": dict(h=84, sh=12, hr=8.5, lw=5.5, skin="#f0d8b8", hair="#e8d48a", beard=None,
                accent="#4fbf6a", ears=True),
    "Nord": dict(h=86, sh=16, hr=9.5, lw=7.5, skin="#f0c8a8", hair="#c8703a", beard="long",
                 accent="#5ca8e0", fur=True),
    "Dwarf": dict(h=64, sh=16, hr=10, lw=7.5, skin="#e0a880", hair="#7a4a26", beard="huge",
                  accent="#e08a3a"),
    "Orc": dict(h=84, sh=17, hr=9.5, lw=8, skin="#6f9a48", hair="#1e1a16", beard=None,
                accent="#a0402a", tusks=True),
    "Skeleton": dict(h=82, sh=12, hr=9, lw=4, skin="#e8e0cc", hair=None, beard=None,
                     accent="#7fe8c8", bones=True),
    "Zombie": dict(h=80, sh=13, hr=9, lw=6, skin="#8fa486", hair="#3a3a30", beard=None,
                   accent="#8ad04a", rot=True),
    "Demon": dict(h=86, sh=16, hr=9, lw=7, skin="#b8343a", hair=None, beard=None,
                  accent="#ff8a2a", horns=True, tail=True),
    "Shade": dict(h=84, sh=13, hr=9, lw=6, skin="#2a2036", hair=None, beard=None,
                  accent="#c070ff", shade=True),
}

# ---------------------------------------------------------------- classes

CLASS = {
    # cloth, armour, head, weapon, off-hand, cape
    "None": ("#6a5a4a", "leather", None, "Sword", None, False),
    "Squire": ("#3d6a9a", "leather", "cap", "Sword", "shield", False),
    "Hunter": ("#4a6a34", "leather", "hood", "Bow", "quiver", False),
    "Assassin": ("#2e2a3a", "leather", "mask", "Knife", "knife", True),
    "Priest": ("#ece6d6", "robe", None, "Staff", "symbol", False),
    "Mage": ("#5a3c9a", "robe", "hat", "Staff", "orb", False),
    "Paladin": ("#d9a441", "plate", "helm", "Hammer", "tower", True),
    "Battlemage": ("#3a4a8a", "plate", None, "Sword", "spark", True),
    "Beastmaster": ("#7a5a34", "leather", "furhat", "Axe", "wolf", False),
    "Shaman": ("#7a3a2a", "robe", "feathers", "Staff", "totem", False),
    "Battlemaster": ("#8a2a2a", "plate", "horned", "Greatsword", None, True),
    "Warrior": ("#6a4a2a", "plate", "helm", "Axe", "shield", False),
    "Gunner": ("#4a5a4a", "leather", "goggles", "Gun", None, False),
}

WEAPON_GRIP = {"Sword": (50, 78), "Knife": (50, 75), "Axe": (50, 80), "Hammer": (50, 82),
               "Mace": (50, 82), "Spear": (50, 64), "Staff": (50, 62), "Bow": (33, 50),
               "Crossbow": (50, 70), "Gun": (62, 62)}


def _weapon(kind, x, y, angle, scale, quality):
    if kind == "Greatsword":
        kind, scale = "Sword", scale * 1.35
    gx, gy = WEAPON_GRIP[kind]
    body = weapons._DRAW[kind](weapons.P(quality))
    return group(body, transform="translate(%.1f %.1f) rotate(%d) scale(%.3f) translate(%d %d)"
                 % (x, y, angle, scale, -gx, -gy))


class Fig:
    """Key points of one standing figure."""

    def __init__(self, r, cx=46, ground=93):
        self.r = r
        self.cx = cx
        self.ground = ground
        self.top = ground - r["h"]
        self.head_cy = self.top + r["hr"]
        self.neck = self.head_cy + r["hr"] * 0.9
        torso_len = r["h"] * 0.34
        self.shoulder_y = self.neck + 2
        self.hip_y = self.shoulder_y + torso_len
        self.sh = r["sh"]


def humanoid(race, cls, quality="Rare", name=""):
    r = RACE[race]
    cloth, armour, head, weapon, off, cape = CLASS.get(cls, CLASS["None"])
    if race == "Shade":
        cloth = "#1e1828"
    if any(k in name for k in ("chief", "lord", "king", "warlord")):
        # leaders: a cape and a horned helm
        cape = True
        if head in (None, "cap", "helm"):
            head = "horned"
    if race == "Zombie":
        cloth, armour, head, weapon, off, cape = mix(cloth, "#5a5a4a", 0.5), "leather", None, \
            None, None, False
    f = Fig(r)
    cx, g, sh, lw = f.cx, f.ground, f.sh, r["lw"]
    skin = r["skin"]
    metal = "#b4bcc6" if race not in ("Demon", "Shade") else "#4a3e52"
    if race == "Dwarf":
        metal = "#c89a5a"
    trim = r["accent"]
    out = [ellipse(cx, g + 1, 26, 4.5, "#000000", stroke="none", fill_opacity=0.45)]
    defs = Defs()
    if r.get("shade"):
        out.insert(0, aura(defs, r["accent"], 0.35, r=44, cx=cx, cy=g - r["h"] / 2))
    # tail and cape behind
    if r.get("tail"):
        out.append(path("M %d %d Q %d %d %d %d" % (cx - 4, f.hip_y, cx - 30, f.hip_y + 10,
                                                   cx - 24, f.hip_y - 14), "none", stroke=OUT,
                        sw=6))
        out.append(path("M %d %d Q %d %d %d %d" % (cx - 4, f.hip_y, cx - 30, f.hip_y + 10,
                                                   cx - 24, f.hip_y - 14), "none", stroke=skin,
                        sw=3))
        out.append(poly([(cx - 24, f.hip_y - 20), (cx - 20, f.hip_y - 12),
                         (cx - 28, f.hip_y - 12)], skin))
    if cape:
        out.append(path("M %s %s L %s %s Q %s %s %s %s Z" % (
            cx - sh, f.shoulder_y, cx - sh - 10, g - 4, cx, g + 2, cx + sh * 0.6, f.shoulder_y),
            dark(trim if cls != "Paladin" else "#c0303a", 0.25)))
    # off-hand items worn behind
    if off == "quiver":
        out.append(rect(cx - sh - 2, f.shoulder_y - 8, 8, 26, "#6a4428", rx=2,
                        transform="rotate(-20 %d %d)" % (cx - sh, f.shoulder_y)))
        for k in range(3):
            out.append(line(cx - sh + k * 2.5 - 4, f.shoulder_y - 8, cx - sh + k * 2.5 - 7,
                            f.shoulder_y - 14, "#d8d0c0", sw=1.8))
    # legs
    leg_len = g - f.hip_y
    if armour == "robe":
        out.append(path("M %s %s L %s %s Q %s %s %s %s L %s %s Z" % (
            cx - sh * 0.8, f.hip_y - 4, cx - sh * 1.15, g - 1, cx, g + 2, cx + sh * 1.15, g - 1,
            cx + sh * 0.8, f.hip_y - 4), cloth))
        out.append(path("M %s %s L %s %s" % (cx + 2, f.hip_y, cx + 3, g), "none",
                        stroke=dark(cloth, 0.25), sw=1.6))
    else:
        for dx in (-sh * 0.45, sh * 0.45):
            legc = dark(cloth, 0.35) if armour != "plate" else metal
            if r.get("bones"):
                legc = skin
            out.append(rect(cx + dx - lw * 0.6, f.hip_y - 2, lw * 1.2, leg_len - 4, legc,
                            rx=2))
            out.append(path("M %s %s L %s %s Q %s %s %s %s L %s %s Z" % (
                cx + dx - lw * 0.75, g - 8, cx + dx - lw * 0.75, g, cx + dx + lw * 1.6, g + 0.5,
                cx + dx + lw * 1.6, g - 3, cx + dx + lw * 0.7, g - 8), "#3a2a1e" if not
                r.get("bones") else skin))
    # torso
    waist = sh * 0.8
    tor = [(cx - sh, f.shoulder_y), (cx + sh, f.shoulder_y), (cx + waist, f.hip_y),
           (cx - waist, f.hip_y)]
    if r.get("bones"):
        out.append(rect(cx - 1.6, f.shoulder_y, 3.2, f.hip_y - f.shoulder_y, skin, sw=1.4))
        for k in range(4):
            y = f.shoulder_y + 3 + k * (f.hip_y - f.shoulder_y - 6) / 4
            out.append(path("M %s %s Q %s %s %s %s M %s %s Q %s %s %s %s" % (
                cx, y, cx - sh * 0.9, y, cx - sh * 0.7, y + 4, cx, y, cx + sh * 0.9, y,
                cx + sh * 0.7, y + 4), "none", stroke=OUT, sw=4.2))
            out.append(path("M %s %s Q %s %s %s %s M %s %s Q %s %s %s %s" % (
                cx, y, cx - sh * 0.9, y, cx - sh * 0.7, y + 4, cx, y, cx + sh * 0.9, y,
                cx + sh * 0.7, y + 4), "none", stroke=skin, sw=2))
        if cls not in ("None", None):
            out.append(poly([(cx - sh, f.shoulder_y), (cx + sh, f.shoulder_y),
                             (cx + sh * 0.7, f.shoulder_y + 7), (cx - sh * 0.7,
                                                                  f.shoulder_y + 7)],
                            dark(cloth, 0.2)))
    else:
        body_c = metal if armour == "plate" else cloth
        out.append(poly(tor, body_c))
        if armour == "plate":
            out.append(poly([(cx - sh * 0.6, f.shoulder_y + 4), (cx + sh * 0.6, f.shoulder_y + 4),
                             (cx + waist * 0.6, f.hip_y - 4), (cx - waist * 0.6, f.hip_y - 4)],
                            cloth, sw=1.6))
            out.append(line(cx, f.shoulder_y + 6, cx, f.hip_y - 6, light(cloth, 0.4), sw=1.6))
        elif armour == "leather":
            out.append(line(cx - sh * 0.7, f.shoulder_y + 2, cx + waist * 0.7, f.hip_y - 2,
                            "#4a2e1e", sw=3))
        else:
            out.append(path("M %s %s L %s %s L %s %s" % (cx - 5, f.shoulder_y, cx, f.shoulder_y
                                                         + 9, cx + 5, f.shoulder_y), "none",
                            stroke=trim, sw=2))
        if r.get("rot"):
            out.append(path("M %s %s l 4 6 l -3 3" % (cx - sh * 0.5, f.hip_y - 10), "none",
                            stroke=dark(skin, 0.3), sw=1.6))
        out.append(rect(cx - waist - 0.5, f.hip_y - 4, waist * 2 + 1, 5, "#3a2a1e", rx=1))
        out.append(rect(cx - 2.5, f.hip_y - 4.5, 5, 6, "#d9a441", sw=1.4))
    if r.get("fur") or head == "furhat":
        out.append(ellipse(cx, f.shoulder_y + 1, sh + 3, 5, "#a08060"))
        for k in range(-2, 3):
            out.append(line(cx + k * sh * 0.4, f.shoulder_y - 1, cx + k * sh * 0.4 + 1.5,
                            f.shoulder_y + 4, "#6a5030", sw=1.2))
    if armour == "plate":
        for s in (-1, 1):
            out.append(ellipse(cx + s * sh, f.shoulder_y + 2, 7, 5.5, metal))
            out.append(ellipse(cx + s * sh, f.shoulder_y + 1, 4, 2.2, light(metal, 0.4),
                               stroke="none"))
            if head == "horned" or cls == "Battlemaster":
                out.append(poly([(cx + s * (sh + 2), f.shoulder_y - 2),
                                 (cx + s * (sh + 6), f.shoulder_y - 10),
                                 (cx + s * (sh + 6), f.shoulder_y + 1)], "#e8e0cc", sw=1.6))
    # back arm (left side)
    arm_c = skin if (armour == "leather" and cls in ("Hunter", "Beastmaster", "None")) or \
        r.get("bones") else (metal if armour == "plate" else cloth)
    arm_len = (f.hip_y - f.shoulder_y) * 0.95
    lx, ly = cx - sh - 1, f.shoulder_y + arm_len
    out.append(line(cx - sh + 1, f.shoulder_y + 2, lx, ly, OUT, sw=lw + 2.4))
    out.append(line(cx - sh + 1, f.shoulder_y + 2, lx, ly, arm_c, sw=lw))
    out.append(circle(lx, ly + 1, lw * 0.62, skin if armour != "plate" else dark(metal, 0.2)))
    # front arm (right side) reaches forward and up to hold the weapon
    rx, ry = cx + sh + 7, f.shoulder_y + arm_len * 0.7
    out_front_arm = [line(cx + sh - 1, f.shoulder_y + 2, rx, ry, OUT, sw=lw + 2.4),
                     line(cx + sh - 1, f.shoulder_y + 2, rx, ry, arm_c, sw=lw)]
    # head
    hy, hr = f.head_cy, r["hr"]
    head_parts = []
    if r.get("ears"):
        head_parts.append(poly([(cx - hr * 0.6, hy), (cx - hr * 1.9, hy - hr * 1.0),
                                (cx - hr * 0.5, hy + hr * 0.5)], skin))
    if r["hair"] and head not in ("hood", "helm", "mask", "hat"):
        long_ = race in ("Elf", "Nord")
        head_parts.append(path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
            cx - hr * 1.05, hy + (hr * 1.5 if long_ else 0), cx - hr * 1.3, hy - hr * 1.4,
            cx + hr * 0.4, hy - hr * 1.15, cx + hr * 0.9, hy - hr * 0.2, cx, hy - hr * 0.5,
            cx - hr * 0.2, hy + (hr * 1.5 if long_ else hr * 0.3)), r["hair"]))
    head_parts.append(circle(cx, hy, hr, skin))
    if r["hair"] and head not in ("hood", "helm", "mask", "hat", "furhat"):
        head_parts.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            cx - hr, hy - hr * 0.1, cx - hr * 0.8, hy - hr * 1.3, cx + hr * 0.6, hy - hr * 1.0,
            cx + hr * 0.9, hy - hr * 0.5, cx - hr * 0.1, hy - hr * 0.55), r["hair"]))
    if r.get("ears"):
        head_parts.append(poly([(cx - hr * 0.3, hy - hr * 0.1), (cx - hr * 1.5, hy - hr * 0.9),
                                (cx - hr * 0.4, hy + hr * 0.5)], skin, sw=1.6))
    # face: eyes looking right
    eye = "#17151d"
    if r.get("bones") or r.get("shade") or race == "Demon":
        eye = r["accent"] if not race == "Demon" else "#ffd36a"
    ex = cx + hr * 0.35
    if r.get("bones"):
        head_parts += [ellipse(ex - 1.5, hy - 1, 2.6, 3, "#17151d", stroke="none"),
                       ellipse(ex + 4, hy - 1, 2.2, 3, "#17151d", stroke="none"),
                       circle(ex - 1.5, hy - 1, 1.1, eye, stroke="none"),
                       circle(ex + 4, hy - 1, 1.0, eye, stroke="none"),
                       rect(ex - 2, hy + hr * 0.45, 7, 3, dark(skin, 0.15), sw=1.2)]
    else:
        head_parts += [circle(ex, hy - 0.5, 1.3, eye, stroke="none"),
                       circle(ex + 4.2, hy - 0.5, 1.2, eye, stroke="none")]
        if r.get("shade"):
            head_parts += [circle(ex, hy - 0.5, 2.2, eye, stroke="none"),
                           circle(ex + 4.2, hy - 0.5, 2, eye, stroke="none")]
    if r.get("tusks"):
        head_parts += [poly([(ex - 1, hy + hr * 0.5), (ex, hy + hr * 0.1), (ex + 1.4,
                                                                           hy + hr * 0.5)],
                            "#f0e8d0", sw=1), poly([(ex + 4, hy + hr * 0.5), (ex + 5,
                                                                              hy + hr * 0.1),
                                                    (ex + 6.2, hy + hr * 0.5)], "#f0e8d0",
                                                   sw=1)]
    if r.get("horns"):
        for s in (-1, 1):
            head_parts.append(path("M %s %s Q %s %s %s %s L %s %s Z" % (
                cx + s * hr * 0.5, hy - hr * 0.7, cx + s * hr * 1.4, hy - hr * 1.2,
                cx + s * hr * 1.1, hy - hr * 2.2, cx + s * hr * 0.1, hy - hr * 0.9),
                "#2a2020"))
    if r["beard"]:
        big = r["beard"] == "huge"
        bl = hr * (2.2 if big else 1.5)
        head_parts.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            cx - hr * 0.5, hy + hr * 0.4, cx - hr * (0.8 if big else 0.45), hy + bl,
            cx + hr * 0.3, hy + bl + 2, cx + hr * 1.15, hy + bl * 0.6, cx + hr * 0.95,
            hy + hr * 0.4), r["hair"]))
        head_parts.append(path("M %s %s Q %s %s %s %s" % (cx + hr * 0.1, hy + hr * 0.6,
                                                          cx + hr * 0.2, hy + bl * 0.8,
                                                          cx + hr * 0.4, hy + bl), "none",
                               stroke=dark(r["hair"], 0.3), sw=1.2))
    # headgear
    if head == "hood" or head == "mask":
        hc = dark(cloth, 0.1)
        head_parts.insert(0, path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            cx - hr * 1.25, hy + hr * 1.3, cx - hr * 1.5, hy - hr * 1.8, cx + hr * 0.6,
            hy - hr * 1.5, cx + hr * 1.6, hy + hr * 0.2, cx, hy + hr * 1.4), hc))
        head_parts.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s" % (
            cx - hr * 1.0, hy + hr * 0.9, cx - hr * 1.2, hy - hr * 1.6, cx + hr * 0.5,
            hy - hr * 1.35, cx + hr * 1.3, hy - hr * 0.6, cx + hr * 0.8, hy - hr * 0.5),
            hc, sw=1.8))
        if head == "mask":
            head_parts.append(path("M %s %s L %s %s L %s %s L %s %s Z" % (
                cx - hr * 0.5, hy + hr * 0.2, cx + hr * 1.05, hy + hr * 0.2, cx + hr * 0.8,
                hy + hr * 0.95, cx - hr * 0.4, hy + hr * 0.9), "#1a1820", sw=1.4))
    elif head == "hat":
        head_parts.append(ellipse(cx, hy - hr * 0.55, hr * 1.9, hr * 0.42, dark(cloth, 0.15)))
        head_parts.append(path("M %s %s Q %s %s %s %s L %s %s Z" % (
            cx - hr * 0.95, hy - hr * 0.6, cx - hr * 0.2, hy - hr * 2.6, cx + hr * 1.4,
            hy - hr * 3.1, cx + hr * 0.95, hy - hr * 0.6), cloth))
        head_parts.append(rect(cx - hr * 0.95, hy - hr * 0.95, hr * 1.9, hr * 0.4, trim,
                               sw=1.2))
    elif head in ("helm", "horned"):
        hm = metal if cls != "Paladin" or race in ("Shade", "Demon") else "#e6c06a"
        head_parts.append(path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            cx - hr * 1.1, hy + hr * 0.4, cx - hr * 1.2, hy - hr * 1.35, cx, hy - hr * 1.3,
            cx + hr * 1.2, hy - hr * 1.3, cx + hr * 1.15, hy + hr * 0.1), hm))
        head_parts.append(rect(cx + hr * 0.1, hy - hr * 0.35, hr * 1.0, hr * 0.35, "#17151d",
                               stroke="none"))
        if head == "horned":
            for s in (-1, 1):
                head_parts.append(path("M %s %s Q %s %s %s %s L %s %s Z" % (
                    cx + s * hr * 0.8, hy - hr * 0.8, cx + s * hr * 2.0, hy - hr * 1.0,
                    cx + s * hr * 1.9, hy - hr * 2.3, cx + s * hr * 1.1, hy - hr * 1.2),
                    "#e8e0cc", sw=1.8))
        else:
            head_parts.append(path("M %s %s Q %s %s %s %s" % (cx - hr * 0.2, hy - hr * 1.3,
                                                               cx - hr * 1.2, hy - hr * 2.6,
                                                               cx - hr * 2.2, hy - hr * 1.5),
                                   "none", stroke=trim, sw=3))
    elif head == "cap":
        head_parts.append(path("M %s %s Q %s %s %s %s Z" % (cx - hr * 1.05, hy - hr * 0.2,
                                                             cx, hy - hr * 1.8, cx + hr * 1.05,
                                                             hy - hr * 0.2), metal))
    elif head == "furhat":
        head_parts.append(path("M %s %s Q %s %s %s %s Z" % (cx - hr * 1.15, hy - hr * 0.1,
                                                             cx, hy - hr * 2.0, cx + hr * 1.15,
                                                             hy - hr * 0.1), "#8a6a48"))
        head_parts.append(poly([(cx - hr * 0.9, hy - hr * 1.1), (cx - hr * 0.6, hy - hr * 2.0),
                                (cx - hr * 0.2, hy - hr * 1.3)], "#8a6a48", sw=1.6))
    elif head == "feathers":
        for k, c in enumerate(("#e63946", "#f2c53d", "#3d8fe0", "#ece6d6")):
            a = -50 + k * 22
            head_parts.append(group([ellipse(cx, hy - hr * 2.0, 2.6, hr * 1.05, c, sw=1.4)],
                                    transform="rotate(%d %s %s)" % (a, cx, hy - hr * 0.5)))
        head_parts.append(rect(cx - hr * 1.05, hy - hr * 0.85, hr * 2.1, hr * 0.45, "#a0402a",
                               sw=1.4))
    elif head == "goggles":
        head_parts.append(path("M %s %s Q %s %s %s %s Z" % (cx - hr * 1.1, hy - hr * 0.3,
                                                             cx, hy - hr * 1.9, cx + hr * 1.1,
                                                             hy - hr * 0.3), "#6a4428"))
        head_parts.append(rect(cx - hr * 1.1, hy - hr * 0.65, hr * 2.2, hr * 0.32, "#3a2a1e",
                               stroke="none"))
        head_parts.append(circle(cx + hr * 0.2, hy - hr * 0.55, hr * 0.36, "#7fd8ff", sw=1.4))
        head_parts.append(circle(cx + hr * 0.85, hy - hr * 0.55, hr * 0.32, "#7fd8ff", sw=1.4))
    out += head_parts
    # off-hand in front of the back arm
    if off in ("shield", "tower"):
        sc = trim if off == "shield" else "#e6c06a"
        if race in ("Shade", "Demon"):
            sc = dark(metal, 0.1)
        if off == "tower":
            out.append(path("M %s %s L %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
                lx - 10, ly - 18, lx + 8, ly - 18, lx + 8, ly + 6, lx + 8, ly + 16, lx - 1,
                ly + 20, lx - 10, ly + 16, lx - 10, ly + 6), sc))
            out.append(path("M %s %s L %s %s M %s %s L %s %s" % (lx - 1, ly - 14, lx - 1,
                                                                 ly + 14, lx - 7, ly - 4, lx + 5,
                                                                 ly - 4), "none",
                            stroke="#c0303a", sw=3))
        else:
            rr = 10 if race != "Dwarf" else 9
            out.append(circle(lx, ly - 2, rr, sc))
            out.append(circle(lx, ly - 2, rr * 0.55, dark(sc, 0.3)))
            out.append(circle(lx, ly - 2, rr * 0.22, metal))
    elif off == "knife":
        out.append(_weapon("Knife", lx, ly, -140, 0.32, quality))
    elif off == "symbol":
        g2 = aura(defs, "#f2d36b", 0.7, r=8, cx=lx, cy=ly - 2)
        out.append(g2)
        out.append(poly(star(lx, ly - 2, 6, 2.5, 4), "#f2d36b", sw=1.4))
    elif off == "orb":
        out.append(circle(lx, ly - 3, 4.5, "#a64de6", sw=1.6))
        out.append(sparkle(lx - 1.5, ly - 4.5, 2, "#e7a8ff"))
    elif off == "spark":
        out.append(aura(defs, "#5cc8f0", 0.7, r=9, cx=lx, cy=ly - 1))
        out.append(sparkle(lx, ly - 1, 5, "#dff6ff"))
    elif off == "totem":
        out.append(rect(lx - 3, ly - 8, 6, 11, "#8a5a34", sw=1.6))
        out.append(circle(lx - 0.5, ly - 4.5, 1.2, "#17151d", stroke="none"))
        out.append(circle(lx + 1.8, ly - 4.5, 1.2, "#17151d", stroke="none"))
    elif off == "wolf":
        out.append(group(_wolf_small(0, 0, "#7a7a82"),
                         transform="translate(%s %s) scale(1.45)" % (cx - 28, g)))
    # weapon and front arm
    wq = quality
    if weapon == "Bow":
        out.append(_weapon("Bow", rx + 2, ry - 2, 0, 0.5, wq))
    elif weapon == "Gun":
        out.append(_weapon("Gun", rx - 4, ry + 1, 0, 0.62, wq))
    elif weapon == "Staff":
        out.append(_weapon("Staff", rx + 1, ry, 4, 0.68, wq))
    elif weapon == "Greatsword":
        out.append(_weapon("Greatsword", rx, ry, 28, 0.5, wq))
    elif weapon == "Knife":
        out.append(_weapon("Knife", rx, ry, 55, 0.36, wq))
    elif weapon == "Hammer":
        out.append(_weapon("Hammer", rx, ry, 22, 0.5, wq))
    elif weapon:
        out.append(_weapon(weapon, rx, ry, 30, 0.48, wq))
    out += out_front_arm
    out.append(circle(rx, ry, lw * 0.65, skin if armour != "plate" else dark(metal, 0.2)))
    return out, defs, (cx, hy, hr)


def _wolf_small(x, g, c):
    return [ellipse(x + 2, g + 0.5, 14, 2.5, "#000000", stroke="none", fill_opacity=0.4),
            path("M %s %s Q %s %s %s %s L %s %s L %s %s L %s %s Q %s %s %s %s Z" % (
                x - 10, g - 10, x - 4, g - 18, x + 8, g - 16, x + 12, g - 22, x + 16, g - 14,
                x + 12, g - 8, x + 4, g - 6, x - 10, g - 10), c),
            rect(x - 8, g - 9, 3, 9, c, sw=1.4), rect(x + 6, g - 9, 3, 9, c, sw=1.4),
            path("M %s %s Q %s %s %s %s" % (x - 10, g - 11, x - 18, g - 12, x - 16, g - 20),
                 "none", stroke=c, sw=3),
            circle(x + 13, g - 16, 1, "#f2c53d", stroke="none")]


# ---------------------------------------------------------------- creatures

def beast(kind, c=None, words=""):
    out = [ellipse(50, 94, 36, 4.5, "#000000", stroke="none", fill_opacity=0.45)]
    eye = "#f2c53d"
    if kind == "Bear":
        c = c or "#6a4a32"
        out += [path("M 16 88 Q 10 56 34 44 Q 52 36 70 44 Q 86 50 88 66 L 82 88 Z", c),
                rect(22, 74, 12, 18, c, rx=3), rect(62, 74, 12, 18, c, rx=3),
                circle(76, 46, 14, c), circle(70, 33, 4.5, c), circle(84, 36, 4, c),
                ellipse(86, 52, 7, 5, light(c, 0.25)), circle(90, 50, 2.2, "#17151d",
                                                              stroke="none"),
                circle(80, 42, 1.8, eye, stroke="none")]
    elif kind == "Spider":
        c = c or "#3a2e3e"
        if "venom" in words:
            c = "#3e5a2e"
        for k in range(4):
            for s in (-1, 1):
                x0 = 50 + k * 6 - 8
                out.append(polyline([(x0, 62), (x0 + s * 14 + k * 3, 46 - k * 2),
                                     (x0 + s * 22 + k * 4, 92)], OUT, sw=5))
                out.append(polyline([(x0, 62), (x0 + s * 14 + k * 3, 46 - k * 2),
                                     (x0 + s * 22 + k * 4, 92)], c, sw=2.6))
        out += [ellipse(36, 60, 22, 18, c), ellipse(64, 64, 12, 10, light(c, 0.1)),
                path("M 28 50 Q 36 44 44 50 Q 36 56 28 50 Z", "#c0303a", stroke="none")]
        for x, y in ((68, 60), (72, 61), (70, 65), (74, 64)):
            out.append(circle(x, y, 1.6, "#e63946", stroke="none"))
    elif kind == "Boar":
        c = c or "#6a4a3a"
        out += [path("M 14 80 Q 14 50 40 46 Q 62 42 78 56 L 90 66 L 84 76 Q 70 82 60 82 Z", c),
                poly([(30, 48), (40, 36), (44, 47)], dark(c, 0.3)),
                rect(24, 76, 9, 16, c, rx=2), rect(58, 76, 9, 16, c, rx=2),
                path("M 84 68 Q 92 60 88 54", "none", stroke="#f0e8d0", sw=3),
                circle(76, 58, 1.8, "#e63946", stroke="none"), ellipse(89, 70, 3, 4, "#d89a8a")]
    elif kind == "Bat":
        c = c or "#3e3048"
        out += [path("M 50 52 Q 30 30 6 34 Q 16 44 14 56 Q 24 50 30 60 Q 38 54 50 62 Z", c),
                path("M 50 52 Q 70 30 94 34 Q 84 44 86 56 Q 76 50 70 60 Q 62 54 50 62 Z", c),
                ellipse(50, 58, 9, 12, light(c, 0.1)), poly([(44, 48), (46, 40), (49, 48)], c),
                poly([(51, 48), (54, 40), (56, 48)], c), circle(47, 54, 1.6, "#e63946",
                                                             stroke="none"),
                circle(53, 54, 1.6, "#e63946", stroke="none")]
        out[0] = ellipse(50, 94, 16, 3, "#000000", stroke="none", fill_opacity=0.3)
    elif kind == "Snake":
        c = c or "#5a8a3a"
        out += [path("M 14 88 Q 30 70 50 86 Q 70 98 76 74 Q 80 56 64 50", "none", stroke=OUT,
                     sw=14),
                path("M 14 88 Q 30 70 50 86 Q 70 98 76 74 Q 80 56 64 50", "none", stroke=c,
                     sw=10),
                ellipse(66, 44, 11, 8, c), circle(70, 41, 1.8, "#f2c53d", stroke="none"),
                path("M 76 46 l 8 2 l -3 2 m 3 -2 l -2 3", "none", stroke="#e63946", sw=1.2)]
    elif kind == "Rat":
        c = c or "#7a6a62"
        out += [path("M 20 84 Q 22 62 46 60 Q 66 58 78 72 L 86 78 L 76 84 Z", c),
                path("M 20 82 Q 6 80 8 60", "none", stroke="#d89a8a", sw=2.4),
                circle(62, 60, 5, light(c, 0.2)), circle(76, 72, 1.6, "#e63946",
                                                        stroke="none")]
    else:  # wolf
        c = c or "#6e6e78"
        out += [path("M 12 58 Q 4 40 12 30", "none", stroke=OUT, sw=9),
                path("M 12 58 Q 4 40 12 30", "none", stroke=c, sw=5.5),
                path("M 14 60 Q 20 44 44 46 Q 62 46 70 40 L 74 26 L 80 36 L 92 46 L 88 56 "
                     "L 76 58 Q 70 70 62 72 L 22 74 Z", c),
                rect(18, 66, 9, 26, c, rx=2), rect(30, 68, 8, 24, dark(c, 0.15), rx=2),
                rect(54, 66, 9, 26, c, rx=2), rect(64, 64, 8, 28, dark(c, 0.15), rx=2),
                poly([(74, 26), (76, 16), (80, 30)], c),
                path("M 78 52 L 90 52", "none", stroke="#17151d", sw=1.4),
                circle(80, 40, 1.8, eye, stroke="none"),
                path("M 30 52 Q 44 56 56 50", "none", stroke=light(c, 0.25), sw=2)]
    return out


def elemental(kind, defs):
    col = {"Fire": ("#f07a2a", "#ffd36a"), "Ice": ("#7fd8f0", "#dff6ff"),
           "Earth": ("#8a6a48", "#c8a070"), "Air": ("#b8d0e0", "#ffffff"),
           "Water": ("#3d8fe0", "#a8d8ff"), "Storm": ("#6a6ad0", "#f2f27a"),
           "Nature": ("#5a9a3a", "#b8e06a"), "Chaos": ("#a248d8", "#e7a8ff")}
    main, hi = col.get(kind, col["Fire"])
    out = [ellipse(50, 94, 26, 4, "#000000", stroke="none", fill_opacity=0.4),
           aura(defs, main, 0.45, r=46, cy=54)]
    if kind == "Earth":
        out += [poly([(28, 92), (22, 60), (32, 34), (50, 28), (70, 34), (78, 58), (72, 92)],
                     main),
                poly([(14, 70), (20, 44), (32, 42), (30, 70)], dark(main, 0.1)),
                poly([(86, 70), (80, 44), (68, 42), (70, 70)], dark(main, 0.1)),
                poly([(38, 14), (62, 14), (66, 32), (34, 32)], light(main, 0.1)),
                line(36, 52, 60, 70, dark(main, 0.4), sw=2), line(50, 40, 44, 60, dark(main, 0.4),
                                                                 sw=2),
                circle(44, 22, 2.4, "#f2c53d", stroke="none"),
                circle(56, 22, 2.4, "#f2c53d", stroke="none")]
    elif kind in ("Ice",):
        out += [poly([(50, 8), (66, 36), (60, 92), (40, 92), (34, 36)], main),
                poly([(30, 40), (16, 30), (22, 62)], light(main, 0.2)),
                poly([(70, 40), (84, 30), (78, 62)], light(main, 0.2)),
                poly([(50, 8), (66, 36), (50, 44)], hi, stroke="none"),
                circle(46, 34, 2.2, "#17151d", stroke="none"),
                circle(56, 34, 2.2, "#17151d", stroke="none")]
    elif kind in ("Air", "Storm"):
        for k, (y, w) in enumerate(((30, 24), (50, 30), (70, 20), (86, 10))):
            out.append(path("M %d %d Q 50 %d %d %d Q 50 %d %d %d" % (
                50 - w, y, y - 10, 50 + w, y, y + 8, 50 - w, y), main if k % 2 else hi))
        out += [circle(46, 28, 2.2, "#17151d", stroke="none"),
                circle(56, 28, 2.2, "#17151d", stroke="none")]
        if kind == "Storm":
            out.append(polyline([(60, 40), (50, 56), (58, 58), (46, 80)], hi, sw=3))
    else:  # flame-like body (Fire, Water, Nature, Chaos)
        out += [path("M 50 6 Q 62 24 70 30 Q 84 44 78 66 Q 72 92 50 92 Q 28 92 22 66 "
                     "Q 16 44 32 30 Q 36 40 40 38 Q 40 20 50 6 Z", main),
                path("M 50 34 Q 60 46 62 58 Q 64 80 50 82 Q 36 80 38 60 Q 40 48 50 34 Z", hi,
                     stroke="none"),
                circle(44, 52, 2.8, "#17151d", stroke="none"),
                circle(56, 52, 2.8, "#17151d", stroke="none")]
    return out


def demon_imp():
    c = "#c0403a"
    return [ellipse(50, 94, 18, 3.5, "#000000", stroke="none", fill_opacity=0.4),
            path("M 40 56 Q 16 30 8 46 Q 18 50 18 60 Q 28 56 40 64 Z", "#5a1e22"),
            path("M 60 56 Q 84 30 92 46 Q 82 50 82 60 Q 72 56 60 64 Z", "#5a1e22"),
            ellipse(50, 70, 12, 14, c), rect(42, 80, 5, 12, c, rx=2), rect(53, 80, 5, 12, c, rx=2),
            circle(52, 50, 11, c),
            path("M 44 42 Q 38 30 42 26 Q 44 34 48 40 Z", "#2a2020"),
            path("M 60 42 Q 66 30 62 26 Q 60 34 56 40 Z", "#2a2020"),
            circle(55, 49, 1.8, "#ffd36a", stroke="none"), circle(60, 49, 1.6, "#ffd36a",
                                                                 stroke="none"),
            path("M 54 56 Q 58 58 62 55", "none", stroke="#17151d", sw=1.2),
            path("M 40 80 Q 26 86 28 72", "none", stroke=c, sw=2.4)]


def hellhound():
    out = beast("Wolf", "#5a2222")
    out.append(path("M 78 20 Q 82 10 88 16 Q 84 14 84 24 Z", "#ff8a2a", stroke="none"))
    out.append(path("M 20 40 Q 18 28 26 26 Q 22 32 26 40 Z", "#ff8a2a", stroke="none"))
    out.append(circle(80, 40, 2.2, "#ffd36a", stroke="none"))
    return out


def ghost(c="#b8d0e0", eye="#7fe8c8"):
    return [ellipse(50, 94, 16, 3, "#000000", stroke="none", fill_opacity=0.3),
            path("M 28 90 Q 24 50 30 34 Q 38 14 52 14 Q 70 14 74 36 Q 80 60 74 88 L 66 80 "
                 "L 58 90 L 50 80 L 42 90 L 36 80 Z", c, fill_opacity=0.85),
            path("M 74 40 Q 88 48 86 62", "none", stroke=OUT, sw=6),
            path("M 74 40 Q 88 48 86 62", "none", stroke=c, sw=3),
            ellipse(52, 36, 4, 5, "#17151d", stroke="none"),
            ellipse(64, 36, 3.5, 5, "#17151d", stroke="none"),
            circle(52, 36, 1.5, eye, stroke="none"), circle(64, 36, 1.4, eye, stroke="none"),
            ellipse(58, 50, 4, 6, "#17151d", stroke="none")]


def horror(defs):
    c = "#2a1e3a"
    out = [ellipse(50, 94, 34, 4, "#000000", stroke="none", fill_opacity=0.5),
           aura(defs, "#c070ff", 0.35, r=48)]
    for k, (x, s) in enumerate(((24, -1), (36, -1), (64, 1), (76, 1))):
        d = "M %d 70 Q %d 86 %d 92 Q %d 80 %d 66" % (x, x + s * 10, x + s * 4, x - s * 4, x)
        out.append(path(d, "none", stroke=OUT, sw=8))
        out.append(path(d, "none", stroke=c, sw=5))
    out += [path("M 18 72 Q 14 30 50 20 Q 86 30 82 72 Q 50 82 18 72 Z", c),
            ellipse(56, 46, 14, 11, "#ece6d6"), circle(60, 46, 6.5, "#c070ff", stroke="none"),
            circle(61, 46, 3, "#17151d", stroke="none"),
            circle(32, 36, 3.2, "#c070ff"), circle(76, 58, 2.6, "#c070ff"),
            circle(34, 60, 2.4, "#c070ff"),
            path("M 36 66 Q 50 74 68 64", "none", stroke="#c070ff", sw=2)]
    return out


def eye_beast(defs):
    c = "#3a2a4a"
    return [ellipse(50, 94, 14, 3, "#000000", stroke="none", fill_opacity=0.4),
            aura(defs, "#c070ff", 0.45, r=40, cy=46),
            circle(50, 46, 24, c), ellipse(54, 46, 14, 10, "#ece6d6"),
            circle(57, 46, 6, "#e63946", stroke="none"), circle(58, 46, 2.6, "#17151d",
                                                                stroke="none")] + [
        path("M %d %d Q %d %d %d %d" % (x, 66, x + d, 80, x - d, 92), "none", stroke=c, sw=3)
        for x, d in ((40, 6), (50, -5), (60, 6))]


# ---------------------------------------------------------------- choosing a picture

def _has(words, *keys):
    return any(k in words for k in keys)


CLASS_WORDS = [("Mage", ("mage", "sorcer", "wizard", "warlock", "necro", "lich")),
               ("Shaman", ("shaman", "witch", "druid")),
               ("Priest", ("priest", "cleric", "healer")),
               ("Hunter", ("archer", "hunter", "ranger", "bow")),
               ("Assassin", ("assassin", "rogue", "thief", "stalker")),
               ("Gunner", ("gunner", "gun", "rifle")),
               ("Battlemaster", ("chief", "lord", "king", "champion", "warlord", "boss")),
               ("Paladin", ("knight", "guard", "paladin")),
               ("Warrior", ("warrior", "grunt", "brute", "berserk", "fighter", "soldier"))]


def _class_from(rec, words):
    cls = rec.get("unitClass", "None")
    if cls in CLASS and cls != "None":
        return cls
    for c, keys in CLASS_WORDS:
        if _has(words, *keys):
            return c
    return "Warrior"


def unit_body(rec):
    """(elements, defs, head box) for a unit template record."""
    race = rec.get("unitRace", "None")
    words = (" ".join(str(rec.get(k, "")) for k in ("unitName", "spriteName", "_record"))
             ).lower()
    defs = Defs()
    if race in ("Elf", "Nord", "Dwarf", "Orc"):
        return humanoid(race, _class_from(rec, words), "Rare" if race != "Orc" else "Common",
                        words)
    if race == "Nightmare" and _has(words, "king", "lord"):
        return humanoid("Shade", _class_from(rec, words), "Mythic", words)
    if race == "Undead":
        if _has(words, "ghost", "wraith", "spirit", "banshee", "specter", "spectre"):
            return ghost(), defs, (54, 40, 12)
        if _has(words, "zombie", "ghoul", "rot", "corpse"):
            return humanoid("Zombie", _class_from(rec, words), "Common", words)
        return humanoid("Skeleton", _class_from(rec, words), "Common", words)
    if race == "Demon":
        if _has(words, "imp", "fiend", "lesser"):
            return demon_imp(), defs, (52, 54, 10)
        if _has(words, "hound", "dog", "hell"):
            return hellhound(), defs, (74, 44, 11)
        return humanoid("Demon", _class_from(rec, words), "Mythic", words)
    if race == "Elemental":
        for k in ("Fire", "Ice", "Earth", "Air", "Water", "Storm", "Nature", "Chaos"):
            if k.lower() in words:
                return elemental(k, defs), defs, (50, 44, 14)
        for k, keys in (("Ice", ("frost", "cold", "snow")), ("Earth", ("stone", "rock", "golem")),
                        ("Fire", ("flame", "magma", "lava", "ember")),
                        ("Storm", ("lightning", "thunder")), ("Air", ("wind",))):
            if _has(words, *keys):
                return elemental(k, defs), defs, (50, 44, 14)
        return elemental("Fire", defs), defs, (50, 44, 14)
    if race == "Nightmare":
        if _has(words, "eye", "watcher", "gaze"):
            return eye_beast(defs), defs, (52, 48, 14)
        if _has(words, "shade", "shadow", "phantom", "stalker", "dream", "knight", "king") or \
                rec.get("unitClass", "None") not in ("None", None):
            return humanoid("Shade", _class_from(rec, words), "Mythic", words)
        return horror(defs), defs, (50, 50, 16)
    if race == "Animal":
        if _has(words, "grizz"):
            words += " bear"
        for k in ("Bear", "Spider", "Boar", "Bat", "Snake", "Rat"):
            if k.lower() in words:
                return beast(k, words=words), defs, {"Bear": (74, 48, 12), "Spider": (56, 62, 12),
                                        "Boar": (72, 60, 11), "Bat": (50, 50, 12),
                                        "Snake": (66, 50, 11), "Rat": (66, 70, 9)}[k]
        if _has(words, "serpent", "viper"):
            return beast("Snake"), defs, (66, 50, 11)
        return beast("Wolf"), defs, (74, 44, 11)
    return humanoid("Nord", _class_from(rec, words), "Common", words)


def _double(elems, defs):
    """A double-size unit: the same picture, larger, centred in a 200 x 100 box."""
    return group(elems, transform="translate(100 0) scale(1.0) translate(-50 0)")


def battle_svg(rec):
    elems, defs, _ = unit_body(rec)
    if rec.get("isDoubleSize"):
        if rec.get("unitRace") in ("Elf", "Nord", "Dwarf", "Orc", "Undead", "Demon") and \
                len(elems) > 30:
            tr = "translate(100 2) scale(1.3 1.0) translate(-46 0)"  # a hulking figure
        else:
            tr = "translate(100 -6) scale(1.6 1.06) translate(-50 0)"  # a beast grows broad
        aur = aura(defs, "#c0303a", 0.25, r=50, cx=100, cy=52)
        return svg([aur, group(elems, transform=tr)], defs, w=200, h=100)
    return svg(elems, defs)


RACE_TINT = {"Elf": "#1e3a2a", "Nord": "#1e2e44", "Dwarf": "#3a2616", "Animal": "#2e2a1e",
             "Demon": "#3a1416", "Elemental": "#2a2a3a", "Orc": "#243014", "Undead": "#22262a",
             "Nightmare": "#24143a"}


def portrait_svg(rec):
    elems, defs, (hx, hy, hr) = unit_body(rec)
    bg = RACE_TINT.get(rec.get("unitRace"), "#25212d")
    size = max(hr * 5, 30)
    s = 100.0 / size
    tx, ty = 50 - hx * s, 44 - hy * s
    body = group(elems, transform="translate(%.2f %.2f) scale(%.3f)" % (tx, ty, s))
    frame = defs.radial([(0, light(bg, 0.25), 1), (1, bg, 1)], cy=0.4)
    return svg([rect(0, 0, 100, 100, frame, stroke="none", rx=8), body], defs)


# ---------------------------------------------------------------- sample set

SAMPLE_ENEMIES = [
    ("Wolf", "Animal", ""), ("Bear", "Animal", ""), ("Giant Spider", "Animal", ""),
    ("Boar", "Animal", ""), ("Bat", "Animal", ""), ("Imp", "Demon", ""),
    ("Demon Warrior", "Demon", ""), ("Hellhound", "Demon", ""),
    ("Fire Elemental", "Elemental", ""), ("Ice Elemental", "Elemental", ""),
    ("Earth Elemental", "Elemental", ""), ("Air Elemental", "Elemental", ""),
    ("Orc Warrior", "Orc", "Warrior"), ("Orc Shaman", "Orc", "Shaman"),
    ("Orc Archer", "Orc", "Hunter"), ("Orc Warlord", "Orc", "Battlemaster"),
    ("Skeleton Warrior", "Undead", "Warrior"), ("Skeleton Archer", "Undead", "Hunter"),
    ("Zombie", "Undead", ""), ("Ghost", "Undead", ""), ("Lich", "Undead", "Mage"),
    ("Shade", "Nightmare", "Assassin"), ("Horror", "Nightmare", ""),
    ("Watcher Eye", "Nightmare", ""),
]
HERO_CLASSES = [c for c in CLASS if c != "None"]


def _templates(recs):
    units = recs.units()
    if units:
        return units
    out = []
    for race in ("Elf", "Nord", "Dwarf"):
        for cls in HERO_CLASSES:
            n = "%s %s" % (race, cls)
            out.append({"unitRace": race, "unitClass": cls, "unitName": "",
                        "spriteName": "Units/" + n, "thumbnailSpriteName": "Units/Portraits/" + n})
    for name, race, cls in SAMPLE_ENEMIES:
        out.append({"unitRace": race, "unitClass": cls or "None", "unitName": name,
                    "spriteName": "Units/" + name,
                    "thumbnailSpriteName": "Units/Portraits/" + name,
                    "isDoubleSize": name == "Orc Warlord"})
    return out


def battle_pictures(recs):
    seen = set()
    for rec in _templates(recs):
        res = rec.get("spriteName")
        if res and res not in seen:
            seen.add(res)
            if rec.get("isDoubleSize"):
                yield (res, battle_svg(rec), 512, 256)
            else:
                yield (res, battle_svg(rec), 256)


def portraits(recs):
    seen = set()
    for rec in _templates(recs):
        res = rec.get("thumbnailSpriteName")
        if res and res not in seen:
            seen.add(res)
            yield (res, portrait_svg(rec), 128)
