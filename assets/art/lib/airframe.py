"""The parts from which a fixed-wing aircraft is put together. Lengths are hundredths of its own (see model.py)."""

import math

from insignia import INK, WHITE
from livery import hatch, louvres, sawtooth_door
from model import (METAL_RAMP, PLATE_RAMP, Curves, Material, Model, ball, lathe, line, mix, polygon, rod, section,
                   shrunk, wheel)

BRIGHT_RAMP = ("#566078", "#4c566e", "#6c7484", "#808488", "#989898")  # for small parts in the shade

HOLLOW = Material("#141a26", PLATE_RAMP, gloss=0)
DARK = Material("#39424f", gloss=0.3)
RUBBER = Material("#2b2f38", PLATE_RAMP, gloss=0.15)
STEEL = Material("#e6ebf0", BRIGHT_RAMP)
HOT_METAL = Material("#8d8378", METAL_RAMP, gloss=0.3)
MISSILE = Material("#f2f4f6", BRIGHT_RAMP)
BOMB = Material("#66734f")

# Shares of the chord, and of the thickness there.
AEROFOIL = [(0, 0), (0.03, 0.4), (0.12, 0.75), (0.35, 1), (0.65, 0.78), (0.97, 0.1), (1, 0)]


class Plane:
    """The outline of a wing or fin: rows (distance from the root, leading edge, trailing edge).

    It rises by `slope` degrees; a `crank` (distance, degrees) bends its outer part up further.
    """

    def __init__(self, rows, y, z, slope, crank=(0, 0)):
        self.rows, self.y, self.z, self.crank = rows, y, z, crank
        self.out, self.up = math.cos(math.radians(slope)), math.sin(math.radians(slope))
        self.upright = abs(self.up) > 0.7
        self.root, self.tip = rows[0][0], rows[-1][0]

    def point(self, span, chord, lift=0):
        """The place at a distance from the root and a share of the chord."""
        a, b = next((pair for pair in zip(self.rows, self.rows[1:]) if span <= pair[1][0]), self.rows[-2:])
        share = (span - a[0]) / (b[0] - a[0])
        x = mix(mix(a[1], b[1], share), mix(a[2], b[2], share), chord)
        lift += max(0, span - self.crank[0]) * math.tan(math.radians(self.crank[1]))
        return x, self.y + span * self.out - lift * self.up, self.z + span * self.up + lift * self.out

    def flat(self, share, chord):
        """Where paint must go to land at a share of the span and of the chord."""
        x, y, z = self.point(mix(self.root, self.tip, share), chord)
        return x, z if self.upright else y

    def edge(self, chord, start=0, end=1):
        kinks = ((row[0] - self.root) / (self.tip - self.root) for row in self.rows)
        return [self.flat(share, chord) for share in (start, *(kink for kink in kinks if start < kink < end), end)]

    def band(self, start, end, color, opacity=1):
        return polygon(self.edge(-0.2, start, end) + self.edge(1.2, start, end)[::-1], fill=color, fill_opacity=opacity)

    def rings(self, thickness):
        profile = AEROFOIL + [(chord, -lift) for chord, lift in AEROFOIL[-2:0:-1]]
        spans = [mix(a[0], b[0], i / 3) for a, b in zip(self.rows, self.rows[1:]) for i in range(3)]
        spans += [self.tip - 0.25, self.tip - 0.15]
        halves = [thickness / 2 * mix(1, 0.3, (span - self.root) / (self.tip - self.root)) for span in spans]
        return [[self.point(span, chord, lift * half) for chord, lift in profile]
                for span, half in zip([*spans, self.tip], [*halves, 0])]


