"""Turns the drawing of an intact thing into its damage frames and its wreck."""

import random

from insignia import INK
from kit import box, join, line, moved, rod, shape, steps, through
from paints import SCORCH, blot, glow, tone

REGION = 'x="-300" y="-150" width="600" height="500"'
DEFINITIONS = (SCORCH + '<filter id="blank"><feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0"/></filter>'
               '<filter id="char" color-interpolation-filters="sRGB">'
               '<feColorMatrix values=".33 .16 .04 0 .035 .14 .31 .04 0 .03 .12 .14 .21 0 .035 0 0 0 1 0"/></filter>')


def marked(name, body, marks, gaps=()):
    """`body` less the polygons `gaps`, with `marks` painted only where something is left of it."""
    cuts = "".join(f'<path d="{through(gap)}Z"/>' for gap in gaps)
    edges = [
        line(through(gap) + "Z", color, width, opacity) for gap in gaps
        for color, width, opacity in (("#14100e", 12, 0.3), ("#b9ab94", 4.4, 0.55), (INK, 2.4, 1))
    ]
    return (f'<mask id="{name}-left" maskUnits="userSpaceOnUse" {REGION}><rect {REGION} fill="#fff"/>{cuts}</mask>'
            f'<mask id="{name}-on" maskUnits="userSpaceOnUse" {REGION}><g filter="url(#blank)">{body}</g></mask>'
            f'<g mask="url(#{name}-left)">{body}<g mask="url(#{name}-on)">{join(marks, edges)}</g></g>')


def shell_hole(chance, x, y, radius, burning):
    cracks = "".join(
        through([(x, y), (px, py), (px + (px - x) * 0.5 + chance.uniform(-3, 3), py + (py - y) * 0.5)])
        for px, py in blot(chance, x, y, radius * 1.6, 5))
    return join(glow(x, y + radius, radius * 2.6, radius * 3.4, "soot"), line(cracks, "#0e0e12", 0.9, 0.8),
                f'<path d="{through(blot(chance, x, y, radius, 11))}Z" fill="#120f10" stroke="#a89c88" stroke-width=".8"/>',
                glow(x, y - radius * 0.25, radius * 0.8, radius * 0.6, "ember") if burning else "")


def scarred(body, half_width, height, level, solid=False):
    """Level 1 is scorched and pocked; 2 is holed too, and if it is `solid` it has lost a corner."""
    if level == 0:
        return body
    chance = random.Random(half_width * height)
    size = min(9, max(3.2, min(half_width, height) / 8))
    lanes = (-0.45, 0.4, -0.05, 0.68, -0.72, 0.2)
    marks = []
    for index, lane in enumerate(lanes[:3 * level - 1]):
        x, y = lane * half_width, height * (0.22, 0.42, 0.62)[index % 3] * chance.uniform(0.85, 1.15)
        marks.append(shell_hole(chance, x, y, size * chance.uniform(0.7, 1.1), burning=level > 1 and index % 2 == 0))
        marks += [line(through([point, point]), "#15120f", 1.7, 0.8) for point in blot(chance, x, y, size * 3, 6, 0.7)]
    gaps = [blot(chance, half_width * 0.72, height * 0.92, size * 2.6, 13, 0.3)] if solid and level > 1 else []
    return marked("scar", body, marks, gaps)


def rubble(chance, half_width, height, paint):
    crest = [(x, height * (1 - (x / half_width)**2) * chance.uniform(0.55, 1)) for x in steps(-half_width, half_width, 9)]
    heap = f'<path d="{through(crest)}Z" fill="{tone("earth", -0.62)}" stroke="{INK}" stroke-linejoin="round"/>'
    lumps = (shape(
        through(blot(chance, x, max(2.5, y * chance.uniform(0.2, 1)), chance.uniform(2, 2.5 + height / 5), 5, 0.35)) + "Z",
        chance.choice((paint, paint, "iron"))) for x, y in crest[1:-1] * 2)
    embers = (glow(x, y * 0.5 + 1, 5, 2.6, "ember") for x, y in crest[2:-1:4])
    return join(heap, f'<g filter="url(#char)">{join(lumps)}</g>', embers)


def charred(body):
    return f'<g filter="url(#char)">{body}</g>'


def above_ground(body):
    return f'<clipPath id="ground"><rect x="-300" width="600" height="400"/></clipPath><g clip-path="url(#ground)">{body}</g>'


def tear(chance, x, bottom=-150, top=320):
    """A ragged upright line."""
    return [(x + chance.uniform(-5, 5), y) for y in steps(bottom, top, 6)]


def gutted(body, half_width, height, paint="concrete"):
    """A building's wreck: the stumps of its walls, over a heap of what fell."""
    chance = random.Random(half_width + height)
    skyline = [(x, height * (0.2 + 0.45 * min(1, abs(x / half_width - 0.2))**1.4) + chance.uniform(-1, 1) * min(9, height / 8))
               for x in steps(-half_width - 12, half_width + 12, 7)]
    bars = (rod(f"M{x:.1f} 4L{x + chance.uniform(-4, 4):.1f} {y + 4:.1f}l{chance.uniform(-7, 7):.1f} 6", "rust", 0.8)
            for x, y in skyline[5:-4:4] if y < height * 0.4)
    stumps = marked("ruin", charred(body), [glow(0, 0, half_width, height * 0.6, "soot")], [[*skyline, (290, 340), (-290, 340)]])
    return join(bars, stumps, rubble(chance, half_width + 8, min(20, 5 + height / 6), paint))


def toppled(body, half_width, height):
    """A tower's wreck: its foot stands, and the next stretch of it leans on the ground."""
    chance = random.Random(height)
    low, high = ([(x, y + chance.uniform(-6, 6)) for x in steps(-290, 290, 7)] for y in (height * 0.27, height * 0.75))
    sky, soil = [(290, 340), (-290, 340)], [(290, -140), (-290, -140)]
    overhang = [(-half_width - 14, -140), (-290, -140), (-290, 340), (-half_width - 14, 340)]
    fallen = moved(0, -height * 0.27, marked("top", charred(body), [], [low + soil, high + sky, overhang]))
    return join(above_ground(moved(half_width * 0.25, height * 0.17, fallen, turn=-108)),
                marked("foot", charred(body), [], [low + sky]), rubble(chance, half_width + 8, 11, "steel"))


def splinters():
    """What is left of a crate."""
    planks = (moved(x, y, box(0, -1.6, length, 1.6, "wood"), turn=turn)
              for x, y, length, turn in ((-24, 2, 22, 5), (22, 1, 24, 155), (-9, 1, 19, 58), (-16, 9, 20, -18)))
    return join(charred(join(planks)), rubble(random.Random(1), 22, 5, "wood"))


def broken(body, half_width, height, sag=9, heap=True):
    """A machine's wreck: burnt out, with its back broken."""
    chance = random.Random(half_width)
    split = tear(chance, -half_width * 0.1)
    burnt = charred(body)
    holes = [shell_hole(chance, lane * half_width, height * 0.38, 4, True) for lane in (-0.45, 0.35)]
    west = marked("west", burnt, holes, [split + [(290, 320), (290, -150)]])
    east = marked("east", burnt, holes, [split + [(-290, 320), (-290, -150)]])
    halves = join(moved(-4, -height * 0.16, west, turn=-sag * 0.6), moved(5, -height * 0.2, east, turn=sag))
    return above_ground(halves) + rubble(chance, half_width * 0.9, 7, "steel") if heap else halves
