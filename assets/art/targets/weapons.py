"""Artillery, missile launchers and warships."""

import math

from insignia import swift
from kit import (ball, beacon, block, box, camouflaged, dish, drum, emblem, flag, flat, hazard, inside, join, lattice,
                 ledge, line, missile, moved, patch, railing, ribs, rod, sandbags, scanner, shape, through, tube,
                 wheel, window, wire)
from stores import ammunition_box


def tracks(half_length):
    return join(tube(-half_length, 0, half_length, 16, "iron", 8), [wheel(x, 6.5) for x in range(-48, 49, 16)])


def howitzer(elevation):
    """It faces east, where the jet comes from."""
    gun = moved(0, 25, tube(10, -2.2, 66, 2.2, "olive"), tube(64, -3.6, 74, 3.6, "iron"), tube(52, -2.6, 56, 2.6, "red", 0),
                tube(-8, 3, 24, 7.5, "steel", 2), tube(-16, -4.5, 22, 4, "olive", 2), turn=elevation)
    return join(ammunition_box(-46, 0, 20, 9), shape("M2 20L-52 3L-58 8V0H-48L4 12Z", "olive"), gun,
                camouflaged("M6 10L16 12L12 32L2 42L-2 40L5 29Z", 0, 16, 42, size=5), shape("M-10 14L-5 28H5L8 14Z", "sand"),
                ball(0, 25, 3, "steel"), wheel(2, 11), sandbags(20, 3))


def rocket_site(turn, armoured=False, ours=False, elevation=38):
    paint, accent = ("grey", "blue") if ours else ("sand", "red")
    if armoured:
        pod = join(camouflaged("M-22-11H24V13H-22Z", -22, 24, 13, line("M-22 1H24M-10-11V13M10-11V13"), size=6),
                   [tube(24, y, 29, y + 6, "red", 2.5) for y in (-10, -2, 6)])
        base = join(shape("M-42 0L-34 17H34L42 0Z", "concrete"), hazard(-30, 11, 30, 16), box(-8, 0, 8, 9, "iron"))
    else:
        pod = join([moved(5, y, missile(52, 2.8, nose=accent, fins="steel" if ours else "olive")) for y in (12, -1)],
                   tube(-20, 3.5, 14, 7.5, "iron"), tube(-20, -9, 16, -4.5, "steel" if ours else "olive"))
        base = join(rod("M-36 1L-16 13H16L36 1", "steel", 2.6), tube(-20, 9, 20, 17, paint, 3), sandbags(-44, 2), sandbags(22, 2))
    return join(rod("M-30 8V40", "steel", 1.6), scanner(-30, 46, 11, 6, turn, "white"), moved(4, 34, pod, turn=elevation),
                shape("M-8 16L-2 34H8L14 16Z", paint), ball(3, 31, 3, "steel"),
                swift(3, 22, 2.8) if ours else emblem(3, 22, 0.7), base)


def heavy_sam():
    return missile(84, 4.6)


def sam_launcher(raised, loaded=True):
    """`raised` runs from 0 to 1. Its rail points west, to where the missile starts."""
    angle = 4 + 42 * raised * raised * (3 - 2 * raised)
    ram = (34 - 42 * math.cos(math.radians(angle)), 33 + 42 * math.sin(math.radians(angle)))
    rail = join(shape("M-8-4H60L80 2V5H-8Z", "olive"), ribs(-8, -4, 64, 5, 9), moved(46, 11, heavy_sam()) if loaded else "")
    return join(rod(through([(-6, 22), ram]), "alloy", 2.6), moved(34, 33, moved(0, 0, rail, turn=round(angle, 1)), flip=True),
                shape("M18 24L28 38H40L48 24Z", "sand"), ball(34, 33, 3.2, "steel"),
                rod("M-52 16L-60 1h-4M52 16L60 1h4", "steel", 2.4),
                camouflaged("M-56 13V22L-50 27H52L56 22V13Z", -56, 56, 27, line("M-24 13V27M14 13V27"), size=7), emblem(-5, 20),
                [wheel(x, 8) for x in (-38, -20, 22, 40)])