class Airframe:
    """Builds the model of one aircraft. The fuselage comes first; the other parts take their paint from it."""

    def __init__(self, livery, seed):
        self.model = Model()
        self.livery, self.seed = livery, seed
        self.skin = Material(livery.base)
        self.plate = Material(livery.base, PLATE_RAMP, gloss=0.08)
        self.camouflage = self.model.paint(livery.patches(seed, 0, 44), 0, 44, from_above=True)
        self.profile = self.hull_paints = self.main_wing = None
        self.stealthy = False

    # Bodies

    def fuselage(self, rows, radome=12, stealthy=False, **shape):
        """Rows are (x, bottom, top, half width); `shape` is that of model.section. The radome ends at that x."""
        self.profile, self.stealthy = Curves(rows), stealthy
        self.hull_paints = (self.camouflage, self.model.paint(self._deck_details(), 0, 16, from_above=True),
                            self.model.paint(self._flank_details(radome), -14, 14))
        return self.body(rows, **shape)

    def body(self, rows, y=0, seam="hull", **shape):
        """A spine, boom or fairing that blends into the fuselage. A row may end with its own y."""
        rings = self._loft(rows, y, shape)
        self.model.add(rings, self.skin, self.hull_paints, seam)
        self.model.add([rings[-1], shrunk(rings[-1], 0)], DARK)
        return rings

    def intake(self, rows, y=0, rake=0, sweep=0, seam="hull", **shape):
        """A duct that opens forwards. Its top juts out by `rake` and its outer wall by `sweep`.

        It blends into the fuselage unless `seam` is None.
        """
        rings = self._loft(rows, y, shape)
        (x, bottom, top, half_width, *_), run = rows[0], rows[1][0] - rows[0][0]
        centre = sum(point[1] for point in rings[0]) / len(rings[0])

        def jut(px, py, pz):
            lean = rake * (pz - bottom) / (top - bottom) + sweep * (py - centre) / (2 * half_width)
            return px - lean * max(0, 1 - (px - x) / run), py, pz

        rings = [[jut(*point) for point in ring] for ring in rings]
        # From the side one cannot look into the mouth, so its darkness is painted on the lip.
        lip = [(x - sweep / 2 - rake * share, mix(bottom, top, share)) for share in (-0.3, 1.3)]
        stripes = [line([(px + 1.7, pz) for px, pz in lip], self.livery.accent, 1, 0.9), line(lip, HOLLOW.color, 1, 1.6)]
        paint = self.model.paint(stripes[1:] if sweep else stripes, bottom - 1, top + 1)
        self.model.add(rings, self.skin, (*self.hull_paints, paint), seam)
        self.mouth(rings[0])

    def mouth(self, ring):
        lip = shrunk(ring, 0.86, -0.1)
        self.model.add([ring, lip], STEEL, seam="lip")
        self.model.add([lip, shrunk(ring, 0, 0.2)], HOLLOW, seam="lip")

    def cone(self, tip, base, radius, y=0, z=0):
        """The shock cone of an intake."""
        profile = [(tip, 0), (mix(tip, base, 0.5), radius * 0.58), (base, radius)]
        self.model.add(lathe(profile, y, z), Material(self.livery.radome))

    def probe(self, tip, base, y=0, z=0):
        self.model.add(lathe([(tip, 0.02), (base, 0.18)], y, z, 6), DARK, mirrored=False)

    def nozzle(self, start, end, radius, y=0, z=0):
        waist = mix(start, end, 0.35)
        petals = [line([(waist, z + radius * math.sin(angle)), (end, z + 0.8 * radius * math.sin(angle))], opacity=0.6)
                  for angle in (math.radians(degrees) for degrees in range(-60, 90, 20))]
        collar = polygon([(start, -14), (waist, -14), (waist, 14), (start, 14)], fill="#566080", fill_opacity=0.55,
                         stroke=INK, stroke_width=0.25)
        rings = lathe([(start - 1, radius), (waist, radius), (end, radius * 0.8)], y, z, 20)
        self.model.add(rings, HOT_METAL, (self.model.paint([collar, *petals], z - radius - 1, z + radius + 1),))
        self.model.add([rings[-1], shrunk(rings[-1], 0, -1)], HOLLOW)

    def canopy(self, start, end, height, half_width=2.3, tail=0, seats=(0.5,), frames=(0.27,)):
        """Glass `height` above the fuselage, still `tail` above it at its end. Seats and frames are shares of its length."""
        front, back = self._deck(start), self._deck(end) + tail
        bulge = Curves([(0, 0, 0.15), (0.2, 0.68, 0.8), (0.42, 1, 1), (0.7, 0.76, 0.95), (1, 0, 0.7 if tail else 0.25)])

        def ring(share, proud=0):
            x = mix(start, end, share)
            rise, width = bulge.at(share)
            top = mix(front, back, share) + height * rise + proud
            sill = min(self._deck(x), top) - 1.5
            return section(x, sill - 0.5, top, half_width * width + proud, upper=2.2, waist=0.5 / (top - sill + 0.5))

        glass = Material("#808080", self.livery.glass, gloss=1.5, opacity=0.56)
        self.model.add([ring(i / 20) for i in range(21)], glass)
        self.model.add([self._coaming(ring(i / 20, -0.12)) for i in range(21)], HOLLOW)
        for share in frames:
            self.model.add([ring(share - 0.012, 0.08), ring(share + 0.012, 0.08)], DARK)
        for share in seats:
            self._pilot(mix(start, end, share), max(z for _, _, z in ring(share)))
        self._anti_glare(start, half_width)

    def sensor(self, x, y=0):
        """A glass ball ahead of the windscreen."""
        self.model.add(ball(x, y, self._deck(x) + 0.1, 0.75), Material("#808080", self.livery.glass, gloss=1), mirrored=False)

    def aerial(self, x, z):
        """A blade standing on the spine, or hanging from the belly if z is below 0."""
        self.model.add(Plane([(0, x, x + 2), (2.4, x + 1.8, x + 2.6)], 0, z, math.copysign(90, z)).rings(0.3), DARK)

    # Flying surfaces

    def wing(self, rows, z=0, dihedral=0, crank=(0, 0), thickness=1.7):
        """The main plane, which bears the emblem and the stores. Rows are those of a Plane."""
        plane = self.main_wing = Plane(rows, 0, z, dihedral, crank)
        x, out = plane.flat(0.58, 0.47)
        chord = plane.flat(0.58, 1)[0] - plane.flat(0.58, 0)[0]
        marks = [polygon(plane.edge(0.8, 0.08, 0.88) + plane.edge(1, 0.08, 0.88)[::-1], fill=INK, fill_opacity=0.1),
                 line(plane.edge(0.8)), line(plane.edge(0.15)),
                 *(line([plane.flat(share, 0.8), plane.flat(share, 1)]) for share in (0.08, 0.52, 0.88)),
                 line([plane.flat(0.3, 0.15), plane.flat(0.3, 0.8)], opacity=0.22),
                 plane.band(0.84, 0.9, WHITE), plane.band(0.87, 1.02, self.livery.accent),
                 self.livery.emblem(x, out, min(3, chord * 0.24))]
        self._surface(plane, thickness, marks)

    def strake(self, rows, z=0, thickness=1.8):
        """A glove or root extension that blends into the fuselage."""
        self.model.add(Plane(rows, 0, z, 0).rings(thickness), self.plate, self.hull_paints[:2], "hull")

    def tailplane(self, rows, z=0, dihedral=0):
        """Also serves as a canard."""
        plane = Plane(rows, 0, z, dihedral)
        self._surface(plane, 0.9, [line(plane.edge(0.7), opacity=0.28)])

    def fin(self, rows, z, y=0, cant=0):
        plane = Plane(rows, y, z, 90 - cant)
        low, high = z - 1, z + plane.tip + 1
        marks = [*self.livery.patches(self.seed + 1, low, high),
                 line([plane.flat(0.12, 1), plane.flat(0.12, 0.76), plane.flat(0.66, 0.7), plane.flat(0.66, 1)]),
                 line(plane.edge(0.16), opacity=0.25),
                 plane.band(0.7, 0.96, WHITE), plane.band(0.745, 0.96, self.livery.accent),
                 plane.band(0.93, 1.02, self.livery.radome), self.livery.emblem(*plane.flat(0.44, 0.48), 1.6)]
        self._surface(plane, 1.2, marks)

    def ventral(self, rows, z, y=0, cant=0):
        self.model.add(Plane(rows, y, z, cant - 90).rings(0.6), self.plate)

    # Stores and undercarriage

    def tip_missile(self, length=19):
        x, y, z = self.main_wing.point(self.main_wing.tip, 0.5)
        self._missile(x - length * 0.62, y + 0.6, z, length, 0.6)

    def tip_pod(self, length=12):
        x, y, z = self.main_wing.point(self.main_wing.tip, 0.5)
        self.model.add(self._spindle(x - length / 2, y, z, length, 0.8), Material(self.livery.radome))

    def missile(self, span, length=20, radius=0.65):
        self._missile(*self._pylon(span, length, radius), length, radius)

    def tank(self, span, length=26, radius=1.7):
        self.model.add(self._spindle(*self._pylon(span, length, radius), length, radius), self.skin)

    def bomb(self, span, length=14, radius=1.2):
        x, y, z = self._pylon(span, length, radius)
        self.model.add(self._spindle(x, y, z, length, radius), BOMB, (self._ring_mark(x + length * 0.2, z),))
        self._vanes(x + length * 0.75, y, z, length * 0.25, radius * 1.5, BOMB)

    def gear(self, nose, main, track, ground):
        """Wheels at those x, standing on z = `ground`. Poses hide them by the id "gear"."""
        for x, y, radius in ((nose, 0, 1.6), (main, track, 2.2)):
            axle, belly = ground + radius, self.profile.at(x)[0]
            hip, knee = (x - 0.8, y * 0.6, belly + 1), (x - 0.3, y * 0.85, mix(belly, axle, 0.55))
            tyre = [(-0.7, 0), (-0.7, radius * 0.8), (-0.4, radius), (0.4, radius), (0.7, radius * 0.8), (0.7, 0)]
            door = Plane([(0, x + 1, x + 6), (3, x + 1.3, x + 5.6)], y * 0.5 + 0.9, belly + 1, -85)
            for rings, material in (
                    (rod(hip, knee, 0.55), STEEL), (rod(knee, (x, y * 0.9, axle), 0.36), STEEL),
                    (rod((x - 4.5, y * 0.5, belly + 0.9), knee, 0.28), STEEL), (wheel(x, y, axle, tyre), RUBBER),
                    (wheel(x, y, axle, [(-0.9, 0), (-0.76, radius / 2), (0.76, radius / 2), (0.9, 0)]), STEEL),
                    (door.rings(0.3), self.plate)):
                self.model.add(rings, material, id="gear")

    def _pilot(self, x, crown):
        self.model.add(ball(x, 0, crown - 1.55, 0.95), HOLLOW)
        self.model.add(ball(x + 0.2, 0, crown - 3.8, 1.5), HOLLOW)
        self.model.add(rod((x + 1.5, 0, crown - 4), (x + 2, 0, crown - 1.5), 0.55), DARK)

    def _anti_glare(self, windscreen, half_width):
        """A dark panel on the nose. It goes on the fuselage alone, which is the first part."""
        panel = [(windscreen - 7, 0), (windscreen - 2, half_width * 0.55), (windscreen + 4, half_width * 0.9), (windscreen + 4, 0)]
        self.model.repaint(0, self.model.paint([polygon(panel, fill=INK, fill_opacity=0.7)], 0, 4, from_above=True))

    def _deck(self, x):
        return self.profile.at(x)[1]

    def _coaming(self, ring):
        """A ring of the canopy pressed flat onto the fuselage: the dark of the cockpit."""
        return [(x, y, min(z, self._deck(x) + 0.08)) for x, y, z in ring]

    @staticmethod
    def _loft(rows, y, shape):
        curves = Curves([row if len(row) == 5 else (*row, y) for row in rows])
        return [section(x, *curves.at(x), **shape) for x in curves.steps()]

    def _flank(self, x, share):
        bottom, top, _ = self.profile.at(x)
        return x, mix(bottom, top, share)

    def _flank_details(self, radome):
        nose = polygon([(-4, -14), (radome, -14), (radome, 14), (-4, 14)], fill=self.livery.radome, stroke=INK, stroke_width=0.2)
        frames = [line([(x, -14), (x, 14)], opacity=0.3) for x in (radome + 5, 36, 47, 59, 70, 81, 89)]
        if self.stealthy:
            frames = [line([(x + 0.7 * (i % 2), 0.9 * i) for i in range(-8, 9)], WHITE, 0.3, 0.45) for x in (radome + 1, 35, 80)]
        flash = [self._flank(x, 0.62) for x in range(radome + 1, radome + 20, 3)]
        flash += [self._flank(x, 0.6 - 0.013 * (x - radome)) for x in range(radome + 16, radome, -3)]
        soot = (f'<linearGradient id="soot"><stop stop-color="{INK}" stop-opacity="0"/><stop offset="1" stop-color="{INK}" '
                'stop-opacity=".35"/></linearGradient><rect x="74" y="-14" width="28" height="28" fill="url(#soot)"/>')
        return [nose, soot, *frames, polygon(flash, fill=self.livery.accent),
                line([self._flank(x, 0.66) for x in range(36, 92, 4)], opacity=0.25),
                hatch(*self._flank(radome + 7, 0.16), 4.5, 1.1), hatch(*self._flank(49, 0.7), 6, 1.1),
                hatch(*self._flank(72, 0.3), 5, 1.6), louvres(*self._flank(83, 0.45), 5, 1.2)]

    def _deck_details(self):
        if not self.stealthy:
            return [hatch(52, -1, 9, 2.3), hatch(63, 2.9, 5, 1.3), hatch(74, 2.4, 4, 1.4), louvres(42, 4.6, 6, 1.6),
                    line([(47, 7.5), (89, 7.5)], opacity=0.25)]
        # Doors with saw-tooth ends, their joints taped in a lighter grey.
        doors = [sawtooth_door(x, y, length, width) for x, y, length, width in
                 ((37, -1.8, 9, 3.6), (50, 3, 13, 3.6), (67, 2.4, 10, 2.4), (41, 7.2, 7, 1.2), (56, 8, 16, 2.4))]
        return [line(door, *style) for style in ((WHITE, 0.3, 0.6), (INK, 0.4, 0.14)) for door in doors]

    def _surface(self, plane, thickness, marks):
        (_, root), (_, tip) = plane.flat(0, 0), plane.flat(1, 0)
        sheen = (f'<linearGradient id="sheen" gradientUnits="userSpaceOnUse" x2="0" y1="{root:.1f}" y2="{tip:.1f}">'
                 f'<stop stop-color="{INK}" stop-opacity=".16"/><stop offset=".45" stop-color="{INK}" stop-opacity="0"/>'
                 '<stop offset=".45" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff" stop-opacity=".1"/>'
                 '</linearGradient>')
        shapes = [sheen, *marks, plane.band(0, 1, "url(#sheen)"), line(plane.edge(0), "#fff", 0.5, 0.9)]
        paint = self.model.paint(shapes, math.floor(root) - 1, math.ceil(tip) + 1, from_above=not plane.upright)
        self.model.add(plane.rings(thickness), self.plate, (paint,) if plane.upright else (self.camouflage, paint))

    def _pylon(self, span, length, radius):
        """Hangs a pylon under the wing and returns where the nose of its store goes."""
        x, y, z = self.main_wing.point(span, 0)
        start = x - length * 0.38
        self.ventral([(0, x + 0.5, start + length * 0.8), (2, x - 2, start + length * 0.75)], z, y)
        return start, y, z - 1.8 - radius

    @staticmethod
    def _spindle(x, y, z, length, radius):
        outline = Curves([(0, 0), (0.1, 0.62), (0.3, 1), (0.62, 1), (1, 0.1)])
        return lathe([(x + length * share, radius * outline.at(share)[0]) for share in outline.steps(3)], y, z, 12)

    def _ring_mark(self, x, z):
        return self.model.paint([line([(x, z - 2), (x, z + 2)], "#e9b21e", 1, 0.9)], z - 2, z + 2)

    def _missile(self, x, y, z, length, radius):
        profile = [(x, 0), (x + 0.8, radius * 0.65), (x + 2.4, radius), (x + length, radius), (x + length, 0)]
        self.model.add(lathe(profile, y, z, 10), MISSILE, (self._ring_mark(x + length * 0.32, z),))
        self._vanes(x + length - 3.2, y, z, 3, radius * 3.2, self.plate)
        self._vanes(x + 2.8, y, z, 1.8, radius * 2.3, self.plate)

    def _vanes(self, x, y, z, chord, reach, material):
        for slope in (45, 135, 225, 315):
            vane = Plane([(0, x, x + chord), (reach, x + chord * 0.6, x + chord)], y, z, slope)
            self.model.add(vane.rings(0.2)[::5], material, seam="vane")
