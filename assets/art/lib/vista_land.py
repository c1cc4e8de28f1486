"""Painters of land, water and sky. Each takes the `Row` to paint on."""

import math

from vista import Band, blend

FOOT = Band.SKIRT + 6  # landforms run on below y = 0, to the bottom of their band
SNOW = "#F7FAFF"


def peak(row, x, height, spread, rock, snow=0, roughness=0.13):
    """A mountain whose slopes reach `spread` times its height to either side; `snow` is the share of its height that is white."""
    summit = (x, -height)

    def slope(side):
        reach = side * height * spread * row.between(0.85, 1.2)
        shoulder = (x + reach * row.between(0.3, 0.42), -height * row.between(0.5, 0.62))
        return row.jagged(summit, shoulder, roughness)[:-1] + row.jagged(shoulder, (x + reach, FOOT), roughness * 0.8)

    carve(row, slope(-1), slope(1), rock, snow)


def carve(row, west, east, rock, snow=0):
    """Fills the mountain between two skylines that run down from its summit with spurs, gullies and snow."""
    (x, top), foot = west[0], west[-1][1]
    height = foot - top
    bends = [(x, top)] + [(x + height * (0.05 * step + (-1) ** step * row.between(0.03, 0.12)), top + height * step / 4) for step in (1, 2, 3, 4)]
    spine = [point for start, end in zip(bends, bends[1:]) for point in row.jagged(start, end, 0.2, 2)]

    def spur(start, side, length, width):
        end = (start[0] + side * length * row.between(0.25, 0.75), start[1] + length)
        belly = (start[0] + (end[0] - start[0]) * 0.3 - side * width, start[1] + length * 0.35)
        return row.jagged(start, end, 0.13, 3) + row.jagged(end, belly, 0.14, 2) + row.jagged(belly, start, 0.15, 1)

    def spurs(line, side, count, size):
        starts = row.random.sample(line[1:-3], count)
        return [spur(start, side, height * size * row.between(0.5, 1.2), height * size * row.between(0.07, 0.2)) for start in starts]

    ribs = [[(px + (x - px) * inward, py + height * 0.16) for px, py in line] for line in (west, east) for inward in (0.15, 0.5)]
    gullies = spurs(west, -0.3, 6, 0.42) + spurs(spine, -1, 3, 0.34) + spurs(ribs[0], -0.7, 4, 0.2) + spurs(ribs[1], -0.8, 4, 0.22)
    ridges = spurs(east, 0.4, 5, 0.42) + spurs(spine, 1, 2, 0.3) + spurs(ribs[2], 0.8, 4, 0.2)
    shape = west[::-1] + east

    def facets(color):
        row.polygon(shape, row.lit(color))
        for index, gully in enumerate(gullies):
            row.polygon(gully, row.shaded(color), 0.8 if index % 2 else 0.45)
        row.polygon(spine + [(east[-1][0] + 9, foot + 9), (east[-1][0] + 9, top - 9), (x, top - 9)], row.shaded(color))
        for index, ridge in enumerate(ridges):
            row.polygon(ridge, row.lit(color), 0.55 if index % 2 else 0.28)

    with row.inside(shape):
        facets(rock)
        if snow:
            left, right = west[-1][0], east[-1][0]
            tongues = [(left + (right - left) * step / 46, top + height * snow * row.between(*((0.6, 0.95), (1, 1.4))[step % 2])) for step in range(47)]
            snowline = [point for start, end in zip(tongues, tongues[1:]) for point in row.jagged(start, end, 0.2, 2)]
            with row.inside([(left, top - 9), *snowline, (right, top - 9)]):
                facets(SNOW)


def mountains(row, width, count, heights, spread, rock, snow_above=None, roughness=0.13):
    """A range of peaks, the tall ones at the back."""
    tall = sorted((row.between(*heights) for _ in range(count)), reverse=True)
    for x, height in zip(row.spread(width, count), tall):
        snow = max(0, 1 - snow_above / height) if snow_above else 0
        peak(row, x, height, spread, rock, snow, roughness)


