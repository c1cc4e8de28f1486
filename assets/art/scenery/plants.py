"""Grass, trees and the litter of the ground, in the landscapes' manner: no outlines, lit from the left."""

import math

from vista import blend
from vista_plants import BARK, bush, foliage, tuft

CHARCOAL = "#4A3F3C"


def shadow(row, half_width, y=1):
    row.oval(half_width * 0.15, y, half_width, 1.5 + half_width * 0.08, "#2A1C28", 0.25)


def grass(row, height, leaf, clumps=3):
    for index in range(clumps):
        off_centre = index - (clumps - 1) / 2
        tuft(row, off_centre * height * 0.3, 2, height * (1 - 0.22 * abs(off_centre)), leaf)


def stalks(row, count, spread, heights, color):
    """Yields the top of each stalk, and its lean in degrees."""
    for x in row.spread(2 * spread, count):
        root, height = (x - spread) * 0.45, row.between(*heights)
        top = x - spread + row.between(-2, 2)
        row.stroke(f"M{root:.1f} 2Q{root:.1f} {-height * 0.6:.1f} {top:.1f} {-height:.1f}", row.half_lit(color), 1)
        yield top, -height, math.degrees(math.atan2(top - root, height * 0.45))


def flowers(row, leaf, petal, heart):
    for x, y, _ in stalks(row, 9, 17, (13, 26), leaf):
        row.oval(x, y, 3, 2.5, row.half_lit(petal))
        row.oval(x - 0.6, y - 0.6, 2.2, 1.8, row.lit(petal))
        row.oval(x, y, 0.9, 0.8, heart)
    grass(row, 17, leaf)


def plumed(row, height, leaf, plume):
    for x, y, lean in stalks(row, 9, height * 0.3, (height * 0.6, height * 0.86), leaf):
        with row.at(x, y, height / 70, lean):
            row.path("M0 3Q-4-4 1-12Q4-4 0 3Z", row.gradient(row.lit(plume), row.half_lit(plume), across=True))
    grass(row, height * 0.58, leaf)


def shrub(row):
    shadow(row, 34)
    bush(row, 14, 2, 26, "#66894A")
    bush(row, -7, 3, 36, "#7A9E48")
    for _ in range(16):
        row.oval(row.between(-30, 28), row.between(-26, -6), 1.5, 1.3, row.lit("#F49AB8"))


def trunk(row, height, girth, bark=BARK, bend=0):
    row.path(f"M{-girth * 1.5} 8Q{-girth * 0.8} {-height * 0.06} {bend * 0.3 - girth * 0.8} {-height * 0.4}L{bend - girth * 0.4} {-height}"
             f"h{girth * 0.8}L{bend * 0.3 + girth * 0.8} {-height * 0.4}Q{girth * 0.8} {-height * 0.06} {girth * 1.5} 8Z", row.rounded(bark))


def bough(row, x, y, reach, droop, color):
    """A spray of needles that hangs out to one side."""
    spine = [(x + reach * t / 7, y + droop * math.sin(t / 7 * 1.9)) for t in range(8)]
    fringe = [(px - reach * 0.03, py + (17 if t % 2 else 9) * (1 - t / 9) * row.between(0.8, 1.3)) for t, (px, py) in enumerate(spine[:-1])]
    row.polygon(spine + fringe[::-1], color)


def fir(row, leaf, burnt, width=74, height=270):
    trunk(row, height * 0.95, 6, CHARCOAL if burnt else BARK)
    for tier in range(15):
        share = tier / 15
        y, reach = -height * (0.2 + 0.84 * share), width * (1.03 - share) ** 0.9
        if burnt and tier % 2:
            continue
        tones = (row.shaded(leaf), 1, 1), (blend(row.shaded(leaf), row.half_lit(leaf), 0.4), -1, 1), (row.half_lit(leaf), 1, 0.5), (row.lit(leaf), -1, 0.72)
        for color, side, length in tones[:2 if burnt else 4]:
            bough(row, -side * 2, y - (1 - length) * 8, side * reach * length * row.between(0.85, 1.1), 6 + reach * 0.3 * length, color)


