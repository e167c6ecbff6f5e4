#!/usr/bin/env python3
"""Builds the praise pictures and the colouring pages from the flat emoji art
of the npm package @iconify-json/fluent-emoji-flat (MIT).

    pictures.py <icons.json> <data folder>

Praise pictures: GIF with a transparent background, drawn by the
congratulation panel at their own size. Colouring pages: black outlines on
white as a two-colour Windows bitmap, the outlines traced from the borders of
the emoji's colour areas, so that the drawing board's fills stop at them.
"""
import io
import json
import os
import subprocess
import sys

import numpy as np
from PIL import Image

# file name in dicskép\  ->  icon name
PRAISE = [
    ("csillag.gif", "star"),
    ("ragyogó csillag.gif", "glowing-star"),
    ("serleg.gif", "trophy"),
    ("aranyérem.gif", "1st-place-medal"),
    ("érem.gif", "sports-medal"),
    ("korona.gif", "crown"),
    ("csillagszemű arc.gif", "star-struck"),
    ("mosolygó arc.gif", "grinning-face-with-smiling-eyes"),
    ("bulizó arc.gif", "partying-face"),
    ("konfetti.gif", "party-popper"),
    ("fel a fejjel.gif", "thumbs-up"),
    ("taps.gif", "clapping-hands"),
    ("szivárvány.gif", "rainbow"),
    ("léggömb.gif", "balloon"),
    ("ajándék.gif", "wrapped-gift"),
    ("mosolygó nap.gif", "sun-with-face"),
]
PRAISE_SIZE = 400
# The panel's own colour: edges are blended into it, so that the one-bit
# transparency of GIF leaves no light fringe on the panel.
PANEL = (255, 192, 128)

# Colouring pages are numbered as the drawing board numbers its own pages;
# the board then writes the child's pages after them.
PAGES = ["cat-face", "dog-face", "butterfly", "snail", "owl", "turtle", "tropical-fish",
         "tulip", "red-apple", "house", "rocket", "teddy-bear", "elephant", "mushroom"]
PAGE_W, PAGE_H, FIGURE = 600, 560, 520
EDGE_STEP = 48        # colour difference (sum over r, g, b) that makes a border
LINE_RADIUS = 2       # outline half-width in pixels


def load_icons(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    return data


def svg_of(data, name):
    icons = data["icons"]
    while name not in icons:
        name = data["aliases"][name]["parent"]
    icon = icons[name]
    w = icon.get("width", data.get("width", 16))
    h = icon.get("height", data.get("height", 16))
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'viewBox="0 0 %s %s" width="%s" height="%s">%s</svg>' % (w, h, w, h, icon["body"]))


def render(svg, size):
    png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-f", "png"],
                         input=svg.encode("utf-8"), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def praise_picture(img):
    rgba = np.asarray(img).astype(float)
    alpha = rgba[..., 3:4] / 255.0
    rgb = rgba[..., :3] * alpha + np.array(PANEL) * (1 - alpha)
    opaque = rgba[..., 3] >= 128
    flat = Image.fromarray(rgb.round().astype(np.uint8), "RGB")
    pal = flat.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    idx = np.asarray(pal).copy()
    idx[~opaque] = 255
    out = Image.fromarray(idx, "P")
    palette = pal.getpalette()[: 255 * 3] + list(PANEL)
    out.putpalette(palette)
    out.info["transparency"] = 255
    return out


def outlines(img):
    rgba = np.asarray(img).astype(int)
    alpha = rgba[..., 3] >= 128
    # Colours over a white page, so that the figure's rim is a border too.
    a = rgba[..., 3:4] / 255.0
    rgb = rgba[..., :3] * a + 255 * (1 - a)
    edge = np.zeros(alpha.shape, dtype=bool)
    for dy, dx in ((0, 1), (1, 0), (1, 1), (1, -1)):
        shifted = np.roll(np.roll(rgb, -dy, axis=0), -dx, axis=1)
        diff = np.abs(rgb - shifted).sum(axis=2) >= EDGE_STEP
        shifted_alpha = np.roll(np.roll(alpha, -dy, axis=0), -dx, axis=1)
        edge |= diff | (alpha != shifted_alpha)
    edge[-1, :] = edge[:, -1] = edge[:, 0] = False
    # Thicken to a line a child can see and a fill cannot leak through.
    thick = np.zeros_like(edge)
    r = LINE_RADIUS
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dy * dy + dx * dx <= r * r + 1:
                thick |= np.roll(np.roll(edge, dy, axis=0), dx, axis=1)
    return thick


def colouring_page(img):
    lines = outlines(img)
    page = np.full((PAGE_H, PAGE_W), 255, dtype=np.uint8)
    top = (PAGE_H - FIGURE) // 2
    left = (PAGE_W - FIGURE) // 2
    page[top:top + FIGURE, left:left + FIGURE][lines] = 0
    return Image.fromarray(page, "L").convert("1", dither=Image.Dither.NONE)


def main():
    data = load_icons(sys.argv[1])
    root = sys.argv[2]
    praise_dir = os.path.join(root, "dicskép")
    pages_dir = os.path.join(root, "forgol", "kifest")
    os.makedirs(praise_dir, exist_ok=True)
    os.makedirs(pages_dir, exist_ok=True)
    for name, icon in PRAISE:
        praise_picture(render(svg_of(data, icon), PRAISE_SIZE)).save(os.path.join(praise_dir, name), "GIF")
    for n, icon in enumerate(PAGES):
        page = colouring_page(render(svg_of(data, icon), FIGURE))
        # Written as BMP under the .kif name: readers go by the content.
        page.save(os.path.join(pages_dir, "%d.kif" % n), "BMP")


if __name__ == "__main__":
    main()
