"""Spell icons (rounded squares) and passive-skill icons (round badges).

The symbol comes from the words of the spell's name (arrow, fire, frost, heal, shield ...),
falling back on its spell type and damage type; the background colour from the damage type,
or from healing, buffing and debuffing for spells that deal none."""

import math
import zlib

from . import ui
from .kit import (ELEMENT, OUT, Defs, circle, dark, ellipse, group, light, line, path, poly,
                  polyline, rect, regular, sparkle, star, svg)

WHITE = "#f4efe2"

# ---------------------------------------------------------------- symbols (centred, ~64 wide)


def s_arrow(c, n=1):
    out = []
    offs = [0] if n == 1 else ([-12, 12] if n == 2 else [-16, 0, 16])
    for o in offs:
        g = [line(24, 76, 72, 28, OUT, sw=7), line(24, 76, 72, 28, "#c8a070", sw=3.6),
             poly([(64, 24), (80, 20), (76, 36)], WHITE),
             poly([(24, 76), (18, 70), (28, 66), (34, 72), (30, 82), (22, 84)], c, sw=1.8)]
        out.append(group(g, transform="translate(%d %d)" % (o, o) if o else None))
    return out


def s_blade(c):
    return ui.sword_icon(45, WHITE) + [path("M 18 30 Q 50 10 84 28", "none", stroke=c, sw=4)]


def s_axe(c):
    g = [rect(47, 20, 6, 66, "#8a5a34", rx=2),
         path("M 48 22 L 30 14 Q 14 32 28 54 L 48 44 Z", WHITE),
         path("M 30 14 Q 16 32 28 54", "none", stroke=c, sw=2.4)]
    return [group(g, transform="rotate(30 50 50)")]


def s_hammer(c):
    g = [rect(47, 34, 7, 54, "#8a5a34", rx=2), rect(28, 16, 44, 22, WHITE, rx=3),
         rect(28, 30, 44, 6, c, stroke="none")]
    return [group(g, transform="rotate(35 50 50)"),
            path("M 14 72 L 24 66 M 12 58 L 24 58 M 20 84 L 28 74", "none", stroke=WHITE, sw=3)]


def s_spear(c):
    g = [rect(48, 30, 5, 60, "#8a5a34", rx=2),
         path("M 50 6 Q 62 20 50 36 Q 38 20 50 6 Z", WHITE)]
    return [group(g, transform="rotate(45 50 50)"),
            path("M 70 18 L 84 14 L 80 28", "none", stroke=c, sw=3)]


def s_claw(c):
    out = []
    for k in range(3):
        d = "M %d 18 Q %d 50 %d 84" % (34 + k * 14, 24 + k * 14, 40 + k * 14)
        out += [path(d, "none", stroke=OUT, sw=9), path(d, "none", stroke=WHITE, sw=5)]
    return out + [path("M 30 30 Q 50 50 72 74", "none", stroke=c, sw=2, stroke_opacity=0.7)]


def s_bite(c):
    top = [(16, 30)] + [(24 + k * 12 + (6 if j else 0), 30 if j else 54) for k in range(6)
                        for j in (0, 1)][:-1] + [(84, 30)]
    out = [path("M 14 30 Q 50 6 86 30 Z", "#8a2a3a")]
    for k in range(5):
        x = 22 + k * 14
        out.append(poly([(x, 28), (x + 12, 28), (x + 6, 48)], WHITE, sw=1.8))
        out.append(poly([(x, 76), (x + 12, 76), (x + 6, 56)], WHITE, sw=1.8))
    out.append(path("M 14 76 Q 50 98 86 76 Z", "#8a2a3a"))
    return out


def s_fire(c, hi):
    return [path("M 50 10 Q 64 30 70 36 Q 84 52 76 70 Q 68 90 50 90 Q 30 90 24 70 Q 18 52 32 "
                 "38 Q 34 48 40 48 Q 36 26 50 10 Z", c),
            path("M 50 40 Q 62 54 62 66 Q 62 82 50 82 Q 38 82 38 66 Q 40 56 50 40 Z", hi,
                 stroke="none")]


def s_fireball(c, hi):
    return [path("M 64 36 Q 40 20 14 22 Q 30 30 26 36 Q 14 40 10 52 Q 26 50 30 56 Q 22 66 24 "
                 "78 Q 38 64 50 70 Z", c, fill_opacity=0.9),
            circle(62, 56, 22, c), circle(64, 54, 12, hi, stroke="none")]


