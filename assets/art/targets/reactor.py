"""The reactor: a domed containment hall with its turbine house, a striped stack and a cooling tower."""

from kit import (INK, ball, beacon, block, box, courses, drum, emblem, flag, footing, hazard, join, ladder, lattice, ledge,
                 line, moved, patch, railing, ribs, rod, shape, tube, window, wire)

DOME = "M-58 58V70C-58 112-30 128 0 128S58 112 58 70V58Z"


def cooling_tower(x, height=104, half_foot=34, half_waist=22, half_lip=27):
    outline = (f"M{x - half_foot} 0C{x - half_waist} {height * 0.45} {x - half_waist} {height * 0.6} {x - half_lip} {height}"
               f"H{x + half_lip}C{x + half_waist} {height * 0.6} {x + half_waist} {height * 0.45} {x + half_foot} 0Z")
    bands = line("".join(f"M{x - half_waist - 8} {y}H{x + half_waist + 8}" for y in (height * 0.3, height * 0.7)), INK,
                 1, 0.25)
    legs = line("".join(f"M{x + dx} 0l3 9" for dx in range(-half_foot + 4, half_foot - 2, 8)), INK, 1.2, 0.6)
    return join(shape(outline, "concrete", "drum"), bands, legs, patch(x - half_lip + 2, height - 5, x + half_lip - 2, height - 1,
                                                                      "dark", 0.35))


def stack(x, height):
    bands = [box(x - 5.5, y, x + 5.5, y + 10, "red" if i % 2 == 0 else "white", 0) for i, y in enumerate(range(int(height) - 40,
                                                                                                            int(height), 10))]
    return join(tube(x - 6, 0, x + 6, height, "concrete", 1), bands, ladder(x + 8, 10, height - 6), beacon(x, height + 3))


def reactor(look):
    """Three looks: with a second cooling tower, with a crane over the dome, and with scaffolding and a flag."""
    extras = (
        cooling_tower(-96, 86, 26, 17, 21),
        join(lattice(58, 166, 4, 3, ("yellow", "iron"), 6, 1.4),
             rod("M0 166H-64M0 166H22M-54 166V140", "iron", 1.2), box(-60, 130, -48, 140, "yellow", 1),
             block(16, 156, 30, 168, "iron")),
        join(rod("M44 58V116M56 58V108M44 70H56M44 90H56M44 108H56", "alloy", 1.2), flag(0, 127, 150)),
    )[look]
    hall = join(block(-74, 2, 74, 58, "concrete", 22), courses(-74, 4, 74, 56, 9, 0.25),
                [window(x, 30, 10, 12, lit=(x + look * 20) % 60 == 0) for x in (-58, -38, -18, 2, 22)],
                box(-66, 3, -44, 24, "steel"), ribs(-66, 3, -44, 24, 4), hazard(-66, 24, -44, 28),
                ledge(-76, 76, 58, "concrete", 4))
    dome = join(shape(DOME, "white", "ball"), line("M-56 80C-30 88 30 88 56 80M-50 100C-24 106 24 106 50 100", INK, 1, 0.3),
                ribs(-56, 62, 56, 120, 14, 0.15), railing(-20, 20, 126, "iron", 5), emblem(0, 86, 1.4))
    turbine = join(block(74, 2, 130, 44, "cream", 14), ledge(72, 132, 44, "concrete", 3), ribs(76, 6, 116, 40, 8, 0.3),
                   drum(84, 46, 100, 60, "steel"), wire("M92 60V64"))
    pipes = join(rod("M-74 18H-104", "alloy", 3), rod("M130 24H140V2", "alloy", 2.4), rod("M74 34H66", "alloy", 2))
    return join(footing(-130, 142, 1), cooling_tower(104, 110) if look != 0 else "", stack(-118 if look == 0 else 120, 150),
                extras if look == 0 else "", pipes, hall, dome, turbine, extras if look != 0 else "")