def sam_battery(elevation=47):
    canisters = moved(41, 0, canister(-6, 94, 12), canister(6, 94, 12))
    return join(
        rod("M50 26V58", "steel", 3), moved(52, 70, block(-3, -15, 4, 15, "sand"), box(4, -12, 7, 12, "dark"), turn=14),
        beacon(48, 88), rod(f"M-14 26L-4 {30 + elevation * 0.68:.0f}", "alloy", 3),
        moved(24, 34, moved(0, 0, canisters, turn=elevation), flip=True), shape("M8 26L16 40H30L38 26Z", "sand"),
        tracks(57),
        camouflaged("M-62 13V21L-50 33H-28L-24 28H58L62 22V13Z", -62, 62, 33, shape("M-56 24L-49 31H-38V24Z", "glass"),
                    line("M-62 18H62M-22 18V28M30 18V28"), size=7), emblem(4, 22, 0.9))


# ---- Sites whose missile starts at their origin, this high above the ground, which would destroy it ----

SITE_ORIGIN = 56


def canister(bottom, length, girth):
    return join(tube(-length / 2, bottom, length / 2, bottom + girth, "olive", 3), ribs(-length / 2, bottom, length / 2, bottom + girth, 13),
                tube(length / 2 - 4, bottom - 0.5, length / 2 + 3, bottom + girth + 0.5, "red", 2))


def rail_site():
    rail = shape("M-52-7H44L38-12H-14L-24-19H-52Z", "olive") + line("M-44-7v-12M-32-7v-12M0-7v-5M18-7v-5")
    return join(rod("M12 14L14 52", "alloy", 2.4), moved(0, SITE_ORIGIN, rail, turn=33.33), tube(-34, 0, 34, 9, "steel", 2),
                camouflaged("M-26 9L-20 36Q-12 44-4 36L18 16V9Z", -26, 18, 44, size=6), ball(-12, 33, 3.4, "steel"), emblem(-9, 19),
                sandbags(-66, 3), sandbags(31, 3))


def battery_site():
    launcher = moved(0, SITE_ORIGIN, canister(3, 92, 11), canister(-8, 92, 11), turn=9)
    hull = camouflaged("M-62 14V29L-56 33H38L62 23V18L56 14Z", -62, 62, 33, shape("M39 30L52 24.5H39Z", "glass"),
                       line("M-60 20H60M-40 33V20M-14 33V20M30 33V20M-56 29h12m-12-3h12m-12-3h12"), size=7)
    return join(tracks(58), rod("M14 34L24 52", "alloy", 2.4), shape("M-30 33L-24 48H-2L8 33Z", "sand"), hull, emblem(8, 26), launcher)


def hunter_site():
    cab = camouflaged("M27 13V39H49L58 27L63 25V13Z", 27, 63, 39, shape("M38 36H47.5L54 27H38Z", "glass"), line("M35 39V13"), size=6)
    return join(rod("M-34 50L-40 74", "steel", 2), dish(-40, 78, 1.2), shape("M-36 34L-30 56H-2L6 34Z", "sand"),
                moved(0, SITE_ORIGIN, canister(-7, 72, 14), turn=6), tube(-62, 12, 60, 18, "steel"),
                camouflaged("M-62 17V34H24V17Z", -62, 24, 34, line("M-40 17V34M-8 17V34"), size=7), cab, emblem(-24, 26),
                [wheel(x, 9) for x in (-46, -24, 44)])


# ---- Ships: the waterline is at 0, and the bow to the east ----


def hull(outline, half_length, deck):
    portholes = (ball(x, deck - 8, 1.5, "dark") for x in range(-half_length + 30, half_length - 50, 17))
    return camouflaged(outline, -half_length, half_length, deck + 14, patch(-half_length, -20, half_length, 3, "red"),
                       patch(-half_length, 3, half_length, 5.5, "dark"), line(f"M{-half_length} {deck - 3}H{half_length}"),
                       portholes, emblem(half_length - 38, deck - 4, 1.3), shading="wall", size=13)


