"""Interface icons: gold, hero slots, bag, quest types, battle marks, buttons, frames."""

import math

from .kit import (OUT, QUALITY, Defs, aura, circle, dark, ellipse, light, line, path, poly,
                  polyline, rect, regular, sparkle, star, svg, text)

GOLD, GOLD_DK, GOLD_LT = "#d9a441", "#8a6420", "#f6d27a"
INK = "#ece6d6"
STEEL, STEEL_DK = "#b4bcc6", "#6c747e"


def coin(cx, cy, r):
    return [circle(cx, cy, r, GOLD), circle(cx, cy, r * 0.72, "none", stroke=GOLD_DK, sw=1.6),
            path("M %s %s l %s %s" % (cx - r * 0.2, cy - r * 0.35, r * 0.4, 0), "none",
                 stroke=GOLD_LT, sw=1.6),
            text(cx, cy + r * 0.36, "G", r * 1.0, GOLD_DK)]


def gold():
    out = []
    for i, y in enumerate((78, 70, 62)):
        out.append(ellipse(38, y, 24, 9, GOLD if i % 2 == 0 else light(GOLD, 0.1)))
    out += coin(64, 44, 22)
    out.append(sparkle(84, 18, 6, GOLD_LT))
    return out


def helmet(cx, cy, s, color=STEEL):
    return [path("M %s %s Q %s %s %s %s Q %s %s %s %s L %s %s L %s %s Z" % (
        cx - 22 * s, cy + 10 * s, cx - 24 * s, cy - 24 * s, cx, cy - 26 * s, cx + 24 * s,
        cy - 24 * s, cx + 22 * s, cy + 10 * s, cx + 8 * s, cy + 14 * s, cx - 8 * s, cy + 14 * s),
        color),
        rect(cx - 14 * s, cy - 6 * s, 28 * s, 5 * s, "#17151d", stroke="none"),
        line(cx, cy - 2 * s, cx, cy + 12 * s, "#17151d", sw=3 * s),
        path("M %s %s Q %s %s %s %s" % (cx - 4 * s, cy - 26 * s, cx + 10 * s, cy - 40 * s,
                                        cx + 24 * s, cy - 34 * s), "none", stroke="#c0303a",
             sw=5 * s)]


def plus(cx, cy, r, color="#8cc740"):
    w = r * 0.38
    return [poly([(cx - w, cy - r), (cx + w, cy - r), (cx + w, cy - w), (cx + r, cy - w),
                  (cx + r, cy + w), (cx + w, cy + w), (cx + w, cy + r), (cx - w, cy + r),
                  (cx - w, cy + w), (cx - r, cy + w), (cx - r, cy - w), (cx - w, cy - w)], color)]


def hero_slots():
    return helmet(44, 56, 1.3) + plus(76, 76, 15)


def bag():
    c = "#8a5a34"
    return [path("M 50 30 Q 84 30 86 64 Q 86 92 50 92 Q 14 92 14 64 Q 16 30 50 30 Z", c),
            path("M 38 30 Q 50 38 62 30 L 68 16 Q 50 24 32 16 Z", dark(c, 0.25)),
            path("M 36 34 Q 50 42 64 34", "none", stroke=GOLD, sw=3.4),
            rect(38, 56, 24, 18, dark(c, 0.25), rx=4),
            circle(50, 65, 3, GOLD, stroke="none")]


def random_item():
    c = "#8a5a34"
    return [rect(16, 42, 68, 44, dark(c, 0.1), rx=4),
            path("M 16 44 Q 16 18 50 18 Q 84 18 84 44 Z", c),
            rect(16, 40, 68, 6, GOLD, sw=1.6),
            text(50, 78, "?", 34, GOLD_LT)]


