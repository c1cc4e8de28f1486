"""What is at hand in a landscape: the ground, the things scattered on it, the mountains one can hit, and the water."""

from dataclasses import dataclass

import vista_buildings as built
from vista import Band, Row, blend, painted
from vista_land import boulder, carve
from vista_plants import bush, conifer, palm, poplar, reeds, tree, tuft

GROUND_WIDTH = 1400
GROUND_DEPTH = 170
SUBSOIL = (620, 210)
FLATS = (3300, 90)  # as long as the bands that it lies between, so that it shares their page and draw call
WATER_WIDTH = 900
WATER_DEPTH = 150
PROP_DISTANCE = 0.3  # hazy enough not to be taken for a target

# Convex outlines that are also the masks, from the west foot over the summit to the east foot. They stand on y = 0.
MOUNTAINS = {
    "peak": [(-370, 40), (-215, -195), (-90, -372), (0, -480), (95, -365), (222, -185), (370, 40)],
    "massif": [(-470, 40), (-325, -135), (-175, -290), (-40, -360), (170, -280), (320, -135), (480, 40)],
}


@dataclass(frozen=True)
class Soil:
    edge: str
    colors: tuple  # from the edge toward the viewer
    rock: str
    leaf: str
    tufts: int
    water: tuple  # from the surface toward the viewer
    road: bool = False
    snow: float = 0
    still: bool = False  # water that lies still, with barely a ripple at its edge

    def deep(self):
        return blend(self.colors[2], self.colors[3], 0.22)


SOILS = {
    "desert": Soil("#FFE6B0", ("#E2A862", "#C4844A", "#96593A", "#683C30"), "#C4825A", "#A09A50", 16, ("#6CC0CC", "#2E8CB0", "#184A7C")),
    "coast": Soil("#FFF8DC", ("#F0D89C", "#D6B478", "#A88858", "#746048"), "#B4A088", "#74A84C", 44, ("#44C0D0", "#1C88BC", "#10467E")),
    "highlands": Soil("#D8EC84", ("#7CAC48", "#54883E", "#386438", "#264634"), "#9A9C9C", "#7CB04C", 210, ("#78B8D0", "#347CA8", "#1A4070"), snow=0.27),
    "port": Soil("#FFF0D8", ("#A09490", "#847878", "#5E5662", "#403C4E"), "#A08C84", "#949858", 36, ("#C8949C", "#6A6490", "#2C3460"), road=True),
    "city": Soil("#FFF4EC", ("#6C9478", "#507C68", "#3A5E58", "#2A424C"), "#9C98A8", "#68A074", 130, ("#8C80B8", "#48508E", "#1E2858"), road=True, snow=0.2),
    "desert_dusk": Soil("#FFD8A8", ("#D89A62", "#B4744C", "#86503C", "#5A3430"), "#B8745A", "#8C8A4C", 22, ("#7AA8C0", "#3C6E9C", "#1E3C6C")),
    "highlands_snow": Soil("#F6FAFF", ("#D6E2DC", "#A4B8A8", "#72887A", "#4A5C54"), "#8A9098", "#6A8C6A", 120, ("#88B0CA", "#4678A0", "#22446E"), snow=0.9),
    "coast_dawn": Soil("#FFE6CC", ("#ECCC9C", "#CEA878", "#A08058", "#6E5848"), "#AC9888", "#6E9C50", 44, ("#6CA8C8", "#3A70A8", "#1C3C72")),
    "city_night": Soil("#E4E8FF", ("#5C8070", "#466C60", "#345252", "#243A46"), "#8C8CA4", "#5C9070", 130, ("#5C64A0", "#343C78", "#161E4C"), road=True),
    "marsh": Soil("#EEE2B0", ("#8C8A5A", "#6E6C48", "#50523A", "#363A2C"), "#8C8270", "#A2A65C", 240, ("#96B2A8", "#4E767A", "#22404A"), still=True),
    "storm": Soil("#A8BC8C", ("#587048", "#44583C", "#324432", "#24322C"), "#80848C", "#5A7A4C", 200, ("#607C90", "#34526C", "#1A2C44"), snow=0.12),
}