def s_snow(c, hi):
    out = []
    for a in range(0, 180, 60):
        for sw_, col in ((9, OUT), (5, hi)):
            x, y = 36 * math.cos(math.radians(a)), 36 * math.sin(math.radians(a))
            out.append(line(50 - x, 50 - y, 50 + x, 50 + y, col, sw=sw_))
    for a in range(0, 360, 60):
        x, y = 50 + 24 * math.cos(math.radians(a)), 50 + 24 * math.sin(math.radians(a))
        out.append(polyline([(x + 8 * math.cos(math.radians(a + 130)),
                              y + 8 * math.sin(math.radians(a + 130))), (x, y),
                             (x + 8 * math.cos(math.radians(a - 130)),
                              y + 8 * math.sin(math.radians(a - 130)))], hi, sw=3.4))
    return out + [circle(50, 50, 6, c)]


def s_shard(c, hi):
    return [poly([(50, 8), (64, 40), (54, 92), (40, 44)], c),
            poly([(50, 8), (64, 40), (50, 44)], hi, stroke="none"),
            poly([(24, 40), (34, 50), (28, 78), (18, 54)], light(c, 0.2)),
            poly([(76, 36), (84, 56), (72, 80), (68, 52)], light(c, 0.2))]


def s_bolt(c, hi):
    return [poly([(58, 6), (24, 54), (46, 54), (36, 94), (78, 40), (54, 40), (66, 6)], hi)]


def s_leaf(c, hi):
    return [path("M 20 82 Q 16 30 80 18 Q 80 76 20 82 Z", c),
            path("M 22 80 Q 46 54 72 26", "none", stroke=dark(c, 0.4), sw=3),
            path("M 40 62 L 34 46 M 52 50 L 50 34 M 52 50 L 66 52", "none",
                 stroke=dark(c, 0.4), sw=2)]


def s_vine(c, hi):
    return [path("M 14 84 Q 30 40 50 60 Q 70 80 86 16", "none", stroke=OUT, sw=10),
            path("M 14 84 Q 30 40 50 60 Q 70 80 86 16", "none", stroke=c, sw=6),
            poly([(30, 50), (22, 40), (34, 44)], hi), poly([(62, 70), (72, 76), (66, 62)], hi),
            poly([(78, 38), (88, 40), (80, 30)], hi)]


def s_drop(c, hi):
    return [path("M 50 10 Q 78 48 76 64 Q 74 88 50 88 Q 26 88 24 64 Q 22 48 50 10 Z", c),
            path("M 38 60 Q 38 74 48 78", "none", stroke=hi, sw=4)]


def s_skull(c, hi):
    return ui.skull(50, 48, 1.05, bone=WHITE, eye=c)


def s_eye(c, hi):
    return [path("M 8 50 Q 50 10 92 50 Q 50 90 8 50 Z", WHITE),
            circle(50, 50, 18, c), circle(50, 50, 8, "#17151d", stroke="none"),
            circle(44, 44, 4, hi, stroke="none")]


def s_sun(c, hi):
    return [poly(star(50, 50, 42, 26, 12), c), circle(50, 50, 20, hi)]


def s_cross(c, hi):
    return ui.plus(50, 50, 34, c) + [sparkle(80, 20, 8, hi)]


def s_heart(c, hi):
    return [path("M 50 86 Q 10 58 14 34 Q 18 14 36 16 Q 46 18 50 30 Q 54 18 64 16 Q 82 14 86 "
                 "34 Q 90 58 50 86 Z", c),
            path("M 26 32 Q 28 24 36 24", "none", stroke=hi, sw=4)]


def s_shield(c, hi):
    return [path("M 50 8 L 84 20 Q 84 64 50 92 Q 16 64 16 20 Z", c),
            path("M 50 18 L 74 26 Q 74 60 50 82 Z", light(c, 0.25), stroke="none"),
            path("M 50 8 L 84 20 Q 84 64 50 92 Q 16 64 16 20 Z", "none")]


def s_bubble(c, hi):
    return [circle(50, 50, 38, c, fill_opacity=0.45, stroke=hi, sw=4),
            path("M 28 36 Q 34 24 46 20", "none", stroke=WHITE, sw=4),
            circle(50, 50, 38, "none")]


