#!/usr/bin/env python3
"""Draws the second collection's own pictures as SVG and converts them into
placeable metafiles with our svg2wmf.

    art.py --icons <icons.json> --converter <svg2wmf> --data <data folder>
           --help-pictures <folder> [--previews <folder>]

forgol/foablak/: the graphic main window's map (háttér.wmf), one picture a
game under the picture name of the main window's game table, its blue
silhouette (<name>_kiemelés.wmf) and the about box's logo (logó.wmf).
irkep/: the direction picture sets of the which-way game, each a question
file <base>.swm with up to four pictures <base>_bal/_fel/_jobb/_le.wmf.
The help pages show each game's picture as a JPEG on white, written to the
help-pictures folder beside the pages' sources.

The emoji come from the npm package @iconify-json/fluent-emoji-flat (MIT);
the letters are set in Liberation Sans Bold and turned into outlines by the
converter, so no font is needed where the pictures are shown.
"""
import argparse
import json
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "picture-set"))
sys.path.insert(0, os.path.join(here, "..", "media"))
from make_set import icon_svg  # noqa: E402
from textlists import write_lines  # noqa: E402

ICONS = {}
BLUE = "#0000ff"
FONT = "Liberation Sans"
# The silhouette reaches this far (in twips) beyond the picture's drawing, so
# that it shows as a blue rim round the picture standing on it.
HALO = 55
MARGIN = 95


class Uses:
    """Numbers every use of an icon, so that two uses never share an id."""
    count = 0