def bridge_house(left, right, bottom, top):
    panes = (box(x, top - 10, x + 6, top - 4, "glass") for x in range(right - 34, right - 6, 8))
    return join(shape(f"M{left} {bottom}L{left + 3} {top}H{right - 4}L{right + 2} {bottom}Z", "cream"), panes,
                ledge(left + 1, right - 1, top, "olive", 2.5))


def life_ring(x, y):
    return ball(x, y, 3.4, "red") + ball(x, y, 1.3, "cream")


def barbette(x, bottom, top):
    return shape(f"M{x - 15} {bottom}L{x - 11} {top}H{x + 11}L{x + 15} {bottom}Z", "olive", "drum")


def patrol_boat():
    return join(flag(-108, 20, 50), moved(-34, 0, lattice(54, 86, 6, 1.5, ("steel", ), 3, 1.2)),
                scanner(-34, 90, 12, 3.5, 0.05, "white"), wire("M-34 84L-106 24M-46 74h24"), railing(-108, 104, 21),
                shape("M-70 34L-72 54H-58L-54 34Z", "olive", "drum"), patch(-71, 47, -57, 51,
                                                                            "red"), block(-78, 20, 6, 37, "sand"),
                bridge_house(-50, 0, 36, 55), life_ring(-60, 29), [ball(x, 29, 2, "glass") for x in (-40, -28, -16)],
                barbette(27, 20, 37), [ball(x, 26, 4.5, "iron") for x in (-98, -88)],
                moved(62, 28, tube(-14, -3, 16, 4, "olive", 2), turn=12),
                hull("M-112 21H40Q84 23 118 31Q104 6 90-14H-102Z", 118, 21))


def frigate():
    launcher = moved(-150, 46, [tube(-20, y, 20, y + 8, "olive", 2) + tube(17, y, 22, y + 8, "red") for y in (-6, 2)], turn=-32,
                     flip=True)
    return join(flag(-198, 28, 62), wire("M6 142L-196 34M6 142L200 46",
                                         0.5), moved(6, 0, lattice(84, 134, 9, 2, ("steel", ), 4, 1.5)),
                rod("M-10 116H22M6 134v12", "steel", 1.2), scanner(6, 128, 17, 6, 0.06, "white"), railing(-198, 180, 30),
                shape("M-46 50L-48 88H-26L-18 50Z", "olive", "drum"), shape("M-47.5 78L-48 85H-25.5L-24 78Z", "red", "drum"),
                box(-49, 87, -25, 91, "dark"), shape("M-160 29L-156 42H-144L-140 29Z", "steel"), launcher,
                block(-122, 28, 98, 44, "sand", 8), [ball(x, 37, 2, "glass") for x in range(-104, 90, 15)], barbette(-70, 43, 53),
                barbette(70, 43, 53), block(-52, 43, 50, 62, "sand"), bridge_house(-12, 46, 61, 84), ball(32, 94, 8, "white"),
                life_ring(36, 52),
                [window(x, 50, 7, 6) for x in (4, 18)], shape("M-46 56H-10Q-12 48-18 48H-42Z", "white", "tube"),
                ball(-104, 51, 7, "white"), [block(x, 30, x + 12, 38, "olive", 3) for x in (112, 127, 142)],
                hull("M-202 30H90Q160 32 208 44Q188 10 170-18H-186L-202 4Z", 208, 30), wire("M182 32v-9m-4 2q4-5 8 0", 1.4))


def flames(places, phase):
    """A loop of licking fire, `phase` of the way through."""
    tongues = []
    for index, (x, y) in enumerate(places):
        beat = math.tau * phase + index * 2.1
        height, lean = 30 + 8 * math.sin(beat), 6 * math.cos(beat)
        for share, color in ((1, "#e8501a"), (0.7, "#ffa028"), (0.4, "#ffec90")):
            half, top = 11 * share, height * share
            tongues.append(
                f'<path d="M{x} {y}q{-half * 1.7:.1f} {top * 0.2:.1f} {-half * 0.6:.1f} {top * 0.62:.1f}l{half * 0.3:.1f} {-top * 0.15:.1f}'
                f'L{x + lean * share:.1f} {y + top:.1f}Q{x + half * 2:.1f} {y + top * 0.2:.1f} {x} {y}Z" fill="{color}"/>')
    return join(tongues)