def padlock(open_=False):
    shackle = ("M 32 46 L 32 30 Q 32 12 50 12 Q 68 12 68 30 L 68 %s" %
               ("34" if open_ else "46"))
    if open_:
        shackle = "M 32 46 L 32 30 Q 32 12 50 12 Q 68 12 68 26 L 68 30"
    out = [path(shackle, "none", stroke=OUT, sw=12), path(shackle, "none", stroke=STEEL, sw=7)]
    if open_:
        out = [path(shackle, "none", stroke=OUT, sw=12, transform="translate(18 -8)"),
               path(shackle, "none", stroke=STEEL, sw=7, transform="translate(18 -8)")]
    out += [rect(22, 44, 56, 44, GOLD, rx=6),
            rect(22, 44, 56, 8, GOLD_LT, stroke="none", rx=4),
            circle(50, 62, 6, "#2a2218", stroke="none"),
            rect(47, 62, 6, 14, "#2a2218", stroke="none", rx=2)]
    return out


def critical():
    return [poly(star(50, 50, 46, 22, 8, rot=-90), "#f2c53d"),
            poly(star(50, 50, 28, 14, 8, rot=-67.5), "#fff3c4", stroke="none"),
            text(50, 63, "!", 38, "#8a2a12")]


def target():
    # white so that the game tints it green or red
    out = [circle(50, 50, 38, "none", stroke=OUT, sw=11), circle(50, 50, 38, "none",
                                                                 stroke="#ffffff", sw=6)]
    for a in (0, 90, 180, 270):
        x1 = 50 + 26 * math.cos(math.radians(a))
        y1 = 50 + 26 * math.sin(math.radians(a))
        x2 = 50 + 48 * math.cos(math.radians(a))
        y2 = 50 + 48 * math.sin(math.radians(a))
        out.append(line(x1, y1, x2, y2, OUT, sw=11))
        out.append(line(x1, y1, x2, y2, "#ffffff", sw=6))
    out.append(circle(50, 50, 7, "#ffffff"))
    return out


def skull(cx=50, cy=46, s=1.0, bone="#e8e0cc", eye="#17151d"):
    return [path("M %s %s Q %s %s %s %s Q %s %s %s %s L %s %s L %s %s Z" % (
        cx - 30 * s, cy + 4 * s, cx - 32 * s, cy - 34 * s, cx, cy - 36 * s, cx + 32 * s,
        cy - 34 * s, cx + 30 * s, cy + 4 * s, cx + 16 * s, cy + 18 * s, cx - 16 * s,
        cy + 18 * s), bone),
        rect(cx - 16 * s, cy + 14 * s, 32 * s, 16 * s, bone, rx=3 * s),
        ellipse(cx - 13 * s, cy - 6 * s, 9 * s, 10 * s, eye, stroke="none"),
        ellipse(cx + 13 * s, cy - 6 * s, 9 * s, 10 * s, eye, stroke="none"),
        poly([(cx, cy + 2 * s), (cx + 5 * s, cy + 11 * s), (cx - 5 * s, cy + 11 * s)], eye,
             stroke="none"),
        line(cx - 6 * s, cy + 18 * s, cx - 6 * s, cy + 28 * s, dark(bone, 0.4), sw=2 * s),
        line(cx + 6 * s, cy + 18 * s, cx + 6 * s, cy + 28 * s, dark(bone, 0.4), sw=2 * s)]


def critical_outline():
    # the dark halo drawn behind the critical mark on combat texts
    return [poly(star(50, 50, 48, 24, 8, rot=-90), OUT, stroke=OUT, sw=4)]


def boss_skull():
    # the end of the wave bar when the last wave holds a boss
    return [circle(50, 50, 46, "#6a121c", stroke=OUT, sw=4)] + skull(50, 50, 0.95)


def death():
    return [line(18, 86, 82, 14, OUT, sw=13), line(18, 14, 82, 86, OUT, sw=13),
            line(18, 86, 82, 14, "#cfc6b0", sw=8), line(18, 14, 82, 86, "#cfc6b0", sw=8)] + \
        skull(50, 48, 0.95)


def move():
    c = "#5cc8f0"
    right = [(14, 30), (64, 30), (64, 16), (88, 38), (64, 60), (64, 46), (14, 46)]
    left = [(86, 62), (36, 62), (36, 48), (12, 70), (36, 92), (36, 78), (86, 78)]
    return [poly(right, c), poly(left, light(c, 0.3))]