def s_shout(c, hi):
    out = [path("M 14 40 L 34 40 L 58 20 L 58 80 L 34 60 L 14 60 Z", c)]
    for k, r in enumerate((14, 24, 34)):
        out.append(path("M %d %d A %d %d 0 0 1 %d %d" % (64, 50 - r, r, r, 64, 50 + r),
                        "none", stroke=hi, sw=4))
    return out


def s_fist_up(c, hi):
    return [poly([(50, 8), (84, 44), (64, 44), (64, 90), (36, 90), (36, 44), (16, 44)], c),
            poly([(50, 18), (72, 40), (56, 40), (56, 82), (50, 82)], hi, stroke="none")]


def s_down(c, hi):
    return [poly([(50, 92), (84, 56), (64, 56), (64, 10), (36, 10), (36, 56), (16, 56)], c)]


def s_blast(c, hi):
    return [poly(star(50, 50, 42, 18, 9, rot=-80), c), poly(star(50, 50, 24, 10, 9, rot=-60),
                                                            hi, stroke="none")]


def s_gun(c, hi):
    return [rect(14, 38, 54, 12, "#b4bcc6", rx=2), path("M 44 48 L 64 48 L 70 80 L 56 82 Z",
                                                        "#8a5a34"),
            poly(star(80, 44, 14, 6, 7), hi)]


def s_boot(c, hi):
    return [path("M 34 10 L 58 10 L 58 56 L 86 66 L 86 84 L 30 84 Z", c),
            path("M 10 30 L 26 30 M 6 46 L 26 46 M 12 62 L 26 62", "none", stroke=hi, sw=4)]


def s_push(c, hi):
    return [poly([(10, 38), (54, 38), (54, 22), (90, 50), (54, 78), (54, 62), (10, 62)], c)]


def s_pull(c, hi):
    return [poly([(90, 38), (46, 38), (46, 22), (10, 50), (46, 78), (46, 62), (90, 62)], c)]


def s_ankh(c, hi):
    return [ellipse(50, 28, 14, 18, "none", stroke=OUT, sw=11),
            ellipse(50, 28, 14, 18, "none", stroke=c, sw=6),
            rect(45, 44, 10, 46, c), rect(24, 46, 52, 10, c)]


def s_swirl(c, hi):
    d = "M 50 50 m -4 0 a 4 4 0 1 1 8 0 a 10 10 0 1 1 -20 0 a 18 18 0 1 1 36 0 a 26 26 0 1 1 " \
        "-52 0"
    return [path(d, "none", stroke=OUT, sw=9), path(d, "none", stroke=hi, sw=5)]


def s_spikes(c, hi):
    out = []
    for x, y in ((30, 70), (62, 72), (46, 46), (74, 44), (24, 40)):
        out.append(poly([(x, y - 18), (x + 10, y + 8), (x - 10, y + 8)], WHITE))
    return out + [path("M 40 84 Q 44 90 40 94", "none", stroke=c, sw=4)]


def s_web(c, hi):
    out = []
    for a in range(0, 360, 45):
        out.append(line(50, 50, 50 + 44 * math.cos(math.radians(a)),
                        50 + 44 * math.sin(math.radians(a)), hi, sw=2.4))
    for r in (14, 26, 38):
        out.append(poly(regular(50, 50, r, 8, rot=0), "none", stroke=hi, sw=2.4))
    return out


def s_stars(c, hi):
    return [ellipse(50, 60, 36, 12, "none", stroke=hi, sw=3)] + [
        poly(star(x, y, 10, 4, 5), hi) for x, y in ((22, 56), (50, 72), (78, 56), (50, 40))]


def s_ghost(c, hi):
    return ui.ghost_face(c, hi)


def s_banner(c, hi):
    return [rect(22, 8, 6, 86, "#8a5a34", rx=2),
            path("M 28 12 L 82 12 L 72 34 L 82 56 L 28 56 Z", c),
            poly(star(52, 34, 12, 5, 5), hi)]


def s_totem(c, hi):
    return [rect(34, 14, 32, 76, "#8a5a34", rx=4),
            rect(26, 22, 48, 10, c), circle(42, 46, 4, "#17151d", stroke="none"),
            circle(58, 46, 4, "#17151d", stroke="none"), rect(40, 58, 20, 6, "#17151d",
                                                            stroke="none"),
            sparkle(82, 22, 8, hi)]