def mesa(row, x, width, height, rock, turf=None):
    """A table mountain: fluted cliffs in layers, standing on a skirt of scree."""
    cliff = -height * row.between(0.42, 0.55)

    def flank(side):
        edge, ledge = x + side * width / 2, -height * row.between(0.72, 0.86)
        step = edge + side * row.between(6, 0.16 * height + 6)
        return (row.jagged((edge, -height), (edge + side * 4, ledge), 0.12, 2)
                + row.jagged((step, ledge + 3), (step + side * 6, cliff), 0.1, 2)
                + row.jagged((step + side * 6, cliff), (step + side * height * 0.55, cliff * 0.4), 0.06, 2)
                + row.jagged((step + side * height * 0.55, cliff * 0.4), (step + side * height * 1.6, FOOT), 0.04, 2))

    west, east = flank(-1), flank(1)
    top = row.jagged(west[0], east[0], 0.025)
    shape = west[::-1] + top + east
    left, right = west[-1][0], east[-1][0]
    with row.inside(shape):
        row.polygon(shape, row.lit(rock))
        for layer in range(7):
            y = -height * (0.96 - layer * 0.085)
            row.line(row.jagged((left, y), (right, y), 0.008), row.lit(blend(rock, ("#FFF0D8", "#70301E")[layer % 2], 0.4)), height * row.between(0.015, 0.05), 0.55)
        for flute in row.spread(width + 30, int(width / 17) + 2):
            fx, wide = x - width / 2 - 15 + flute, row.between(3, 13)
            crack = row.jagged((fx, -height * row.between(0.8, 1.1)), (fx + row.between(-4, 4), cliff + 8), 0.07, 3)
            row.polygon(crack + [(fx + wide, cliff), (fx + wide * 0.7, -height * 0.8)], row.shaded(rock), row.between(0.3, 0.75))
        scree = row.jagged((left, cliff + 4), (right, cliff + 4), 0.02, 5)
        row.polygon(scree + [(right, FOOT), (left, FOOT)], row.lit(blend(rock, turf or "#F0C890", 0.4)))
        for fan in row.spread(width + 40, int(width / 30) + 2):
            fx = x - width / 2 - 20 + fan
            end = (fx + (fx - x) / width * height * 1.3, row.between(-8, FOOT))
            row.polygon(row.jagged((fx, cliff + 3), end, 0.07, 3) + [((fx + end[0]) / 2 + row.between(8, 22), cliff * 0.45)], row.shaded(rock), 0.35)
        corner = x + width * row.between(0.2, 0.34)
        row.polygon(row.jagged((corner, -height - 9), (corner + 8, cliff), 0.09, 3) + row.jagged((corner + 8, cliff), (corner + height * 0.6, FOOT), 0.1, 3)
                    + [(right, FOOT), (right, -height - 9)], row.shaded(rock), 0.72)
    row.line(top, row.lit(turf or blend(rock, "#FFF0D8", 0.5)), 4 if turf else 1.4)


def dunes(row, width, count, heights, sand):
    """Crescent dunes, each with its slip face in shadow."""
    for x in row.spread(width, count):
        h = row.between(*heights)
        back, face = h * row.between(4.5, 7), h * row.between(3, 4.2)
        lee = f"C{x + face * 0.35:.1f} {-h * 0.92:.1f} {x + face * 0.6:.1f} {-h * 0.2:.1f} {x + face * 1.5:.1f} {FOOT}"
        windward = f"M{x - back * 1.3:.1f} {FOOT}C{x - back * 0.6:.1f} {-h * 0.1:.1f} {x - back * 0.25:.1f} {-h * 0.85:.1f} {x:.1f} {-h:.1f}"
        row.path(windward + lee + "Z", row.gradient(row.lit(blend(sand, "#FFF2D0", 0.35)), row.lit(sand)))
        crest = (f"H{x - h * 1.8:.1f}C{x - h * 0.6:.1f} {-h * 0.05:.1f} {x + h * 0.7:.1f} {-h * 0.3:.1f} {x + h * 0.5:.1f} {-h * 0.6:.1f}"
                 f"Q{x + h * 0.35:.1f} {-h * 0.82:.1f} {x:.1f} {-h:.1f}")
        shadow = blend(row.shaded(sand), row.lit("#D88850"), 0.45)
        row.path(f"M{x:.1f} {-h:.1f}{lee}{crest}Z", row.gradient((0, shadow, 0.85), (1, shadow, 0.3)))