def pass_():
    sand = "#f2c53d"
    return [rect(24, 8, 52, 9, GOLD_DK, rx=3), rect(24, 83, 52, 9, GOLD_DK, rx=3),
            path("M 30 17 L 70 17 Q 70 40 54 50 Q 70 60 70 83 L 30 83 Q 30 60 46 50 "
                 "Q 30 40 30 17 Z", "#cfe6ee"),
            path("M 36 26 L 64 26 Q 60 40 50 46 Q 40 40 36 26 Z", sand, stroke="none"),
            path("M 50 56 L 52 70 Q 64 72 66 82 L 34 82 Q 36 72 48 70 Z", sand, stroke="none"),
            path("M 30 17 L 70 17 Q 70 40 54 50 Q 70 60 70 83 L 30 83 Q 30 60 46 50 "
                 "Q 30 40 30 17 Z", "none")]


def gear():
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        for da, r in ((-12, 34), (-9, 46), (9, 46), (12, 34)):
            teeth.append((50 + r * math.cos(a + math.radians(da)),
                          50 + r * math.sin(a + math.radians(da))))
    return [poly(teeth, STEEL), circle(50, 50, 30, STEEL, stroke="none"),
            circle(50, 50, 14, "#25212d"), path("M 30 38 Q 36 26 50 24", "none",
                                                stroke=light(STEEL, 0.5), sw=3)]


def home():
    return [poly([(50, 10), (92, 48), (80, 48), (80, 90), (20, 90), (20, 48), (8, 48)], "#b07a44"),
            poly([(50, 10), (92, 48), (84, 52), (50, 22), (16, 52), (8, 48)], "#c0303a"),
            rect(40, 60, 20, 30, "#4a2e1e", rx=2), circle(55, 76, 2, GOLD, stroke="none"),
            rect(66, 14, 10, 18, "#6a5a50")]


def close():
    return [line(22, 22, 78, 78, OUT, sw=18), line(78, 22, 22, 78, OUT, sw=18),
            line(22, 22, 78, 78, "#e63946", sw=11), line(78, 22, 22, 78, "#e63946", sw=11)]


def pause():
    return [rect(24, 16, 20, 68, OUT, rx=5), rect(56, 16, 20, 68, OUT, rx=5),
            rect(28, 20, 12, 60, INK, rx=3), rect(60, 20, 12, 60, INK, rx=3)]


def chevron(direction):
    pts = [(62, 16), (28, 50), (62, 84)]
    if direction == "right":
        pts = [(100 - x, y) for x, y in pts]
    return [polyline(pts, OUT, sw=22), polyline(pts, INK, sw=13)]


def check():
    pts = [(16, 52), (40, 76), (86, 24)]
    return [polyline(pts, OUT, sw=18), polyline(pts, "#8cc740", sw=11)]


def self_target():
    return [circle(50, 30, 16, "#ece6d6"), path("M 20 92 Q 20 52 50 52 Q 80 52 80 92 Z",
                                                "#ece6d6"),
            circle(50, 58, 40, "none", stroke="#00c32c", sw=5, stroke_dasharray="10 6")]


def rerolled():
    c = "#f2c53d"
    a = "M 24 50 A 26 26 0 0 1 72 36"
    b = "M 76 50 A 26 26 0 0 1 28 64"
    return [path(a, "none", stroke=OUT, sw=12), path(b, "none", stroke=OUT, sw=12),
            path(a, "none", stroke=c, sw=7), path(b, "none", stroke=c, sw=7),
            poly([(62, 28), (84, 26), (76, 46)], c), poly([(38, 72), (16, 74), (24, 54)], c)]


def socket(color):
    return [circle(50, 50, 40, "#3a3445"), circle(50, 50, 30, "#17151d", stroke=color, sw=6),
            circle(50, 50, 22, "none", stroke=dark(color, 0.4), sw=2)]


def sword_icon(rot, color=STEEL):
    g = [poly([(46, 62), (46, 16), (50, 6), (54, 16), (54, 62)], color),
         rect(34, 62, 32, 6, GOLD_DK, rx=2), rect(46.5, 68, 7, 16, "#5e4430", rx=2),
         circle(50, 88, 5, GOLD_DK)]
    return ['<g transform="rotate(%d 50 50)">%s</g>' % (rot, "".join(g))]


