"""Small SVG building blocks shared by every picture family.

Every picture is drawn in a 100 x 100 box (backdrops and frames use their own boxes), with a
dark outline around each shape so that it reads on the dark item tiles and cards."""

OUT = "#0e0c12"  # outline colour of every shape
SW = 2.4  # outline width in box units

# Item quality accents (same as the tile frames).
QUALITY = {
    "Common": "#9d9d9d",
    "Uncommon": "#4fbf4f",
    "Rare": "#3d8fe0",
    "Epic": "#a64de6",
    "Legendary": "#f28c1c",
    "Mythic": "#e63946",
    "Unique": "#e6c84d",
}
QUALITIES = list(QUALITY)

# Damage-type colours: (main, dark, light).
ELEMENT = {
    "None": ("#8c8496", "#4a4452", "#cfc8d8"),
    "Physical": ("#b9b2a6", "#5c5650", "#ece6d6"),
    "Fire": ("#f07a2a", "#8a2a12", "#ffd36a"),
    "Cold": ("#5cc8f0", "#1e4e8a", "#dff6ff"),
    "Nature": ("#6cc24a", "#245a22", "#d8f59a"),
    "Chaos": ("#a248d8", "#3c1660", "#e7a8ff"),
    "Holy": ("#f2d36b", "#8a6a1e", "#fffbe0"),
}


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in t)


def mix(a, b, f):
    """Colour a moved towards b by fraction f."""
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * f for x, y in zip(ra, rb)))


def dark(c, f=0.35):
    return mix(c, "#000000", f)


def light(c, f=0.35):
    return mix(c, "#ffffff", f)


def _num(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, _num(v)))
    return " ".join(out)


def _stroke(kw, stroke, sw):
    kw.setdefault("stroke", stroke)
    if kw["stroke"] != "none":
        kw.setdefault("stroke_width", sw)
        kw.setdefault("stroke_linejoin", "round")
        kw.setdefault("stroke_linecap", "round")
    return kw


def pts(points):
    return " ".join("%s,%s" % (_num(float(x)), _num(float(y))) for x, y in points)


def poly(points, fill, stroke=OUT, sw=SW, **kw):
    kw = _stroke(dict(kw), stroke, sw)
    return '<polygon points="%s" fill="%s" %s/>' % (pts(points), fill, _attrs(kw))


def polyline(points, stroke, sw=SW, **kw):
    kw = dict(kw)
    kw.setdefault("stroke_linejoin", "round")
    kw.setdefault("stroke_linecap", "round")
    return '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" %s/>' % (
        pts(points),
        stroke,
        _num(float(sw)),
        _attrs(kw),
    )


def path(d, fill, stroke=OUT, sw=SW, **kw):
    kw = _stroke(dict(kw), stroke, sw)
    return '<path d="%s" fill="%s" %s/>' % (d, fill, _attrs(kw))


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, **kw):
    kw = _stroke(dict(kw), stroke, sw)
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % (
        _num(float(cx)),
        _num(float(cy)),
        _num(float(r)),
        fill,
        _attrs(kw),
    )


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, **kw):
    kw = _stroke(dict(kw), stroke, sw)
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>' % (
        _num(float(cx)),
        _num(float(cy)),
        _num(float(rx)),
        _num(float(ry)),
        fill,
        _attrs(kw),
    )


def rect(x, y, w, h, fill, stroke=OUT, sw=SW, rx=0, **kw):
    kw = _stroke(dict(kw), stroke, sw)
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s/>' % (
        _num(float(x)),
        _num(float(y)),
        _num(float(w)),
        _num(float(h)),
        _num(float(rx)),
        fill,
        _attrs(kw),
    )


def line(x1, y1, x2, y2, stroke, sw=SW, **kw):
    kw = dict(kw)
    kw.setdefault("stroke_linecap", "round")
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" %s/>' % (
        _num(float(x1)),
        _num(float(y1)),
        _num(float(x2)),
        _num(float(y2)),
        stroke,
        _num(float(sw)),
        _attrs(kw),
    )


def group(body, transform=None, **kw):
    if transform:
        kw["transform"] = transform
    a = _attrs(kw)
    return "<g %s>%s</g>" % (a, "".join(body) if isinstance(body, (list, tuple)) else body)


def text(x, y, s, size, fill, weight="bold", family="DejaVu Sans", anchor="middle", **kw):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return (
        '<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" '
        'fill="%s" text-anchor="%s" %s>%s</text>'
        % (_num(float(x)), _num(float(y)), family, _num(float(size)), weight, fill, anchor,
           _attrs(kw), s)
    )


class Defs:
    """Collects gradients so each picture carries only what it uses."""

    def __init__(self):
        self.items = []
        self.n = 0

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        self.n += 1
        gid = "g%d" % self.n
        s = "".join(
            '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (_num(o), c, _num(a))
            for o, c, a in stops
        )
        self.items.append(
            '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
            % (gid, _num(cx), _num(cy), _num(r), s)
        )
        return "url(#%s)" % gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        self.n += 1
        gid = "g%d" % self.n
        s = "".join(
            '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (_num(o), c, _num(a))
            for o, c, a in stops
        )
        self.items.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, _num(x1), _num(y1), _num(x2), _num(y2), s)
        )
        return "url(#%s)" % gid

    def render(self):
        return "<defs>%s</defs>" % "".join(self.items) if self.items else ""


def svg(body, defs=None, w=100, h=100):
    d = defs.render() if defs else ""
    b = "".join(body) if isinstance(body, (list, tuple)) else body
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">'
        "%s%s</svg>\n" % (w, h, w, h, d, b)
    )


def aura(defs, color, strength=0.55, r=48, cx=50, cy=50):
    """Soft glow behind a high-quality item."""
    fill = defs.radial([(0, color, strength), (0.6, color, strength * 0.35), (1, color, 0)])
    return circle(cx, cy, r, fill, stroke="none")


def sparkle(x, y, s, color="#ffffff"):
    """Four-pointed twinkle."""
    q = s * 0.22
    p = [(x, y - s), (x + q, y - q), (x + s, y), (x + q, y + q), (x, y + s), (x - q, y + q),
         (x - s, y), (x - q, y - q)]
    return poly(p, color, stroke="none")


def star(cx, cy, r_out, r_in, n, rot=-90):
    import math

    p = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def regular(cx, cy, r, n, rot=-90):
    import math

    return [
        (cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
         cy + r * math.sin(math.radians(rot + i * 360.0 / n)))
        for i in range(n)
    ]
