"""The canvas on which scenery is painted.

A painter names the colour a thing has close up at noon. The `Row` it paints on turns that into what the eye would see: warmed or
shaded by the hour's `Light` (the sun is always to the left), and paled by the air in between. Rows stack into a `Band`, one layer
of a landscape. Everywhere y grows downward and things stand on y = 0.
"""

import math
import random
from contextlib import contextmanager
from dataclasses import dataclass


def channels(color):
    return [int(color[at:at + 2], 16) for at in (1, 3, 5)]


def blend(first, second, share):
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in zip(channels(first), channels(second)))


def multiply(first, second):
    return "#" + "".join(f"{a * b // 255:02X}" for a, b in zip(channels(first), channels(second)))


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


@dataclass(frozen=True)
class Light:
    """An hour of the day."""

    sun: str  # multiplies what faces the sun
    shadow: str  # multiplies what faces away
    haze: str  # what distant things fade into
    mist: str  # what gathers at their feet
    sky: tuple  # from the zenith down to the horizon
    cloud: tuple  # lit, middle and under side
    lamps: float = 0  # the share of windows that are lit


class Row:
    """Things at one distance, from 0 (at hand) to 1 (lost in the haze). `name` seeds it and must be unique in a picture."""

    def __init__(self, name, light, distance=0):
        self.name = name
        self.light = light
        self.distance = distance
        self.random = random.Random(name)
        self.between = self.random.uniform
        self.parts = []
        self.ids = 0

    def lit(self, color):
        return blend(multiply(color, self.light.sun), self.light.haze, self.distance)

    def shaded(self, color):
        return blend(multiply(color, self.light.shadow), self.light.haze, self.distance)

    def half_lit(self, color):
        return blend(self.lit(color), self.shaded(color), 0.5)

    def glowing(self, color):
        return blend(color, self.light.haze, self.distance * 0.5)

    def chance(self, share):
        return self.random.random() < share

    def spread(self, width, count, scatter=0.4):
        """`count` places along `width`, uneven but never bunched, in shuffled order."""
        places = [(index + 0.5 + self.between(-scatter, scatter)) * width / count for index in range(count)]
        self.random.shuffle(places)
        return places

    def jagged(self, start, end, roughness, depth=4):
        """A broken line from `start` to `end`."""
        if depth == 0:
            return [start, end]
        share, push = self.between(0.35, 0.65), self.between(-roughness, roughness)
        dx, dy = end[0] - start[0], end[1] - start[1]
        middle = (start[0] + dx * share - dy * push, start[1] + dy * share + dx * push)
        return self.jagged(start, middle, roughness, depth - 1)[:-1] + self.jagged(middle, end, roughness, depth - 1)

    def swell(self, width, waves):
        """A smooth function of x that repeats after `width`; `waves` are (count, amplitude) pairs."""
        phased = [(count, amplitude, self.between(0, math.tau)) for count, amplitude in waves]
        return lambda x: sum(amplitude * math.sin(math.tau * count * x / width + phase) for count, amplitude, phase in phased)

    def add(self, markup):
        self.parts.append(markup)

    def path(self, data, fill, opacity=1):
        self.add(f'<path d="{data}" fill="{fill}" fill-opacity="{opacity:.2f}"/>')

    def stroke(self, data, color, width=1, opacity=1):
        self.add(f'<path d="{data}" fill="none" stroke="{color}" stroke-width="{width:.2f}" stroke-opacity="{opacity:.2f}" '
                 'stroke-linecap="round" stroke-linejoin="round"/>')

    def polygon(self, points, fill, opacity=1):
        self.path(outline(points) + "Z", fill, opacity)

    def line(self, points, color, width=1, opacity=1):
        self.stroke(outline(points), color, width, opacity)

    def box(self, left, top, width, height, fill, opacity=1):
        self.path(f"M{left:.1f} {top:.1f}h{width:.1f}v{height:.1f}h{-width:.1f}Z", fill, opacity)

    def oval(self, x, y, radius_x, radius_y, fill, opacity=1):
        self.add(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{radius_x:.1f}" ry="{radius_y:.1f}" fill="{fill}" fill-opacity="{opacity:.2f}"/>')

    def glow(self, x, y, radius_x, radius_y, color, opacity=1):
        name = self._id()
        stops = _stops([(0, color, 1), (0.25, color, 0.5), (0.6, color, 0.14), (1, color, 0)])
        self.add(f'<radialGradient id="{name}">{stops}</radialGradient>')
        self.oval(x, y, radius_x, radius_y, f"url(#{name})", opacity)

    def gradient(self, *stops, across=False):
        """A fill from a shape's top to its bottom, or from left to right. Stops are colours, or (offset, colour, opacity)."""
        name = self._id()
        stops = [(index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else stop for index, stop in enumerate(stops)]
        self.add(f'<linearGradient id="{name}" x2="{int(across)}" y2="{int(not across)}">{_stops(stops)}</linearGradient>')
        return f"url(#{name})"

    def rounded(self, color):
        """The fill of an upright cylinder or a dome."""
        return self.gradient(self.half_lit(color), self.lit(color), self.half_lit(color), self.shaded(color), self.shaded(color), across=True)

    @contextmanager
    def group(self, attributes):
        self.add(f"<g {attributes}>")
        yield
        self.add("</g>")

    def at(self, x, y, scale=1, turn=0):
        return self.group(f'transform="translate({x:.1f} {y:.1f}) scale({scale:.3f}) rotate({turn:.1f})"')

    def inside(self, shape):
        """Clips to `shape`: path data, or a polygon's points."""
        name = self._id()
        self.add(f'<clipPath id="{name}"><path d="{shape if isinstance(shape, str) else outline(shape)}"/></clipPath>')
        return self.group(f'clip-path="url(#{name})"')

    def blurred(self, across, down=None, fray=0):
        """Blurs; `fray` first tears the edges by that many units, as wind does a cloud's."""
        name = self._id()
        tearing = (f'<feTurbulence type="fractalNoise" baseFrequency="0.022 0.03" numOctaves="4" seed="{self.random.randrange(99)}"/>'
                   f'<feDisplacementMap in="SourceGraphic" scale="{fray}" xChannelSelector="R" yChannelSelector="G"/>') if fray else ""
        self.add(f'<filter id="{name}" x="-25%" y="-60%" width="150%" height="220%" color-interpolation-filters="sRGB">{tearing}'
                 f'<feGaussianBlur stdDeviation="{across} {across if down is None else down}"/></filter>')
        return self.group(f'filter="url(#{name})"')

    def markup(self):
        return "\n".join(self.parts)

    def _id(self):
        self.ids += 1
        return f"{self.name}-{self.ids}"


def painted(name, light, distance, painter, *arguments):
    """The markup of one painter's work on a row of its own."""
    row = Row(name, light, distance)
    painter(row, *arguments)
    return row.markup()


class Band:
    """A strip that repeats after `width`. It reaches `height` above y = 0 and ends `SKIRT` below it in the one colour `floor`, so that
    its last line can be stretched down to meet the next band however far apart the two drift."""

    SKIRT = 24

    def __init__(self, name, light, width, height):
        self.name = name
        self.light = light
        self.width = width
        self.height = height
        self.layers = []
        self.floor = light.mist

    @contextmanager
    def row(self, distance, mist_from=0, mist=1):
        """Adds a row in front of the others. Mist begins `mist_from` above y = 0 and thickens to the opacity `mist` at the bottom."""
        row = Row(f"{self.name}-row{len(self.layers)}", self.light, distance)
        yield row
        self.layers.append((row, mist_from, mist))

    def markup(self):
        parts = [f'<filter id="{self.name}-white"><feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0"/></filter>']
        for row, mist_from, mist in self.layers:
            parts.append(f'<defs><g id="{row.name}-once">{row.markup()}</g></defs><g id="{row.name}">')
            parts += [f'<use href="#{row.name}-once" x="{shift}"/>' for shift in (-self.width, 0, self.width)]
            parts.append("</g>")
            if mist_from:
                parts.append(self._mist(row, mist_from, mist))
        hem = _stops([(0, self.floor, 0), (0.85, self.floor, 1)])
        parts.append(f'<linearGradient id="{self.name}-hem" x2="0" y2="1">{hem}</linearGradient>'
                     f'<rect x="-8" width="{self.width + 16}" height="{self.SKIRT + 1}" fill="url(#{self.name}-hem)"/>')
        rise = _stops([(0, self.floor, 0), (0.5, self.floor, 1)])
        return (f'<linearGradient id="{self.name}-rise" x2="0" y2="1">{rise}</linearGradient>'
                f'<rect x="-8" y="{-self.SKIRT}" width="{self.width + 16}" height="{self.SKIRT * 2 + 1}" fill="url(#{self.name}-rise)"/>' + "\n".join(parts))

    def _mist(self, row, start, opacity):
        stops = _stops([(0, self.floor, 0), (0.55, self.floor, opacity * 0.38), (1, self.floor, opacity)])
        area = f'x="-8" y="{-start}" width="{self.width + 16}" height="{start + self.SKIRT}"'
        return (f'<linearGradient id="{row.name}-mist" x2="0" y2="1">{stops}</linearGradient>'
                f'<mask id="{row.name}-mask"><use href="#{row.name}" filter="url(#{self.name}-white)"/></mask>'
                f'<rect {area} fill="url(#{row.name}-mist)" mask="url(#{row.name}-mask)"/>')


def _stops(stops):
    return "".join(f'<stop offset="{offset:.3f}" stop-color="{color}" stop-opacity="{opacity:.2f}"/>' for offset, color, opacity in stops)