def book():
    c = "#6a3a8a"
    return [path("M 14 24 Q 32 18 50 26 Q 68 18 86 24 L 86 82 Q 68 76 50 84 Q 32 76 14 82 Z",
                 c),
            path("M 20 28 Q 34 24 48 30 L 48 78 Q 34 72 20 76 Z", "#ece2c8", stroke="none"),
            path("M 52 30 Q 66 24 80 28 L 80 76 Q 66 72 52 78 Z", "#ece2c8", stroke="none"),
            line(50, 26, 50, 84, OUT, sw=2),
            sparkle(66, 50, 12, "#a64de6"), sparkle(34, 48, 7, "#3d8fe0")]


def anvil_hammer():
    return [path("M 8 46 L 70 46 Q 88 48 92 58 L 66 62 L 58 74 L 68 90 L 26 90 L 36 74 "
                 "L 28 62 L 12 58 Z", "#5e646c"),
            rect(26, 46, 44, 5, STEEL, stroke="none"),
            '<g transform="rotate(-35 60 30)">%s%s</g>' % (
                rect(56, 10, 8, 44, "#7a5533", rx=2), rect(44, 4, 32, 14, STEEL, rx=2)),
            sparkle(84, 36, 6, "#f2c53d"), sparkle(22, 34, 4, "#f2c53d")]


def gate():
    return [path("M 14 92 L 14 40 Q 14 10 50 10 Q 86 10 86 40 L 86 92 Z", "#5a5262"),
            path("M 26 92 L 26 44 Q 26 22 50 22 Q 74 22 74 44 L 74 92 Z", "#17151d"),
            path("M 26 92 L 26 44 Q 26 22 50 22 Q 74 22 74 44 L 74 92", "none",
                 stroke="#a64de6", sw=3),
            circle(50, 56, 14, "#a64de6", fill_opacity=0.6, stroke="none"),
            sparkle(50, 56, 10, "#e7a8ff")] + [
        rect(14 + i * 18, 6, 12, 10, "#5a5262") for i in range(4)]


def level_up():
    c = "#8cc740"
    return [poly([(50, 8), (88, 50), (66, 50), (66, 90), (34, 90), (34, 50), (12, 50)], c),
            poly([(50, 16), (76, 46), (58, 46), (58, 84), (50, 84)], light(c, 0.25),
                 stroke="none"),
            poly([(50, 8), (88, 50), (66, 50), (66, 90), (34, 90), (34, 50), (12, 50)], "none")]


def calendar():
    return [rect(12, 18, 76, 72, "#ece6d6", rx=6), rect(12, 18, 76, 20, "#c0303a", rx=6),
            rect(12, 30, 76, 8, "#c0303a", stroke="none"),
            rect(26, 8, 8, 20, STEEL, rx=3), rect(66, 8, 8, 20, STEEL, rx=3),
            polyline([(30, 62), (44, 76), (72, 46)], "#2e7a2e", sw=8)]


def evolve():
    c = "#a64de6"
    return [path("M 50 92 L 50 50 M 50 50 L 24 24 M 50 50 L 76 24", "none", stroke=OUT,
                 sw=14),
            path("M 50 92 L 50 50 M 50 50 L 24 24 M 50 50 L 76 24", "none", stroke=c, sw=8),
            circle(50, 50, 9, light(c, 0.3)), poly(star(24, 22, 14, 6, 5), "#f2c53d"),
            poly(star(76, 22, 14, 6, 5), "#f2c53d"), circle(50, 90, 7, light(c, 0.3))]


def trophy():
    return [path("M 28 14 L 72 14 L 70 40 Q 66 62 50 64 Q 34 62 30 40 Z", GOLD),
            path("M 28 20 Q 10 20 14 36 Q 18 48 32 48", "none", stroke=OUT, sw=8),
            path("M 72 20 Q 90 20 86 36 Q 82 48 68 48", "none", stroke=OUT, sw=8),
            path("M 28 20 Q 10 20 14 36 Q 18 48 32 48", "none", stroke=GOLD, sw=4),
            path("M 72 20 Q 90 20 86 36 Q 82 48 68 48", "none", stroke=GOLD, sw=4),
            rect(44, 62, 12, 14, GOLD_DK), rect(30, 76, 40, 12, "#5a3a1e", rx=2),
            poly(star(50, 36, 12, 5, 5), GOLD_LT, stroke="none")]


