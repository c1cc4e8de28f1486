"""The landscapes: the light of each, and its five bands from the farthest to the nearest. A look of its own is
one of the others painted at another hour, in another season or under other weather, its bands laid out afresh.

The bands differ in width, so that the same view never comes round twice.
"""

import vista_buildings as built
from vista import Band, Light
from vista_land import FOOT, boulder, dunes, hills, mesa, mountains, peak, ripples, sea
from vista_plants import bush, conifer, grove, palm, poplar, reeds, tree

# The game paints its own skies; keep `sky` in step with the table in src/ground/terrain/landscape.cpp.
LIGHTS = {
    "desert": Light("#FFF3DC", "#9C84A0", "#E2C4B8", "#F6DAB8", ("#2F6CB4", "#62A2D4", "#B4D0DC", "#FBE2BC"), ("#FFFBF0", "#F6E2D4", "#C8BCCC")),
    "coast": Light("#FFFDF2", "#8098BC", "#B4DAEE", "#D4EEF4", ("#1C68C4", "#429EE4", "#94D2F2", "#E4F6F6"), ("#FFFFFF", "#E6F2FC", "#A8C8E8")),
    "highlands": Light("#FFF8E6", "#7890BC", "#AEC8E4", "#DCE8EE", ("#2C5AA4", "#5E94D0", "#A8CCE8", "#F6EEDC"), ("#FFFDF6", "#E8ECF6", "#AABAD8")),
    "port": Light("#FFD2A4", "#76688F", "#D89A94", "#F6B890", ("#3A4688", "#8870A8", "#E6968C", "#FFD494"), ("#FFDCAC", "#F0A498", "#94749E"), 0.25),
    "city": Light("#D8B4C4", "#565E98", "#8C84BC", "#C89CBC", ("#1A2860", "#40509C", "#9478B8", "#F8B4A0"), ("#F6BCB4", "#B088B8", "#60609E"), 0.42),
    "desert_dusk": Light("#FFC48C", "#7A5486", "#E29A8A", "#F2AE8C", ("#27346E", "#6E5494", "#E0826E", "#FFBC78"), ("#FFD2A0", "#E4948A", "#7C5A8C"), 0.18),
    "highlands_snow": Light("#F6FAFF", "#7E8EBA", "#C4D6EC", "#E6EEF8", ("#36588E", "#7898C6", "#B8CEE6", "#EEF2F8"), ("#FFFFFF", "#E2E8F2", "#A6B2C8")),
    "coast_dawn": Light("#FFEAD0", "#5E78A8", "#B2C0DA", "#EADCD2", ("#22366C", "#5474AE", "#A6BEDC", "#FFE4B6"), ("#FFF2E0", "#D6DCEC", "#8292BC"), 0.2),
    "city_night": Light("#98A8DC", "#283058", "#34406E", "#4A5A8E", ("#040818", "#0C1840", "#1C3068", "#405890"), ("#7088C0", "#384C88", "#1C2850"), 0.9),
    "marsh": Light("#FFF4DE", "#8C94A2", "#C8D4D0", "#E2E8DE", ("#5A86B0", "#8CB0C8", "#C2D4D4", "#ECEAD8"), ("#FFFFF6", "#E6E8E2", "#B0B8C0")),
    "storm": Light("#C4CCD8", "#4E5668", "#6C7888", "#7E8A98", ("#161C28", "#283040", "#404A5C", "#5E6A7C"), ("#8E98A8", "#5A6272", "#2E3440"), 0.15),
}
# The looks that are another's bands in a light of their own.
LOOKS = {"desert_dusk": "desert", "highlands_snow": "highlands", "coast_dawn": "coast", "city_night": "city", "storm": "highlands"}
SIZES = ((4080, 350), (3720, 300), (3240, 220), (2920, 170), (2560, 120))


def place(row, painter, x, y=0, scale=1, **style):
    with row.at(x, y, scale):
        painter(row, **style)


def settlement(row, painter, x, spread, count, skyline=lambda x: 0, scale=1, **style):
    for offset in row.spread(spread, count):
        px = x - spread / 2 + offset
        place(row, painter, px, skyline(px) + 2, scale, **style)