def s_mug(c, hi):
    return [rect(22, 30, 42, 58, "#b07a44", rx=4), path("M 64 42 Q 84 44 82 60 Q 80 74 64 74",
                                                        "none", stroke=OUT, sw=9),
            path("M 64 42 Q 84 44 82 60 Q 80 74 64 74", "none", stroke="#b07a44", sw=5),
            path("M 18 34 Q 24 16 44 22 Q 60 14 68 32 Z", WHITE)]


def s_wind(c, hi):
    out = []
    for y, w in ((30, 60), (50, 70), (70, 50)):
        d = "M 12 %d L %d %d Q %d %d %d %d" % (y, w, y, w + 14, y, w + 10, y - 12)
        out += [path(d, "none", stroke=OUT, sw=8), path(d, "none", stroke=hi, sw=4.5)]
    return out


def s_quake(c, hi):
    return [rect(8, 62, 84, 26, c, rx=2),
            polyline([(50, 62), (42, 72), (54, 78), (46, 88)], "#17151d", sw=3),
            poly([(20, 62), (30, 40), (40, 62)], light(c, 0.2)),
            poly([(60, 62), (72, 34), (82, 62)], light(c, 0.2))]


def s_bird(c, hi):
    return [path("M 10 40 Q 30 30 50 50 Q 70 30 90 40 Q 70 44 56 62 L 50 80 L 44 62 Q 30 44 "
                 "10 40 Z", c), circle(50, 48, 4, hi, stroke="none")]


def s_wolf(c, hi):
    return [path("M 20 84 L 26 36 L 38 16 L 46 34 L 54 34 L 62 16 L 74 36 L 80 84 Q 50 94 20 "
                 "84 Z", c), poly([(34, 52), (44, 56), (36, 60)], hi, stroke="none"),
            poly([(66, 52), (56, 56), (64, 60)], hi, stroke="none"),
            path("M 44 76 L 50 82 L 56 76", "none", stroke="#17151d", sw=3)]


def s_vanish(c, hi):
    out = []
    for k, op in enumerate((0.25, 0.5, 1.0)):
        out.append(group([circle(30 + k * 18, 36, 10, c), path(
            "M %d 90 Q %d 50 %d 50 Q %d 50 %d 90 Z" % (16 + k * 18, 16 + k * 18, 30 + k * 18,
                                                     44 + k * 18, 44 + k * 18), c)],
            opacity=op))
    return out


def s_lance(c, hi):
    return [poly([(8, 92), (72, 20), (92, 8), (80, 28)], c), line(20, 80, 70, 26, hi, sw=3)]