def enchant():
    return [poly([(50, 6), (62, 38), (94, 50), (62, 62), (50, 94), (38, 62), (6, 50), (38, 38)],
                 "#a64de6"),
            poly([(50, 22), (57, 43), (78, 50), (57, 57), (50, 78), (43, 57), (22, 50),
                  (43, 43)], "#e7a8ff", stroke="none"),
            sparkle(82, 16, 7), sparkle(18, 84, 5)]


def dice():
    out = [poly([(50, 8), (88, 28), (50, 48), (12, 28)], "#ece6d6"),
           poly([(12, 28), (50, 48), (50, 92), (12, 72)], "#cfc6b0"),
           poly([(50, 48), (88, 28), (88, 72), (50, 92)], "#b8ae98")]
    for x, y in ((50, 28), (32, 48), (30, 66), (24, 56), (62, 56), (76, 46), (70, 70)):
        out.append(ellipse(x, y, 4, 3, "#c0303a", stroke="none"))
    return out


def kill():
    return sword_icon(-40) + sword_icon(40) + skull(50, 62, 0.45)


def boss_frame():
    """Card frame for bosses, 300 x 420, transparent inside."""
    c, d = "#c0303a", "#6a121c"
    out = [rect(8, 8, 284, 404, "none", stroke=OUT, sw=18, rx=18),
           rect(8, 8, 284, 404, "none", stroke=c, sw=10, rx=18),
           rect(8, 8, 284, 404, "none", stroke=GOLD, sw=2.5, rx=18)]
    for x, s in ((40, -1), (260, 1)):
        out.append(path("M %d 18 Q %d -6 %d -2 Q %d 10 %d 26 Z" % (
            x, x + s * 10, x + s * 26, x + s * 16, x + s * 8), d))
    out.append(poly([(112, 20), (124, 0), (138, 14), (150, -2), (162, 14), (176, 0), (188, 20)],
                    GOLD))
    out.append(circle(150, 14, 5, c))
    for x, y in ((8, 8), (292, 8), (8, 412), (292, 412)):
        out.append(circle(x, y, 10, GOLD))
        out.append(circle(x, y, 4, c, stroke="none"))
    return svg(out, w=300, h=420)


def empty_unit():
    return [ellipse(50, 84, 34, 9, "#000000", stroke="none", fill_opacity=0.45),
            path("M 30 84 Q 30 52 50 52 Q 70 52 70 84 Z", "#3a3445", stroke="none",
                 fill_opacity=0.7),
            circle(50, 38, 14, "#3a3445", stroke="none", fill_opacity=0.7)]


def quality_frame(q):
    c = QUALITY[q]
    out = [rect(4, 4, 92, 92, "none", stroke=OUT, sw=7, rx=10),
           rect(4, 4, 92, 92, "none", stroke=c, sw=4, rx=10)]
    if q in ("Legendary", "Mythic", "Unique"):
        for x, y in ((4, 4), (96, 4), (4, 96), (96, 96)):
            out.append(poly([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)], c, sw=1.2))
    return out


def unique_background():
    defs = Defs()
    fill = defs.radial([(0, "#6a5420", 1), (1, "#2a200c", 1)])
    return svg([rect(0, 0, 100, 100, fill, stroke="none", rx=10)], defs)


# Home screen buttons, one per screen.
def h_heroes():
    return helmet(50, 58, 1.45)


def h_inventory():
    return bag()


def h_crafting():
    return anvil_hammer()


def h_dungeons():
    return gate()


def h_guild_pass():
    return [path("M 24 8 L 76 8 L 76 92 L 50 76 L 24 92 Z", "#c0303a"),
            path("M 24 8 L 76 8 L 76 20 L 24 20 Z", GOLD),
            poly(star(50, 46, 20, 9, 5), GOLD_LT)]


