"""The parts that ground units are drawn from, in side view: facing right, with the ground at y = 0.

One description of a unit gives all its frames: a `Sketch` knows how far the wheels have turned and how badly the unit is hurt.
"""

import math
import random
from contextlib import contextmanager

from family import svg
from insignia import BLUE, INK, RED, lozenge, swift
from ordnance import nose_cone
from paints import SCORCH, blot, glow, gradient
from vista import outline as through

INTACT, DAMAGED, WRECKED = range(3)

# From the lit top to the bounce light underneath. Units are small, so these are richer than the shadings of paints.py.
PAINTS = {
    "sand": ("#f3dfa8", "#d2b273", "#ad8a4e", "#6f5733", "#8a6d42"),
    "olive": ("#b4bc78", "#838f4c", "#606b36", "#39422a", "#505a34"),
    "canvas": ("#c4c08c", "#989660", "#77774a", "#505436", "#5e603c"),
    "grey": ("#e2ebf2", "#a9b9c8", "#7a8fa6", "#45556e", "#62748c"),
    "steel": ("#a9b0b4", "#697078", "#484e58", "#272c38", "#3a404c"),
    "white": ("#ffffff", "#eeeae0", "#c4c2bc", "#868890", "#a4a4a4"),
    "concrete": ("#e6dfd0", "#bdb5a4", "#9d968a", "#6c6868", "#7e7872"),
    "wood": ("#dcae70", "#b98650", "#9a6a3c", "#68442a", "#7c5432"),
    "red": ("#ff8a6c", "#e2482f", "#c03024", "#7c1c1c", "#982820"),
    "burnt": ("#75675e", "#4c4240", "#37302f", "#1e1b20", "#33261f"),
}
PAINT_STOPS = (0, 0.25, 0.6, 0.88, 1)
CAMOUFLAGE = {"sand": "#566030", "olive": "#d2b273", "grey": "#3f5672", "burnt": "#8a4420"}
DEFINITIONS = "\n".join(["<defs>", *(gradient(name, colors, PAINT_STOPS) for name, colors in PAINTS.items()),
                         gradient("glass", ("#c9f1ff", "#3b8fc4", "#10284a"), (0, 0.45, 1)), SCORCH, "</defs>"])


def box(left, top, right, bottom, corner=0):
    """The outline of a box, its corners rounded by `corner`."""
    c = corner
    return (f"M{left + c} {top}H{right - c}Q{right} {top} {right} {top + c}V{bottom - c}Q{right} {bottom} {right - c} {bottom}"
            f"H{left + c}Q{left} {bottom} {left} {bottom - c}V{top + c}Q{left} {top} {left + c} {top}Z")


def ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


