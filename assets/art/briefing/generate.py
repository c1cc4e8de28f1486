"""The briefing table: the cork board, the typed sheet, the stamp and the reconnaissance prints of each operation.

A print is an aerial photograph as the reconnaissance squadron hands it out: a grey picture seen from above on glossy paper with a
white border, the frame's number along its edge, and the target ringed in red grease pencil. Each is 200 by 150 units and is drawn
at a slant on the board, so nothing important lies within 12 units of its edge.
"""

import random

from family import Family, svg

PRINT_W, PRINT_H, BORDER = 200, 150, 8
INNER_W, INNER_H = PRINT_W - 2 * BORDER, PRINT_H - 2 * BORDER - 8


class Print:
    """One photograph, painted in the grey of its film from above."""

    def __init__(self, seed, tone):
        self.rng = random.Random(seed)
        self.parts = []
        self.tone = tone  # a warm or a cold grey: the film of each squadron

    def grey(self, level, opacity=1):
        r, g, b = (min(255, int(level * c)) for c in self.tone)
        return f'fill="rgb({r},{g},{b})" opacity="{opacity:.2f}"'

    def ground(self, level):
        self.parts.append(f'<rect width="{INNER_W}" height="{INNER_H}" {self.grey(level)}/>')
        for _ in range(260):  # grain of the soil, the film's own grain above it
            x, y = self.rng.uniform(0, INNER_W), self.rng.uniform(0, INNER_H)
            self.parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{self.rng.uniform(0.4, 2.6):.1f}" {self.grey(level + self.rng.uniform(-40, 30), 0.35)}/>')

    def river(self, points, width, level=60):
        d = "M" + " ".join(f"{x} {y}" for x, y in points)
        self.parts.append(f'<path d="{d}" fill="none" stroke-linecap="round" stroke-linejoin="round" stroke-width="{width + 6}" stroke="rgb(150,150,140)" opacity=".6"/>')
        self.parts.append(f'<path d="{d}" fill="none" stroke-linecap="round" stroke-linejoin="round" stroke-width="{width}" stroke="rgb({level},{level},{level + 6})"/>')

    def road(self, points, width=3, level=200):
        d = "M" + " ".join(f"{x} {y}" for x, y in points)
        self.parts.append(f'<path d="{d}" fill="none" stroke-width="{width}" stroke="rgb({level},{level},{level - 6})"/>')

    def block(self, x, y, w, h, level=190, turn=0):
        self.parts.append(f'<g transform="rotate({turn} {x} {y})"><rect x="{x + 2}" y="{y + 2}" width="{w}" height="{h}" {self.grey(40, 0.7)}/>'
                          f'<rect x="{x}" y="{y}" width="{w}" height="{h}" {self.grey(level)}/></g>')

    def town(self, left, top, right, bottom, pitch=9):
        for gx in range(int(left), int(right), pitch):
            for gy in range(int(top), int(bottom), pitch):
                if self.rng.random() < 0.78:
                    self.block(gx, gy, pitch - 3, pitch - 3, self.rng.uniform(150, 225))

    def dome(self, x, y, r):
        self.parts.append(f'<circle cx="{x + 4}" cy="{y + 4}" r="{r}" {self.grey(30, 0.7)}/><circle cx="{x}" cy="{y}" r="{r}" {self.grey(225)}/>'
                          f'<circle cx="{x - r * 0.3}" cy="{y - r * 0.3}" r="{r * 0.45}" {self.grey(250, 0.6)}/>')

    def ring_site(self, x, y, r, launchers=6):
        self.parts.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="rgb(210,210,200)" stroke-width="2"/>')
        for n in range(launchers):
            import math
            a = 2 * math.pi * n / launchers
            self.block(x + r * math.cos(a) - 2, y + r * math.sin(a) - 3, 4, 7, 235, math.degrees(a))
        self.block(x - 3, y - 3, 6, 6, 120)

    def guns(self, x, y, count=4):
        for n in range(count):
            cx, cy = x + (n % 2) * 14, y + (n // 2) * 14
            self.parts.append(f'<circle cx="{cx}" cy="{cy}" r="4.5" {self.grey(90)}/><line x1="{cx}" y1="{cy}" x2="{cx + 7}" y2="{cy - 5}" stroke="rgb(230,230,225)" stroke-width="1.4"/>')

    def column(self, points, count):
        (x0, y0), (x1, y1) = points
        for n in range(count):
            t = n / max(1, count - 1)
            self.block(x0 + (x1 - x0) * t - 2, y0 + (y1 - y0) * t - 1.5, 5, 3, 235)

    def grove(self, left, top, right, bottom, count=40):
        for _ in range(count):
            x, y = self.rng.uniform(left, right), self.rng.uniform(top, bottom)
            self.parts.append(f'<circle cx="{x + 1.5:.1f}" cy="{y + 1.5:.1f}" r="3" {self.grey(20, 0.6)}/><circle cx="{x:.1f}" cy="{y:.1f}" r="2.6" {self.grey(80)}/>')

    def runway(self, x, y, length, turn=0):
        self.parts.append(f'<g transform="rotate({turn} {x} {y})"><rect x="{x}" y="{y}" width="{length}" height="9" {self.grey(110)}/>'
                          + "".join(f'<rect x="{x + s}" y="{y + 4}" width="6" height="1" {self.grey(240)}/>' for s in range(6, int(length) - 6, 12)) + "</g>")

    def aircraft(self, x, y, span, turn=0):
        s = span / 2
        self.parts.append(f'<g transform="translate({x} {y}) rotate({turn})"><path d="M0 {-s}L{s * 0.15} {-s * 0.2}L{s} {s * 0.25}L{s * 0.15} {s * 0.2}'
                          f'L{s * 0.1} {s * 0.8}L{s * 0.4} {s}L{-s * 0.4} {s}L{-s * 0.1} {s * 0.8}L{-s * 0.15} {s * 0.2}L{-s} {s * 0.25}L{-s * 0.15} {-s * 0.2}Z" {self.grey(240)}/></g>')

    def tower(self, x, y, r):
        self.parts.append(f'<circle cx="{x + 5}" cy="{y + 5}" r="{r}" {self.grey(25, 0.6)}/><circle cx="{x}" cy="{y}" r="{r}" {self.grey(200)}/><circle cx="{x}" cy="{y}" r="{r * 0.65}" {self.grey(70)}/>')

    def radar(self, x, y):
        self.parts.append(f'<circle cx="{x}" cy="{y}" r="9" {self.grey(215)}/><path d="M{x - 12} {y + 14}q12-10 24 0" fill="none" stroke="rgb(235,235,230)" stroke-width="2"/>')
        self.block(x + 14, y - 4, 10, 8, 170)

    def circle_mark(self, x, y, r):
        self.parts.append(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8}" transform="rotate(-12 {x} {y})" fill="none" stroke="#D2281E" stroke-width="2.6" opacity=".9"/>')

    def arrow(self, points):
        d = "M" + " ".join(f"{x} {y}" for x, y in points)
        (x0, y0), (x1, y1) = points[-2], points[-1]
        import math
        a = math.atan2(y1 - y0, x1 - x0)
        head = [(x1 - 8 * math.cos(a - 0.5), y1 - 8 * math.sin(a - 0.5)), (x1, y1), (x1 - 8 * math.cos(a + 0.5), y1 - 8 * math.sin(a + 0.5))]
        self.parts.append(f'<path d="{d}" fill="none" stroke="#D2281E" stroke-width="2.2" stroke-dasharray="6 4" opacity=".9"/>'
                          f'<path d="M{head[0][0]:.1f} {head[0][1]:.1f}L{x1} {y1}L{head[2][0]:.1f} {head[2][1]:.1f}" fill="none" stroke="#D2281E" stroke-width="2.4"/>')

    def cross(self, x, y):
        self.parts.append(f'<path d="M{x - 7} {y - 7}l14 14M{x + 7} {y - 7}l-14 14" stroke="#D2281E" stroke-width="2.6"/>')

    def markup(self, frame_number):
        picture = "".join(self.parts)
        edge = "".join(f'<rect x="{BORDER + 10 + 14 * n}" y="{PRINT_H - 13}" width="6" height="3" fill="#B8B4AC"/>' for n in range(3))
        digits = "".join(f'<rect x="{PRINT_W - 30 + 5 * n}" y="{PRINT_H - 14}" width="3" height="{4 + (frame_number * (n + 3)) % 4}" fill="#8C887E"/>' for n in range(4))
        return (f'<rect x="2" y="3" width="{PRINT_W - 2}" height="{PRINT_H - 2}" rx="2" fill="#000" opacity=".35"/>'
                f'<rect width="{PRINT_W - 2}" height="{PRINT_H - 2}" rx="2" fill="#F4F1EA"/>'
                f'<svg x="{BORDER}" y="{BORDER}" width="{INNER_W}" height="{INNER_H}" viewBox="0 0 {INNER_W} {INNER_H}">{picture}'
                f'<rect width="{INNER_W}" height="{INNER_H}" fill="url(#gloss)" opacity=".35"/></svg>'
                f'<defs><linearGradient id="gloss" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff" stop-opacity=".5"/>'
                f'<stop offset=".4" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".3"/></linearGradient></defs>{edge}{digits}')


WARM, COLD = (1.0, 0.96, 0.88), (0.94, 0.97, 1.0)


def arvand_prints():
    def bridges(p):
        p.ground(150); p.grove(0, 0, 60, 120, 50); p.grove(130, 0, 184, 120, 50)
        p.river([(70, -5), (90, 40), (80, 80), (100, 130)], 34)
        for y in (30, 72): p.road([(50, y), (135, y + 4)], 3, 215)
        p.column([(20, 28), (52, 30)], 6); p.circle_mark(90, 50, 30)

    def sites(p):
        p.ground(140); p.grove(0, 0, 184, 118, 130)
        p.ring_site(60, 60, 16); p.ring_site(130, 40, 14); p.road([(0, 100), (184, 86)], 3); p.circle_mark(60, 60, 26); p.circle_mark(130, 40, 22)

    def batteries(p):
        p.ground(160); p.river([(150, -5), (140, 60), (160, 125)], 40)
        p.guns(30, 30); p.guns(70, 70); p.guns(40, 95, 2); p.road([(0, 55), (120, 50)], 2, 205); p.circle_mark(50, 55, 34)

    def port(p):
        p.ground(130); p.river([(-5, 110), (90, 95), (190, 104)], 26)
        for n in range(5): p.tower(30 + 28 * n, 42, 10)
        p.town(10, 64, 180, 82, 8); p.cross(86, 42)

    def column(p):
        p.ground(170); p.road([(0, 30), (60, 52), (120, 60), (184, 90)], 6, 205)
        p.column([(10, 33), (58, 51)], 10); p.column([(64, 53), (116, 59)], 9); p.grove(0, 70, 90, 118, 30); p.arrow([(150, 20), (110, 48)])

    def home(p):
        p.ground(165); p.runway(20, 64, 150, -4); p.block(40, 30, 22, 12, 200); p.block(70, 30, 22, 12, 200)
        p.aircraft(120, 34, 18, 20); p.aircraft(140, 38, 18, 20); p.arrow([(170, 110), (120, 75)])

    return (bridges, sites, batteries, port, column, home), WARM


def baghdad_prints():
    def city(p):
        p.ground(120); p.river([(40, -5), (80, 50), (60, 90), (110, 125)], 22); p.town(0, 0, 184, 118, 10); p.river([(40, -5), (80, 50), (60, 90), (110, 125)], 22)
        p.circle_mark(120, 40, 20)

    def airbase(p):
        p.ground(170); p.runway(10, 80, 170, 2); p.runway(30, 20, 120, 28)
        for n in range(5): p.dome(30 + 30 * n, 55, 6)
        p.cross(90, 55); p.circle_mark(90, 55, 40)

    def flak(p):
        p.ground(150); p.town(0, 60, 184, 118, 9)
        p.guns(20, 20); p.guns(80, 14); p.guns(140, 22); p.ring_site(110, 48, 12); p.circle_mark(110, 48, 20)

    def power(p):
        p.ground(140); p.block(60, 30, 60, 30, 210); p.tower(140, 40, 12); p.tower(140, 75, 12)
        for n in range(4): p.road([(0, 20 + n * 8), (60, 34 + n * 6)], 1, 230)
        p.town(0, 80, 120, 118, 9); p.circle_mark(90, 45, 36)

    def bridge(p):
        p.ground(135); p.town(0, 0, 70, 118, 9); p.town(118, 0, 184, 118, 9)
        p.river([(95, -5), (92, 60), (98, 125)], 38); p.road([(60, 58), (130, 54)], 5, 225); p.cross(95, 56)

    def route(p):
        p.ground(175)
        for n in range(7): p.road([(0, 18 * n), (184, 18 * n + 6)], 0.6, 140)
        p.arrow([(176, 100), (130, 80), (80, 74), (24, 40)]); p.town(6, 20, 40, 50, 6); p.circle_mark(22, 34, 18)

    return (city, airbase, flak, power, bridge, route), COLD


def osirak_prints():
    def reactor(p):
        p.ground(185); p.block(40, 20, 104, 80, 165); p.block(44, 24, 96, 72, 185); p.dome(92, 60, 24); p.tower(150, 30, 9); p.circle_mark(92, 60, 34)

    def sams(p):
        p.ground(180); p.ring_site(40, 40, 14); p.ring_site(140, 70, 14); p.road([(0, 100), (184, 60)], 2, 215); p.circle_mark(40, 40, 22); p.circle_mark(140, 70, 22)

    def radar(p):
        p.ground(175); p.radar(70, 50); p.radar(130, 80); p.road([(0, 20), (184, 30)], 2, 210)
        p.parts.append('<path d="M70 50L190 -10M70 50L190 40" stroke="#D2281E" stroke-width="1.6" stroke-dasharray="3 3" opacity=".8"/>'); p.cross(70, 50)

    def tanker(p):
        p.ground(205)
        p.aircraft(110, 58, 60, -80); p.aircraft(56, 62, 22, -80); p.arrow([(20, 100), (40, 76)])

    def wadi(p):
        p.ground(180); p.river([(-5, 40), (50, 60), (100, 48), (190, 80)], 14, 120)
        p.arrow([(180, 76), (100, 50), (20, 52)])

    def towers(p):
        p.ground(190); p.tower(60, 50, 16); p.tower(110, 62, 12); p.block(130, 20, 40, 26, 170); p.dome(150, 90, 10); p.cross(150, 90)

    return (reactor, sams, radar, tanker, wadi, towers), WARM


NAMES = {  # in the order of the board's photos
    "arvand": ("_1872012x300", "Layer_29676", "images__3_", "Layer_24671", "Layer_25672", "Layer_32_copy_2"),
    "baghdad": ("Layer_35", "Layer_32683", "Layer_30", "_1483", "Layer_31", "Layer_34684"),
    "osirak": ("map_oserak_sp", "map_oserak_zed_sp11", "map_oserak_zed_sp", "map_oserak_zed_sp111", "map_oserak_zed_sp1", "map_oserak_zed_sp1111"),
}
PAINTERS = {"arvand": arvand_prints, "baghdad": baghdad_prints, "osirak": osirak_prints}


def board():
    """Cork in a wooden frame, 330 by 250 units."""
    rng = random.Random(7)
    cork = "".join(f'<circle cx="{rng.uniform(12, 318):.1f}" cy="{rng.uniform(12, 238):.1f}" r="{rng.uniform(0.5, 1.8):.1f}" fill="{rng.choice(("#8C5A2C", "#D8A468", "#6C4220"))}" opacity=".55"/>' for _ in range(900))
    return ('<defs><linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8A5A34"/><stop offset="1" stop-color="#4C2C16"/></linearGradient>'
            '<radialGradient id="cork" cx=".45" cy=".4" r=".8"><stop offset="0" stop-color="#C89058"/><stop offset="1" stop-color="#8C5C30"/></radialGradient></defs>'
            '<rect x="3" y="5" width="330" height="250" rx="6" fill="#000" opacity=".4"/>'
            '<rect width="330" height="250" rx="6" fill="url(#wood)"/><rect x="4" y="3" width="322" height="3" fill="#B88454" opacity=".6"/>'
            f'<rect x="12" y="12" width="306" height="226" fill="url(#cork)"/>{cork}'
            '<rect x="12" y="12" width="306" height="226" fill="none" stroke="#2C1A0C" stroke-width="2" opacity=".6"/>')


def paper():
    """The briefing's typed sheet, 380 by 560 units: file holes, a header rule and faint lines."""
    lines = "".join(f'<rect x="24" y="{y}" width="332" height="1" fill="#A8B4C8" opacity=".35"/>' for y in range(118, 540, 22))
    return ('<rect x="4" y="6" width="380" height="560" fill="#000" opacity=".3"/>'
            '<defs><linearGradient id="sheet" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FBF7EC"/><stop offset="1" stop-color="#E6DCC4"/></linearGradient></defs>'
            '<rect width="380" height="560" fill="url(#sheet)"/><rect x="344" y="0" width="36" height="36" fill="#D8CCB0"/><path d="M344 0L380 36H344Z" fill="#C4B898"/>'
            f'<rect x="24" y="96" width="332" height="2" fill="#3C3C48" opacity=".7"/>{lines}'
            + "".join(f'<circle cx="{x}" cy="20" r="6" fill="#8C8270"/>' for x in (120, 260)))


def stamp():
    """A red secret stamp: a double ring round a star, 110 by 110 units, inked unevenly."""
    rng = random.Random(3)
    specks = "".join(f'<circle cx="{rng.uniform(8, 102):.1f}" cy="{rng.uniform(8, 102):.1f}" r="{rng.uniform(0.6, 2.2):.1f}" fill="#F6EFE0" opacity=".7"/>' for _ in range(60))
    return ('<g fill="none" stroke="#C0201C" opacity=".88"><circle cx="55" cy="55" r="50" stroke-width="5"/><circle cx="55" cy="55" r="40" stroke-width="2"/>'
            '<circle cx="55" cy="55" r="24" stroke-width="1.5" stroke-dasharray="3 3"/></g>'
            '<path d="M55 36l5 13h14l-11 8 4 14-12-8-12 8 4-14-11-8h14Z" fill="#C0201C" opacity=".88"/>' + specks)


with Family(group="briefing", density=2) as family:
    family.sprite("bord1_sp", svg(330, 250, board()), origin="top_left")
    family.sprite("bord1_paper_sp", svg(380, 560, paper()), origin="top_left")
    family.sprite("mohr_sp", svg(110, 110, stamp()))
    for operation, names in NAMES.items():
        painters, tone = PAINTERS[operation]()
        for number, (name, painter) in enumerate(zip(names, painters), 1):
            picture = Print(f"{operation}{number}", tone)
            painter(picture)
            family.sprite(name, svg(PRINT_W, PRINT_H, picture.markup(number)), group=f"briefing_{operation}")