def h_merchant():
    return [path("M 18 40 L 82 40 L 76 90 L 24 90 Z", "#8a5a34"),
            path("M 10 40 L 90 40 L 82 18 L 18 18 Z", "#c0303a"),
            path("M 10 40 L 90 40", "none", stroke="#ece6d6", sw=3, stroke_dasharray="8 8")] + \
        coin(50, 64, 15)


def h_quests():
    return [rect(20, 10, 60, 82, "#e6d6ae", rx=4), rect(36, 4, 28, 14, STEEL, rx=3),
            polyline([(28, 34), (34, 40), (44, 28)], "#2e7a2e", sw=4),
            line(50, 34, 72, 34, "#8a7a5a", sw=3),
            polyline([(28, 56), (34, 62), (44, 50)], "#2e7a2e", sw=4),
            line(50, 56, 72, 56, "#8a7a5a", sw=3),
            rect(28, 72, 14, 12, "none", stroke="#8a7a5a", sw=3),
            line(50, 78, 72, 78, "#8a7a5a", sw=3)]


def h_enchanting():
    return enchant()


def h_news():
    return [path("M 12 40 L 40 40 L 76 14 L 76 86 L 40 60 L 12 60 Z", "#d9a441"),
            rect(22, 60, 14, 26, "#8a6420", rx=3),
            path("M 84 36 Q 92 50 84 64", "none", stroke=INK, sw=4)]


def h_teams():
    return helmet(32, 60, 0.9, "#8a939c") + helmet(68, 60, 0.9, "#8a939c") + helmet(50, 54, 1.1)


ICONS = {
    "gold": gold, "hero-slots": hero_slots, "bag": bag, "random-item": random_item,
    "lock": padlock, "unlock": lambda: padlock(True), "CriticalIcon": critical,
    "CriticalIconOutline": critical_outline, "TargetIcon": target, "DeathIcon": death,
    "BossSkull": boss_skull, "move": move, "pass": pass_, "settings": gear, "home": home,
    "close": close, "check": check, "pause": pause,
    "arrow-left": lambda: chevron("left"), "arrow-right": lambda: chevron("right"), "self-target": self_target, "rerolled": rerolled,
    "empty-unit": empty_unit,
    "Quests/Kill": kill, "Quests/Cast": book, "Quests/Craft": anvil_hammer,
    "Quests/EnterRaid": gate, "Quests/LevelUp": level_up, "Quests/DailyQuests": calendar,
    "Quests/EvolveHero": evolve, "Quests/ClearRaid": trophy, "Quests/EnchantItem": enchant,
    "Quests/RerollItem": dice,
    "Sockets/Green": lambda: socket("#3fc26a"), "Sockets/Blue": lambda: socket("#3d7fe6"),
    "Sockets/Yellow": lambda: socket("#f2c53d"), "Sockets/Red": lambda: socket("#e0344a"),
    "Home/Heroes": h_heroes, "Home/Inventory": h_inventory, "Home/Crafting": h_crafting,
    "Home/Dungeons": h_dungeons, "Home/GuildPass": h_guild_pass, "Home/Merchant": h_merchant,
    "Home/Quests": h_quests, "Home/Enchanting": h_enchanting, "Home/News": h_news,
    "Home/Teams": h_teams,
}


def icons():
    for name, fn in ICONS.items():
        yield ("UI/" + name, svg(fn()), 128)
    for q in QUALITY:
        yield ("UI/Frames/" + q, svg(quality_frame(q)), 128)
    yield ("UI/Frames/unique-background", unique_background(), 128)
    yield ("UI/boss-frame", boss_frame(), 300, 420)


def ghost_face(c, hi):
    return [path("M 22 90 Q 18 40 30 26 Q 40 12 52 12 Q 70 12 76 30 Q 84 50 78 90 L 68 80 "
                 "L 58 90 L 50 80 L 40 90 L 32 80 Z", "#d8d0e8"),
            ellipse(40, 42, 6, 8, "#17151d", stroke="none"),
            ellipse(62, 42, 6, 8, "#17151d", stroke="none"),
            ellipse(51, 64, 7, 10, "#17151d", stroke="none"),
            circle(40, 42, 2, c, stroke="none"), circle(62, 42, 2, c, stroke="none")]
