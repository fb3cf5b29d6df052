"""Contact sheets: one PNG grid per picture family, with each picture's resource path."""

import base64
import os

from .kit import text


def sheet_svg(entries, png_root, cols=None, cell=150, thumb=120, title=""):
    """entries: list of (resource path, width, height). Pictures keep their aspect ratio."""
    n = len(entries)
    if cols is None:
        cols = min(10, max(1, n))
    rows = (n + cols - 1) // cols
    label_h = 28
    cw = cell
    ch = cell + label_h
    W = cols * cw + 32
    H = rows * ch + 80
    parts = ['<rect width="%d" height="%d" fill="#17151d"/>' % (W, H),
             text(16, 40, title, 24, "#ece6d6", anchor="start")]
    for i, (res, w, h) in enumerate(entries):
        cx = 16 + (i % cols) * cw
        cy = 60 + (i // cols) * ch
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="#25212d" '
                     'stroke="#3a3445" stroke-width="2"/>' % (cx + 4, cy + 4, cw - 8, cell - 8))
        scale = min(thumb / w, thumb / h)
        tw, th = w * scale, h * scale
        with open(os.path.join(png_root, res + ".png"), "rb") as f:
            data = base64.b64encode(f.read()).decode()
        parts.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" '
                     'href="data:image/png;base64,%s"/>'
                     % (cx + (cw - tw) / 2, cy + (cell - th) / 2, tw, th, data))
        label = "/".join(res.split("/")[-2:])
        if len(label) > 24:
            label = "…" + label[-23:]
        parts.append(text(cx + cw / 2, cy + cell + 12, label, 11, "#a39a8a", weight="normal"))
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            'viewBox="0 0 %d %d" width="%d" height="%d">%s</svg>\n' % (W, H, W, H,
                                                                      "".join(parts)))