def deck_gun(heavy, firing):
    """About its pivot, pointing east."""
    kick = -3 * firing
    if heavy:
        barrels = tube(4 + kick, -2.2, 30 + kick, 2.2, "steel") + tube(27 + kick, -3.2, 33 + kick, 3.2, "iron")
    else:
        barrels = join(tube(4 + kick, y - 1.3, 27 + kick, y + 1.3, "iron") for y in (-2.6, 2.6))
    flash = flat("M30 0l7 6 1-4 12-2-12-2-1-4Z", "yellow") + flat("M31 0l6 2.5 6-2.5-6-2.5Z", "white") if firing else ""
    return join(flash, barrels, tube(2, -4.5, 14, 4.5, "olive", 2), ball(0, 0, 11 if heavy else 9, "sand"), emblem(-1, 0, 0.7))


def allied_hull(outline, half_length, deck):
    """Plain grey under a blue band, where the enemy's is camouflaged."""
    portholes = (ball(x, deck - 11, 1.5, "dark") for x in range(-half_length + 30, half_length - 50, 17))
    markings = inside(outline, patch(-half_length, -20, half_length, 4, "iron"),
                      patch(-half_length, deck - 6, half_length, deck - 2, "blue"), portholes)
    return join(shape(outline, "grey"), markings)


def allied_bridge(left, right, bottom, top):
    panes = (box(x, top - 10, x + 6, top - 4, "glass") for x in range(left + 6, right - 8, 8))
    return join(block(left, bottom, right, top, "white"), panes, ledge(left - 2, right + 2, top, "steel", 2.5))


def allied_funnel(x, bottom, top):
    return join(drum(x - 11, bottom, x + 11, top, "grey"), drum(x - 11, top - 11, x + 11, top - 4, "blue"))


def allied_destroyer():
    turrets = (moved(x, y, tube(6, 4, 36, 7, "steel"), shape("M-13 0L-10 12H7L14 0Z", "grey"), flip=x < 0)
               for x, y in ((112, 28), (70, 41), (-122, 26)))
    return join(flag(-166, 26, 64, ours=True), wire("M8 122L-164 30M8 122L172 40", 0.5),
                moved(8, 0, lattice(72, 116, 8, 2, ("steel", ), 4, 1.5)), scanner(8, 112, 15, 5, 0.06, "white"),
                railing(-164, 150, 26), allied_funnel(-34, 40, 78), allied_funnel(-70, 40, 72),
                block(-96, 25, 88, 42, "grey", 8), [ball(x, 34, 2, "glass") for x in range(-82, 80, 15)],
                allied_bridge(-8, 46, 42, 72), life_ring(18, 50), turrets,
                allied_hull("M-170 26H70Q134 28 178 40Q160 8 146-16H-156L-170 4Z", 178, 26))


def allied_transport():
    cargo = (block(x, 32 + 15 * tier, x + 36, 47 + 15 * tier, paint)
             for x, tier, paint in ((-44, 0, "teal"), (-6, 0, "yellow"), (-26, 1, "blue"), (52, 0, "olive"),
                                    (90, 0, "teal"), (70, 1, "clay")))
    return join(flag(-150, 32, 70, ours=True), rod("M41 32V104M41 44L-14 92M41 44L100 92", "yellow", 2.4),
                wire("M-14 92L41 104L100 92M-14 92V64M100 92V64", 0.6), cargo, railing(-148, 140, 32),
                allied_funnel(-112, 54, 92), block(-134, 31, -56, 56, "white", 8),
                [window(x, 39, 7, 7) for x in range(-126, -70, 14)], allied_bridge(-96, -58, 56, 78),
                allied_hull("M-154 32H120L126 42H162Q152 8 136-16H-140L-154 6Z", 162, 32))
