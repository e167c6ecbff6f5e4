#!/usr/bin/env python3
"""Draws the six conveyor-belt frames of the jar-sorting game.

    belt.py <data folder>

Writes <data>/zendro/kep/0.jpg to 5.jpg. The game stretches one frame over
the whole width of its window, a tenth more, and an eighth of its height, and
steps through the frames every 80 ms: 0 to 5 for the lower belt, which then
runs to the right, and 5 to 0 for the upper one, which runs to the left. So
each frame moves the cleats one sixth of their spacing on, the rollers turn
to match, and frame 5 leads back into frame 0 without a jump. The jars stand
on the belt at three tenths of the picture's height, on the rubber.
"""
import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw

WIDTH, HEIGHT = 1152, 96
SCALE = 4                     # drawn this much larger, then reduced: smooth edges
FRAMES = 6
PITCH = 48                    # cleat spacing; the picture holds a whole number of them
STEP = PITCH // FRAMES        # how far the belt moves from one frame to the next
ROLLER_GAP = 2 * PITCH        # rollers stand at whole multiples of the spacing
SPOKES = 3
# A roller that carries the belt without slipping turns by STEP / r a frame;
# after six frames that must be a whole turn of its three-fold spokes.
ROLLER_R = PITCH * SPOKES / (2 * math.pi)

RUBBER, RUBBER_EDGE, CLEAT, CLEAT_SHADE = (58, 60, 66), (34, 35, 40), (96, 100, 110), (44, 46, 52)
RAIL, RAIL_LIGHT, RAIL_DARK, BOLT = (120, 141, 166), (170, 188, 208), (78, 94, 116), (60, 72, 90)
ROLLER, ROLLER_RIM, SPOKE = (205, 210, 218), (110, 118, 130), (92, 100, 114)

SURFACE = (4, 40)             # rows of the belt's top run, seen a little from above
EDGE = (40, 47)               # the belt's front edge
ROLLER_Y = 71


def s(v):
    return round(v * SCALE)


def frame(k):
    img = Image.new("RGB", (s(WIDTH), s(HEIGHT)), RAIL)
    d = ImageDraw.Draw(img)

    # The frame under the belt, with its rail, rollers and bolts.
    d.rectangle([0, s(EDGE[1]), s(WIDTH), s(EDGE[1] + 4)], fill=RAIL_LIGHT)
    d.rectangle([0, s(HEIGHT - 5), s(WIDTH), s(HEIGHT)], fill=RAIL_DARK)
    angle0 = k * STEP / ROLLER_R
    for cx in range(PITCH, WIDTH + ROLLER_GAP, ROLLER_GAP):
        d.ellipse([s(cx - ROLLER_R - 3), s(ROLLER_Y - ROLLER_R - 3),
                   s(cx + ROLLER_R + 3), s(ROLLER_Y + ROLLER_R + 3)], fill=RAIL_DARK)
        d.ellipse([s(cx - ROLLER_R), s(ROLLER_Y - ROLLER_R), s(cx + ROLLER_R), s(ROLLER_Y + ROLLER_R)],
                  fill=ROLLER, outline=ROLLER_RIM, width=s(2))
        for n in range(SPOKES):
            # Clockwise on the screen (y grows downwards): the belt's top
            # run, resting on the rollers, moves to the right.
            a = angle0 + n * 2 * math.pi / SPOKES
            x, y = cx + (ROLLER_R - 4) * math.cos(a), ROLLER_Y + (ROLLER_R - 4) * math.sin(a)
            d.line([s(cx), s(ROLLER_Y), s(x), s(y)], fill=SPOKE, width=s(5))
        d.ellipse([s(cx - 6), s(ROLLER_Y - 6), s(cx + 6), s(ROLLER_Y + 6)], fill=RAIL_DARK)
        for bx in (cx + ROLLER_GAP / 2 - 10, cx + ROLLER_GAP / 2 + 10):
            d.ellipse([s(bx - 3), s(ROLLER_Y - 3), s(bx + 3), s(ROLLER_Y + 3)], fill=BOLT)

    # The rubber and its cleats, moved on by k steps.
    d.rectangle([0, 0, s(WIDTH), s(SURFACE[0])], fill=RAIL_DARK)
    d.rectangle([0, s(SURFACE[0]), s(WIDTH), s(SURFACE[1])], fill=RUBBER)
    d.rectangle([0, s(EDGE[0]), s(WIDTH), s(EDGE[1])], fill=RUBBER_EDGE)
    top, bottom = SURFACE[0] + 3, SURFACE[1] - 3
    for x in range(-2 * PITCH, WIDTH + PITCH, PITCH):
        x0 = x + k * STEP
        # Slanted a little, as the surface is seen from above and in front.
        d.polygon([(s(x0 + 6), s(top)), (s(x0 + 16), s(top)), (s(x0 + 10), s(bottom)), (s(x0), s(bottom))],
                  fill=CLEAT)
        d.polygon([(s(x0 + 10), s(bottom)), (s(x0 + 16), s(top)), (s(x0 + 19), s(top)), (s(x0 + 13), s(bottom))],
                  fill=CLEAT_SHADE)
    return img.resize((WIDTH, HEIGHT), Image.LANCZOS)


def main():
    folder = os.path.join(sys.argv[1], "zendro", "kep")
    os.makedirs(folder, exist_ok=True)
    frames = [frame(k) for k in range(FRAMES + 1)]
    # The seventh frame would be the first again: the loop has no seam.
    assert ImageChops.difference(frames[0], frames[FRAMES]).getbbox() is None, "frame 5 does not lead into frame 0"
    for k in range(FRAMES):
        frames[k].save(os.path.join(folder, "%d.jpg" % k), "JPEG", quality=88, subsampling=0, optimize=True)


if __name__ == "__main__":
    main()
