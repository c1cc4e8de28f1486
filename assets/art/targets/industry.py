"""Oil installations, cranes, containers and bridges."""

import math
import random

from damage import above_ground, charred, gutted, marked, rubble
from kit import (COLORS, ball, beacon, block, box, courses, drum, emblem, flat, footing, girder, hazard, inside, join, ladder,
                 lattice, ledge, line, moved, patch, railing, ribs, rod, shape, steps, through, tone, tube, wheel, window, wire)
from paints import glow


def valve(x, y):
    return rod(f"M{x} {y}v5", "steel", 1.2) + tube(x - 4, y + 4.5, x + 4, y + 7, "red")


def flame_sign(x, y, size=1):
    return moved(x, y, shape("M0 9L9 0L0-9L-9 0Z", "red"), flat("M0 5.5Q5-1 2-4H-2Q-5-1-1.5 2L-1 0Z", "white"), size=size)


def fuel_tank():
    stairs = "".join(f"M{x:.1f} {4 + (x + 8) * 1.02:.1f}h5" for x in steps(-8, 52, 3.4))
    return join(footing(-68, 68, 4), drum(-4, 76, 4, 85, "steel"), shape("M-60 68Q0 90 60 68Z", "alloy", "drum"),
                drum(-60, 4, 60, 69, "white"), drum(-60, 50, 60, 59, "red", 0), courses(-60, 4, 60, 50, 15),
                line("M-52 4V69M-34 4V69M20 4V69M46 4V69", opacity=0.18),
                line("M-45 49v-15M-41 49v-8M30 49v-11", COLORS["rust"], 1.6, 0.35), flame_sign(-26, 29, 1.35),
                railing(-59, 59, 69), wire(stairs, 1.2), rod("M-7 3L55 67", "yellow", 1.2), wire("M-8 12L52 74"),
                rod("M-50 14H-70V0", "steel", 4), valve(-64, 16))


def bullet_tank():
    return join(footing(-54, 54), drum(-8, 44, 8, 54, "steel"), valve(22, 46), tube(-56, 11, 56, 47, "white", 18),
                tube(-30, 11, -22, 47, "red", 0), tube(22, 11, 30, 47, "red", 0), line("M-40 12V46M40 12V46"), flame_sign(0, 29),
                [shape(f"M{x - 12} 2l3 16h18l3-16Z", "concrete") for x in (-32, 32)], ladder(-14, 3, 50),
                rod("M54 26h7V0", "yellow", 2.4))


def gas_spheres():

    def sphere(x, radius):
        y = radius + 14
        return join(
            ball(x, y, radius, "white"),
            line(f"M{x} {y + radius}a{radius / 2} {radius} 0 0 0 0 {-2 * radius}a{radius / 2} {radius} 0 0 0 0 {2 * radius}",
                 opacity=0.22), line(f"M{x - radius + 2} {y}q{radius - 2} -7 {2 * radius - 4} 0", COLORS["red"], 5, 1),
            railing(x - 10, x + 10, y + radius - 1, "yellow"), wire(f"M{x - radius + 3} 2L{x} {y - 16}L{x + radius - 3} 2"),
            [rod(f"M{x + dx} 2V{y - 9}", "steel", 3) for dx in (3 - radius, 0, radius - 3)])

    return join(footing(-86, 86), sphere(44, 36), sphere(-40, 42), rod("M-82 8H82", "yellow", 3), valve(4, 9), ladder(5, 18, 84),
                rod("M-28 96L5 84H34", "steel", 1.5))


def refinery():

    def column(x, half, top, paint):
        decks = (block(x - half - 5, y, x + half + 5, y + 2, "steel") + railing(x - half - 5, x + half + 5, y + 2, "yellow", 5)
                 for y in range(42, top - 12, 30))
        return join(drum(x - half, 2, x + half, top, paint, half * 0.8), drum(x - half, top - 20, x + half, top - 13, "red", 0),
                    ladder(x + half * 0.3, 4, top - 22), decks)

    flare = join(moved(104, 0, lattice(2, 128, 9, 3, ("white", "red"), 6, 1.4)),
                 shape("M101 130q-6 10 4 24q-1-8 4-12q2-7-2-12Z", "yellow", "ball"))
    return join(footing(-120, 120), flare, rod("M-62 136v8h-20V30M54 112v8h20V30M-62 84H-24V60H54", "alloy", 2.6),
                column(-62, 13, 138, "alloy"), column(-24, 9, 104, "white"), column(54, 12, 114, "alloy"),
                drum(-116, 2, -84, 50, "white", 4), flame_sign(-101, 30), tube(-8, 36, 38, 56, "olive", 10),
                block(-12, 2, 40, 34, "sand", 10), [window(x, 14) for x in (0, 18)], rod("M-84 22H-14M42 24H92V2", "yellow", 3),
                rod("M-84 12H-14M42 13H82V2", "red", 2.4), valve(-42, 23))


