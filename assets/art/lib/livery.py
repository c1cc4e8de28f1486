"""How an aircraft is painted: colours, camouflage and our invented markings."""

import math
import random
from dataclasses import dataclass

from insignia import INK, lozenge, swift
from model import line, polygon

# Canopy tints, as ramps (see model.py).
BLUE_GLASS = ("#10284a", "#10284a", "#10284a", "#10284a", "#0c2450", "#0f3c80", "#1668bc", "#38a8ec", "#b0ecff")
GOLD_GLASS = ("#2e1c10", "#2e1c10", "#2e1c10", "#2e1c10", "#301806", "#60300a", "#a86010", "#eca828", "#ffeaa0")


@dataclass(frozen=True)
class Livery:
    base: str
    accent: str
    camouflage: tuple = ()  # the colours of the patches
    angular: bool = False  # splinters in place of blots
    radome: str = "#4a5568"
    glass: tuple = BLUE_GLASS
    hostile: bool = False

    def patches(self, seed, low, high):
        """Camouflage for the whole length of an aircraft, between two heights or distances from its centre line."""
        chance = random.Random(seed)
        shapes = []
        for row in range(math.ceil((high - low) / 11) + 1):
            for column in range(6 * bool(self.camouflage)):
                x = 22 + 16 * column + 8 * (row % 2) + chance.uniform(-3, 3)
                y = low + 11 * row + chance.uniform(-2, 2)
                shapes.append(self._patch(chance, x, y, self.camouflage[(row + column) % len(self.camouflage)]))
        return shapes

    def _patch(self, chance, x, y, color):
        count = 7 if self.angular else 10
        corners = []
        for i in range(count):
            reach = chance.uniform(3, 9)
            along, across = reach * math.cos(math.tau * i / count), reach * math.sin(math.tau * i / count)
            corners.append((x + along + 0.5 * across, y + 0.9 * across))
        if not self.angular:
            for _ in range(3):  # cutting corners rounds them
                corners = [(a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)
                           for a, b in zip(corners, corners[1:] + corners[:1]) for share in (0.25, 0.75)]
        return polygon(corners, fill=color)

    def emblem(self, x, y, radius):
        return (lozenge if self.hostile else swift)(x, y, radius)


def hatch(x, y, width, height):
    """An access panel."""
    corners = [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    return polygon(corners, fill=INK, fill_opacity=0.07, stroke=INK, stroke_opacity=0.36, stroke_width=0.16)


def sawtooth_door(x, y, length, width):
    """The closed outline of a panel whose ends zigzag."""
    teeth = range(2 * round(width / 1.2) + 1)
    front = [(x - 0.9 * (i % 2), y + width * i / teeth[-1]) for i in teeth]
    return front + [(2 * x + length - px, py) for px, py in front[::-1]] + front[:1]


def louvres(x, y, count, height):
    return "".join(line([(x + 0.55 * i, y), (x + 0.55 * i + 0.3, y + height)], opacity=0.55, width=0.24) for i in range(count))


def enemy_livery(base="#c9b07c", camouflage=("#77783f", "#8f6b42")):
    return Livery(base, "#d2342a", camouflage, radome="#3d3a34", hostile=True)
