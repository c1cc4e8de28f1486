"""Bombs, and the player's rockets and missiles, at battle size, nose to the right, and the flame of every motor."""

from dataclasses import dataclass

from family import Family, svg
from ordnance import DEFS, SEAM, block, part
from paints import OUTLINE


def fin_pair(x, chord, span, paint, sweep=0.55):
    """Above and below, with the trailing edge at `x`."""
    tip = x + chord * (1 - sweep)
    return part(f"M{x + chord:.1f} 0L{tip:.1f} {-span:.1f}H{x:.1f}V{span:.1f}H{tip:.1f}Z", paint)


def near_fin(x, chord):
    """The fin that points at the eye."""
    return f'<path d="M{x:.1f} 0h{chord:.1f}" stroke="#1c2535" stroke-width="1.3" stroke-linecap="round" opacity=".75"/>'


@dataclass
class Body:
    """A casing: a pointed nose, a straight middle and a tapering tail."""

    length: float
    radius: float
    paint: str
    nose: float           # the length of each end
    taper: float = 0
    bands: tuple = ()     # (x, width, paint)
    seams: tuple = ()
    bluntness: float = 0.55

    @property
    def tail(self):
        return -self.length / 2

    @property
    def tip(self):
        return self.length / 2

    def outline(self):
        r, neck, waist = self.radius, self.tip - self.nose, self.tail + self.taper
        rear, bulge, hip = r * (0.4 if self.taper else 1), neck + self.nose * 0.6, waist - self.taper * 0.4
        return (f"M{self.tail} {-rear}Q{hip} {-r} {waist} {-r}H{neck}C{bulge} {-r} {self.tip} {-r * self.bluntness} {self.tip} 0"
                f"C{self.tip} {r * self.bluntness} {bulge} {r} {neck} {r}H{waist}Q{hip} {r} {self.tail} {rear}Z")

    def drawing(self):
        r, outline = self.radius, self.outline()
        bands = "".join(f'<rect x="{x}" y="{-r}" width="{width}" height="{2 * r}" fill="url(#{paint})"/>'
                        for x, width, paint in self.bands)
        seams = "".join(f'<path d="M{x} {-r}q{r * 0.25} {r} 0 {2 * r}" {SEAM}/>' for x in self.seams)
        gleam = (f'<path d="M{self.tail + self.taper} {-r * 0.55}H{self.tip - self.nose * 0.55}" stroke="#fff" '
                 f'stroke-width="{r * 0.2:.1f}" stroke-linecap="round" opacity=".45"/>')
        return (f'<clipPath id="casing"><path d="{outline}"/></clipPath><path d="{outline}" fill="url(#{self.paint})"/>'
                f'<g clip-path="url(#casing)">{bands}{seams}{gleam}</g><path d="{outline}" fill="none" {OUTLINE}/>')

    def finned(self, chord, span, paint):
        return fin_pair(self.tail, chord, span, paint) + self.drawing() + near_fin(self.tail, chord)

    def fuse(self):
        return block(self.tip - 1.5, -1.3, 4, 2.6, "white")


def add(family, name, body, frames, span, behind=0):
    """The mask is the casing. The picture ends at the tail, where a flame joins it, unless something trails `behind`."""
    left = body.tail - 1 - behind
    pictures = [svg(body.tip + 4 - left, 2 * span, DEFS + frame, left, -span) for frame in frames]
    family.sprite(name, pictures, origin=[0, 0], mask=[body.tail, -body.radius, body.tip, body.radius])


def openings(count):
    """From shut to open, quickly at first."""
    return [1 - (1 - index / (count - 1)) ** 2 for index in range(count)]


def retarded(body, opening):
    """Air brakes, hinged at the tail, swing out of the casing."""
    blade = block(0, -1.3, body.radius * 2.4, 2.6, "white")
    hinge = body.tail + 2
    brakes = "".join(f'<g transform="scale(1 {side}) translate({hinge} {-body.radius * 0.45}) rotate({-14 - 58 * opening:.1f})">{blade}</g>'
                     for side in (1, -1))
    return body.fuse() + body.finned(body.radius * 1.7, body.radius * 1.15, "slate") + brakes