def ground(name, light):
    """The strip that is laid along the terrain: its lit edge is y = 0, and its last line is of one colour."""
    soil = SOILS[name]
    band = Band(f"{name}-ground", light, GROUND_WIDTH, 0)
    band.floor = Row(name, light).lit(soil.deep())
    with band.row(0) as row:
        colors = [row.lit(color) for color in (*soil.colors[:3], soil.deep())]
        row.box(0, -GROUND_DEPTH, GROUND_WIDTH + 1, GROUND_DEPTH + 30, row.gradient((0, colors[0], 1), (0.26, colors[1], 1), (0.7, colors[2], 1), (0.9, colors[3], 1)))
    with band.row(0) as row, row.at(0, -GROUND_DEPTH):
        _folds(row, soil)
    with band.row(0) as row, row.at(0, -GROUND_DEPTH):
        _litter(row, soil)
    with band.row(0) as row, row.at(0, -GROUND_DEPTH):
        (_road if soil.road else _verge)(row, soil)
    return f'<g transform="translate(0 {GROUND_DEPTH})">{band.markup()}</g>'


def _folds(row, soil):
    """Low swells of the land that grow as they come nearer, each with a lit crest and a shadow behind it."""
    for x, near in zip(row.spread(GROUND_WIDTH, 18), sorted(row.between(0.1, 0.92) for _ in range(18))):
        y, half, rise = near * GROUND_DEPTH, 50 + 230 * near * row.between(0.6, 1.2), 3 + 15 * near
        _fold(row, soil, x, y, half, rise, 0.5 - near * 0.36)


def _fold(row, soil, x, y, half, rise, brightness):
    crest = f"M{x - half:.1f} {y:.1f}C{x - half * 0.4:.1f} {y:.1f} {x - half * 0.3:.1f} {y - rise:.1f} {x:.1f} {y - rise:.1f}S{x + half * 0.5:.1f} {y:.1f} {x + half:.1f} {y:.1f}"
    row.path(f"{crest}Q{x:.1f} {y - rise * 3.6:.1f} {x - half:.1f} {y:.1f}Z", row.gradient((0, row.shaded(soil.colors[3]), 0), (1, row.shaded(soil.colors[3]), 0.24)))
    row.path(f"{crest}Q{x:.1f} {y + rise * 2:.1f} {x - half:.1f} {y:.1f}Z", row.gradient((0, row.lit(soil.colors[0]), brightness), (1, row.lit(soil.colors[0]), 0)))


def _litter(row, soil):
    for _ in range(1200):
        near = row.between(0, 1) ** 1.4
        color = row.lit(soil.edge) if row.chance(0.4) else row.shaded(soil.colors[3])
        row.oval(row.between(0, GROUND_WIDTH), 4 + near * GROUND_DEPTH, row.between(0.8, 3) * (1 + near), 0.5 + near * 0.8, color, row.between(0.1, 0.34) * (1 - near * 0.4))
    for near in sorted(row.between(0.05, 0.85) for _ in range(54)):
        boulder(row, row.between(0, GROUND_WIDTH), near * GROUND_DEPTH, row.between(1.4, 3.4) * (1 + near * 1.6), blend(soil.rock, soil.colors[2], near * 0.7))
    for near in sorted(row.between(0.05, 0.88) for _ in range(soil.tufts)):
        tuft(row, row.between(0, GROUND_WIDTH), near * GROUND_DEPTH, row.between(4, 8) * (1 + near * 1.6), blend(soil.leaf, soil.colors[2], near * 0.6))