def far_range(band, rock, heights, snow_above=None, distances=(0.72, 0.58)):
    with band.row(distances[0], mist_from=heights[1] * 0.7) as row:
        mountains(row, band.width, 10, heights, 2.1, rock, snow_above)
    with band.row(distances[1], mist_from=heights[0] * 0.8) as row:
        mountains(row, band.width, 16, (heights[0] * 0.45, heights[0] * 0.95), 2.5, rock, snow_above)


def desert(far, buttes, sands, oasis, near):
    far_range(far, "#B88C88", (150, 290))

    buttes.floor = "#F2CEA4"
    for distance, count, heights in ((0.52, 8, (60, 115)), (0.34, 5, (110, 205))):
        with buttes.row(distance, mist_from=80) as row:
            for x in row.spread(buttes.width, count):
                mesa(row, x, row.between(110, 380), row.between(*heights), "#D8865A")
                if row.chance(0.6):
                    mesa(row, x + row.between(240, 320), row.between(14, 40), row.between(*heights) * 0.75, "#D8865A")

    sands.floor = "#EEC48E"
    with sands.row(0.34, mist_from=30) as row:
        dunes(row, sands.width, 13, (40, 72), "#F0B878")
        place(row, built.fort, 2300, -22, 0.85)
    with sands.row(0.22, mist_from=12) as row:
        dunes(row, sands.width, 15, (24, 50), "#F0B878")

    oasis.floor = "#E4B47C"
    with oasis.row(0.26, mist_from=14, mist=0.8) as row:
        skyline = hills(row, oasis.width, 14, ((3, 6), (8, 4)), "#EAB87C")
        for x, spread, count in ((620, 420, 15), (2050, 220, 7)):
            grove(row, palm, x, spread * 0.9, count, (42, 68), skyline)
            if count > 10:
                place(row, built.shrine, x + 30, skyline(x) - 4, 0.95)
            settlement(row, built.adobe, x, spread, count, lambda px: skyline(px) + 6)
            grove(row, bush, x, spread, count, (6, 11), skyline, 16)
        for x in (1250, 1480, 2650):
            grove(row, palm, x, 60, 3, (36, 58), skyline, 6)

    near.floor = "#CE9A66"
    with near.row(0.12) as row:
        dunes(row, near.width, 11, (16, 36), "#E4AA6C")
        for x in row.spread(near.width, 16):
            boulder(row, x, row.between(-8, 2), row.between(5, 13), "#C08860")
            bush(row, x + row.between(20, 70), row.between(-6, 2), row.between(6, 12), "#9A9A54")


def coast(far, cliffs, bay, spit, near):
    far.floor = "#62B4DC"
    with far.row(0.7) as row:
        for x, height in ((500, 170), (760, 120), (250, 95), (2300, 210), (2620, 150), (2020, 110), (3400, 70)):
            peak(row, x, height, 2.4, "#8CA090")
    with far.row(0.6) as row:
        sea(row, far.width, 24, ("#A8DAEE", "#6CBADE", far.floor), 200)
        for x in (1400, 3750):
            place(row, built.freighter, x, -19, 0.36)

    cliffs.floor = "#48AAD6"
    with cliffs.row(0.42) as row:
        for x, width, height in ((700, 420, 125), (1010, 120, 80), (2500, 260, 100), (2780, 26, 66)):
            with row.inside(f"M{x - 600} -400h1200V-3h-1200Z"):
                mesa(row, x, width, height, "#E0C8A4", turf="#7CA860")
            grove(row, bush, x, width * 0.36, int(width / 30), (5, 10), lambda _, top=height: 1 - top)
            row.oval(x, -3, width / 2 + height * 1.45, 2.6, "#F0FAFA", 0.85)
        place(row, built.lighthouse, 560, -124, 0.85)
        settlement(row, built.cottage, 2480, 170, 5, lambda _: -100, 0.7)
        ripples(row, cliffs.width, 4, cliffs.floor, 260)

    bay.floor = "#38AED0"
    with bay.row(0.3) as row:
        for x in (350, 1350, 1520, 2900):
            place(row, built.dhow, x, row.between(-4, 4), row.between(0.55, 0.85))
        for x in (900, 2150):
            row.oval(x, 2, 74, 3, "#F0FAFA", 0.8)
            for offset in row.spread(110, 4):
                boulder(row, x - 55 + offset, 1, row.between(12, 34), "#B8A48C")
        ripples(row, bay.width, 2, bay.floor, 300)

    spit.floor = "#48C4CC"
    with spit.row(0.2) as row:
        ripples(row, spit.width, 2, spit.floor, 260)
        for x, half in ((600, 340), (2000, 190)):
            row.oval(x, 3, half + 36, 7, "#9CE8DC", 0.7)
            row.oval(x, 2, half + 12, 4, "#FFFFFF", 0.85)
            row.path(f"M{x - half} 2Q{x - half * 0.5} -16 {x} -15T{x + half} 2Q{x} 6 {x - half} 2Z", row.gradient(row.lit("#FAEAC0"), row.lit("#E6CC98")))
            grove(row, palm, x, half * 0.7, int(half / 22), (44, 76), lambda _: -9, leaf="#4E9E4A")
            settlement(row, built.adobe, x, half * 0.8, int(half / 60), lambda _: -14, 0.7, clay="#F8F0E0")
            grove(row, bush, x, half * 0.62, int(half / 9), (7, 13), lambda _: -6, 3, leaf="#5CA450")

    near.floor = "#66D2CC"
    with near.row(0.08) as row:
        ripples(row, near.width, 2, near.floor, 160)
        for x in row.spread(near.width, 14):
            row.path(f"M{x:.1f} {row.between(-2, 8):.1f}q40 -7 80 -2t90 0q-50 5 -90 3t-80 -1Z", "#FFFFFF", 0.6)