def drogue(body, opening):
    if opening == 0:
        return ""
    skirt, half, depth = body.tail - 26 * opening ** 0.5, 2 + 17 * opening ** 2, 5 + 10 * opening
    shares = (-1, -0.6, -0.2, 0.2, 0.6, 1)
    cords = "".join(f"M{body.tail} 0L{skirt:.1f} {half * share:.1f}" for share in shares)
    crown = skirt - depth
    gores = "".join(
        part(f"M{crown:.1f} 0Q{crown:.1f} {half * low:.1f} {skirt:.1f} {half * low:.1f}Q{skirt - 2:.1f} {half * (low + high) / 2:.1f} "
             f"{skirt:.1f} {half * high:.1f}Q{crown:.1f} {half * high:.1f} {crown:.1f} 0Z", ("red", "white")[index % 2])
        for index, (low, high) in enumerate(zip(shares, shares[1:])))
    return f'<path d="{cords}" stroke="#1c2535" stroke-width=".6" opacity=".8"/>{gores}'


def bombs(family):
    plain = Body(42, 6, "white", nose=11, taper=14, bands=((11, 10, "slate"), (7, 4, "yellow")), seams=(-6,))
    add(family, "bomb_250", plain, [plain.fuse() + plain.finned(11, 8, "slate")], 10)

    hostile = Body(38, 6, "olive", nose=9, taper=13, bluntness=0.7, bands=((12, 7, "red"), (5, 3, "sand")), seams=(-6,))
    add(family, "enemy_bomb", hostile, [hostile.fuse() + hostile.finned(11, 8.5, "sand")], 10)

    heavy = Body(66, 9.5, "slate", nose=18, taper=22, bands=((12, 3, "yellow"), (17, 3, "yellow"), (-9, 5, "blue")), seams=(-11, 3))
    add(family, "bomb_1500", heavy, [retarded(heavy, opening) for opening in openings(7)], 30)

    light = Body(34, 5, "white", nose=9, taper=11, bands=((5, 3, "blue"),))
    add(family, "helicopter_bomb", light, [retarded(light, opening) for opening in openings(7)], 16)

    father = Body(96, 14, "steel", nose=26, taper=24, seams=(-24, -10, 6, 22),
                  bands=((34, 14, "red"), (12, 4, "yellow"), (18, 4, "yellow"), (-22, 8, "white")))
    tail_ring = block(father.tail, -17, 10, 34, "slate", 1.5) + f'<path d="M{father.tail} -9h10m-10 9h10m-10 9h10" {SEAM}/>'
    add(family, "bomb_father", father, [father.fuse() + father.finned(28, 16, "white") + tail_ring], 19)

    cluster = Body(46, 7, "white", nose=8, taper=9, bluntness=0.8, bands=((14, 9, "blue"), (-13, 3, "yellow")), seams=(-8, -1, 6))
    casing = cluster.finned(10, 9.5, "slate") + f'<path d="M-13 0H14" {SEAM}/>'
    add(family, "cluster_bomb", cluster, [drogue(cluster, opening) + casing for opening in openings(14)], 21, behind=42)

    # It is drawn at the jet's horizontal scale.
    bomblet = Body(22, 4.2, "yellow", nose=6, taper=8, bluntness=0.8, bands=((6, 5, "steel"),))
    stretched = f'<g transform="scale(2.5 1)">{bomblet.finned(7, 5.4, "slate")}</g>'
    family.sprite("bomblet", svg(60, 14, DEFS + stretched, -30, -7), origin=[0, 0], mask=[-27, -4, 27, 4])

    timed = Body(44, 7.5, "steel", nose=20, taper=5, bluntness=0.05, bands=((12, 10, "white"),)
                 + tuple((x, 3, "yellow") for x in (-13, -7, -1)))
    add(family, "timed_bomb", timed, [timed.finned(9, 12, "slate") + f'<circle cx="-19" r="2.8" fill="url(#red)" {OUTLINE}/>'], 14)

    glider = Body(64, 6, "white", nose=14, taper=16, bands=((25, 7, "slate"), (16, 3, "yellow")), seams=(-15, 22))
    wings = part("M10-4L-12-19H-20L-4-4Z", "slate"), part("M11 1L-14 19H-23L-4 1Z", "blue")
    add(family, "glide_bomb", glider, [wings[0] + glider.finned(12, 10, "blue") + wings[1]], 21)

    beacon = Body(34, 4.4, "white", nose=12, bluntness=0.05, bands=((-17, 6, "red"), (-5, 6, "red"), (8, 9, "steel")))
    add(family, "rain_beacon", beacon, [beacon.finned(8, 8, "red")], 10)


