"""Painters of plants. Each stands at (x, y) and is `height` tall."""

import math

from vista import blend

BARK = "#7A5A3E"


def palm(row, x, y, height, leaf="#5E8F3E"):
    lean = row.between(-16, 16)
    with row.at(x, y, height / 100):
        row.path(f"M-3.4 2Q{lean * 0.1 - 2:.1f} -45 {lean - 1.8:.1f} -80h3.6Q{lean * 0.1 + 2.6:.1f} -45 3.4 2Z", row.rounded(BARK))
        for index, degrees in enumerate((215, -35, 190, -10, 90, 165, 15, 140, 40, 115, 65)):
            turn, reach = math.radians(degrees + row.between(-8, 8)), row.between(30, 39)
            color = row.shaded(leaf) if index < 4 else row.lit(leaf) if degrees > 80 else row.half_lit(leaf)
            rib = [(lean + math.cos(turn) * reach * t / 9, -80 - math.sin(turn) * reach * t / 9 + 15 * (t / 9) ** 2) for t in range(10)]
            leaflets = [(px + math.cos(turn) * 2, py + (7.5 if t % 2 else 3) * math.sin(math.pi * (t + 0.6) / 10)) for t, (px, py) in enumerate(rib)]
            row.polygon(rib + leaflets[::-1], color)
            row.line(rib, color, 1.5)
        row.oval(lean, -77, 3.5, 3, row.half_lit("#C8802E"))


def conifer(row, x, y, height, leaf="#3C7358"):
    tiers = 3 if height < 30 else 6
    for tier in range(tiers):
        low = y - height * (0.08 + 0.78 * tier / tiers)
        tip, half = (x, max(y - height, low - height * 1.9 / tiers)), height * 0.24 * (1 - tier / (tiers + 0.8)) * row.between(0.85, 1.15)
        row.polygon([tip, (x - half, low), (x - half * 0.3, low - half * 0.12), (x, low + half * 0.15), (x + half * 0.5, low - half * 0.1), (x + half, low)], row.shaded(leaf))
        row.polygon([tip, (x - half, low), (x - half * 0.3, low - half * 0.2), (x + half * 0.1, low - half * 0.1)], row.lit(leaf))
    row.box(x - height * 0.018, y - height * 0.07, height * 0.036, height * 0.1, row.shaded(BARK))


def foliage(row, x, y, radius_x, radius_y, leaf):
    """A crown of leaves round (x, y), in clumps that catch the light on their upper left."""
    size = min(radius_x, radius_y)
    row.oval(x, y, radius_x * 0.85, radius_y * 0.85, row.shaded(leaf))
    count = int(7 + (radius_x + radius_y) * 0.42)
    for tone, shift, reach, clump in ((row.shaded(leaf), 0, 0.8, 0.36), (row.half_lit(leaf), 0.14, 0.66, 0.3), (row.lit(leaf), 0.32, 0.45, 0.22)):
        for _ in range(count):
            turn, out = row.between(0, math.tau), reach * math.sqrt(row.between(0.15, 1))
            radius = size * clump * row.between(0.6, 1.15)
            row.oval(x + radius_x * (math.cos(turn) * out - shift * 0.8), y + radius_y * (math.sin(turn) * out - shift), radius * 1.15, radius, tone)


def tree(row, x, y, height, leaf="#6BA04A"):
    row.line([(x, y + 2), (x + height * 0.02, y - height * 0.5)], row.shaded(BARK), height * 0.07)
    row.line([(x, y - height * 0.2), (x - height * 0.16, y - height * 0.45)], row.shaded(BARK), height * 0.035)
    foliage(row, x, y - height * 0.63, height * 0.44, height * 0.36, leaf)


def poplar(row, x, y, height, leaf="#8DB04A"):
    row.line([(x, y + 2), (x, y - height * 0.3)], row.half_lit("#C9C0A8"), height * 0.035)
    row.path(f"M{x:.1f} {y - height:.1f}c{height * 0.13:.1f} {height * 0.3:.1f} {height * 0.19:.1f} {height * 0.88:.1f} 0 {height * 0.88:.1f}"
             f"s{-height * 0.13:.1f} {-height * 0.58:.1f} 0 {-height * 0.88:.1f}Z", row.rounded(leaf))
    if height > 45:
        foliage(row, x, y - height * 0.48, height * 0.115, height * 0.38, leaf)


def bush(row, x, y, height, leaf="#6E9445"):
    foliage(row, x, y - height * 0.42, height * row.between(0.8, 1.15), height * 0.55, leaf)


def tuft(row, x, y, height, leaf="#8FA850"):
    for blade in range(9):
        lean, tall = (blade - 4) * height * 0.17 + row.between(-1, 1), height * row.between(0.55, 1)
        root = x + (blade - 4) * height * 0.04
        row.path(f"M{root - height * 0.05:.1f} {y:.1f}q0 {-tall * 0.6:.1f} {lean:.1f} {-tall:.1f}q{-lean * 0.7:.1f} {tall * 0.5:.1f} {height * 0.1 - lean:.1f} {tall:.1f}Z",
                 blend(row.lit(leaf), row.shaded(leaf), row.between(0, 0.9)))


def grove(row, plant, x, spread, count, heights, skyline=lambda x: 0, depth=0, **style):
    """`count` plants round x, on the skyline and down to `depth` in front of it."""
    places = sorted((row.between(0, depth), x + row.random.gauss(0, spread / 2)) for _ in range(count))
    for down, px in places:
        plant(row, px, skyline(px) + down + 1, row.between(*heights), **style)


def reeds(row, x, y, height, leaf="#A2A65C"):
    """A clump of tall marsh reeds, each stalk bowed by the wind and crowned with a feathery plume."""
    for stalk in range(11):
        root = x + (stalk - 5) * height * 0.035 + row.between(-1, 1)
        tall, lean = height * row.between(0.6, 1), (stalk - 5) * height * 0.03 + height * row.between(0.02, 0.12)
        tone = blend(row.lit(leaf), row.shaded(leaf), row.between(0, 0.8))
        row.path(f"M{root - height * 0.012:.1f} {y:.1f}q{lean * 0.2:.1f} {-tall * 0.6:.1f} {lean:.1f} {-tall:.1f}"
                 f"q{-lean * 0.7:.1f} {tall * 0.45:.1f} {height * 0.024 - lean:.1f} {tall:.1f}Z", tone)
        if stalk % 2:
            blade = tall * row.between(0.3, 0.55)
            row.path(f"M{root:.1f} {y - blade:.1f}q{height * 0.1:.1f} {-height * 0.04:.1f} {height * 0.2:.1f} {height * 0.06:.1f}"
                     f"q{-height * 0.1:.1f} {-height * 0.07:.1f} {-height * 0.2:.1f} {-height * 0.04:.1f}Z", row.half_lit(leaf))
        if row.chance(0.7):
            plume = blend("#C8A878", leaf, 0.2)
            row.oval(root + lean, y - tall - height * 0.05, height * 0.03, height * 0.08, row.half_lit(plume))
            row.oval(root + lean - height * 0.01, y - tall - height * 0.07, height * 0.016, height * 0.05, row.lit(blend(plume, "#FFF4DC", 0.4)))
