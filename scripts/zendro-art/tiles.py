#!/usr/bin/env python3
"""Draws the pictures of zendro's main window from the starter picture set.

    tiles.py <data folder>

Reads <data>/kepek/N.jpg and writes into <data>/zendro/foablak/: one picture
a tile (a starter picture on a white card with a short hint of the game,
transparent round it, in the tile's own proportions), its highlight (a warm
glow that shows round the card when the tile is touched) and the window's
background (a light sky with clouds over green hills, small, since it is only
stretched and decodes in a moment at every start).
"""
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

PX = 0.15  # pixels per twip of the designed window
FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"

# file base, starter picture number, hint, picture box width and height (twips)
TILES = [
    ("00_elso_szotag", 47, "al-", 1635, 1380),
    ("01_betupotyogo", 128, "b d", 1635, 1740),
    ("02_mondatkiegeszito", 188, "…", 1275, 1860),
    ("03_mozaik", 132, "M", 1095, 1980),
    ("04_dobozolo", 147, "", 1245, 2340),
    ("05_mondatkevero", 189, "?", 1245, 1620),
    ("06_csoportosito", 192, "", 1635, 1620),
    ("07_betuvadasz", 197, "b", 1005, 1860),
    ("08_kakukktojas", 74, "", 1365, 1740),
    ("09_mondat_tagolo", 190, "|", 1725, 1740),
    ("10_ekezetpotlo", 186, "á é", 1365, 1785),
    ("11_betuzuhatag", 174, "abc", 1245, 1860),
    ("12_emlekezo", 111, "", 645, 1740),
    ("13_kis_es_nagy", 14, "Aa", 915, 1740),
    ("14_tomzi_kedvence", 129, "", 1485, 2100),
    ("15_terkepesz", 196, "", 885, 1860),
    ("16_kategoriavalaszto", 49, "", 1485, 1860),
    ("17_kapcsolat", 144, "", 1245, 1860),
    ("18_szokereso", 194, "szó", 1845, 900),
    ("19_szena_szalma", 96, "", 1245, 1860),
    ("20_koruliro", 187, "", 1275, 1860),
    ("21_kozosseg", 31, "", 1275, 1860),
]
WINDOW = (12285, 7695)
CARD_COLOURS = [(255, 236, 179), (200, 230, 201), (187, 222, 251), (248, 187, 208),
                (225, 190, 231), (255, 204, 188)]


def font(size):
    return ImageFont.truetype(FONT, max(8, int(size)))


def tile(data, number, hint, w_twips, h_twips, colour):
    w, h = max(40, round(w_twips * PX)), max(40, round(h_twips * PX))
    margin = max(4, round(min(w, h) * 0.07))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    radius = round(min(w, h) * 0.12)
    draw.rounded_rectangle((margin, margin, w - margin - 1, h - margin - 1), radius,
                           fill=colour + (255,), outline=(90, 70, 50, 255), width=2)
    inner_w, inner_h = w - 4 * margin, h - 4 * margin
    hint_h = round(inner_h * 0.22) if hint else 0
    side = min(inner_w, inner_h - hint_h)
    picture = Image.open(os.path.join(data, "kepek", f"{number}.jpg")).convert("RGBA")
    picture = picture.resize((side, side), Image.LANCZOS)
    # The starter pictures stand on white: keep a round white plate under them.
    plate = Image.new("L", (side, side), 0)
    ImageDraw.Draw(plate).ellipse((0, 0, side - 1, side - 1), fill=255)
    top = 2 * margin + (inner_h - hint_h - side) // 2
    out.paste(picture, ((w - side) // 2, top), plate)
    if hint:
        f = font(hint_h * 0.9)
        while f.size > 8 and draw.textlength(hint, font=f) > inner_w:
            f = font(f.size - 1)
        draw.text((w / 2, h - 2 * margin - hint_h / 2), hint, font=f, fill=(60, 40, 120, 255),
                  anchor="mm")
    return out


def glow(w_twips, h_twips):
    w, h = max(40, round(w_twips * PX)), max(40, round(h_twips * PX))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    draw.rounded_rectangle((2, 2, w - 3, h - 3), round(min(w, h) * 0.14),
                           fill=(255, 200, 40, 235))
    return out.filter(ImageFilter.GaussianBlur(max(2, min(w, h) // 30)))


def background():
    # Small on purpose: soft shapes only, stretched over the window, so the
    # picture decodes in a moment at every start.
    w, h = round(WINDOW[0] * 0.025), round(WINDOW[1] * 0.025)
    out = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(out)
    for y in range(h):
        t = y / (h - 1)
        c = (round(200 + 40 * t), round(228 + 18 * t), 255)
        draw.line((0, y, w, y), fill=c)
    rnd = random.Random(22)
    for _ in range(7):  # clouds
        x, y = rnd.randrange(w), rnd.randrange(h // 2)
        r = rnd.randrange(8, 16)
        for dx in (-r, 0, r):
            draw.ellipse((x + dx - r, y - r // 2, x + dx + r, y + r), fill=(250, 252, 255))
    draw.ellipse((-w // 3, int(h * 0.62), w // 2, h * 2), fill=(196, 230, 170))  # hills
    draw.ellipse((w // 4, int(h * 0.70), w + w // 3, h * 2), fill=(178, 218, 150))
    return out.filter(ImageFilter.GaussianBlur(1.2))


def main():
    data = sys.argv[1]
    folder = os.path.join(data, "zendro", "foablak")
    os.makedirs(folder, exist_ok=True)
    for i, (base, number, hint, w, h) in enumerate(TILES):
        tile(data, number, hint, w, h, CARD_COLOURS[i % len(CARD_COLOURS)]).save(
            os.path.join(folder, base + ".png"), optimize=True)
        glow(w, h).save(os.path.join(folder, base + "_kiemelés.png"), optimize=True)
    background().save(os.path.join(folder, "háttér.png"), optimize=True)


if __name__ == "__main__":
    main()