def oil_derrick():
    return join(footing(-74, 74), wire("M0 168V30", 1.3), box(-5, 96, 5, 112, "yellow", 3),
                lattice(26, 170, 28, 7, ("steel", "steel", "red"), 6, 2.4), block(-12, 170, 12, 180, "red"), beacon(0, 184),
                block(-26, 116, 6, 119, "iron"), railing(-26, 6, 119, "yellow"),
                moved(0, 0, lattice(2, 22, 34, 34, ("iron", ), 1, 3)), drum(-5, 2, 5, 22, "red"), hazard(-40, 21, 40, 27),
                block(12, 27, 38, 46, "olive", 7), window(22, 34, 9, 7), tube(-72, 3, -42, 23, "rust", 8), valve(-57, 23),
                rod("M40 24L66 3", "yellow", 2),
                [ball(x, y, 2.6, "steel") for x, y in ((60, 5), (66, 5), (71, 5), (63, 10), (68, 10))])


def pumpjack(turn):
    nod, crank = 15 * math.sin(math.tau * turn), math.tau * turn
    pin = (34 + 10 * math.cos(crank), 24 + 10 * math.sin(crank))
    tail = (34 * math.cos(math.radians(nod)), 58 + 34 * math.sin(math.radians(nod)))
    beam = moved(0, 58, block(-40, -3, 38, 4, "iron"), shape("M-38 12Q-54 2-48-18L-36-6Z", "red"), turn=round(nod, 1))
    weight = moved(34, 24, shape("M-3-3L9-9Q17 0 9 9L-3 3Z", "yellow"), turn=round(math.degrees(crank)))
    return join(footing(-58, 58, 4), wire(f"M-49 12V{54 - nod * 0.7:.1f}", 1.3), drum(-53, 4, -45, 16, "steel"),
                lattice(4, 56, 16, 2, ("yellow", ), 2, 2.4), beam, ball(0, 58, 3, "alloy"),
                shape("M24 4L29 27H39L44 4Z", "steel"), block(44, 4, 56, 15, "teal"), weight,
                rod(through([pin, tail]), "alloy", 1.6))


def hook(x, top, bottom):
    return wire(f"M{x - 1.5} {top}V{bottom}M{x + 1.5} {top}V{bottom}") + hazard(x - 4, bottom - 8, x + 4, bottom) + wire(
        f"M{x} {bottom - 8}v-4a3.5 3.5 0 1 1 -4-3", 2)


def bogie(x):
    return join(wheel(x - 6, 4, "steel"), wheel(x + 6, 4, "steel"), hazard(x - 12, 6, x + 12, 12))


def harbour_crane():
    return join(block(-50, -16, 50, 0, "concrete"), shape("M-36 10L-24 62H24L36 10H27L17 48H-17L-27 10Z", "yellow"),
                rod("M-29 24H29", "yellow"), bogie(-32), bogie(32), ladder(22, 26, 62), drum(-16, 62, 16, 72, "iron"),
                wire("M-98 184L12 142L38 100M12 142L-56 138"), rod("M-4 100L12 142L26 100", "yellow", 2.6),
                moved(-14, 86, girder(128, 9, "yellow"), turn=130), hook(-99, 182, 122), ball(-99, 182, 4, "red"),
                block(-22, 72, 36, 102, "yellow", 12), block(34, 74, 50, 96, "concrete", 5),
                shape("M-22 78H-33L-35 90L-30 99H-22Z", "glass"), window(-6, 86, 12, 9), courses(8, 80, 20, 96, 3, 0.6),
                ledge(-24, 38, 101, "red", 3))


def gantry_crane():
    legs = (join(shape(f"M{x - 5} 10L{x - 7} 118H{x + 7}L{x + 5} 10Z", "red", "drum"), bogie(x)) for x in (-62, 62))
    return join(block(-80, -16, 80, 0, "concrete"), rod("M-62 84L-34 118M62 84L34 118", "red", 3), legs, ladder(72, 14, 118),
                moved(-96, 118, girder(192, 15, "white", 22)), block(30, 134, 70, 150, "red", 10), beacon(-94, 138),
                block(-30, 111, 10, 118, "iron"), block(12, 98, 30, 117, "white"), window(20, 104, 11, 9),
                wire("M-26 111L-30 78M6 111L10 78"), moved(-10, 46, container("teal"), size=0.66), hazard(-44, 74, 24, 79))


def fallen_gantry():
    beam = charred(moved(-70, 58, girder(160, 15, "white", 22), turn=-21) + moved(-12, -4, container("teal"), turn=8, size=0.66))
    return join(above_ground(beam), gutted(gantry_crane(), 72, 66, "steel"))