class Sketch:
    """One frame of a unit, drawn from back to front. `turn` runs from 0 to 1 over the wheels' cycle."""

    def __init__(self, name, paint="sand", state=INTACT, turn=0):
        self.name, self.paint, self.state, self.turn = name, paint, state, turn
        self.wrecked = state == WRECKED
        self.accent = BLUE if paint == "grey" else RED
        self.parts = []
        self.plates = 0

    def document(self, left, top, width, height):
        group = f'<g stroke="{INK}" stroke-width="1.1" stroke-linejoin="round" stroke-linecap="round">'
        return svg(width, height, [DEFINITIONS, group, *self.parts, "</g>"], left, top)

    @contextmanager
    def moved(self, x=0, y=0, angle=0):
        """What is drawn inside has its origin at (x, y) and is turned counterclockwise."""
        self.parts.append(f'<g transform="translate({x:.2f} {y:.2f}) rotate({-angle:.2f})">')
        yield
        self.parts.append("</g>")

    def sprung(self):
        """For the body: it rocks on its springs, and a wreck has sunk on them."""
        if self.wrecked:
            return self.moved(0, 2.2, -2.5)
        return self.moved(0, 0.35 * math.sin(math.tau * self.turn))

    def blown(self, x, y, angle):
        """For a part that stands at (x, y), and that a wreck's blast has knocked askew."""
        return self.moved(x - 3, y - 1, angle) if self.wrecked else self.moved(x, y)

    # ---- Surfaces ----

    def shape(self, outline, fill, width=0.8):
        self.parts.append(f'<path d="{outline}" fill="{fill}" stroke-width="{width}"/>')

    def fill(self, outline, color, opacity=1):
        self.parts.append(f'<path d="{outline}" fill="{color}" fill-opacity="{opacity}" stroke="none"/>')

    def line(self, path, width=0.6, color=INK, opacity=0.45):
        self.parts.append(f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" stroke-opacity="{opacity}"/>')

    def glow(self, x, y, width, height, spot):
        self.parts.append(glow(x, y, width, height, spot))

    def piece(self, outline, paint=None, width=0.8):
        """A small shaded part."""
        self.shape(outline, f"url(#{'burnt' if self.wrecked else paint or self.paint})", width)

    def rod(self, path, width=1.2, color="#8a9096"):
        self.line(path, width + 1.1, INK, 1)
        self.line(path, width, "#4c4240" if self.wrecked else color, 1)

    def plate(self, outline, paint=None, seams="", camouflage=True):
        """A large shaded part, with camouflage, a lit upper edge, panel lines and the marks of its damage."""
        paint = "burnt" if self.wrecked else paint or self.paint
        self.plates += 1
        chance = random.Random(f"{self.name}{self.plates}")
        self.parts.append(f'<clipPath id="plate{self.plates}"><path d="{outline}"/></clipPath>')
        self.fill(outline, f"url(#{paint})")
        self.parts.append(f'<g clip-path="url(#plate{self.plates})">')
        if camouflage and paint in CAMOUFLAGE:
            self._camouflage(chance, CAMOUFLAGE[paint])
        with self.moved(0, 1.1):
            self.line(outline, 1, "#fff", 0.14 if self.wrecked else 0.5)
        if seams:
            self.line(seams)
        if self.state != INTACT:
            self._scars(chance)
        self.parts.append("</g>")
        self.line(outline, 1.2, INK, 1)

    def _camouflage(self, chance, color):
        for band in range(-3, 3):
            x, width = band * 25 + chance.uniform(0, 8), chance.uniform(7, 11)
            sway = [chance.uniform(4, 10) * (-1) ** bend for bend in range(7)]
            down = "".join(f"q{bend:.1f} 5 3 10" for bend in sway)
            up = "".join(f"q{-bend * 0.8:.1f} -5 -3 -10" for bend in sway)
            self.fill(f"M{x:.1f} -60{down}h{width:.1f}{up}Z", color, 0.34 if self.wrecked else 0.5)

    def _scars(self, chance):
        for x in range(-42, 48, 21):
            for y in (-6, -19, -32):
                at = (x + chance.uniform(-8, 8), y + chance.uniform(-4, 4))
                size = chance.uniform(1.6, 3.2)
                if chance.random() < 0.35:
                    continue
                self.glow(*at, size * 4, size * 2.8, "soot")
                hole = through(blot(chance, *at, size * 0.8)) + "Z"
                self.line(hole, 0.9, "#b8602c" if self.wrecked else "#d8d0c0", 0.7)
                self.fill(hole, "#0c0b10")
                if self.wrecked:
                    self.glow(at[0], at[1] + size * 0.3, size * 0.9, size * 0.7, "ember")

    # ---- Fittings ----

    def window(self, outline):
        self.shape(outline, "#0c0b10" if self.wrecked else "url(#glass)", 0.7)

    def stripe(self, outline):
        if not self.wrecked:
            self.fill(outline, self.accent)

    def emblem(self, x, y, size=3):
        if not self.wrecked:
            self.parts.append((swift if self.accent == BLUE else lozenge)(x, y, size * 1.1))

    def lamp(self, x, y):
        self.shape(ring(x, y, 1.3), "#2a2628" if self.wrecked else "#fff3b8", 0.6)

    def aerial(self, x, y, height=16):
        """A whip with a pennant."""
        if self.wrecked:
            return self.line(f"M{x} {y}q0-6-6-5", 0.7, INK, 1)
        flutter = math.sin(math.tau * self.turn)
        self.line(f"M{x} {y}q0 {-height / 2} -2.5 {-height}", 0.7, INK, 1)
        self.shape(f"M{x - 2.5} {y - height}q-3 {flutter:.1f} -7.5 {2 - flutter:.1f}q4 {1 + flutter:.1f} 8.3 2Z", self.accent, 0.5)

    def grille(self, left, top, bars, height=4):
        self.line("".join(f"M{left + 1.7 * i:.1f} {top}v{height}" for i in range(bars)), 0.8, INK, 0.65)

    def barrel(self, length, bore, paint=None, brake=True, start=0):
        """A gun barrel along the x axis."""
        half = bore / 2
        self.piece(box(start, -half, length, half), "steel")
        self.piece(box(start, -half - 0.6, start + (length - start) * 0.45, half + 0.6, 0.6), paint)
        if brake:
            self.piece(box(length - 4.5, -half - 0.8, length, half + 0.8, 0.6), "steel")

    def missile(self, length, girth=3.6):
        """From its tail at the origin along the x axis."""
        half, nose = girth / 2, length - 2.2 * girth
        self.piece(f"M0 {-half - 3}H2.5L7 0L2.5 {half + 3}H0ZM{nose - 9} {-half - 1.8}L{nose - 4} 0L{nose - 9} {half + 1.8}Z", "steel", 0.6)
        self.piece(box(0, -half, nose, half), "white")
        self.piece(nose_cone(nose, length, half), "red")

    # ---- Running gear ----

    def hub(self, x, y, radius):
        self.piece(ring(x, y, radius), width=0.6)
        for lug in range(3):
            angle = math.tau * (lug + self.turn) / 3 + x
            self.fill(ring(round(x + 0.58 * radius * math.cos(angle), 2), round(y + 0.58 * radius * math.sin(angle), 2),
                           round(radius * 0.2, 2)), INK, 0.75)
        self.fill(ring(x, y, round(radius * 0.22, 2)), INK, 0.6)

    def wheels(self, places, radius=7):
        for x in places:
            if self.wrecked:  # the tyre has burnt off
                self.shape(f"M{x - radius - 1} 0q2-3 {radius + 1}-3t{radius + 1} 3Z", "#1a181c")
                self.hub(x, -radius * 0.68, radius * 0.68)
                continue
            self.shape(ring(x, -radius, radius), "#2b2e36", 1)
            tread = math.tau * (radius - 0.7) / 12
            self.parts.append(f'<circle cx="{x}" cy="{-radius}" r="{radius - 0.7}" fill="none" stroke="#5a5e66" stroke-width="1.2" '
                              f'stroke-linecap="butt" stroke-dasharray="{tread / 2:.2f}" stroke-dashoffset="{-tread * self.turn:.2f}"/>')
            self.hub(x, -radius, radius * 0.56)

    def arches(self, places, radius=7):
        """The dark wells that the wheels stand in."""
        for x in places:
            self.fill(f"M{x - radius - 1.6} {-radius - 1}a{radius + 1.6} {radius + 1.2} 0 0 1 {2 * radius + 3.2} 0Z", "#151922")

    def tracks(self, half_length, road_wheels, height=14):
        end, radius = half_length - 4.5, min(5, (half_length - 9) / road_wheels)
        belt = f"M{-end} {-height}H{end}a4.5 4.5 0 0 1 2.5 8.2L{end - 7} -1H{7 - end}L{-end - 2.5} {8.2 - height}a4.5 4.5 0 0 1 2.5-8.2Z"
        self.fill(belt, "#171a22")
        for side in (-1, 1):
            self.hub(side * end, 4.5 - height, 3.4)
        for i in range(road_wheels):
            x = round((end - 8.5) * (2 * i / (road_wheels - 1) - 1), 2)
            if not (self.wrecked and i == road_wheels - 2):
                self.shape(ring(x, -1.8 - radius, radius), "#30343c", 0.5)
                self.hub(x, -1.8 - radius, radius - 1)
        if self.wrecked:  # thrown, and paid out in front
            belt = f"M{end - 14} {-height}H{-end}a4.5 4.5 0 0 0-2.5 8.2L{7 - end} -1H{end + 3}q5-4 9 0"
        self.line(belt, 2.8, INK, 1)
        self.parts.append(f'<path d="{belt}" fill="none" stroke="{"#5e4c42" if self.wrecked else "#8d8c84"}" stroke-width="1.4" '
                          f'stroke-linecap="butt" stroke-dasharray="2.2 1.4" stroke-dashoffset="{-3.6 * self.turn:.2f}"/>')