def cypress(row, leaf, burnt, height=280):
    trunk(row, height * 0.9, 5, CHARCOAL if burnt else BARK)
    for tone, shift, width, count in ((row.shaded(leaf), 0, 1, 260), (row.half_lit(leaf), -0.25, 0.65, 150), (row.lit(leaf), -0.55, 0.35, 70)):
        for _ in range(count // (6 if burnt else 1)):
            share = row.between(0, 1)
            half = (12 if burnt else 29) * math.sin(math.pi * (0.06 + 0.94 * share) ** 0.62)
            x = half * (shift + width * row.between(-1, 1))
            with row.at(x, -22 - (height - 42) * share, row.between(0.7, 1.2), x * 0.4):
                row.path("M0 8Q-11 0 0-19Q11 0 0 8Z", tone)


def crowned(row, leaf, burnt, bark, fork, crowns):
    """A trunk that forks at the height `fork` into a limb for each (x, y, radius x, radius y) of `crowns`."""
    bark = CHARCOAL if burnt else bark
    for x, y, _, _ in crowns:
        row.stroke(f"M3 {12 - fork}Q{x * 0.35} {(y - fork) / 2 + 14} {x} {y}", row.shaded(bark), 5.5)
    trunk(row, fork, 9, bark, 4)
    for x, y, radius_x, radius_y in crowns:
        for _ in range(1 if burnt else 5):
            foliage(row, x + row.between(-0.5, 0.5) * radius_x, y + row.between(-0.4, 0.4) * radius_y, radius_x * 0.62, radius_y * 0.68, leaf)


def stone_pine(row, leaf, burnt):
    crowned(row, leaf, burnt, "#9A6444", 140, ((0, -232, 62, 30), (-56, -208, 48, 25), (58, -204, 48, 25), (4, -206, 44, 20)))


def plane_tree(row):
    crowned(row, "#7DAE48", False, "#C2B496", 84, ((0, -204, 52, 46), (48, -160, 48, 44), (-50, -156, 48, 44), (54, -114, 38, 28),
                                                   (-56, -112, 36, 26), (-4, -146, 48, 42)))


def frond(row, x, y, degrees, reach, color):
    turn = math.radians(degrees)
    rib = [(x + math.cos(turn) * reach * t / 16, y - math.sin(turn) * reach * t / 16 + reach * 0.42 * (t / 16) ** 2.2) for t in range(17)]
    for t in range(2, 17):
        (ax, ay), (bx, by) = rib[t - 1], rib[t]
        along, length = math.atan2(by - ay, bx - ax), 3 + 9 * math.sin(math.pi * t / 18)
        for side in (-0.8, 0.8):
            row.polygon([rib[t - 2], (bx + math.cos(along + side) * length, by + math.sin(along + side) * length + 2), rib[t]], color)
    row.line(rib, blend(color, "#E8F0A0", 0.25), 0.9)


def date_palm(row, leaf="#5E9A40", height=138, bend=11):
    trunk(row, height, 6, "#A87C50", bend)
    for y in range(6, height, 6):
        share = y / height
        x, half = bend * (share * 0.75 if share < 0.4 else 0.3 + (share - 0.4) * 7 / 6), 5.6 - 3 * share
        row.stroke(f"M{x - half:.1f} {-y}q{half:.1f} 3 {2 * half:.1f} 0", row.shaded(BARK), 1.1, 0.7)
    for color, angles in ((row.shaded(leaf), (222, -42, 200, -18, 100, 70)), (row.half_lit(leaf), (5, 178, 28, 52, 84)), (row.lit(leaf), (158, 136, 112, 40))):
        for degrees in angles:
            frond(row, bend, -height, degrees + row.between(-5, 5), row.between(52, 64), color)
    for _ in range(34):
        row.oval(bend + row.random.choice((-8, 7)) + row.between(-3.5, 3.5), 9 - height + row.between(-5, 6), 1.6, 2,
                 blend(row.lit("#F0A030"), row.shaded("#B85820"), row.between(0, 1)))


def embers(row, width, height):
    for _ in range(int(height / 9)):
        share = row.between(0, 1)
        x, y = row.between(-width, width) * (1 - share * 0.8), -4 - height * share
        row.glow(x, y, 9, 9, "#FF7A20", 0.8)
        row.oval(x, y, 1.5, 1.8, "#FFD060")


def stump(row):
    row.path("M-11 8Q-6-4-6-30l3 7l2-17l4 13l3-6Q6-4 11 8Z", row.rounded(CHARCOAL))
    embers(row, 4, 28)


# ---- Litter. Each lies round the origin. ----

def stones(row, color, sizes):
    shadow(row, sum(sizes) * 0.9)
    x = -sum(sizes) * 0.7
    for size in sizes:
        with row.at(x + size * 0.7, 2, size / 10):
            peak = row.between(-4, 1)
            row.polygon([(-10, 0), (-8, -7), (peak, -12), (7, -9), (11, -2), (9, 1)], row.shaded(color))
            row.polygon([(-10, 0), (-8, -7), (peak, -12), (peak + 3, -6), (-1, 0.5)], row.half_lit(color))
            row.polygon([(-8, -7), (peak, -12), (7, -9), (peak + 3, -6)], row.lit(color))
        x += size * 1.4


def crater(row):
    row.glow(0, 0, 44, 12, "#2A1C20", 0.8)
    row.oval(0, -0.5, 25, 6.5, row.lit("#A88860"))
    row.oval(0, 0, 21, 4.8, row.gradient("#2C2024", "#68503C"))
    for _ in range(12):
        turn = row.between(0, math.tau)
        row.oval(math.cos(turn) * row.between(26, 34), math.sin(turn) * 8, 1.8, 1.1, row.half_lit("#7C6048"))


def skull(row, bone="#F4ECD8"):
    shadow(row, 20)
    for rib in range(4):
        row.stroke(f"M{6 + rib * 5} 1q-4 {-9 + rib} 2 {-13 + rib * 1.5}", row.half_lit(bone), 1.7)
    row.stroke("M-6-8q7-2 4-10M-10-9q-1-5-6-7", row.half_lit(bone), 2)
    row.path("M-23 1l1-4l9-6q8-3 10 4q0 6-6 6Z", row.gradient(row.lit(bone), row.half_lit(bone)))
    row.oval(-10, -4.5, 2, 1.8, "#382C30")


def tyres(row):
    shadow(row, 19)
    for x, y in ((-5, 0), (6, -5)):
        row.oval(x, y - 1, 12, 5, "#24242C")
        row.oval(x, y - 4.5, 12, 4.5, row.lit("#585860"))
        row.oval(x, y - 4.5, 6, 2.1, "#1A181E")


def jars(row, clay="#D08450"):
    shadow(row, 20)
    with row.at(3, -5, 0.8, 80):
        row.path("M-4 0Q-13-11-3-19v-3h6v3Q13-11 4 0Z", row.rounded(clay))
    row.path("M-12 1Q-22-11-11-19l-1-4h8l-1 4Q6-11-4 1Z", row.rounded(clay))
    row.stroke("M-16-11q8 3 16 0", row.half_lit("#38B0B8"), 1.8)


def log(row, wood="#A88460"):
    shadow(row, 27)
    row.stroke("M-4-6l-7-10l-6-2M9-7l6-8", row.half_lit(wood), 2.4)
    row.path("M-25 0l2-6L24-9V1Z", row.gradient(row.lit(wood), row.shaded(wood)))
    row.stroke("M-19-3l16-1M2-5l16-1M-4-1h18", row.shaded(wood), 0.7)
    row.oval(24, -4, 2.8, 5, row.lit("#E4C898"))


def cart_wheel(row, wood="#A87848"):
    shadow(row, 17)
    for spoke in range(7):
        turn = math.pi * (spoke + 0.3) / 6.6
        row.line([(0, -2), (math.cos(turn) * 13, -2 - math.sin(turn) * 13)], row.half_lit(wood), 1.5)
    row.stroke("M-13.5 1A14 14 0 1 1 13.5 1", row.shaded(wood), 3.4)
    row.stroke("M-14 0A14 14 0 0 1 6-15", row.lit(wood), 1.6)
    row.oval(0, -2, 3.2, 3.2, row.shaded(wood))
    tuft(row, -11, 3, 10, "#B8A858")


def thorn(row):
    shadow(row, 15)
    for twig in range(16):
        turn = math.pi * (twig + 1) / 17
        reach = row.between(14, 22)
        row.line(row.jagged((0, 1), (math.cos(turn) * reach, -math.sin(turn) * reach), 0.2, 2), (row.lit, row.shaded)[twig % 2]("#9A7848"), 0.9)


LITTER = (lambda row: stones(row, "#C8A884", (13, 7)), lambda row: stones(row, "#A8A4A0", (5, 10, 6)), lambda row: stones(row, "#B89478", (4, 3, 5, 3)),
          lambda row: bush(row, 0, 2, 18, "#8A9A50"), lambda row: flowers(row, "#8FA068", "#B884E0", "#F8E890"),
          thorn, crater, skull, tyres, jars, log, cart_wheel)