def container(paint):
    """100 by 42."""
    flutes = (patch(x, 5, x + 2.2, 37, "dark", 0.24) + patch(x + 2.2, 5, x + 3, 37, "white", 0.22) for x in range(-44, 30, 6))
    corners = (box(x, y, x + 4, y + 4, "iron") for x in (-50, 46) for y in (0, 38))
    return join(block(-50, 0, 50, 42, paint, 18), flutes, line("M-50 4H50M-50 38H50M32 0V42M41 4V38", opacity=0.6),
                line("M36.5 3V39M45.5 3V39", "#dfe3e6", 0.9, 0.8), flat("M-36 22h22l5 8h-22ZM-10 22h4l5 8h-4Z", "white", 0.85),
                corners)


def loading_dock():
    return join(block(-80, -16, 80, 26, "concrete", 14), ribs(-80, 0, 80, 24, 32), hazard(-80, 22, 80, 28),
                [box(x, 6, x + 8, 19, "dark", 2) for x in (-62, -20, 22)])


def steel_platform():
    return join([footing(x - 8, x + 8) for x in (-54, 54)], lattice(2, 60, 54, 54, ("steel", ), 1, 4.5), ladder(-44, 0, 62),
                block(-64, 56, 64, 62, "iron"), hazard(-64, 61, 64, 66))


# ---- Bridges ----


def viaduct_span(key=False):
    """160 long, with half a pier at either end. The deck is at 84."""
    vault = "M-80-70V80H80V-70H66V14C66 48 36 66 0 66S-66 48-66 14V-70Z"
    if key:
        top = join(rod("".join(f"M{x} 88V{88 + 40 * (1 - (x / 78) ** 2):.1f}" for x in range(-60, 61, 15)), "red", 1.2),
                   rod("M-77 88Q0 168 77 88", "red", 5), ball(0, 128, 7, "cream"), emblem(0, 128, 0.9))
    else:
        top = join(railing(-80, 80, 88), rod("M0 88v26q0 4-8 4", "steel", 1.2), tube(-14, 115, -6, 119, "yellow", 2))
    stones = line("M-70 14C-70 52-38 72 0 72S70 52 70 14", tone("cream", 0.2), 8, 0.9) + courses(-80, -70, 80, 80, 9, 0.22)
    return join(top, shape(vault, "sand"), inside(vault, stones, patch(-80, -70, 80, 6, "moss", 0.4)), wire(vault),
                ledge(-80, 80, 80, "red" if key else "concrete", 8))


def fallen_span():
    chance = random.Random(4)
    gap = [(x, 52 - 60 * (1 - abs(x) / 84) + chance.uniform(-7, 7)) for x in steps(-90, 90, 6)] + [(90, 200), (-90, 200)]
    slabs = charred(
        moved(-62, 34, block(0, 0, 70, 9, "concrete"), railing(4, 52, 9), turn=-36) +
        moved(12, -10, block(0, 0, 54, 9, "concrete"), turn=27))
    return join(slabs, marked("span", charred(viaduct_span()), [], [gap]), rubble(chance, 70, 13, "sand"))


def road_bridge(whole=True):
    """440 long; the roadway is at 0, and the piers reach down into a valley or a river."""
    joints = [(x, 46 + 22 * (1 - (x / 176)**2)) for x in steps(-176, 176, 44)]
    web = "".join(f"M{x} 0V{y:.1f}L{x - math.copysign(44, x) if x else 0} 0" for x, y in joints)
    span = join(rod(web, "olive", 2.2), rod(through([(-216, 0), *joints, (216, 0)]), "olive", 5),
                [ball(x, y, 3.2, "red") for x, y in joints], railing(-216, 216, 0, height=9), block(-220, -13, 220, 0, "steel"),
                ribs(-220, -13, 220, 0, 22), patch(-219, -8, 219, -5, "red"))
    piers = [
        shape(f"M{x - 15} -140L{x - 10} -20h20L{x + 15} -140Z", "concrete", "drum") +
        block(x - 17, -22, x + 17, -13, "concrete", 6) for x in (-206, -104, 104, 206)
    ]
    if whole:
        return join(piers, span)
    chance = random.Random(9)
    parts = []
    for side in (-1, 1):

        def beyond(x, towards):
            return [(side * x + chance.uniform(-5, 5), y) for y in steps(-30, 90, 8)] + [(towards * 290, 90),
                                                                                         (towards * 290, -30)]

        standing = marked(f"end{side}", span, [glow(side * 110, 10, 80, 70, "soot")], [beyond(106, -side)])
        hanging = marked(f"mid{side}", charred(span), [], [beyond(100, side), beyond(14, -side)])
        parts += [f'<g transform="rotate({side * 36} {side * 102} -13)">{hanging}</g>', standing]
    return join(piers, parts)