def icon(name, cx, cy, size, angle=0.0, flip=False):
    """The emoji `name` centred at cx, cy, `size` across, turned by `angle`
    degrees (clockwise, as on the screen) and mirrored first when `flip`."""
    svg = icon_svg(ICONS, name)
    m = re.match(r'<svg[^>]*viewBox="0 0 ([\d.]+) ([\d.]+)"[^>]*>(.*)</svg>$', svg, re.S)
    w, h, body = float(m.group(1)), float(m.group(2)), m.group(3)
    Uses.count += 1
    prefix = "u%d_" % Uses.count
    body = re.sub(r'id="([^"]+)"', lambda g: 'id="%s%s"' % (prefix, g.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda g: "url(#%s%s)" % (prefix, g.group(1)), body)
    body = re.sub(r'href="#([^"]+)"', lambda g: 'href="#%s%s"' % (prefix, g.group(1)), body)
    scale = size / max(w, h)
    mirror = " scale(-1 1)" if flip else ""
    # The silhouette's rim is drawn as a line round every shape; inside the
    # icon's own, smaller units it must be wider by as much.
    return ('<g transform="translate(%.1f %.1f) rotate(%.1f)%s scale(%.4f) translate(%.2f %.2f)" data-rim="%.2f">%s</g>'
            % (cx, cy, angle, mirror, scale, -w / 2, -h / 2, 2 * HALO / scale, body))


def text(words, cx, cy, size, colour="#3a2a8a", outline="#ffffff"):
    """Bold letters centred at cx, cy (the middle of a capital), with a rim
    of the outline colour so they read on any ground. Qt draws text through
    a scaled font, which would scale a rim drawn as a line too; the rim is
    copies of the letters moved round a circle."""
    words = words.replace("&", "&amp;").replace("<", "&lt;")
    base = cy + size * 0.36
    common = ('font-family="%s" font-weight="bold" font-size="%.1f" text-anchor="middle"' % (FONT, size))
    rim = "".join('<text class="rim" x="%.1f" y="%.1f" %s fill="%s">%s</text>'
                  % (cx + dx, base + dy, common, outline, words) for dx, dy in circle(size * 0.06, 8))
    return rim + '<text x="%.1f" y="%.1f" %s fill="%s">%s</text>' % (cx, base, common, colour, words)


def circle(radius, steps):
    return [(radius * math.cos(2 * math.pi * k / steps), radius * math.sin(2 * math.pi * k / steps))
            for k in range(steps)]


def rect(x, y, w, h, fill, rx=0, stroke=None, width=0):
    s = ' stroke="%s" stroke-width="%.1f"' % (stroke, width) if stroke else ""
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"%s/>' % (x, y, w, h, rx, fill, s)


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>' % (w, h, w, h, body))


def spread_text(match, radius):
    # Letters get their rim as copies moved round a circle, as in text().
    element = match.group(0)
    return "".join('<g transform="translate(%.1f %.1f)">%s</g>' % (dx, dy, element) for dx, dy in circle(radius, 12))


def silhouette(body, grow=1.0):
    """Every fill and line of the drawing in one blue, widened by HALO; a
    drawing that is shrunk by 1 / grow where it is used gets a rim wider by
    grow, so that its rim is as wide as every other's."""
    # The rim copies of text() lie within HALO of the letters; the letters
    # themselves, spread round HALO, cover them.
    body = re.sub(r'<text class="rim"[^>]*>[^<]*</text>', "", body)
    body = re.sub(r"<text[^>]*>[^<]*</text>", lambda m: spread_text(m, HALO * grow), body)
    body = re.sub(r'(fill|stroke|stop-color)="(?!none)[^"]*"', lambda g: '%s="%s"' % (g.group(1), BLUE), body)
    body = re.sub(r'fill="none"', 'fill="%s"' % BLUE, body)
    body = re.sub(r'stroke-width="[^"]*"', "", body)
    body = re.sub(r'data-rim="([^"]*)"', lambda g: 'stroke-width="%.2f"' % (float(g.group(1)) * grow), body)
    return '<g fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round" stroke-linecap="round">%s</g>' % (
        BLUE, BLUE, 2 * HALO * grow, body)


# ------------------------------------------------------------ the twenty games
# Each draws into a canvas of the game picture's place in twips (w × h),
# leaving MARGIN free at every edge for the silhouette's rim.

def letter_viewer(w, h):
    # A big letter under a magnifying glass.
    return text("A", w * 0.38, h * 0.32, h * 0.36) + icon("magnifying-glass-tilted-left", w * 0.62, h * 0.68, w * 0.5)


def extra_letter(w, h):
    # One letter too many in a word, crossed out.
    return (icon("red-apple", w / 2, h * 0.30, w * 0.55) + text("ALMMA", w / 2, h * 0.72, w * 0.19)
            + icon("cross-mark", w * 0.57, h * 0.72, w * 0.2))


def missing_letter(w, h):
    # A word with a gap where a letter belongs.
    return icon("dog-face", w / 2, h * 0.30, w * 0.58) + text("KU_YA", w / 2, h * 0.74, w * 0.2)


def letter_pairs(w, h):
    # Two letters children mix up, sorted to the left and to the right.
    return (text("b", w * 0.28, h * 0.36, h * 0.36, "#c0392b") + text("d", w * 0.72, h * 0.36, h * 0.36, "#1f6fb2")
            + icon("left-right-arrow", w / 2, h * 0.72, w * 0.45))


def misspelt_name(w, h):
    # A picture whose name is written wrong.
    return (icon("cat-face", w / 2, h * 0.28, w * 0.62) + text("MAKCSA", w / 2, h * 0.62, w * 0.15)
            + icon("red-question-mark", w / 2, h * 0.84, w * 0.3))


def short_long(w, h):
    # A short and a long vowel.
    return (text("o", w * 0.28, h * 0.34, h * 0.34, "#1f6fb2") + text("ó", w * 0.72, h * 0.34, h * 0.34, "#c0392b")
            + rect(w * 0.16, h * 0.68, w * 0.2, h * 0.06, "#1f6fb2", h * 0.03)
            + rect(w * 0.52, h * 0.68, w * 0.36, h * 0.06, "#c0392b", h * 0.03))


def where_is_it(w, h):
    # Eyes looking for the named picture among others.
    return (icon("eyes", w * 0.5, h * 0.30, h * 0.42) + icon("house", w * 0.26, h * 0.70, h * 0.32)
            + icon("deciduous-tree", w * 0.5, h * 0.70, h * 0.32) + icon("sun", w * 0.74, h * 0.70, h * 0.32))


def which_way(w, h):
    return (icon("backhand-index-pointing-right", w * 0.5, h * 0.34, w * 0.62)
            + text("?", w * 0.5, h * 0.74, h * 0.26, "#c0392b"))


def sentence_picture(w, h):
    # A sentence and the picture it describes.
    return icon("speech-balloon", w / 2, h * 0.27, w * 0.66) + icon("framed-picture", w / 2, h * 0.68, w * 0.7)


def picture_definition(w, h):
    # A definition in a book, and the question what it describes.
    return (icon("open-book", w / 2, h * 0.24, w * 0.72) + icon("red-question-mark", w / 2, h * 0.5, w * 0.6)
            + icon("teddy-bear", w / 2, h * 0.78, w * 0.66))


def true_false(w, h):
    return icon("check-mark-button", w / 2, h * 0.30, w * 0.62) + icon("cross-mark-button", w / 2, h * 0.70, w * 0.62)


def syllabify(w, h):
    # A name cut into its syllables.
    return icon("dog-face", w / 2, h * 0.30, h * 0.44) + text("ku-tya", w / 2, h * 0.74, w * 0.17)


def flashed_word(w, h):
    # A word seen in a flash.
    return icon("high-voltage", w / 2, h * 0.36, w * 0.8) + text("SZÓ", w / 2, h * 0.76, w * 0.27)


def word_chain(w, h):
    # Pictures joined into a chain: the last letter of one begins the next.
    # On the map the name lies across the picture from 0.62 to 0.87 of its
    # height: the chain runs above it, the letter handed on stands below.
    return (icon("cat-face", w * 0.3, h * 0.19, w * 0.46) + icon("link", w * 0.52, h * 0.32, w * 0.3, 45)
            + icon("red-apple", w * 0.7, h * 0.47, w * 0.46) + text("a…", w / 2, h * 0.925, w * 0.17))


def scramble(w, h):
    # A word's letters turning into their places.
    return (icon("counterclockwise-arrows-button", w / 2, h * 0.30, w * 0.64)
            + text("ŰTEB", w / 2, h * 0.64, w * 0.2, "#c0392b") + text("BETŰ", w / 2, h * 0.84, w * 0.2))


def knights_move(w, h):
    # A knight beside a chequered board. On the map the name lies on the
    # lower left of the picture: the board stands right, the knight above
    # the name.
    side = w * 0.33
    x0, y0 = w - MARGIN - side, (h - side) / 2
    cell = side / 4
    board = rect(x0, y0, side, side, "#f3e2c0", 0, "#7a5230", 14)
    for r in range(4):
        for c in range(4):
            if (r + c) % 2:
                board += rect(x0 + c * cell, y0 + r * cell, cell, cell, "#a87849")
    letters = "".join(text(ch, x0 + (c + 0.5) * cell, y0 + (r + 0.5) * cell, cell * 0.7)
                      for ch, r, c in (("L", 0, 0), ("Ó", 2, 1)))
    return board + letters + icon("horse-face", w * 0.32, h * 0.28, h * 0.38)


def stack_game(w, h):
    # Columns of letter tiles pushed up and down.
    tile = (w - 2 * MARGIN) / 4.6
    out = ""
    for c, column in enumerate(["RA", "VO", "DO", "Z"]):
        for r, ch in enumerate(column):
            x = MARGIN + c * tile * 1.2
            y = h * 0.18 + r * tile * 1.1
            out += rect(x, y, tile, tile, "#ffd25a", tile * 0.15, "#b07800", 10) + text(ch, x + tile / 2, y + tile / 2, tile * 0.6)
    return out + icon("up-down-arrow", w * 0.5, h * 0.78, h * 0.3)


def syllable_search(w, h):
    return text("MA", w * 0.36, h * 0.28, h * 0.28, "#1f6fb2") + icon("magnifying-glass-tilted-left", w * 0.64, h * 0.66, h * 0.5)


def picture_memory(w, h):
    # Cards turned face down, two of them open as a pair.
    card = min(h - 2 * MARGIN, w * 0.36)
    out = ""
    for k, (face, x) in enumerate([(None, 0.2), ("fish", 0.5), ("fish", 0.8)]):
        cx = w * x
        out += rect(cx - card * 0.33, h / 2 - card / 2, card * 0.66, card, "#8d65c5" if face is None else "#ffffff",
                    card * 0.08, "#5b3c8f", 14)
        out += icon(face, cx, h / 2, card * 0.5) if face else text("?", cx, h / 2, card * 0.45, "#ffffff", "#8d65c5")
    return out


def sentence_pairing(w, h):
    # Sentences paired with the pictures they describe.
    return (icon("memo", w * 0.5, h * 0.2, w * 0.55) + icon("link", w * 0.5, h * 0.47, w * 0.4)
            + icon("framed-picture", w * 0.5, h * 0.75, w * 0.6))


GAMES = {
    "00_betunezegeto": letter_viewer, "01_betufelesleg": extra_letter, "02_betuhiany": missing_letter,
    "03_betuvalogato": letter_pairs, "04_betukevero": misspelt_name, "05_rovid_hosszu": short_long,
    "06_hol_van": where_is_it, "07_merre_mutat": which_way, "08_mondat_kep": sentence_picture,
    "09_kephatarozo": picture_definition, "10_igaz_hamis": true_false, "11_szotagolo": syllabify,
    "12_szovillam": flashed_word, "13_szolanc": word_chain, "14_forgolin": scramble, "15_lougras": knights_move,
    "16_ravodoz": stack_game, "17_szotagkereso": syllable_search, "18_zaduzevuzu": picture_memory,
    "19_mondatparosito": sentence_pairing,
}

# The picture places of the main window's game table, in twips as designed:
# left, top, width, height.
PLACES = {
    "00_betunezegeto": (120, 2880, 1005, 1200), "01_betufelesleg": (0, 4200, 1035, 1380),
    "02_betuhiany": (1080, 4560, 1065, 1440), "03_betuvalogato": (3240, 4200, 1215, 1470),
    "04_betukevero": (1800, 1920, 915, 1470), "05_rovid_hosszu": (7320, 2880, 1080, 1470),
    "06_hol_van": (6480, 4440, 1755, 1440), "07_merre_mutat": (6360, 2760, 1080, 1470),
    "08_mondat_kep": (5520, 3960, 1050, 1770), "09_kephatarozo": (600, 1320, 675, 1590),
    "10_igaz_hamis": (4440, 4440, 1065, 1575), "11_szotagolo": (1920, 3840, 1335, 1455),
    "12_szovillam": (6840, 480, 1455, 1755), "13_szolanc": (1200, 3120, 750, 1455),
    "14_forgolin": (5520, 2160, 975, 1410), "15_lougras": (2760, 2760, 1425, 1065),
    "16_ravodoz": (4320, 2640, 1425, 1365), "17_szotagkereso": (5760, 480, 1260, 1350),
    "18_zaduzevuzu": (2760, 960, 1410, 1185), "19_mondatparosito": (4560, 360, 1215, 1620),
}
MAP = (8445, 6105)
# The name labels as the main window lays them out once their captions are
# fitted: left, top and width in the same twips, 240 high (the widths the
# widest the window gives them on a 1024 × 768 and a 1280 × 1024 screen,
# with some room to spare). A picture's drawing keeps clear of every label
# that lies on it.
LABELS = {
    "00_betunezegeto": (120, 3840, 1040), "01_betufelesleg": (120, 5400, 900),
    "02_betuhiany": (480, 5640, 800), "03_betuvalogato": (3360, 5640, 960),
    "04_betukevero": (1800, 1680, 890), "05_rovid_hosszu": (7440, 2640, 990),
    "06_hol_van": (6960, 5760, 710), "07_merre_mutat": (6360, 2640, 980),
    "08_mondat_kep": (5520, 5640, 940), "09_kephatarozo": (480, 1200, 980),
    "10_igaz_hamis": (4440, 5520, 860), "11_szotagolo": (2040, 4920, 780),
    "12_szovillam": (7365, 360, 820), "13_szolanc": (1200, 4080, 630),
    "14_forgolin": (5370, 1920, 680), "15_lougras": (2880, 3360, 650),
    "16_ravodoz": (4440, 2520, 700), "17_szotagkereso": (6060, 360, 960),
    "18_zaduzevuzu": (2760, 840, 930), "19_mondatparosito": (4320, 240, 1130),
}
LABEL_HEIGHT = 240
# What a label keeps clear round itself of any picture's drawing.
GAP = 60


def covered_parts(name):
    """Where name labels, with GAP round them, lie on a game's picture: one
    box (x0, y0, x1, y1) a label, in the picture's own twips."""
    left, top, w, h = PLACES[name]
    parts = []
    for lx, ly, lw in LABELS.values():
        x0, y0 = max(0, lx - GAP - left), max(0, ly - GAP - top)
        x1, y1 = min(w, lx + lw + GAP - left), min(h, ly + LABEL_HEIGHT + GAP - top)
        if x0 < x1 and y0 < y1:
            parts.append((x0, y0, x1, y1))
    return parts


def free_box(name, covered):
    """The roomiest box of a game's picture that no covered part reaches
    into, as left, top, width, height, with the share the drawing is shrunk
    to in order to fit into it."""
    _, _, w, h = PLACES[name]
    xs = sorted({0, w} | {x for p in covered for x in (p[0], p[2])})
    ys = sorted({0, h} | {y for p in covered for y in (p[1], p[3])})
    best, share = (0, 0, 0, 0), 0.0
    for i, x0 in enumerate(xs):
        for x1 in xs[i + 1:]:
            for j, y0 in enumerate(ys):
                for y1 in ys[j + 1:]:
                    if any(x0 < p[2] and p[0] < x1 and y0 < p[3] and p[1] < y1 for p in covered):
                        continue
                    s = min(1.0, (x1 - x0) / w, (y1 - y0) / h)
                    if s > share:
                        best, share = (x0, y0, x1 - x0, y1 - y0), s
    return best, share


def fitted(body, w, h, box, share):
    """The drawing made for the whole w × h picture, shrunk by `share` and
    centred in `box`."""
    bx, by, bw, bh = box
    return '<g transform="translate(%.1f %.1f) scale(%.4f)">%s</g>' % (
        bx + (bw - w * share) / 2, by + (bh - h * share) / 2, share, body)
# The order in which the map's path visits the games, from the bottom left
# round to the top and down again.
TRAIL = ["01_betufelesleg", "02_betuhiany", "11_szotagolo", "03_betuvalogato", "10_igaz_hamis", "08_mondat_kep",
         "06_hol_van", "05_rovid_hosszu", "07_merre_mutat", "14_forgolin", "16_ravodoz", "15_lougras",
         "13_szolanc", "00_betunezegeto", "09_kephatarozo", "04_betukevero", "18_zaduzevuzu",
         "19_mondatparosito", "17_szotagkereso", "12_szovillam"]


def free_spot(x, y, r):
    """Whether a circle of radius r at x, y stays clear of every game."""
    for left, top, w, h in PLACES.values():
        nx, ny = min(max(x, left), left + w), min(max(y, top), top + h)
        if math.hypot(x - nx, y - ny) < r + 120:
            return False
    return r <= x <= MAP[0] - r and r <= y <= MAP[1] - r


def map_picture():
    """A meadow with a sandy path from game to game, a pond, hills and trees
    wherever no game stands."""
    w, h = MAP
    out = rect(0, 0, w, h, "#dff2c4")
    out += '<path d="M0 %d C %d %d %d %d %d %d L %d 0 L 0 0 Z" fill="#cfe8ff"/>' % (
        h * 0.16, w * 0.3, h * 0.05, w * 0.6, h * 0.22, w, h * 0.1, w)
    out += '<path d="M0 %d C %d %d %d %d %d %d L %d %d L 0 %d Z" fill="#c6e6a4"/>' % (
        h * 0.2, w * 0.25, h * 0.1, w * 0.55, h * 0.3, w, h * 0.16, w, h, h)
    out += '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#9fd3f5" stroke="#6fb3e0" stroke-width="30"/>' % (
        w * 0.93, h * 0.93, w * 0.12, h * 0.09)
    points = []
    for name in TRAIL:
        left, top, pw, ph = PLACES[name]
        points.append((left + pw / 2, top + ph / 2))
    d = "M %.0f %.0f" % points[0]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        d += " Q %.0f %.0f %.0f %.0f" % (x0 + (x1 - x0) * 0.5 + (y1 - y0) * 0.25,
                                         y0 + (y1 - y0) * 0.5 - (x1 - x0) * 0.25, x1, y1)
    out += '<path d="%s" fill="none" stroke="#e9cf94" stroke-width="260" stroke-linecap="round" stroke-linejoin="round"/>' % d
    out += '<path d="%s" fill="none" stroke="#f7e6bb" stroke-width="170" stroke-linecap="round" stroke-linejoin="round"/>' % d
    # Trees, flowers and a cloud where they fit, from a fixed grid so the map
    # rebuilds the same.
    decorations = ["deciduous-tree", "evergreen-tree", "sunflower", "deciduous-tree", "blossom", "evergreen-tree",
                   "tulip", "mushroom"]
    k = 0
    for y in range(330, h, 560):
        for x in range(330, w, 620):
            cloud = y < h * 0.1
            r = 280 if cloud else 220
            if free_spot(x, y, r):
                out += icon("cloud" if cloud else decorations[k % len(decorations)], x, y, 2 * r)
                k += 1
    return svg(w, h, out)


def logo():
    w = h = 900
    return svg(w, h, rect(40, 40, 820, 820, "#8d65c5", 150) + rect(90, 90, 720, 720, "#a883dd", 120)
               + icon("open-book", 450, 600, 460) + text("F", 450, 330, 380, "#ffffff", "#5b3c8f"))


# ------------------------------------------------------------ direction sets
# base name, question, the emoji, the way it points as drawn (degrees, 0 to
# the right, clockwise), how it turns: "turn" turns it round, "mirror" keeps a
# creature upright by mirroring it for the opposite way, directions left out.
DIRECTIONS = [("bal", 180), ("fel", -90), ("jobb", 0), ("le", 90)]
SETS = [
    ("nyíl", "Merre mutat a nyíl", "right-arrow", 0, "turn", ()),
    ("kéz", "Merre mutat az ujj", None, 0, "turn", ()),
    ("rakéta", "Merre repül a rakéta", "rocket", -45, "turn", ()),
    ("repülőgép", "Merre száll a repülőgép", "airplane", -45, "turn", ()),
    ("ceruza", "Merre mutat a ceruza hegye", "pencil", 135, "turn", ()),
    ("hal", "Merre úszik a hal", "fish", 180, "mirror", ()),
    ("galamb", "Merre repül a galamb", "dove", 180, "mirror", ("le",)),
    ("csiga", "Merre mászik a csiga", "snail", 180, "mirror", ("fel",)),
    ("tábla", "Merre mutat a tábla nyila", "sign", 0, "turn", ()),
]
HAND = {"bal": "backhand-index-pointing-left", "fel": "backhand-index-pointing-up",
        "jobb": "backhand-index-pointing-right", "le": "backhand-index-pointing-down"}


def road_sign(angle):
    arrow = ('<path d="M-210 -55 H40 V-150 L220 0 L40 150 V55 H-210 Z" fill="#ffffff" transform="rotate(%d)"/>' % angle)
    # The post ends as far above the edge as the other pictures keep.
    return ('<g transform="translate(512 512)"><rect x="-30" y="300" width="60" height="150" fill="#9b9b9b"/>'
            '<circle r="330" fill="#1f6fb2" stroke="#ffffff" stroke-width="30"/>'
            '<circle r="360" fill="none" stroke="#c0392b" stroke-width="0"/>%s</g>' % arrow)


# A direction picture is drawn within this many of its 1024 units, so a
# margin stays free at every edge: the point of an arrow or the nose of a
# rocket is the very clue.
DIRECTION_SIZE = 900


def turned_size(angle):
    """The size of an icon that, turned by `angle`, still stays within
    DIRECTION_SIZE: a drawing that runs from corner to corner of its square
    (the rocket, the pencil) would otherwise lose both ends."""
    a = math.radians(angle)
    return DIRECTION_SIZE / (abs(math.cos(a)) + abs(math.sin(a)))


def direction_picture(emoji, natural, how, suffix, target, size=None):
    """The picture of one direction; an emoji `size` across its square, by
    default the largest whose square, turned, stays within DIRECTION_SIZE."""
    if emoji is None:
        return svg(1024, 1024, icon(HAND[suffix], 512, 512, size or DIRECTION_SIZE))
    if emoji == "sign":
        return svg(1024, 1024, road_sign(target))
    if how == "mirror" and target in (0, 180):
        return svg(1024, 1024, icon(emoji, 512, 512, size or DIRECTION_SIZE, 0, flip=(target != natural)))
    return svg(1024, 1024, icon(emoji, 512, 512, size or turned_size(target - natural), target - natural))


def png_pixels(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG, as
    the converter's previews are written; enough to find a drawing's edges."""
    with open(path, "rb") as f:
        data = f.read()
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", chunk[:10])
        elif kind == b"IDAT":
            idat += chunk
        at += 12 + length
    if depth != 8 or colour not in (2, 6):
        raise ValueError("%s: not an 8-bit RGB(A) PNG" % path)
    n = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = w * n
    rows, previous = [], bytearray(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - n] if x >= n else 0
            b = previous[x]
            c = previous[x - n] if x >= n else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * n:x * n + 3]) for x in range(w)])
        previous = line
    return w, h, rows


def inked(png, w, h, part):
    """Whether the drawing of a w × h picture, previewed on white, has
    anything within `part` (x0, y0, x1, y1 in the picture's units)."""
    pw, ph, rows = png_pixels(png)
    x0, y0, x1, y1 = part
    for y in range(max(0, int(y0 * ph / h)), min(ph, int(math.ceil(y1 * ph / h)))):
        for x in range(max(0, int(x0 * pw / w)), min(pw, int(math.ceil(x1 * pw / w)))):
            if min(rows[y][x]) < 235:
                return True
    return False


def reach(png):
    """How far the drawing on white reaches from the picture's centre, as a
    share of the picture's side."""
    w, h, rows = png_pixels(png)
    far = 0.0
    for y, row in enumerate(rows):
        for x, (r, g, b) in enumerate(row):
            if min(r, g, b) < 235:
                far = max(far, abs(x + 0.5 - w / 2) / w, abs(y + 0.5 - h / 2) / h)
    return far


# ------------------------------------------------------------ conversion

def convert(converter, source, tmp, out, inch, jpeg, preview):
    path = os.path.join(tmp, "picture.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)
    cmd = [converter, "--inch", str(inch), path, out]
    if jpeg or preview:
        cmd.append(jpeg or os.path.join(tmp, "picture.jpg"))
    if preview:
        cmd.append(preview)
    subprocess.run(cmd, check=True)


def inch_for(twips_w, twips_h):
    # The converter's longer side is 1024 units: this many of them to the
    # inch make the metafile's own size the place's size.
    return round(1024 * 1440 / max(twips_w, twips_h))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--icons", required=True)
    ap.add_argument("--converter", required=True)
    ap.add_argument("--data", required=True)
    ap.add_argument("--help-pictures", required=True)
    ap.add_argument("--previews")
    args = ap.parse_args()
    with open(args.icons, encoding="utf-8") as f:
        ICONS.update(json.load(f))

    foablak = os.path.join(args.data, "forgol", "foablak")
    irkep = os.path.join(args.data, "irkep")
    for folder in (foablak, irkep, args.help_pictures, args.previews):
        if folder:
            os.makedirs(folder, exist_ok=True)
    # Both folders hold only what this script makes.
    for folder in (foablak, irkep, args.help_pictures):
        for entry in os.listdir(folder):
            os.remove(os.path.join(folder, entry))

    with tempfile.TemporaryDirectory() as tmp:
        def make(source, out, w, h, preview, jpeg=None):
            convert(args.converter, source, tmp, out, inch_for(w, h), jpeg,
                    os.path.join(args.previews, preview + ".png") if args.previews else None)

        make(map_picture(), os.path.join(foablak, "háttér.wmf"), *MAP, "háttér")
        make(logo(), os.path.join(foablak, "logó.wmf"), 900, 900, "logó")
        for name, draw in GAMES.items():
            _, _, w, h = PLACES[name]
            body = draw(w, h)
            # The help pages show the drawing whole; on the map it gives
            # way to the name labels, which would hide its letters.
            convert(args.converter, svg(w, h, body), tmp, os.path.join(tmp, "help.wmf"), inch_for(w, h),
                    os.path.join(args.help_pictures, name + ".jpg"), None)
            on_map, share = body, 1.0
            covered = covered_parts(name)
            if covered:
                trial = os.path.join(tmp, "trial.png")
                convert(args.converter, svg(w, h, body), tmp, os.path.join(tmp, "trial.wmf"), inch_for(w, h),
                        None, trial)
                covered = [part for part in covered if inked(trial, w, h, part)]
            if covered:
                box, share = free_box(name, covered)
                on_map = fitted(body, w, h, box, share)
            make(svg(w, h, on_map), os.path.join(foablak, name + ".wmf"), w, h, name)
            make(svg(w, h, silhouette(on_map, 1 / share)), os.path.join(foablak, name + "_kiemelés.wmf"), w, h,
                 name + "_kiemelés")
        for base, question, emoji, natural, how, left_out in SETS:
            write_lines(os.path.join(irkep, base + ".swm"), [question])
            for suffix, target in DIRECTIONS:
                if suffix in left_out:
                    continue
                picture = direction_picture(emoji, natural, how, suffix, target)
                if emoji not in (None, "sign"):
                    # An emoji's drawing seldom fills its square: grown
                    # about the centre until its farthest point stands at
                    # the margin, the rocket's nose and flame both whole.
                    trial = os.path.join(tmp, "trial.png")
                    convert(args.converter, picture, tmp, os.path.join(tmp, "trial.wmf"), inch_for(1024, 1024),
                            None, trial)
                    size = turned_size(0 if how == "mirror" and target in (0, 180) else target - natural)
                    size *= (DIRECTION_SIZE / 2048) / reach(trial)
                    picture = direction_picture(emoji, natural, how, suffix, target, size)
                make(picture, os.path.join(irkep, "%s_%s.wmf" % (base, suffix)), 6495, 6495, "%s_%s" % (base, suffix))
    return 0


if __name__ == "__main__":
    sys.exit(main())