def hills(row, width, level, waves, color):
    """Rolling ground with a lit crest. Returns its skyline as a function of x."""
    swell = row.swell(width, waves)

    def skyline(x):
        return -level + swell(x)

    crest = [(x, skyline(x)) for x in range(-16, width + 17, 8)]
    for drop, fill, opacity in ((0, row.lit(blend(color, "#FFF6C8", 0.22)), 1), (2.5, row.lit(color), 1), (9, row.shaded(color), 0.14), (22, row.shaded(color), 0.14)):
        fold = [(x, y + drop * (1 - max(-0.8, min(0.9, (skyline(x + 30) - y) / 4))) * (1 if drop > 3 else 0.7)) for x, y in crest]
        with row.inside(f"M0 -999H{width + (opacity == 1)}V{FOOT}H0Z"):
            row.polygon(fold + [(width + 16, FOOT), (-16, FOOT)], fill, opacity)
    return skyline


def sea(row, width, top, colors, glints=260):
    """Open water from the height `top` to the bottom of the band, flecked with waves."""
    row.box(0, -top, width + 1, top + FOOT, row.gradient(*colors))
    ripples(row, width, top, colors[-1], glints)


def ripples(row, width, top, color, count):
    for _ in range(count):
        near = row.between(0.05, 1)
        x, y, length = row.between(0, width), -top + (top + 12) * near, row.between(6, 34) * (0.5 + near) * (1.2 - row.distance)
        bright = row.chance(0.55)
        row.oval(x, y, length, 0.4 + near * 0.6, row.lit("#FFFFFF") if bright else blend(color, "#10305A", 0.4), row.between(0.15, 0.55 if bright else 0.35))


def boulder(row, x, y, size, rock):
    corners = [(x + math.cos(turn) * size * row.between(0.8, 1.1), y - math.sin(turn) * size * row.between(0.6, 0.9)) for turn in (2.75, 2.2, 1.6, 1, 0.45)]
    shape = [(x - size, y), *corners, (x + size, y), (x + size * 0.2, y + size * 0.14)]
    heart = (x + size * row.between(-0.1, 0.25), y - size * 0.38)
    row.oval(x + size * 0.45, y + size * 0.05, size * 1.35, size * 0.2, "#1A1428", 0.26 * (1 - row.distance))
    row.polygon(shape, row.half_lit(rock))
    row.polygon([*corners[:4], heart], row.lit(blend(rock, "#FFFFFF", 0.15)))
    row.polygon([heart, *shape[4:]], row.shaded(rock))


def cumulus(row, width, height):
    """A heaped cloud, flat underneath, centred on x = 0."""
    lit, middle, under = row.light.cloud
    heap = row.between(-0.18, 0.18)
    towers = ((heap, 1), (heap - row.between(0.17, 0.27), row.between(0.5, 0.8)), (heap + row.between(0.17, 0.27), row.between(0.4, 0.7)))
    puffs = []
    for _ in range(int(width / 5)):
        along = row.between(-0.42, 0.42)
        reach = height * (0.24 + 0.76 * max(rise * math.exp(-((along - at) / 0.13) ** 2) for at, rise in towers))
        radius = reach * row.between(0.18, 0.36) + 3
        puffs.append((along * width, -radius * 0.45 - row.between(0, 1) * (reach - radius * 1.45), radius))
    with row.blurred(1.1, fray=height * 0.15):
        with row.inside(f"M{-width} {-height * 2}H{width}V2H{-width}Z"):
            row.path(f"M{-width * 0.42:.1f} 2Q{heap * width:.1f} {-height * 0.7:.1f} {width * 0.42:.1f} 2Z", blend(under, middle, 0.5))
            for x, y, radius in sorted(puffs, key=lambda puff: puff[1]):
                high = min(1, -y / height * 1.9 + 0.16 - x / width * 0.35)
                crown, base = blend(middle, lit, max(0, min(1, high + 0.4))), blend(under, blend(middle, lit, 0.5), max(0, high))
                row.oval(x, y, radius * 1.25, radius, row.gradient((0.05, crown, 1), (0.75, base, 1)))
        row.oval(0, -1, width * 0.48, height * 0.045, under, 0.85)


def cirrus(row, width, height):
    """Thin streaks of cloud, centred on x = 0."""
    lit, middle, _ = row.light.cloud
    with row.blurred(12, 1.8, fray=7):
        for _ in range(16):
            y = row.between(0.1, 0.9)
            row.oval((y - 0.5 + row.between(-0.35, 0.35)) * width * 0.34, -height * y, width * row.between(0.08, 0.22), row.between(1.5, 7),
                     lit if row.chance(0.7) else middle, row.between(0.15, 0.45))