def highlands(far, ridge, forest, valley, near):
    with far.row(0.56, mist_from=190) as row:
        peak(row, 1500, 335, 1.9, "#8890A8", 0.5, roughness=0.045)
        mountains(row, far.width, 12, (170, 280), 1.7, "#8890A8", 140)

    ridge.floor = "#C4DAE0"
    with ridge.row(0.42, mist_from=120) as row:
        mountains(row, ridge.width, 12, (100, 200), 2, "#8C9C94", 150)

    forest.floor = "#A4C8BC"
    for distance, level, heights in ((0.48, 72, (12, 20)), (0.34, 36, (16, 27))):
        with forest.row(distance, mist_from=level + 10) as row:
            skyline = hills(row, forest.width, level, ((3, 20), (7, 11), (13, 4)), "#5E9468")
            for x in row.spread(forest.width, 13):
                grove(row, conifer, x, 130, 48, heights, skyline, 30)

    valley.floor = "#8CB474"
    with valley.row(0.22, mist_from=16, mist=0.8) as row:
        skyline = hills(row, valley.width, 28, ((2, 10), (5, 9), (11, 3)), "#9CC264")
        for x in row.spread(valley.width, 9):
            grove(row, row.random.choice((poplar, tree, conifer)), x, 70, 6, (24, 44), skyline, 10)
        for x, count in ((700, 8), (2100, 4)):
            settlement(row, built.cottage, x, count * 40, count, lambda px: skyline(px) + 8)
            grove(row, bush, x, count * 24, count * 2, (6, 10), lambda px: skyline(px) + 17, 4)

    near.floor = "#628E58"
    with near.row(0.13) as row:
        skyline = hills(row, near.width, 10, ((4, 5), (9, 4)), "#74A456")
        for x in row.spread(near.width, 6):
            grove(row, conifer, x, 70, 5, (44, 86), skyline, 8, leaf="#48866A")
            boulder(row, x + 160, 2, row.between(9, 18), "#A8ACB0")
            grove(row, bush, x + 220, 70, 3, (9, 15), skyline, 8)


