#!/usr/bin/env python3
"""Builds the launcher's pictures from the flat emoji art of the npm package
@iconify-json/fluent-emoji-flat (MIT).

    tiles.py <icons.json> <data folder>

Writes into <data>/indító/ (not "zizava/": that name is the launcher
itself): one picture a tile (the emoji on a transparent ground, in the
tile's own proportions, so the highlight behind it shows round it), the
highlight (a soft light glow), the window's background and the logo that
serves as the launcher's icon.
"""
import io
import os
import subprocess
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "media"))
from pictures import load_icons, svg_of  # noqa: E402

# file -> (icon, design width, design height in twips)
TILES = [
    ("forgolin.png", "carousel-horse", 3195, 3315),
    ("dorvina.png", "owl", 1935, 1920),
    ("quindo.png", "puzzle-piece", 1575, 1680),
    ("palmiro.png", "palm-tree", 2295, 2280),
    ("tilvary.png", "abacus", 2295, 1680),
    ("piloka.png", "kite", 1935, 1920),
    ("kerbino.png", "artist-palette", 1935, 1920),
    ("zendro.png", "input-latin-lowercase", 2895, 2775),
    ("szerkeszto.png", "framed-picture", 1935, 1920),
    ("nevjegy.png", "information", 735, 720),
    ("telepites.png", "optical-disk", 1935, 1920),
    ("otlet.png", "light-bulb", 735, 720),
]
PIXELS_PER_TWIP = 0.1
WINDOW = (8850, 8190)
BACK = (255, 192, 128)


def render(svg, size):
    png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-f", "png"],
                         input=svg.encode("utf-8"), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def tile(data, icon, w_twips, h_twips):
    w = max(48, round(w_twips * PIXELS_PER_TWIP))
    h = max(48, round(h_twips * PIXELS_PER_TWIP))
    side = round(min(w, h) * 0.78)
    art = render(svg_of(data, icon), side)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.alpha_composite(art, ((w - side) // 2, (h - side) // 2))
    return out


def glow(size=256):
    y, x = np.mgrid[0:size, 0:size].astype(float)
    # A rounded square of light that fades out at its rim, so that it shows
    # round the tile's picture, which covers its middle.
    u = np.abs(x - size / 2 + 0.5) / (size / 2)
    v = np.abs(y - size / 2 + 0.5) / (size / 2)
    d = (u ** 4 + v ** 4) ** 0.25
    alpha = np.clip((1.0 - d) / 0.2, 0, 1) * 230
    rgba = np.zeros((size, size, 4), dtype=np.uint8)
    rgba[..., 0] = 255
    rgba[..., 1] = 248
    rgba[..., 2] = 200
    rgba[..., 3] = alpha.round().astype(np.uint8)
    return Image.fromarray(rgba, "RGBA")


def background():
    w = round(WINDOW[0] * PIXELS_PER_TWIP)
    h = round(WINDOW[1] * PIXELS_PER_TWIP)
    y = np.linspace(0, 1, h)[:, None, None]
    top = np.array([255, 222, 184], dtype=float)
    bottom = np.array(BACK, dtype=float)
    rgb = (top * (1 - y) + bottom * y) * np.ones((1, w, 1))
    img = Image.fromarray(rgb.round().astype(np.uint8), "RGB").convert("RGBA")
    # A few soft light bubbles, always the same ones.
    rng = np.random.default_rng(13)
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    for _ in range(14):
        r = int(rng.integers(25, 90))
        cx, cy = int(rng.integers(0, w)), int(rng.integers(0, h))
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(255, 255, 255, 45))
    layer = layer.filter(ImageFilter.GaussianBlur(6))
    img.alpha_composite(layer)
    return img.convert("RGB")


def logo(data, size=256):
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    m = size // 24
    draw.rounded_rectangle((m, m, size - m, size - m), radius=size // 6, fill=(255, 150, 40),
                           outline=(150, 70, 0), width=max(2, size // 40))
    art = render(svg_of(data, "open-book"), round(size * 0.72))
    out.alpha_composite(art, ((size - art.width) // 2, (size - art.height) // 2 + size // 40))
    return out


def main():
    icons, data_dir = sys.argv[1], sys.argv[2]
    data = load_icons(icons)
    folder = os.path.join(data_dir, "indító")
    os.makedirs(folder, exist_ok=True)
    for name, icon, w, h in TILES:
        tile(data, icon, w, h).save(os.path.join(folder, name), optimize=True)
    glow().save(os.path.join(folder, "kiemelés.png"), optimize=True)
    background().save(os.path.join(folder, "háttér.png"), optimize=True)
    logo(data).save(os.path.join(folder, "logo.png"), optimize=True)


if __name__ == "__main__":
    main()