SYMBOLS = [
    # (keywords, symbol function, takes element colours)
    (("volley", "twin arrow", "arrows", "fan of"), "multi"),
    (("skullsplit",), "axe"),
    (("storm of leaves", "leaves"), "leaf"),
    (("arrow", "shot", "dive", "aimed"), "arrow"),
    (("bolt volley", "heavy bolt", "explosive bolt", "grappling bolt"), "arrow"),
    (("bullet", "musket", "blackpowder", "round", "point blank"), "gun"),
    (("fireball", "firebolt", "brimstone", "hellfire", "incendiary"), "fireball"),
    (("fire", "flame", "burn", "ember", "scorch", "kindle", "hearth", "blaze"), "fire"),
    (("frostbolt", "shard", "shatter", "glacial", "prison"), "shard"),
    (("frost", "ice", "chill", "blizzard", "freeze", "frozen", "cold", "grave chill"), "snow"),
    (("lightning", "storm", "thunder", "shock", "spark"), "bolt"),
    (("leaves", "growth", "blessing", "nature"), "leaf"),
    (("thorn", "vine", "root", "entangl", "bramble", "lash"), "vine"),
    (("poison", "venom", "toxic", "decay"), "drop"),
    (("bleed", "blood", "rend", "lust", "frenzy", "berserk", "fury", "rage"), "blood"),
    (("bone", "soul", "death", "skull", "harvest", "unholy", "pact", "necro"), "skull"),
    (("dream", "shadow", "void", "nightmare", "dread", "seduce", "sap"), "eye"),
    (("holy", "light", "smite", "divine", "consecrat", "prayer", "justice"), "sun"),
    (("resurrect", "rekindle", "revive"), "ankh"),
    (("heal", "mend", "restor", "rejuven", "lay on", "cure", "renew", "spirit mend"), "cross"),
    ((" ale", "drink"), "mug"),
    (("purify", "cleans", "dispel"), "swirl"),
    (("barrier", "ward", "bubble"), "bubble"),
    (("shield", "guard", "wall", "armor", "stoneform", "fortitude", "bulwark", "aegis"),
     "shield"),
    (("shout", "cry", "roar", "shriek", "warcry", "rally", "command"), "shout"),
    (("banner",), "banner"), (("totem", "spirit"), "totem"),
    (("terrify", "fear", "demoraliz", "waking"), "ghost"),
    (("web",), "web"), (("caltrop",), "spikes"), (("stun", "daze"), "stars"),
    (("gale", "wind", "whirl"), "wind"), (("quake", "stomp", "earth"), "quake"),
    (("hawk", "bird", "raven"), "bird"), (("wolf", "pack"), "wolf"),
    (("vanish", "fade", "ambush"), "vanish"), (("lance", "impale"), "lance"),
    (("charge", "kick"), "boot"), (("shove", "push"), "push"), (("grappl", "pull"), "pull"),
    (("bite", "devour", "maw", "jaw"), "bite"), (("claw", "maul", "rake"), "claw"),
    (("hammer", "crush", "smash", "bash", "fist", "blow", "swing"), "hammer"),
    (("axe", "chop", "cleave", "skullsplit", "sunder"), "axe"),
    (("spear", "thrust", "jab"), "spear"),
    (("blade", "sword", "strike", "slash", "knife", "stab", "cut", "riposte", "opportun"),
     "blade"),
    (("mark", "glare", "gaze", "keen"), "eye"),
    (("forge",), "hammer"), (("hide", "thick"), "shield"), (("retort",), "blade"),
    (("infernal",), "fire"),
]
SYMBOL_ELEMENT = {"snow": "Cold", "shard": "Cold", "bolt": "Cold", "fire": "Fire",
                  "fireball": "Fire", "drop": "Nature", "leaf": "Nature", "vine": "Nature",
                  "eye": "Chaos", "skull": "Chaos", "ghost": "Chaos", "sun": "Holy",
                  "totem": "Holy", "bird": "Nature", "wolf": "Nature"}

BY_TYPE = {"Heal": "cross", "Buff": "up", "Dispell": "swirl", "Resurrect": "ankh",
           "MoveBack": "push", "MoveForward": "pull"}
BY_ELEMENT = {"Physical": "blade", "Fire": "fire", "Cold": "snow", "Nature": "leaf",
              "Chaos": "eye", "Holy": "sun", "None": "up"}


def _choose(words, spell):
    for keys, sym in SYMBOLS:
        if any(k in words for k in keys):
            return sym
    st = spell.get("spellType", "Damage")
    if st in BY_TYPE:
        return BY_TYPE[st]
    return BY_ELEMENT.get(spell.get("damageType", "None"), "blade")


def _palette(spell, sym):
    dt = spell.get("damageType", "None")
    st = spell.get("spellType", "Damage")
    if dt != "None" and dt in ELEMENT:
        main, dk, hi = ELEMENT[dt]
    elif sym == "blood":
        main, dk, hi = "#c0303a", "#4a0e14", "#ff8a8a"
    elif st in ("Heal", "Resurrect") or sym in ("cross", "ankh"):
        main, dk, hi = "#8cc740", "#2a5a1e", "#e0f8b0"
    elif spell.get("buffType") == "Debuff" or sym in ("ghost", "down", "web"):
        main, dk, hi = "#a248d8", "#3c1660", "#e7a8ff"
    elif sym in SYMBOL_ELEMENT:
        main, dk, hi = ELEMENT[SYMBOL_ELEMENT[sym]]
    else:
        main, dk, hi = "#d9a441", "#5a3e12", "#fff1c0"
    return main, dk, hi