def port(far, works, harbour, yards, near):
    far_range(far, "#94789C", (110, 220), distances=(0.7, 0.56))

    works.floor = "#E4A48E"
    with works.row(0.56, mist_from=70) as row:
        settlement(row, built.highrise, 1900, 700, 16, scale=0.7, heights=(40, 130))
        settlement(row, built.warehouse, works.width / 2, works.width, 26, scale=0.7)
    with works.row(0.48, mist_from=50) as row:
        for x in (350, 900, 2650, 3250):
            place(row, built.refinery, x)
            place(row, built.chimney, x + 110, height=row.between(130, 185))
            place(row, built.chimney, x + 140, height=row.between(90, 120), smoke=False)
            settlement(row, built.storage_tank, x - 170, 170, 3, scale=0.8)
        for x in (640, 2950):
            place(row, built.flare_stack, x, height=165)

    harbour.floor = "#B88C9C"
    with harbour.row(0.44) as row:  # hazier than its distance asks, or cranes and ships would pass for targets
        for x in (300, 500, 700, 1750, 1950, 2750):
            place(row, built.gantry_crane, x, -12, 0.95, color="#D8683C" if x < 1000 else "#5E94C0")
            place(row, built.containers, x - 90, -14, 0.8, columns=4, tiers=3)
        sea(row, harbour.width, 12, ("#FAC89C", "#D09C98", harbour.floor), 380)
        for left, length in ((130, 720), (1590, 500), (2590, 300)):
            row.box(left, -15, length, 6, row.shaded("#B8AEA4"))
        for x in (620, 1250, 2080):
            place(row, built.freighter, x, -2, row.between(0.9, 1.1))

    yards.floor = "#8E7080"
    with yards.row(0.36, mist_from=44, mist=0.85) as row:
        row.box(0, -4, yards.width + 1, 40, row.half_lit("#A89C98"))
        for index, x in enumerate(sorted(row.spread(yards.width, 12, 0.2))):
            if index % 4 == 0:
                settlement(row, built.storage_tank, x, 150, 2, scale=1.15)
            elif index % 4 == 2:
                place(row, built.warehouse, x, 0, 1.2)
            else:
                place(row, built.containers, x, 0, 1.15, columns=row.random.randint(3, 6), tiers=4)
            if index % 3 == 0:
                place(row, built.pylon, x + 120, 0, 1.2)

    near.floor = "#6E5C6C"
    with near.row(0.14) as row:
        row.box(0, -3, near.width + 1, 40, row.shaded("#C0B0A4"))
        built.fence(row, 0, near.width, 20)
        for x in row.spread(near.width, 4):
            row.stroke(f"M{x:.1f} 2v-15h110v-20h40v20h90v15", row.shaded("#C8C4C0"), 5)
            row.stroke(f"M{x - 1:.1f} 2v-16h110v-20h40v20h91", row.lit("#C8C4C0"), 1.6)
        for x in row.spread(near.width, 8, 0.1):
            place(row, built.street_lamp, x, 0, 1.1)
            grove(row, bush, x + 90, 60, 2, (8, 14), leaf="#8A9050")


def city(far, towers, downtown, quarter, near):
    far_range(far, "#8480A8", (190, 310), 175, (0.55, 0.45))

    towers.floor = "#AC8CB8"
    with towers.row(0.62, mist_from=80) as row:
        settlement(row, built.highrise, towers.width / 2, towers.width, 90, scale=0.7, heights=(30, 110))
    with towers.row(0.46, mist_from=90) as row:
        for x in (450, 1500, 2900):
            settlement(row, built.highrise, x, 520, 11, scale=0.85, heights=(70, 200))
        place(row, built.broadcast_tower, 2150, 0, 0.98)

    downtown.floor = "#8470A8"
    with downtown.row(0.32, mist_from=60) as row:
        settlement(row, built.highrise, downtown.width / 2, downtown.width, 50, heights=(28, 72), widths=(40, 70))
        settlement(row, built.highrise, downtown.width / 2, downtown.width, 9, heights=(90, 150), widths=(36, 54))

    quarter.floor = "#605890"
    with quarter.row(0.2, mist_from=26, mist=0.9) as row:
        settlement(row, built.highrise, quarter.width / 2, quarter.width, 26, scale=1.15, heights=(22, 48), widths=(44, 76))
        for x in (800, 2250):
            place(row, built.shrine, x, 0, 1.25 if x < 1000 else 0.95)
        for x in row.spread(quarter.width, 22):
            grove(row, row.random.choice((tree, poplar)), x, 40, 2, (22, 40), depth=6, leaf="#5E9478")

    near.floor = "#484C78"
    with near.row(0.12) as row:
        row.box(0, -9, near.width + 1, 44, row.shaded("#C8BCB8"))
        row.box(0, -10, near.width + 1, 2, row.half_lit("#E8DCD8"))
        for x in row.spread(near.width, 10):
            grove(row, tree, x, 50, 2, (38, 60), leaf="#5C9870")
            grove(row, bush, x + 110, 60, 3, (9, 14), leaf="#5C9870")
        for x in row.spread(near.width, 10, 0):
            place(row, built.street_lamp, x, 0, 1.1)


def channel(row, width, top, colors):
    """Still water from `top` below the row's foot down, with a muddy rim where the bank goes under."""
    row.box(0, top, width + 1, FOOT - top + 1, row.gradient(*colors))
    row.box(0, top - 1, width + 1, 2.4, row.shaded("#5A5438"), 0.5)
    ripples(row, width, -top - 2, colors[-1], int(width / 24))


