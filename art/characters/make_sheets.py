#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the four character sprite sheets (butterfly, old sheep, wolf, lamb).

Each sheet is a grid of cells: one row per action, one column per frame, as
data/Pictures/Animation.txt reads them. Every frame is drawn from the same
body parts with a pose (limb ends, head tilt, eyes, mouth, extras), so a
change to a part shows in every frame. Run it from anywhere:

    python3 art/characters/make_sheets.py

The cells are drawn on a transparent ground; the build turns that into the
magenta key colour. Keep each cell's bottom-left corner empty: the scene
takes the frame's bottom-left pixel as its transparent colour.
"""

import math
import os

OUTLINE = "#4A3728"
LINE = 2.5
HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------- helpers

def attrs(**kw):
    return " ".join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in kw.items())


def circle(cx, cy, r, fill, stroke=OUTLINE, width=LINE):
    return f'<circle {attrs(cx=f(cx), cy=f(cy), r=f(r), fill=fill, stroke=stroke, stroke_width=width)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, width=LINE, rotate=0):
    t = f' transform="rotate({f(rotate)} {f(cx)} {f(cy)})"' if rotate else ""
    return (f'<ellipse {attrs(cx=f(cx), cy=f(cy), rx=f(rx), ry=f(ry), fill=fill, stroke=stroke, stroke_width=width)}'
            f'{t}/>')


def path(d, fill="none", stroke=OUTLINE, width=LINE, cap="round"):
    return (f'<path {attrs(d=d, fill=fill, stroke=stroke, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round")}'
            f'/>')


def line(p, q, colour, width):
    return (f'<line {attrs(x1=f(p[0]), y1=f(p[1]), x2=f(q[0]), y2=f(q[1]), stroke=colour, stroke_width=f(width), stroke_linecap="round")}'
            f'/>')


def limb(p, q, colour, width):
    """A rounded limb with an outline: a dark wide stroke under a lighter one."""
    return line(p, q, OUTLINE, width + 2 * LINE) + line(p, q, colour, width)


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def group(body, tx=0, ty=0, rotate=0, cx=0, cy=0, scale=None):
    t = []
    if tx or ty:
        t.append(f"translate({f(tx)} {f(ty)})")
    if rotate:
        t.append(f"rotate({f(rotate)} {f(cx)} {f(cy)})")
    if scale:
        t.append(f"translate({f(cx)} {f(cy)}) scale({f(scale[0])} {f(scale[1])}) translate({f(-cx)} {f(-cy)})")
    if not t:
        return body
    return f'<g transform="{" ".join(t)}">{body}</g>'


def cloud(cx, cy, rx, ry, puff, colour, count=10):
    """A woolly cloud: puffs round an ellipse. Outlines first, then fills, so
    only the outer edge keeps its outline."""
    puffs = []
    for i in range(count):
        a = 2 * math.pi * i / count
        puffs.append((cx + (rx - puff * 0.6) * math.cos(a), cy + (ry - puff * 0.6) * math.sin(a)))
    out = [circle(x, y, puff + LINE, OUTLINE, "none", 0) for x, y in puffs]
    out.append(ellipse(cx, cy, rx - puff * 0.3 + LINE, ry - puff * 0.3 + LINE, OUTLINE, "none", 0))
    out += [circle(x, y, puff, colour, "none", 0) for x, y in puffs]
    out.append(ellipse(cx, cy, rx - puff * 0.3, ry - puff * 0.3, colour, "none", 0))
    return "".join(out)


def wool_arm(shoulder, hand, colour, r, hoof_colour, hoof_r):
    """A fluffy arm: puffs from the shoulder to the hand, with a hoof."""
    puffs = []
    for t in (0.15, 0.45, 0.75):
        puffs.append((shoulder[0] + (hand[0] - shoulder[0]) * t, shoulder[1] + (hand[1] - shoulder[1]) * t, r))
    return tuft(puffs, colour) + circle(hand[0], hand[1], hoof_r, hoof_colour, width=1.8)


def tuft(points, colour):
    """A small cloud of given puffs (x, y, r): outlines first, then fills."""
    return ("".join(circle(x, y, r + LINE, OUTLINE, "none", 0) for x, y, r in points) +
            "".join(circle(x, y, r, colour, "none", 0) for x, y, r in points))


def star(cx, cy, r, fill="#FFD84A"):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{f(cx + rr * math.cos(a))},{f(cy + rr * math.sin(a))}")
    return f'<polygon {attrs(points=" ".join(pts), fill=fill, stroke=OUTLINE, stroke_width=1.5, stroke_linejoin="round")}/>'


def sparkle(cx, cy, r):
    return path(f"M{f(cx - r)} {f(cy)} H{f(cx + r)} M{f(cx)} {f(cy - r)} V{f(cy + r)}", stroke="#FFFFFF", width=2.2)


def stars(places, phase):
    """Three twinkling stars: each of the three phases makes a different one
    big, so a loop of three frames twinkles without a jump."""
    out = []
    for i, (x, y) in enumerate(places):
        big = (i == phase % 3)
        out.append(star(x, y, 9 if big else 6))
        if big:
            out.append(sparkle(x + 9, y - 7, 3))
    return "".join(out)


def dots(x, y, count):
    return "".join(circle(x + 7 * i, y, 2.6, OUTLINE, "none", 0) for i in range(count))


def drop(x, y):
    return path(f"M{f(x)} {f(y - 7)} Q{f(x + 5)} {f(y)} {f(x)} {f(y + 3)} Q{f(x - 5)} {f(y)} {f(x)} {f(y - 7)} Z",
                fill="#8FD3F4", width=1.6)


# ---------------------------------------------------------------- faces

def eye(x, y, state, size=1.0, white=False):
    """One eye. States: open, closed, happy (^), wide, sad."""
    if state == "closed":
        return path(f"M{f(x - 4 * size)} {f(y)} Q{f(x)} {f(y + 3 * size)} {f(x + 4 * size)} {f(y)}", width=2.2)
    if state == "happy":
        return path(f"M{f(x - 4 * size)} {f(y + 2 * size)} Q{f(x)} {f(y - 4 * size)} {f(x + 4 * size)} {f(y + 2 * size)}",
                    width=2.4)
    grow = 1.2 if state == "wide" else 1.0
    out = ""
    if white:
        out += ellipse(x, y, 5.8 * size * grow, 6.8 * size * grow, "#FFFFFF", width=1.8)
        out += ellipse(x + 0.5, y + 1, 3.6 * size * grow, 4.4 * size * grow, "#3A2A20", "none", 0)
    else:
        out += ellipse(x, y, 3.6 * size * grow, 4.6 * size * grow, "#3A2A20", "none", 0)
    out += circle(x + 1.3 * size, y - 1.6 * size, 1.4 * size, "#FFFFFF", "none", 0)
    return out


def brows(lx, rx, y, mood, colour=OUTLINE, width=2.0):
    if mood == "sad":   # inner ends raised: worried
        return (path(f"M{f(lx - 5)} {f(y + 1)} L{f(lx + 4)} {f(y - 2)}", stroke=colour, width=width) +
                path(f"M{f(rx + 5)} {f(y + 1)} L{f(rx - 4)} {f(y - 2)}", stroke=colour, width=width))
    if mood == "up":
        return (path(f"M{f(lx - 5)} {f(y - 1)} Q{f(lx)} {f(y - 4)} {f(lx + 5)} {f(y - 1)}", stroke=colour, width=width) +
                path(f"M{f(rx - 5)} {f(y - 1)} Q{f(rx)} {f(y - 4)} {f(rx + 5)} {f(y - 1)}", stroke=colour, width=width))
    return ""


def mouth(x, y, kind, size=1.0):
    s = size
    if kind == "smile":
        return path(f"M{f(x - 6 * s)} {f(y)} Q{f(x)} {f(y + 5 * s)} {f(x + 6 * s)} {f(y)}", width=2.2)
    if kind == "open":  # a big happy mouth with a tongue
        return (path(f"M{f(x - 7 * s)} {f(y - 1)} Q{f(x)} {f(y + 12 * s)} {f(x + 7 * s)} {f(y - 1)} Z",
                     fill="#B5344A", width=2.2) +
                ellipse(x, y + 5 * s, 3.8 * s, 2.4 * s, "#FF8FA3", "none", 0))
    if kind == "o":
        return ellipse(x, y + 2 * s, 3 * s, 3.8 * s, "#B5344A", width=2)
    if kind == "wobbly":
        return path(f"M{f(x - 6 * s)} {f(y + 3)} Q{f(x - 3 * s)} {f(y - 1)} {f(x)} {f(y + 2)} "
                    f"Q{f(x + 3 * s)} {f(y + 5)} {f(x + 6 * s)} {f(y + 1)}", width=2.2)
    return ""


def cheeks(lx, rx, y, r=4.2):
    return circle(lx, y, r, "#FFA8A8", "none", 0) + circle(rx, y, r, "#FFA8A8", "none", 0)


# ---------------------------------------------------------------- poses

class Pose:
    """What changes from frame to frame. Hands are (x, y) points in the cell."""

    def __init__(self, **kw):
        self.eyes = "open"
        self.mouth = "smile"
        self.brows = ""
        self.tilt = 0          # head rotation in degrees
        self.head_dx = 0
        self.head_dy = 0
        self.body_dy = 0       # the body sinks when crouching or breathing out
        self.left = None       # left hand (viewer's left); None: resting
        self.right = None
        self.crouch = 0
        self.stars = None      # twinkle phase 0..2, or None
        self.dots = 0
        self.drop = False
        self.tail = 0          # tail angle in degrees
        self.ears = 0          # ear droop in degrees
        self.cane = 0          # cane angle: 0 down to the ground, 180 raised
        self.wings = 1.0
        for k, v in kw.items():
            if not hasattr(self, k):
                raise KeyError(k)
            setattr(self, k, v)


def P(**kw):
    return Pose(**kw)


# ---------------------------------------------------------------- old sheep (130 x 140)

SHEEP_WOOL = "#F3EFE6"
SHEEP_FACE = "#F4DCC6"
SHEEP_DARK = "#5C4636"
CANE = "#B07A45"


def sheep(p):
    ground = 134
    by = p.body_dy + p.crouch
    out = []
    # legs
    for x in (53, 77):
        out.append(limb((x, 110 + by), (x, ground - 4), SHEEP_DARK, 9))
        out.append(ellipse(x, ground - 3, 6.5, 3.5, "#3E2F24", width=1.8))
    # body
    out.append(cloud(65, 95 + by, 37, 26, 11, SHEEP_WOOL, 11))
    # left arm (viewer's left)
    shoulder_l = (40, 86 + by)
    hand_l = p.left or (33, 106 + by)
    out.append(wool_arm(shoulder_l, hand_l, SHEEP_WOOL, 7.5, SHEEP_DARK, 5))
    # head
    out.append(group(sheep_head(p), p.head_dx, p.head_dy + by, p.tilt, 65, 74))
    # right arm with the cane
    shoulder_r = (90, 86 + by)
    hand_r = p.right or (101, 104 + by)
    out.append(wool_arm(shoulder_r, hand_r, SHEEP_WOOL, 7.5, SHEEP_DARK, 5))
    a = math.radians(p.cane)
    dx, dy = -math.sin(a), math.cos(a)
    # the cane: a stick from the hand, its crook just beyond the hoof
    top = (hand_r[0] - dx * 6, hand_r[1] - dy * 6)
    length = (ground - 2 - hand_r[1]) if p.cane == 0 else 32
    end = (hand_r[0] + dx * length, hand_r[1] + dy * length)
    crook = (f"M{f(top[0])} {f(top[1])} C{f(top[0] - dx * 9)} {f(top[1] - dy * 9)} "
             f"{f(top[0] - dx * 9 + dy * 11)} {f(top[1] - dy * 9 - dx * 11)} {f(top[0] + dy * 10)} {f(top[1] - dx * 10)}")
    out.append(limb(top, end, CANE, 4.5))
    out.append(path(crook, stroke=OUTLINE, width=4.5 + 2 * LINE))
    out.append(path(crook, stroke=CANE, width=4.5))
    out.append(circle(hand_r[0], hand_r[1], 5, SHEEP_DARK, width=1.8))
    if p.stars is not None:
        out.append(stars([(16, 30), (112, 22), (20, 70)], p.stars))
    if p.dots:
        out.append(dots(96, 30, p.dots))
    if p.drop:
        out.append(drop(92, 36))
    return "".join(out)


def sheep_head(p):
    out = []
    # drooping ears
    out.append(ellipse(43, 50, 13, 6, "#EBC9AB", rotate=28 + p.ears))
    out.append(ellipse(87, 50, 13, 6, "#EBC9AB", rotate=-28 - p.ears))
    out.append(ellipse(43, 50, 8, 3, "#F7B6B6", "none", 0, rotate=28 + p.ears))
    out.append(ellipse(87, 50, 8, 3, "#F7B6B6", "none", 0, rotate=-28 - p.ears))
    # face and wool
    out.append(ellipse(65, 55, 20, 22, SHEEP_FACE))
    out.append(tuft([(51, 37, 8), (58, 31, 9), (67, 29, 9), (76, 32, 9), (81, 39, 7), (48, 44, 5), (82, 45, 5)],
                    SHEEP_WOOL))
    # a white little beard: this sheep is old and wise
    out.append(tuft([(60, 76, 5), (65, 79, 6), (70, 76, 5)], "#FFFFFF"))
    out.append(cheeks(51, 79, 64))
    out.append(eye(57, 53, p.eyes))
    out.append(eye(73, 53, p.eyes))
    # spectacles
    for x in (57, 73):
        out.append(f'<circle {attrs(cx=x, cy=53, r=7.5, fill="#FFFFFF", fill_opacity=0.25, stroke="#8B5A2B", stroke_width=2)}/>')
    out.append(path("M64.5 53 Q65 51 65.5 53", stroke="#8B5A2B", width=2))
    # bushy white eyebrows
    mood = p.brows or "up"
    out.append(brows(57, 73, 42, mood, "#FFFFFF", 3.2))
    out.append(ellipse(65, 64, 3.5, 2.5, "#7A5440", width=1.5))
    out.append(mouth(65, 68, p.mouth, 0.8))
    return "".join(out)


def sheep_sheet():
    up_l, up_r = (28, 48), (102, 48)
    # Resting: slow breaths and two blinks at uneven gaps (the script holds
    # each frame its own time, so the old sheep never blinks with the others).
    up = dict(body_dy=-1, head_dy=-1)
    rest = [P(), P(**up), P(eyes="closed", **up), P(tilt=3, **up), P(), P(body_dy=1, head_dy=1),
            P(eyes="closed"), P()]
    yes = [
        P(eyes="wide", mouth="o", left=(28, 92), right=(104, 92)),
        P(eyes="happy", mouth="open", crouch=3, left=(30, 100), right=(102, 100)),
        P(eyes="happy", mouth="open", left=up_l, right=up_r, cane=180),
        P(eyes="happy", mouth="open", left=(24, 42), right=(104, 40), cane=200, stars=0),
        P(eyes="happy", mouth="open", left=up_l, right=up_r, cane=170, stars=1),
        # the last three repeat while the lamb still cheers: a cane twirl
        P(eyes="happy", mouth="open", left=(26, 50), right=(100, 46), cane=150, stars=2),
        P(eyes="happy", mouth="open", left=(28, 46), right=(104, 42), cane=180, stars=0),
        P(eyes="happy", mouth="open", left=(26, 50), right=(108, 46), cane=210, stars=1),
    ]
    # A kind "oh dear": a slow shake of the head with a gentle smile (the
    # script sways the whole sheep with it), then a hoof on the chin.
    kind = dict(brows="sad", mouth="smile")
    think = dict(brows="sad", mouth="smile", tilt=-10, left=(54, 72), crouch=3, head_dy=2)
    no = [
        P(eyes="wide", mouth="o", brows="sad", left=(30, 96), right=(102, 96)),
        P(tilt=-16, head_dx=-4, **kind),
        P(tilt=16, head_dx=4, **kind),
        P(tilt=-14, head_dx=-4, **kind),
        P(tilt=8, head_dx=2, **kind),
        # the last three repeat while the lamb still reacts: thinking it over
        P(dots=1, **think),
        P(dots=2, **think),
        P(dots=3, eyes="closed", **think),
    ]
    return "oldsheep.svg", 130, 140, [rest, yes, no], sheep, None


# ---------------------------------------------------------------- wolf (130 x 140)

WOLF = "#8E9AAF"
WOLF_DARK = "#6B7A90"
WOLF_LIGHT = "#E4E9F0"
SCARF = "#FF6B5B"


def wolf(p):
    ground = 134
    by = p.body_dy + p.crouch
    out = []
    # bushy tail behind: up and wagging when glad, hanging low when sad
    if p.tail == "down":
        tail = (path("M-4 -4 C10 -6 26 0 30 14 C32 20 26 24 20 19 C14 12 6 8 -4 6 Z", fill=WOLF) +
                path("M30 14 C32 20 26 24 20 19 C23 17 27 15 30 14 Z", fill=WOLF_LIGHT, width=1.6))
        out.append(f'<g transform="translate(78 {f(108 + by)})">{tail}</g>')
    else:
        tail = (path("M-2 2 C16 0 34 -14 33 -38 C32 -48 22 -50 16 -42 C12 -30 4 -20 -6 -10 Z", fill=WOLF) +
                path("M33 -38 C32 -48 22 -50 16 -42 C19 -36 27 -33 33 -38 Z", fill=WOLF_LIGHT, width=1.6))
        out.append(f'<g transform="translate(78 {f(112 + by)}) rotate({f(p.tail)})">{tail}</g>')
    for x in (55, 75):
        out.append(limb((x, 108 + by), (x, ground - 5), WOLF_DARK, 11))
        out.append(ellipse(x + (-3 if x < 65 else 3), ground - 3, 8, 4, WOLF_DARK, width=1.8))
    out.append(ellipse(65, 97 + by, 24, 21, WOLF))
    out.append(ellipse(65, 101 + by, 14, 14, WOLF_LIGHT, "none", 0))
    shoulder_l, shoulder_r = (46, 86 + by), (84, 86 + by)
    hand_l = p.left or (40, 106 + by)
    hand_r = p.right or (90, 106 + by)
    out.append(group(wolf_head(p), p.head_dx, p.head_dy + by, p.tilt, 65, 76))
    # a red neckerchief: a friendly, playful wolf
    out.append(path(f"M46 {f(74 + by)} Q65 {f(83 + by)} 84 {f(74 + by)} L81 {f(83 + by)} Q65 {f(91 + by)} 49 {f(83 + by)} Z",
                    fill=SCARF))
    out.append(path(f"M60 {f(86 + by)} L65 {f(97 + by)} L70 {f(86 + by)} Z", fill=SCARF, width=2))
    for shoulder, hand in ((shoulder_l, hand_l), (shoulder_r, hand_r)):
        out.append(limb(shoulder, hand, WOLF, 10))
        out.append(circle(hand[0], hand[1], 5.5, WOLF, width=1.8))
    if p.stars is not None:
        out.append(stars([(14, 26), (114, 20), (114, 66)], p.stars))
    if p.dots:
        out.append(dots(98, 22, p.dots))
    if p.drop:
        out.append(drop(92, 30))
    return "".join(out)


def wolf_head(p):
    out = []
    droop = p.ears
    for side, x in ((-1, 46), (1, 84)):
        ear = (path("M-10 8 L-1 -22 L10 6 Z", fill=WOLF_DARK) + path("M-5 5 L-1 -13 L5 4 Z", fill="#FFB3C6", stroke="none"))
        out.append(f'<g transform="translate({x} 34) rotate({f(side * (6 + droop))})">{ear}</g>')
    # a broad head with pointed cheek fluff and a tuft on top
    out.append(path("M38 46 L30 58 L40 59 L35 67 L48 66 Q65 80 82 66 L95 67 L90 59 L100 58 L92 46 "
                    "Q92 26 71 25 L68 19 L64 25 L60 20 L58 26 Q38 28 38 46 Z", fill=WOLF))
    # pale face mask round the eyes and the long muzzle
    out.append(path("M46 52 Q50 40 60 46 L65 50 L70 46 Q80 40 84 52 Q82 60 74 62 L65 64 L56 62 Q48 60 46 52 Z",
                    fill=WOLF_LIGHT, stroke="none"))
    out.append(path("M55 57 Q65 51 75 57 L77 66 Q76 75 65 76 Q54 75 53 66 Z", fill=WOLF_LIGHT, stroke="none"))
    out.append(path("M53.5 64 Q54 75 65 76 Q76 75 76.5 64"))
    out.append(cheeks(44, 86, 58, 4))
    out.append(eye(55, 47, p.eyes, 0.9, white=True))
    out.append(eye(75, 47, p.eyes, 0.9, white=True))
    out.append(brows(55, 75, 37, p.brows))
    out.append(ellipse(65, 59, 6.5, 4.5, "#3A3A48", width=1.4))
    out.append(circle(67, 57.5, 1.5, "#FFFFFF", "none", 0))
    out.append(path("M65 63.5 V66", width=2))
    out.append(mouth(65, 67, p.mouth, 0.85))
    return "".join(out)


def wolf_sheet():
    # Resting: a wag of the tail now and then, a breath, and blinks at
    # uneven gaps, on timings of its own.
    rest = [P(), P(tail=10), P(tail=-6), P(eyes="closed"), P(body_dy=-1, head_dy=-1, tail=4), P(),
            P(eyes="closed", tilt=-3)]
    yes = [
        P(eyes="wide", mouth="o", left=(34, 94), right=(96, 94), tail=-12),
        P(eyes="happy", mouth="open", crouch=3, left=(36, 102), right=(94, 102), tail=12),
        P(eyes="happy", mouth="open", left=(30, 52), right=(100, 52), tail=-15),
        P(eyes="happy", mouth="open", left=(28, 46), right=(102, 46), tail=-20, stars=0),
        P(eyes="happy", mouth="open", left=(30, 54), right=(100, 54), tail=12, stars=1),
        # the last three repeat while the lamb still cheers: a little dance
        P(eyes="happy", mouth="open", left=(28, 50), right=(98, 62), tail=-15, stars=2, tilt=-6),
        P(eyes="happy", mouth="open", left=(30, 46), right=(100, 46), tail=0, stars=0),
        P(eyes="happy", mouth="open", left=(32, 62), right=(102, 50), tail=15, stars=1, tilt=6),
    ]
    # A friendly "oh well": a big shrug, paws open and head between the
    # shoulders (the script lifts him), then a slump with a paw on the cheek.
    shrug = dict(brows="sad", mouth="smile", ears=15, head_dy=4, left=(22, 74), right=(108, 74), tail=10)
    slump = dict(brows="sad", mouth="wobbly", ears=35, tilt=8, right=(82, 62), tail="down", crouch=3)
    no = [
        P(eyes="wide", mouth="o", brows="sad", ears=10, tail=15),
        P(tilt=-8, **shrug),
        P(tilt=8, **shrug),
        P(brows="sad", mouth="wobbly", ears=30, tail="down", crouch=3),
        # the last three repeat while the lamb still reacts
        P(dots=1, **slump),
        P(dots=2, **slump),
        P(dots=3, eyes="closed", **slump),
    ]
    return "wolf.svg", 130, 140, [rest, yes, no], wolf, None


# ---------------------------------------------------------------- lamb (110 x 110)

LAMB_WOOL = "#FFFFFF"
LAMB_FACE = "#FFE4D6"
LAMB_LEG = "#EBC3A9"
RIBBON = "#4FA8FF"


def lamb(p):
    ground = 105
    by = p.body_dy + p.crouch
    out = []
    for x in (46, 64):
        out.append(limb((x, 86 + by), (x, ground - 4), LAMB_LEG, 8))
        out.append(ellipse(x, ground - 3, 5.5, 3, "#8B6A55", width=1.6))
    out.append(cloud(55, 76 + by, 25, 18, 8, LAMB_WOOL, 10))
    shoulder_l, shoulder_r = (38, 70 + by), (72, 70 + by)
    hand_l = p.left or (33, 84 + by)
    hand_r = p.right or (77, 84 + by)
    out.append(group(lamb_head(p), p.head_dx, p.head_dy + by, p.tilt, 55, 60))
    for shoulder, hand in ((shoulder_l, hand_l), (shoulder_r, hand_r)):
        out.append(wool_arm(shoulder, hand, LAMB_WOOL, 6, LAMB_LEG, 4))
    if p.stars is not None:
        out.append(stars([(14, 24), (90, 16), (93, 58)], p.stars))
    if p.dots:
        out.append(dots(76, 22, p.dots))
    if p.drop:
        out.append(drop(80, 24))
    return "".join(out)


def lamb_head(p):
    out = []
    for side, x in ((-1, 36), (1, 74)):
        rot = side * (-15 + p.ears)
        out.append(ellipse(x, 42, 11, 5.5, LAMB_FACE, rotate=rot))
        out.append(ellipse(x, 42, 6.5, 2.8, "#FFB3C6", "none", 0, rotate=rot))
    out.append(ellipse(55, 45, 17, 16, LAMB_FACE))
    out.append(tuft([(44, 30, 6), (50, 25, 7), (58, 24, 7), (65, 28, 6), (55, 31, 5)], LAMB_WOOL))
    out.append(cheeks(43, 67, 51, 3.6))
    out.append(eye(48, 44, p.eyes, 1.05))
    out.append(eye(62, 44, p.eyes, 1.05))
    out.append(brows(48, 62, 35, p.brows, width=1.8))
    out.append(ellipse(55, 52, 2.6, 1.8, "#D9828F", width=1.2))
    out.append(mouth(55, 55, p.mouth, 0.7))
    # a blue ribbon with a golden bell
    out.append(path("M42 58 Q55 64 68 58 L67 62 Q55 68 43 62 Z", fill=RIBBON, width=1.8))
    out.append(circle(55, 66, 3.6, "#FFD84A", width=1.6))
    return "".join(out)


def lamb_sheet():
    up_l, up_r = (26, 44), (84, 44)
    # Resting: a look about with a flick of the ears, breaths and blinks at
    # uneven gaps, on timings of its own.
    look = dict(tilt=6, head_dx=1)
    rest = [P(), P(eyes="closed"), P(), P(body_dy=-1, head_dy=-1, ears=-10), P(body_dy=-1, head_dy=-1),
            P(**look), P(eyes="closed", **look), P(**look), P(body_dy=1, head_dy=1)]
    yes = [
        P(eyes="wide", mouth="o", left=(28, 76), right=(82, 76)),
        P(eyes="happy", mouth="open", crouch=3),
        P(eyes="happy", mouth="open", left=up_l, right=up_r),
        P(eyes="happy", mouth="open", left=(24, 40), right=(86, 40), stars=0),
        P(eyes="happy", mouth="open", left=(28, 52), right=(82, 52), stars=1),
        P(eyes="happy", mouth="open", crouch=3, stars=2),
        P(eyes="happy", mouth="open", left=up_l, right=up_r, stars=0),
        P(eyes="happy", mouth="open", left=(24, 40), right=(86, 40), stars=1),
        P(eyes="happy", mouth="open", left=(28, 52), right=(82, 52), stars=2),
        P(eyes="happy", mouth="open", left=up_l, right=up_r, stars=0),
        P(eyes="happy", mouth="open", left=(24, 40), right=(86, 40), stars=1),
        P(eyes="happy", mouth="smile"),
    ]
    # "Oops": a startled hop, a little slump with the ears down, a think,
    # and then it perks up and cheers the child on to try again.
    slump = dict(brows="sad", mouth="wobbly", ears=30, crouch=4, head_dy=2)
    no = [
        P(eyes="wide", mouth="o", brows="sad", left=(28, 74), right=(82, 74)),
        P(brows="sad", mouth="wobbly", ears=20, tilt=-12, head_dx=-2),
        P(eyes="closed", **slump),
        P(tilt=-6, left=(42, 58), dots=1, **slump),
        P(tilt=-6, left=(42, 58), dots=2, **slump),
        P(tilt=-6, left=(42, 58), dots=3, **slump),
        P(brows="up", mouth="smile", ears=-5),
        P(eyes="happy", mouth="open", ears=-10, right=(82, 36), stars=0),
        P(mouth="smile"),
    ]
    return "lamb.svg", 110, 110, [rest, yes, no], lamb, None


# ---------------------------------------------------------------- butterfly (96 x 76)

WING = "#FF8FB1"
WING_INNER = "#FFC2D6"
SPOT = "#FFB84D"
BODY = "#9A6B45"
BUTTERFLY_W, BUTTERFLY_H = 96, 76


def butterfly_wing(flap):
    """The left pair of wings, seen from the front; the body's axis is x = 0.
    `flap` is how far the wings are open: 1 spread flat, near 0 edge-on."""
    fore = path("M0 -4 C-8 -20 -22 -30 -34 -27 C-43 -24 -42 -10 -34 -3 C-26 3 -10 3 0 -1 Z", fill=WING, width=2)
    fore_in = path("M-3 -4 C-10 -15 -20 -22 -29 -21 C-34 -18 -33 -10 -27 -6 C-20 -2 -10 -2 -3 -4 Z",
                   fill=WING_INNER, stroke="none")
    hind = path("M0 1 C-10 2 -24 6 -26 15 C-27 23 -17 27 -10 22 C-4 17 -1 9 0 1 Z", fill=WING, width=2)
    hind_in = path("M-3 4 C-10 6 -19 9 -20 15 C-20 20 -14 21 -10 18 C-6 14 -4 9 -3 4 Z",
                   fill=WING_INNER, stroke="none")
    spots = (circle(-26, -17, 5.2, SPOT, width=1.4) + circle(-27, -19, 1.8, "#FFFFFF", "none", 0) +
             circle(-14, 14, 3.4, SPOT, width=1.2))
    # Closing wings rise a little as they turn edge-on.
    lift = (1 - flap) * 5
    return (f'<g transform="translate(0 {f(-lift)}) scale({f(flap)} 1)">'
            f"{hind}{hind_in}{fore}{fore_in}{spots}</g>")


def butterfly(p):
    """Seen from the front: a round smiling head, curly antennae and two pairs
    of wings that open and close."""
    cx, cy = BUTTERFLY_W / 2, 38
    wing = butterfly_wing(p.wings)
    body = [
        f'<g transform="translate({f(cx)} {f(cy)})">{wing}</g>',
        f'<g transform="translate({f(cx)} {f(cy)}) scale(-1 1)">{wing}</g>',
        ellipse(cx, cy + 6, 5, 15, BODY, width=1.6),
        path(f"M{f(cx - 4.5)} {f(cy + 4)} H{f(cx + 4.5)} M{f(cx - 4)} {f(cy + 10)} H{f(cx + 4)}",
             stroke="#7A5236", width=1.4),
        path(f"M{f(cx - 3)} {f(cy - 12)} Q{f(cx - 7)} {f(cy - 24)} {f(cx - 14)} {f(cy - 26)}", width=1.6),
        path(f"M{f(cx + 3)} {f(cy - 12)} Q{f(cx + 7)} {f(cy - 24)} {f(cx + 14)} {f(cy - 26)}", width=1.6),
        circle(cx - 14.5, cy - 26, 2.4, BODY, width=1.2),
        circle(cx + 14.5, cy - 26, 2.4, BODY, width=1.2),
        circle(cx, cy - 9, 7.5, BODY, width=1.6),
        eye(cx - 3, cy - 10, "open", 0.55),
        eye(cx + 3, cy - 10, "open", 0.55),
        path(f"M{f(cx - 2.5)} {f(cy - 5.5)} Q{f(cx)} {f(cy - 3.5)} {f(cx + 2.5)} {f(cy - 5.5)}",
             stroke="#FFFFFF", width=1.2),
    ]
    return "".join(body)


def butterfly_sheet():
    # A beat: spread, closing, edge-on, opening. It leans into its flight.
    flaps = [1.0, 0.6, 0.25, 0.6]
    right = [P(wings=w) for w in flaps]
    lean = 8
    draw = lambda pose: group(butterfly(pose), rotate=lean, cx=BUTTERFLY_W / 2, cy=40)  # noqa: E731
    return "butterfly.svg", BUTTERFLY_W, BUTTERFLY_H, [right, right], draw, [False, True]


# ---------------------------------------------------------------- sheets

def write_sheet(name, width, height, rows, draw, mirrored):
    columns = max(len(r) for r in rows)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * columns}" height="{height * len(rows)}" '
             f'viewBox="0 0 {width * columns} {height * len(rows)}">',
             f"<!-- Made by make_sheets.py: {len(rows)} rows of {width} x {height} cells. -->"]
    for r, poses in enumerate(rows):
        for c, pose in enumerate(poses):
            body = draw(pose)
            if mirrored and mirrored[r]:
                body = f'<g transform="translate({width} 0) scale(-1 1)">{body}</g>'
            parts.append(f'<g id="r{r}c{c}" transform="translate({c * width} {r * height})">{body}</g>')
    parts.append("</svg>")
    with open(os.path.join(HERE, name), "w") as out:
        out.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    for sheet in (butterfly_sheet(), sheep_sheet(), wolf_sheet(), lamb_sheet()):
        write_sheet(*sheet)