def subsoil(row, soil):
    """The face of a hill below the ground's strip. It repeats both ways."""
    width, height = SUBSOIL
    row.box(-2, -2, width + 4, height + 4, row.lit(soil.deep()))
    row.add('<g id="subsoil">')
    for index, x in enumerate(row.spread(width, 6)):
        _fold(row, soil, x, 36 + index * 31, row.between(130, 230), 15, 0.11)
    for _ in range(220):
        color = row.lit(soil.edge) if row.chance(0.4) else row.shaded(soil.colors[3])
        row.oval(row.between(0, width), row.between(2, height - 2), row.between(1.6, 6), 1.3, color, row.between(0.05, 0.2))
    for _ in range(10):
        boulder(row, row.between(0, width), row.between(12, height - 6), row.between(3, 9), blend(soil.rock, soil.colors[2], 0.7))
    for _ in range(soil.tufts // 6):
        tuft(row, row.between(0, width), row.between(22, height - 2), row.between(10, 19), blend(soil.leaf, soil.colors[2], 0.6))
    row.add(f'</g><use href="#subsoil" x="{width}"/><use href="#subsoil" x="{-width}"/>')


def flats(row):
    """Faint streaks of light and shade, for the land or sea that opens up between two bands as the camera climbs."""
    width, height = FLATS
    for _ in range(450):
        near, x = row.between(0.04, 0.95), row.between(0, width)
        half, thickness = row.between(10, 70) * (0.6 + near), row.between(0.5, 1.3) * (1 + near)
        color, opacity = (row.light.cloud[0], row.between(0.05, 0.2)) if row.chance(0.5) else (row.shaded("#403848"), row.between(0.03, 0.11))
        for shift in (-width, 0, width):
            row.oval(x + shift, near * height, half, thickness, color, opacity * min(1, near * 4))


def _verge(row, soil):
    wave = row.swell(GROUND_WIDTH, ((7, 1.2), (23, 0.9), (61, 0.6)))
    for depth, color in ((10, blend(soil.edge, soil.colors[0], 0.7)), (4, soil.edge)):
        row.polygon([(0, 0), (GROUND_WIDTH + 1, 0)] + [(min(x, GROUND_WIDTH + 1), depth + wave(x + depth * 40) * depth / 4) for x in range(GROUND_WIDTH + 4, -1, -4)], row.lit(color))
    row.box(0, -1, GROUND_WIDTH + 1, 1.2, row.shaded(soil.colors[1]))
    for x in row.spread(GROUND_WIDTH, soil.tufts // 3, 1):
        tuft(row, x, 2, row.between(4, 8), soil.leaf)


def _road(row, soil):
    width = GROUND_WIDTH + 1
    row.box(0, 36, width, 9, row.gradient((0, "#141428", 0.4), (1, "#141428", 0)))
    row.box(0, -1, width, 33, row.gradient(row.lit("#8A8C98"), row.lit("#5C6070")))
    row.box(0, 0, width, 2.6, row.lit(soil.edge))
    for x in row.spread(GROUND_WIDTH, 26):
        row.oval(x, row.between(7, 27), row.between(14, 60), row.between(0.6, 1.6), "#20202E", 0.14)
    for x in range(0, GROUND_WIDTH, 70):
        row.box(x, 15, 34, 2, row.lit("#F4ECD8"), 0.75)
    for index, x in enumerate(range(0, GROUND_WIDTH, 35)):
        kerb = "#E4DCD4" if index % 2 else "#8C8C98"
        row.box(x, 31, 35.4, 7, row.half_lit(kerb))
        row.box(x, 31, 35.4, 2.2, row.lit(kerb))


def _rocks(row, soil):
    for x, y, size in ((-6, -2, 21), (18, 1, 12), (-24, 2, 8)):
        boulder(row, x, y, size * row.between(0.85, 1.1), blend(soil.rock, soil.colors[2], 0.35))
    tuft(row, 3, 4, 13, blend(soil.leaf, soil.colors[2], 0.3))


def _thicket(row, soil):
    row.oval(8, 1, 34, 4.5, "#1A1428", 0.25)
    for x, height in ((-7, 24), (15, 15)):
        bush(row, x, 1, height, blend(soil.leaf, soil.colors[2], 0.25))


def _grass(row, soil):
    row.oval(4, 1, 24, 3, "#1A1428", 0.2)
    for x in (-12, 11, 0):
        tuft(row, x, 1, row.between(14, 25), blend(soil.leaf, soil.colors[2], 0.15))


def scatter(name, light):
    """Things that lie on the ground, in front of its edge."""
    return [painted(f"{name}-scatter{index}", light, 0, painter, SOILS[name]) for index, painter in enumerate((_rocks, _thicket, _grass) * 2)]


def _plant(plant, *heights, **style):
    def paint(row, soil):
        for index, height in enumerate(heights):
            plant(row, (index - (len(heights) - 1) / 2) * 30, 0, height, **style)
        bush(row, 10, 1, 12, soil.leaf)
    return paint


def _structure(painter, scale):
    def paint(row, _):
        with row.at(0, 0, scale):
            painter(row)
    return paint


def _signpost(row):
    row.stroke("M-9 4V-34M9 4V-34", row.shaded(built.STEEL), 1.6)
    row.box(-16, -44, 32, 17, row.lit("#F0F0F0"))
    row.box(-14.8, -42.8, 29.6, 14.6, row.lit("#2E7C64"))
    row.stroke("M9 -35.5H-9l4 -3.5m-4 3.5l4 3.5", row.lit("#F0F0F0"), 1.6)


_lamp = _structure(built.street_lamp, 1.6)
PROPS = {
    "desert": (_plant(palm, 118), _plant(palm, 88, 124), _rocks, _thicket),
    "coast": (_plant(palm, 126, leaf="#4E9E4A"), _plant(palm, 120, 84, leaf="#4E9E4A"), _rocks, _thicket),
    "highlands": (_plant(conifer, 128, 90), _plant(tree, 92), _plant(poplar, 104, 126), _rocks),
    "port": (_lamp, _structure(built.pylon, 1.7), _structure(_signpost, 1.2), _thicket),
    "city": (_lamp, _plant(tree, 88, leaf="#68A074"), _plant(poplar, 112, 92, leaf="#508C6C"), _structure(_signpost, 1.2)),
    "desert_dusk": (_plant(palm, 104, 130), _rocks, _structure(_signpost, 1.2), _thicket),
    "highlands_snow": (_plant(conifer, 120, 96, leaf="#3E6A4E"), _plant(conifer, 134, leaf="#3E6A4E"), _rocks, _structure(_signpost, 1.2)),
    "coast_dawn": (_plant(palm, 122, leaf="#4E8E4E"), _plant(palm, 112, 90, leaf="#4E8E4E"), _rocks, _thicket),
    "city_night": (_lamp, _lamp, _plant(tree, 88, leaf="#5C9070"), _structure(_signpost, 1.2)),
    "marsh": (_plant(reeds, 70, 92, 64), _plant(palm, 116, 92, leaf="#5E8A44"), _structure(built.reed_hut, 1.6), _plant(reeds, 84, 60)),
    "storm": (_plant(conifer, 124, 92, leaf="#34604A"), _plant(tree, 90, leaf="#4E7E48"), _plant(poplar, 100, 122, leaf="#5E8A48"), _rocks),
}


def props(name, light):
    """Things that stand on the ground's edge, behind the battle."""
    return [painted(f"{name}-prop{index}", light, PROP_DISTANCE, painter, SOILS[name]) for index, painter in enumerate(PROPS[name])]


def mountain(name, light, shape):
    return painted(f"{name}-{shape}", light, 0, _mountain, SOILS[name], MOUNTAINS[shape])


def _mountain(row, soil, corners):
    """One great crag on the mask's outline, with lesser ones shouldering up against it."""
    def skyline(points):
        return [point for start, end in zip(points, points[1:]) for point in row.jagged(start, end, 0.13, 3)[:-1]] + [points[-1]]

    def crag(west, east, rock, snow=0):
        shape = west[::-1] + east
        row.line(shape, blend(row.shaded(rock), "#1C2535", 0.6), 2.6)
        carve(row, west, east, rock, snow)
        with row.inside(shape):
            row.box(left, -190, right - left, 190 + foot, row.gradient((0, row.half_lit(soil.colors[1]), 0), (0.85, row.half_lit(soil.colors[1]), 0.6)))

    (left, foot), top, right = corners[0], corners[3][1], corners[-1][0]
    rock = blend(soil.rock, "#40384A", 0.12)
    crag(skyline(corners[3::-1]), skyline(corners[3:]), rock, soil.snow)
    for across, rise in ((0.36, 0.66), (-0.44, 0.6), (0.08, 0.42), (0.7, 0.3), (-0.72, 0.26)):
        x, y = right * across, top * rise
        flanks = [skyline([(x, y), (x + side * -y * 0.36, y * 0.5), (max(left - 25, min(right + 25, x + side * -y * 1.05)), foot)]) for side in (-1, 1)]
        crag(*flanks, blend(rock, soil.colors[0], (0.7 - rise) * 0.6))
    for up in sorted((row.between(0, 1) ** 2 for _ in range(64)), reverse=True):
        x, y = row.between(left, right) * (0.88 - up * 0.3), 8 - up * 110
        if row.chance(0.4):
            boulder(row, x, y, row.between(5, 20) * (1 - up * 0.6), rock)
        elif soil.snow:
            conifer(row, x, y, row.between(30, 52) * (1 - up * 0.5))
        else:
            bush(row, x, y, row.between(6, 14) * (1 - up * 0.5), soil.leaf)


def water(name, light):
    """The body of the water, from its surface at y = 0 down to a last line of one colour."""
    colors = SOILS[name].water
    row = Row(f"{name}-water", light)
    row.box(-2, 0, WATER_WIDTH + 4, WATER_DEPTH + 2, row.gradient((0, colors[0], 1), (0.35, colors[1], 1), (0.95, colors[2], 1)))
    for _ in range(420):
        near, x = row.between(0, 1) ** 1.5, row.between(0, WATER_WIDTH)
        y, half, rise = 5 + near * 128, row.between(8, 22) * (1 + near * 1.8), 1.4 + near * 4
        bright = row.chance(0.5)
        color, opacity = (blend(colors[0], light.cloud[0], 0.6), row.between(0.15, 0.6)) if bright else (colors[2], row.between(0.15, 0.35))
        for shift in (-WATER_WIDTH, 0, WATER_WIDTH):
            row.path(f"M{x + shift - half:.1f} {y:.1f}q{half * 0.6:.1f} 0 {half:.1f} {-rise:.1f}q{half * 0.4:.1f} {rise:.1f} {half:.1f} {rise:.1f}q{-half:.1f} {rise * 0.5:.1f} {-half * 2:.1f} 0Z",
                     color, opacity * (1 - near * 0.75))
    return row.markup()


def surf(name, light):
    """The crests along the water's surface."""
    row = Row(f"{name}-surf", light)
    soil = SOILS[name]
    color, calm = soil.water[0], 0.35 if soil.still else 1
    wave = row.swell(WATER_WIDTH, ((9, 1.6 * calm), (17, 1.3 * calm), (38, 0.7 * calm)))
    crest = [(x, wave(x) - 2) for x in range(-6, WATER_WIDTH + 7, 3)]
    row.polygon(crest + [(WATER_WIDTH + 6, 12), (-6, 12)], row.gradient((0.4, color, 1), (1, color, 0)))
    row.polygon(crest + [(x, y + 1.2 + max(0, -y - 1.5) * 1.1) for x, y in crest[::-1]], light.cloud[0], 0.9 * calm ** 0.5)
    return row.markup()


def quay(row):
    """The wall that ends the land at x = 0, with the water to its right."""
    stone = "#C4BCB8"
    row.box(12, 14, 26, 246, row.gradient((0, "#101830", 0.45), (1, "#101830", 0), across=True))
    row.box(-26, 0, 44, 260, row.gradient(row.lit(stone), row.half_lit(stone), row.shaded("#787488")))
    row.box(8, 0, 10, 260, "#141428", 0.35)
    row.stroke("".join(f"M-26 {y}h44M{-14 + y % 44 * 0.6:.0f} {y}v22" for y in range(8, 250, 22)), "#141428", 0.9, 0.35)
    row.box(-30, -2, 52, 9, row.gradient(row.lit("#FFF4E8"), row.half_lit(stone)))
    row.path("M-8 -2v-9h-3v-4h16v4h-3v9Z", row.rounded("#566074"))
    for y in (26, 70, 114):
        row.oval(19, y, 5, 11, row.shaded("#3A3E4C"))


RAIN = (8, 80)  # the box of one streak of rain, which falls straight down; the game slants and scatters them
WEATHER = {"storm"}  # the looks with rain and lightning


def rain(row, length):
    """A streak of rain, its head at y = 0: pale, with a fading tail, so that the battle shows through."""
    row.path(f"M-0.8 {-length}L0.8 {-length}L1.1 -1L-1.1 -1Z", row.gradient((0, "#DCE6F4", 0), (0.7, "#E4ECF8", 0.55), (1, "#F4F8FF", 0.9)))


BOLT = (300, 640)


def bolt(row):
    """A stroke of lightning from the cloud base down, forking as it falls; its glow is part of the picture."""
    width, height = BOLT

    def channel(x, y, bottom, lean, thickness):
        points = [(x, y)]
        while y < bottom:
            y += row.between(14, 38)
            x += lean * row.between(4, 16) + row.between(-14, 14)
            if not 30 < x < width - 30:  # turns back rather than run along the picture's edge
                lean, x = -lean, max(30, min(width - 30, x))
            points.append((x, min(y, bottom)))
        return points

    trunk = channel(width / 2 + row.between(-30, 30), 6, height - 4, row.random.choice((-1, 1)) * 0.3, 3)
    forks = [channel(*trunk[index], min(height - 4, trunk[index][1] + row.between(120, 260)), row.random.choice((-1, 1)), 1.5)
             for index in sorted(row.random.sample(range(2, len(trunk) - 3), 3))]
    with row.blurred(9):
        for points in (trunk, *forks):
            row.line(points, "#B8C4FF", 12, 0.55)
    for points, thickness in ((trunk, 3.2), *((fork, 1.6) for fork in forks)):
        row.line(points, "#E4E8FF", thickness * 2, 0.6)
        row.line(points, "#FFFFFF", thickness)
