"""The home airfield. The runway's west end is x = 0 and its top y = 0; the ground lies `EMBANKMENT` lower."""

import vista_buildings as built
from vista import blend
from vista_plants import bush

LENGTH = 1200
EMBANKMENT = 24
APRON = -12  # where the buildings stand, behind the runway's far edge
CONCRETE = "#C9C8C4"
CLADDING = "#A4B2C4"
ACCENT = "#2E78C4"
GLASS = "#58B4DC"


def runway(row):
    """The deck, seen a little from above, on its embankment."""
    far, near, foot = -9, 21, EMBANKMENT + 12

    def patch(left, right, top, bottom):
        return [(x - (y - far) * 0.5, y) for x, y in ((left, top), (right, top), (right, bottom), (left, bottom))]

    row.polygon([(-90, foot), (LENGTH + 90, foot), (LENGTH + 100, foot + 9), (-70, foot + 9)], row.gradient((0, "#141428", 0.4), (1, "#141428", 0)))
    row.polygon([(-70, EMBANKMENT), (-4, APRON), (LENGTH + 22, APRON), (LENGTH + 80, EMBANKMENT), (LENGTH + 90, foot), (-90, foot)], row.lit(CONCRETE))
    row.polygon([(-20, near + 2), (LENGTH + 8, near + 2), (LENGTH + 90, foot), (-90, foot)], row.gradient(row.half_lit(CONCRETE), row.shaded(CONCRETE)))
    row.polygon([(LENGTH + 22, APRON), (LENGTH + 80, EMBANKMENT), (LENGTH + 90, foot), (LENGTH + 8, near + 2)], row.half_lit(CONCRETE))
    row.stroke("".join(f"M{x} {near + 3}V{foot - 1}" for x in range(0, LENGTH, 60)), row.shaded("#787C88"), 0.8, 0.6)
    row.polygon(patch(0, LENGTH + 16, far, near), row.gradient(row.lit("#727886"), row.lit("#4A505E")))
    for _ in range(46):
        row.oval(row.between(190, 760), row.between(0, 12), row.between(20, 70), row.between(0.4, 0.9), "#14141E", 0.24)

    paint = row.lit("#FAFAF4")
    for y in (far + 1.2, near - 2.4):
        row.polygon(patch(6, LENGTH + 10, y, y + 1.1), paint, 0.85)
    for x in range(190, LENGTH - 190, 64):
        row.polygon(patch(x, x + 36, 5, 6.8), paint, 0.9)
    for threshold, aim in ((16, 120), (LENGTH - 70, LENGTH - 150)):
        for bar in range(6):
            row.polygon(patch(threshold, threshold + 70, -5.4 + bar * 3.9, -3.3 + bar * 3.9), paint, 0.92)
        for y in (-3.5, 11):
            row.polygon(patch(aim, aim + 46, y, y + 4), paint, 0.9)
    for left in (-14, LENGTH - 82):
        for stripe in range(8):
            x = left + stripe * 11
            row.polygon([(x + 4, near + 4), (x + 15, near + 4), (x + 11, near + 10), (x, near + 10)], row.lit("#2A2E3A" if stripe % 2 else "#F4C030"))
    for x in range(0, LENGTH + 1, 100):
        color = "#5CFF9A" if x == 0 else "#FF6050" if x == LENGTH else "#FFE9A8"
        for px, y in ((x + 8, far - 2), (x - 8, near + 1)):
            row.glow(px, y, 9, 7, color, 0.8)
            row.oval(px, y, 1.9, 1.5, blend(color, "#FFFFFF", 0.5))


def hangar(row, open_door):
    shell = "M-132 0C-124 -70 -74 -104 0 -104S124 -70 132 0Z"
    for shift in range(64, 0, -8):
        with row.at(shift, 0, 1 - shift / 1500):
            row.path(shell, blend(row.half_lit(CLADDING), row.shaded(CLADDING), 0.5 + shift % 16 / 30))
    row.path(shell, row.gradient(row.lit("#E4E8EE"), row.lit(CLADDING)))
    row.stroke("M-123 0C-115 -64 -70 -95 0 -95S115 -64 123 0", row.lit(ACCENT), 4.5)
    door = "M-108 0C-100 -54 -62 -80 0 -80S100 -54 108 0Z"
    with row.inside(door):
        row.box(-110, -82, 220, 82, row.gradient(row.shaded("#202C44"), row.shaded("#5C6C88")))
        for x in (-44, 0, 44):
            row.polygon([(x - 4, -62), (x + 4, -62), (x + 30, 0), (x - 30, 0)], row.gradient((0, built.LAMP, 0.5), (1, built.LAMP, 0.08)))
            row.box(x - 5, -64, 10, 2, "#FFF4D0")
        row.path("M-58 0v-13h20v13ZM-35 0v-9h12v9ZM30 0v-18h4v18ZM34 -18h22v3H34ZM52 0v-18h4v18Z", row.shaded("#1C2535"), 0.8)
        gap = 66 if open_door else 0
        for side in (-1, 1):
            for leaf in range(5):
                left = side * (gap + leaf * 22 + 11) - 11
                row.box(left, -82, 22, 82, row.half_lit("#B4BECC"))
                row.box(left + 0.6, -82, 20.8, 82, row.lit(blend(CLADDING, "#FFFFFF", 0.4 + leaf % 2 * 0.08)))
                row.box(left + 4, -58, 14, 5, row.shaded(GLASS))
                row.box(left + 0.6, -6, 20.8, 3, row.lit("#F4C030"))
        row.stroke(door[:-1], "#141428", 9, 0.3)


