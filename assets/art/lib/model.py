"""Solid models, which the baker draws from any side (see "Models" in the README).

Shapes are given as on a drawing board: x runs from the nose (0) to the tail (100), y is the distance from the
centre line and z the height. A shape is a patch: a list of rings, each a list of as many (x, y, z) points.
"""

import json
import math
from bisect import bisect_right
from dataclasses import asdict, dataclass

from family import svg

MIDDLE = 50

# Ramps run from facing away from the light to facing it. Mid grey leaves a colour as it is.
BODY_RAMP = ("#6a7896", "#55627f", "#2b3550", "#323d58", "#434f68", "#59647a", "#6d7686", "#80868e", "#a0a4a9")
PLATE_RAMP = ("#4a5570", "#3d4862", "#3d4862", "#4e5970", "#636d81", "#747c8a", "#7c818a", "#7e8289", "#8e9195")
METAL_RAMP = ("#50505a", "#3a3a44", "#22222a", "#2c2a32", "#444048", "#5c585c", "#8a8480", "#c4bcb0", "#6a6a72")


@dataclass(frozen=True)
class Material:
    color: str
    ramp: tuple = BODY_RAMP
    gloss: float = 0.55
    opacity: float = 1


class Model:
    def __init__(self):
        self.paints = []
        self.parts = []

    def paint(self, shapes, low, high, from_above=False):
        """Registers SVG shapes drawn in (x, y) from above or in (x, z) from the side, and returns their number.

        `low` and `high` bound them in y or z.
        """
        flip = 1 if from_above else -1
        body = [f'<g transform="translate({MIDDLE}) scale(-1 {flip})" stroke-linejoin="round">', *shapes, "</g>"]
        document = svg(2 * MIDDLE + 8, high - low, body, -MIDDLE - 4, low if from_above else -high)
        self.paints.append({"svg": document, "from_above": from_above})
        return len(self.paints) - 1

    def add(self, rings, material, paints=(), seam=None, id="", mirrored=None):
        """Adds a patch. One that lies off the centre line gets a twin on the other side, unless told otherwise."""
        if mirrored is None:
            mirrored = sum(y for ring in rings for _, y, _ in ring) > 0.05 * len(rings) * len(rings[0])
        self.parts.append({
            "id": id, "seam": seam or str(len(self.parts)), "material": asdict(material), "paints": paints,
            "mirrored": mirrored,
            "rings": [[(round(MIDDLE - x, 2), round(y, 2), round(z, 2)) for x, y, z in ring] for ring in rings]})

    def repaint(self, part, paint):
        """Lays one more paint on a part, counted in the order of adding."""
        self.parts[part]["paints"] = (*self.parts[part]["paints"], paint)

    def text(self):
        return json.dumps({"paints": self.paints, "parts": self.parts})


def mix(a, b, share):
    return a + (b - a) * share


class Curves:
    """Rows (x, a, b...) joined by smooth curves that never overshoot."""

    def __init__(self, rows):
        self.xs = [row[0] for row in rows]
        self.values = [row[1:] for row in rows]
        chords = [[(q - p) / (b[0] - a[0]) for p, q in zip(a[1:], b[1:])] for a, b in zip(rows, rows[1:])]
        inner = ([2 * p * q / (p + q) if p * q > 0 else 0 for p, q in zip(a, b)] for a, b in zip(chords, chords[1:]))
        self.slopes = [chords[0], *inner, chords[-1]]
        if len(rows) > 2:
            self.slopes[0] = [1.5 * chord - 0.5 * slope for chord, slope in zip(chords[0], self.slopes[1])]

    def at(self, x):
        i = min(max(bisect_right(self.xs, x) - 1, 0), len(self.xs) - 2)
        run = self.xs[i + 1] - self.xs[i]
        t = min(max((x - self.xs[i]) / run, 0), 1)
        return [mix(p, q, t * t * (3 - 2 * t)) + run * t * (1 - t) * mix(m, -n, t)
                for p, q, m, n in zip(self.values[i], self.values[i + 1], self.slopes[i], self.slopes[i + 1])]

    def steps(self, between=4):
        return [mix(a, b, i / between) for a, b in zip(self.xs, self.xs[1:]) for i in range(between)] + self.xs[-1:]


def section(x, bottom, top, half_width, y=0, upper=2, lower=2, waist=0.5, points=24):
    """A ring across the x axis. Its halves are round at 2, boxy above and peaked below; they meet at the waist."""
    middle = mix(bottom, top, waist)
    ring = []
    for i in range(points):
        across, up = math.cos(math.tau * i / points), math.sin(math.tau * i / points)
        power, height = (upper, top - middle) if up >= 0 else (lower, middle - bottom)
        reach = (abs(across) ** power + abs(up) ** power) ** (-1 / power)
        ring.append((x, y + half_width * across * reach, middle + height * up * reach))
    return ring


def lathe(profile, y=0, z=0, points=16):
    """A round body along the x axis, from (x, radius) pairs."""
    return [section(x, z - radius, z + radius, radius, y, points=points) for x, radius in profile]


def ball(x, y, z, radius):
    return lathe([(x - radius * math.cos(i * math.pi / 6), radius * math.sin(i * math.pi / 6)) for i in range(7)], y, z, 12)


def rod(start, end, radius):
    """A more or less upright strut."""
    return [[(x + radius * math.cos(i * math.pi / 4), y + radius * math.sin(i * math.pi / 4), z) for i in range(8)]
            for x, y, z in (start, end)]


def wheel(x, y, z, profile):
    """A round body along the y axis, from (offset in y, radius) pairs."""
    return [[(x + radius * math.cos(i * math.pi / 10), y + offset, z + radius * math.sin(i * math.pi / 10))
             for i in range(20)] for offset, radius in profile]


def shrunk(ring, share, shift=0):
    """A ring drawn in towards its centre and moved aft."""
    centre = [sum(axis) / len(ring) for axis in zip(*ring)]
    return [(mix(centre[0], x, share) + shift, mix(centre[1], y, share), mix(centre[2], z, share)) for x, y, z in ring]


def polygon(points, **style):
    return _outline("polygon", points, style)


def line(points, color="#1c2535", opacity=0.4, width=0.2):
    return _outline("polyline", points, dict(fill="none", stroke=color, stroke_opacity=opacity, stroke_width=width))


def _outline(tag, points, style):
    corners = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    attributes = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in style.items())
    return f'<{tag} points="{corners}" {attributes}/>'