def symbol(sym, main, hi):
    f = {
        "multi": lambda: s_arrow(main, 3), "arrow": lambda: s_arrow(main),
        "gun": lambda: s_gun(main, hi), "fireball": lambda: s_fireball(main, hi),
        "fire": lambda: s_fire(main, hi), "shard": lambda: s_shard(main, hi),
        "snow": lambda: s_snow(main, hi), "bolt": lambda: s_bolt(main, hi),
        "leaf": lambda: s_leaf(main, hi), "vine": lambda: s_vine(main, hi),
        "drop": lambda: s_drop("#8ad04a", "#d8f59a"), "blood": lambda: s_drop("#c0202e",
                                                                             "#ff8a8a"),
        "skull": lambda: s_skull(main, hi), "eye": lambda: s_eye(main, hi),
        "sun": lambda: s_sun(main, hi), "ankh": lambda: s_ankh(hi, hi),
        "cross": lambda: s_cross("#8cc740", "#ffffff"), "mug": lambda: s_mug(main, hi),
        "swirl": lambda: s_swirl(main, hi), "bubble": lambda: s_bubble(main, hi),
        "shield": lambda: s_shield(light(main, 0.2), hi), "shout": lambda: s_shout(main, hi),
        "banner": lambda: s_banner("#c0303a", hi), "totem": lambda: s_totem(main, hi),
        "ghost": lambda: s_ghost(main, hi), "web": lambda: s_web(main, hi),
        "spikes": lambda: s_spikes(main, hi), "stars": lambda: s_stars(main, hi),
        "wind": lambda: s_wind(main, hi), "quake": lambda: s_quake("#8a6a48", hi),
        "bird": lambda: s_bird(light(main, 0.3), hi), "wolf": lambda: s_wolf("#8a8a94", hi),
        "vanish": lambda: s_vanish("#8a84a0", hi), "lance": lambda: s_lance(main, hi),
        "boot": lambda: s_boot("#8a5a34", hi), "push": lambda: s_push(hi, hi),
        "pull": lambda: s_pull(hi, hi), "bite": lambda: s_bite(main), "claw": lambda: s_claw(main),
        "hammer": lambda: s_hammer(main), "axe": lambda: s_axe(main),
        "spear": lambda: s_spear(main), "blade": lambda: s_blade(main),
        "up": lambda: s_fist_up(hi, hi), "down": lambda: s_down(hi, hi),
    }[sym]
    return f()


def spell_svg(spell, passive=False):
    name = str(spell.get("spellName") or spell.get("passiveSkillName") or
               spell.get("_name", ""))
    words = (" " + name + " " + str(spell.get("_record", ""))).lower()
    sym = _choose(words, spell)
    main, dk, hi = _palette(spell, sym)
    defs = Defs()
    h = zlib.crc32(name.encode())
    bg = defs.radial([(0, dark(main, 0.35), 1), (1, dark(main, 0.78), 1)],
                     cx=0.3 + (h % 5) * 0.1, cy=0.35)
    inner = group(symbol(sym, main, hi), transform="translate(50 50) scale(0.74) "
                                                   "translate(-50 -50)")
    if passive:
        body = [circle(50, 50, 47, bg, stroke=OUT, sw=3), circle(50, 50, 43, "none",
                                                                 stroke=light(main, 0.2), sw=3),
                inner]
    else:
        body = [rect(3, 3, 94, 94, bg, rx=14, stroke=OUT, sw=3),
                rect(7, 7, 86, 86, "none", rx=11, stroke=dark(main, 0.2), sw=2), inner]
    return svg(body, defs)


def icons(recs):
    seen = set()
    for sp in recs.spells():
        res = sp.get("spriteName")
        if res and res not in seen:
            seen.add(res)
            yield (res, spell_svg(sp), 128)
    if not seen:
        for name, dt, st in (("Fireball", "Fire", "Damage"), ("Frostbolt", "Cold", "Damage"),
                             ("Heal", "None", "Heal"), ("Shield Wall", "None", "Buff"),
                             ("Volley", "Physical", "Damage"), ("Smite", "Holy", "Damage")):
            yield ("Spells/" + name, spell_svg({"spellName": name, "damageType": dt,
                                                "spellType": st}), 128)


def passive_icons(recs):
    spell_paths = {sp.get("spriteName") for sp in recs.spells()}
    seen = set()
    for key, val, obj, rel in recs.refs(("passiveSkillSprite",)):
        if val in seen or val in spell_paths:
            continue
        seen.add(val)
        info = dict(obj, _record=rel)
        sd = obj.get("spellData")
        if isinstance(sd, dict):
            info.setdefault("damageType", sd.get("damageType", "None"))
        yield (val, spell_svg(info, passive=True), 128)