def control_tower(row):
    left, front = built.block(row, 130, 40, "#E8E6E0", 0.16)
    row.box(left, -39, front, 4, row.lit(ACCENT))
    built.windows(row, left, front, -29, -2, (15, 13), (10, 7))
    shaft = [(-19, -40), (-13, -150), (13, -150), (19, -40)]
    row.polygon(shaft, row.rounded("#ECEAE4"))
    with row.inside(shaft):
        row.box(-20, -136, 40, 9, row.rounded(ACCENT))
        for y in range(-118, -50, 17):
            row.box(-7, y, 5, 9, row.shaded("#46546E"))
    row.polygon([(-13, -142), (-31, -157), (31, -157), (13, -142)], row.rounded("#B4B8C0"))
    cab = [(-26, -160), (-33, -185), (33, -185), (26, -160)]
    row.polygon(cab, row.gradient("#FFF0C0", "#E8A858") if row.light.lamps else row.gradient(row.shaded(GLASS), row.lit("#A8E4F8")))
    row.polygon([(-20, -160), (-12, -185), (-2, -185), (-12, -160)], "#FFFFFF", 0.3)
    row.stroke("".join(f"M{x * 26} -160L{x * 33} -185" for x in (-1, -0.45, 0.2, 0.7, 1)), row.shaded("#566074"), 1.4)
    row.box(-37, -160, 74, 4, row.rounded("#ECEAE4"))
    row.stroke("M-37 -160v-8H37v8M-20 -168v8M0 -168v8M20 -168v8", row.shaded(built.STEEL), 0.7)
    row.path("M-37 -184v-4l12 -7H25l12 7v4Z", row.rounded("#ECEAE4"))
    row.stroke("M-12 -195v-30M-17 -214h10M14 -195v-16", row.shaded(built.STEEL), 1.2)
    built.beacon(row, -12, -226, 2)


def radome(row):
    built.lattice(row, 40, 26, 62, row.shaded(built.STEEL), 1.4, 4)
    row.oval(0, -86, 25, 25, row.rounded("#FAFAFA"))
    row.stroke("M-24 -92Q0 -84 24 -92M-22 -75Q0 -68 22 -75M0 -111Q-18 -88 -7 -62M0 -111Q16 -88 8 -62", row.shaded("#C4C8D0"), 0.6, 0.6)
    row.box(-21, -66, 42, 5, row.rounded(built.STEEL))


def windsock(row):
    row.stroke("M0 2V-62", row.shaded("#C4C8D0"), 1.8)
    for ring in range(5):
        x, drop = 2 + ring * 7, ring * ring * 0.3
        row.polygon([(x, -64 + drop + ring * 0.7), (x + 7.2, -63 + drop + ring * 1.3), (x + 7.2, -53.5 + drop), (x, -53 + drop - ring * 0.6)], row.lit("#FFFFFF" if ring % 2 else "#F06428"))


def floodlight(row):
    row.stroke("M0 2V-118M-11 -118H11", row.shaded("#9098A8"), 2.2)
    if row.light.lamps:
        row.glow(0, -121, 44, 34, built.LAMP, 0.75)
    for x in (-9, 0, 9):
        row.box(x - 3.6, -125, 7.2, 7, row.shaded("#566074"))
        row.box(x - 2.6, -124, 5.2, 5, "#FFF8DC")


def buildings(row):
    """Everything behind the runway, and the approach lights that lead up to it. The jet parks before the plain, closed door."""
    for index in range(5):
        x = -110 - index * 56
        row.stroke(f"M{x} {EMBANKMENT + 4}V-6m-7 0h14", row.shaded(built.STEEL), 1.3)
        for lamp in (-6, 0, 6):
            row.glow(x + lamp, -8, 7, 7, "#FFE9A8", 0.7)
            row.oval(x + lamp, -8, 1.5, 1.5, "#FFFBE8")
    with row.at(0, APRON):
        built.fence(row, 0, LENGTH + 20, 18)
        for x in row.spread(LENGTH, 12):
            bush(row, x, 2, row.between(10, 18), "#6E9455")
        for painter, x, style in ((windsock, 40, {}), (radome, 170, {}), (floodlight, 262, {}), (floodlight, 905, {}), (hangar, 720, {"open_door": False}),
                                  (hangar, 420, {"open_door": True}), (control_tower, 1015, {}), (built.storage_tank, 1128, {}), (built.storage_tank, 1180, {})):
            with row.at(x, 0):
                painter(row, **style)