def marsh(far, lagoon, reedbeds, village, near):
    """The southern reed marshes: a flat world of still water, reed and palm, under a humid morning haze."""
    far.floor = "#B4C8C4"
    with far.row(0.72, mist_from=30) as row:
        skyline = hills(row, far.width, 14, ((3, 4), (8, 2)), "#8CA07C")
        for x in row.spread(far.width, 9):
            grove(row, palm, x, 260, 14, (26, 44), skyline, 4)
    with far.row(0.62) as row:
        sea(row, far.width, 8, ("#D4E0DC", "#B8CCC8", far.floor), 160)

    lagoon.floor = "#8EAEAC"
    with lagoon.row(0.5, mist_from=24) as row:
        sea(row, lagoon.width, 30, ("#C8D8D4", "#A8C2C0", lagoon.floor), 240)
        for x, half in ((420, 300), (1500, 180), (2500, 360), (3300, 140)):
            row.path(f"M{x - half} -18Q{x - half * 0.6} -30 {x} -31T{x + half} -18Z", row.lit("#9C9464"))
            for offset in row.spread(half * 1.7, int(half / 9)):
                reeds(row, x - half * 0.85 + offset, -20, row.between(16, 30))
            if half > 200:
                grove(row, palm, x + half * 0.3, half * 0.5, 7, (40, 62), lambda _: -26)
                settlement(row, built.reed_hut, x - half * 0.2, half * 0.5, 3, lambda _: -26, 0.6)
        ripples(row, lagoon.width, 14, lagoon.floor, 160)

    reedbeds.floor = "#72988E"
    with reedbeds.row(0.34, mist_from=28, mist=0.8) as row:
        skyline = hills(row, reedbeds.width, 12, ((3, 5), (9, 3)), "#8E8C5A")
        for x in row.spread(reedbeds.width, 46, 0.6):
            reeds(row, x, skyline(x) + 3, row.between(30, 52))
        for x, count in ((700, 9), (1900, 5), (2850, 12)):
            grove(row, palm, x, count * 22, count, (62, 96), skyline, 6)
        for x in row.spread(reedbeds.width, 40):
            reeds(row, x, skyline(x) + 10, row.between(22, 36), "#B0AE66")
        channel(row, reedbeds.width, 4, ("#A4BEB6", reedbeds.floor))

    village.floor = "#5E8682"
    with village.row(0.22, mist_from=20, mist=0.75) as row:
        skyline = hills(row, village.width, 10, ((2, 4), (6, 3)), "#8A8458")
        for x, count in ((900, 7), (2300, 4)):
            settlement(row, built.reed_hut, x, count * 70, count, lambda px: skyline(px) + 6, 1.3)
            grove(row, palm, x + 30, count * 50, count + 3, (70, 104), skyline, 2)
            grove(row, bush, x, count * 44, count * 2, (7, 11), lambda px: skyline(px) + 10, 3, leaf="#7E9450")
        for x in row.spread(village.width, 30):
            reeds(row, x, skyline(x) + 9, row.between(26, 40))
        for x in (400, 1350, 1700, 2750):
            place(row, built.canoe, x, 14, row.between(0.8, 1))
        channel(row, village.width, 6, ("#90AEA6", village.floor))

    near.floor = "#4A6A64"
    with near.row(0.1) as row:
        skyline = hills(row, near.width, 6, ((3, 3), (8, 2)), "#7A7448")
        for x in row.spread(near.width, 34, 0.7):
            reeds(row, x, skyline(x) + 4, row.between(44, 72), "#A8A85E")
        for x in row.spread(near.width, 14):
            row.path(f"M{x:.1f} {row.between(4, 12):.1f}q40 -3 80 -1t90 0q-50 3 -90 2t-80 -1Z", "#F4F8F0", 0.35)


PAINTERS = {"desert": desert, "coast": coast, "highlands": highlands, "port": port, "city": city, "marsh": marsh}


def bands(name, light=None):
    """The landscape's bands, painted in its own light or in another."""
    layers = [Band(f"{name}{index}", light or LIGHTS[name], *size) for index, size in enumerate(SIZES)]
    PAINTERS[LOOKS.get(name, name)](*layers)
    return layers