def missile(body, paint, canard_at):
    r = body.radius
    return fin_pair(canard_at, r * 2, r * 2, paint, 0.85) + body.finned(r * 3.4, r * 2.6, paint)


def missiles(family):
    rocket = Body(38, 2.7, "white", nose=9, bluntness=0.2, bands=((8, 11, "slate"), (5, 2, "yellow")))
    add(family, "rocket", rocket, [rocket.finned(8, 6, "blue")], 8)

    for name, length, radius, paint, trim in (("guided_missile", 56, 3.6, "white", "blue"),
                                              ("red_team_missile", 56, 3.6, "sand", "red"),
                                              ("light_missile", 44, 3.2, "white", "slate"),
                                              ("rain_missile", 96, 6.5, "slate", "white")):
        tip = length / 2
        body = Body(length, radius, paint, nose=radius * 3.4, bluntness=0.3, seams=(-length * 0.15,),
                    bands=((tip - radius * 2.4, radius * 2.4, trim), (length * 0.05, radius * 0.7, "yellow")))
        add(family, name, body, [missile(body, trim, tip - radius * 5.6)], radius * 2.6 + 2)


def tracer():
    """Its head is its origin. The dark red sheath keeps it visible against a pale sky."""
    def streak(name, color, half):
        return (f'<linearGradient id="{name}"><stop stop-color="{color}" stop-opacity="0"/><stop offset=".45" stop-color="{color}" '
                f'stop-opacity=".15"/><stop offset=".85" stop-color="{color}"/></linearGradient>'
                f'<path d="M-44 0L-2 {-half}Q0 {-half} 0 0Q0 {half}-2 {half}Z" fill="url(#{name})"/>')
    return streak("sheath", "#f0500c", 2.8) + streak("fire", "#ffc83c", 1.8) + streak("core", "#fffbe0", 0.9)


def flare():
    stops = ((0, "#fff", 1), (0.25, "#fff6c0", 1), (0.45, "#ffb030", 0.8), (1, "#ff5a14", 0))
    glow = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{opacity}"/>' for at, color, opacity in stops)
    return (f'<radialGradient id="glow">{glow}</radialGradient><circle r="14" fill="url(#glow)"/>'
            '<path d="M-16 0L-1.4-1.4L0-16L1.4-1.4L16 0L1.4 1.4L0 16L-1.4 1.4Z" fill="#fffbe0" opacity=".9"/>')


def motor_flame():
    """It streams to the left of its origin."""
    return "".join(f'<path d="M1 0Q-2 {-girth}-9 {-girth * 0.8}Q{-length / 2} {-girth * 0.6} {-length} 0Q{-length / 2} '
                   f'{girth * 0.6}-9 {girth * 0.8}Q-2 {girth} 1 0Z" fill="{color}" opacity="{opacity}"/>'
                   for length, girth, color, opacity in ((46, 8, "#ff6a14", 0.35), (37, 5.6, "#ff9a24", 0.85),
                                                         (26, 4, "#ffe070", 1), (16, 2.4, "#fff", 1)))


with Family(density=2) as munitions:
    bombs(munitions)
    missiles(munitions)
    munitions.sprite("tracer", svg(44, 8, tracer(), -44, -4), origin=[0, 0], mask=[-44, -2, 0, 2])
    munitions.sprite("flare", svg(32, 32, flare(), -16, -16), origin=[0, 0], mask=[-9, -9, 9, 9])
    munitions.sprite("motor_flame", svg(52, 20, motor_flame(), -48, -10), origin=[0, 0])
