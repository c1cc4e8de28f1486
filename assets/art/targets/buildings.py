"""Houses, barracks, bunkers and towers."""

from insignia import swift
from kit import (INK, arch, ball, beacon, block, box, camouflaged, courses, dish, drum, emblem, flag, flat, footing, hazard,
                 inside, join, ladder, lattice, ledge, line, moved, patch, railing, ribs, rod, sandbags, scanner, shape, tone,
                 tube, window, wire)


def water_tank(x, y):
    return rod(f"M{x - 5} {y}v6M{x + 5} {y}v6", "steel", 1) + tube(x - 9, y + 5, x + 9, y + 15, "alloy", 4)


def cooler(x, y):
    return block(x - 5, y, x + 5, y + 7, "white") + courses(x - 4, y, x + 4, y + 7, 2, 0.5)


def awning(left, right, y, paint):
    outline = f"M{left} {y}H{right}l-3 8H{left + 3}Z"
    stripes = (patch(x, y, x + 4, y + 8, "white", 0.9) for x in range(left + 3, right, 8))
    return join(patch(left + 2, y - 4, right - 2, y, "dark", 0.35), shape(outline, paint), inside(outline, stripes),
                wire(outline))


def town_house(look):
    """All three are 84 high to a flat roof, which may carry a container."""
    paint, trim = (("cream", "teal"), ("rose", "blue"), ("clay", "red"))[look]
    shutters = [window(x, 52, 11, 16) + box(x - 10, 52, x - 6, 68, trim) + box(x + 6, 52, x + 10, 68, trim)
                for x in (-42, -10, 22)]
    loggia = join([arch(x, 48, 15, 24, "glass") for x in (-44, -22, 0, 22)], railing(-55, 33, 46, "iron", 9))
    oriel = join(window(-42, 52, 13, 15), window(24, 52, 13, 15, lit=True), block(-26, 46, 8, 72, "wood"),
                 ribs(-26, 48, 8, 70, 3.4, 0.7), courses(-26, 48, 8, 70, 3.4, 0.6), ledge(-29, 11, 72, "rust", 3))
    upstairs = (shutters, loggia, oriel)[look]
    return join(footing(-64, 64), block(-62, 2, 62, 80, paint, 20), patch(-61, 3, 61, 11, "earth", 0.45),
                ledge(-64, 64, 41, paint, 3), upstairs, ledge(-65, 65, 79, paint, 5), cooler(52, 56),
                box(-52, 3, -12, 28, "iron"), courses(-52, 12, -12, 28, 2.6, 0.7), awning(-57, -7, 28, trim),
                arch(6, 3, 16, 30, "wood"), window(28, 15), line("M45 4V78", opacity=0.5, width=1.4))


def mud_house():
    catcher = join(block(26, 40, 48, 80, "clay", 6), ledge(24, 50, 79, "clay", 3),
                   [patch(x, 60, x + 2.6, 76, "dark", 0.85) for x in (29, 33.5, 38)])
    return join(footing(-58, 58, 1), shape("M-44 42Q-42 66-20 70Q2 66 4 42Z", "clay", "ball"), catcher,
                shape("M-58 0L-55 44H55L58 0Z", "clay"), patch(40, 0, 56, 44, "dark", 0.25), ledge(-57, 57, 42, "clay", 3),
                [ball(x, 36, 1.3, "wood") for x in range(-46, 40, 12)], arch(-20, 0, 18, 30, "teal"), line("M-20 0V29"),
                arch(14, 15, 10, 15), arch(-43, 17, 7, 11), line("M22 8h9m-5 3.5h9m-13 3.5h6M-52 7h10m-6 3.5h8"),
                shape("M-4 0q-6 8-1 12v2h6v-2q5-4-1-12Z", "brick", "drum"))


def city_block():
    floors = []
    for floor, y in enumerate(range(38, 160, 26)):
        floors += [[window(x, y + 6, 11, 13, lit=(floor * 3 + x) % 7 == 0) for x in (-42, -24, 24)],
                   box(-10, y + 2, 10, y + 20, "glass"),
                   line(f"M0 {y + 2}v18"),
                   block(-14, y, 14, y + 8, "teal"),
                   line(f"M-54 {y - 2}H56"),
                   window(46, y + 8, 6, 10),
                   cooler(-33, y - 3) if floor % 2 else ""]
    return join(footing(-58, 58), block(8, 168, 40, 186, "concrete", 9), water_tank(-32, 170), dish(-8, 182, 0.8),
                wire("M-10 170v10M30 186v20m-6-4h12m-10-5h8"), block(-55, 2, 57, 168, "cream", 21), floors, ledge(-58, 60, 167),
                block(-56, 2, 36, 32, "brick"), ledge(-58, 59, 31, thickness=3), window(-34, 7, 30, 15),
                awning(-54, -14, 21, "red"), box(-6, 3, 12, 25, "glass"), line("M3 3V25"), window(24, 10))


def barracks():
    roof = "M-84 36L-74 56H74L84 36Z"
    return join(footing(-80, 80), drum(44, 54, 50, 68, "iron"), flag(-62, 54, 88), block(-77, 2, 77, 38, "olive", 16),
                courses(-77, 2, 77, 38, 4.5), patch(-76, 31, 76, 37, "dark", 0.35),
                camouflaged(roof, -84, 84, 56, ribs(-84, 36, 84, 56, 5, 0.3), paint="moss", blots="sand",
                            shading="wall"), [window(x, 15, 12, 11) for x in (-62, -42, -22, 26, 46)], box(-6, 3, 10, 28, "wood"),
                ledge(-11, 15, 28, "red", 3), sandbags(-76, 4), drum(66, 0, 77, 15, "red"))


def hangar(ours=False):
    """Ours wear grey and slate, and our mark."""
    paint, blots, trim = ("grey", "slate", "steel") if ours else ("sand", "olive", "olive")
    shell = "M-122 0C-116 62-70 92 0 92S116 62 122 0Z"
    mouth = "M-80 0V30C-70 58-36 68 0 68S70 58 80 30V0Z"
    jet = join(rod("M-16 2V16M16 2V16M0 2V14", "steel", 1.4), shape("M-50 18L0 26L50 18L0 17Z", trim),
               shape("M-2 26L0 54L2 26Z", trim), box(-15, 15, 15, 27, "iron" if ours else "moss", 3), ball(0, 30, 5, "glass"),
               ball(0, 22, 8, "sand"), ball(0, 21, 2.5, "red"))
    doors = [block(x, 0, x + 30, 70, "steel") + ribs(x, 0, x + 30, 70, 5) + hazard(x, 2, x + 30, 8) for x in (-82, 52)]
    joints = line("M-98 0C-94 52-56 80 0 80S94 52 98 0M-82 42L-98 54M82 42L98 54M-44 66L-52 86M44 66L52 86")
    return join(footing(-124, 124, 1), [drum(x, 80, x + 9, 97, "steel") + ledge(x - 2, x + 11, 96, "iron", 2) for x in (-44, 35)],
                camouflaged(shell, -122, 122, 92, joints, paint=paint, blots=blots, shading="wall", size=14),
                line(mouth, INK, 8, 1),
                line(mouth, tone("concrete", 0.2), 5.6, 1), shape(mouth, "dark"),
                inside(mouth, flat("M-8 66L-48 0H48L8 66Z", "yellow", 0.16), jet, doors), wire(mouth),
                (swift if ours else emblem)(0, 81, 6 if ours else 1.5))


def command_bunker(ours=False):
    paint, blots, trim = ("grey", "slate", "blue") if ours else ("sand", "olive", "red")
    mound = "M-84 0L-62 40Q-58 46-48 46H48Q58 46 62 40L84 0Z"
    return join(footing(-84, 84, 1), moved(40, 0, lattice(44, 98, 6, 1.5, ("red", "white"), 4, 1.3)), beacon(40, 101),
                dish(48, 76, 0.8), flag(-46, 44, 90, ours), shape("M-26 44L-21 62H17L22 44Z", "concrete"),
                box(-17, 52, 13, 56, "dark"), ledge(-25, 21, 61, "steel" if ours else "olive", 3),
                camouflaged(mound, -84, 84, 46, courses(-84, 0, 84, 46, 11), paint=paint, blots=blots, shading="wall",
                            size=11),
                shape("M-27 0L-22 35H22L27 0Z", "concrete"), ledge(-27, 27, 34, trim), box(-13, 0, 13, 26, "iron"),
                line("M0 0V26", opacity=0.9), hazard(-15, 26, 15, 30), [box(x, 24, x + 20, 29, "dark", 1.5) for x in (-56, 36)],
                sandbags(-80, 4, 3), sandbags(35, 4, 3))


def headquarters():
    banners = (shape(f"M{x - 6} 80V44l6-5 6 5V80Z", "red") + emblem(x, 62, 1) for x in (-24, 24))
    return join(footing(-92, 92), dish(-62, 78, 1.3, 35, True), rod("M-60 62v12", "steel"), ball(58, 72, 12, "white"),
                wire("M76 62v34M81 62v22"), flag(0, 94, 126), block(-88, 2, 88, 60, "sand", 14), ledge(-91, 91, 59, "olive"),
                line("M-88 31H88"), [window(x, y, 10, 14) for x in (-74, -58, -43, 46, 62) for y in (11, 37)],
                block(-34, 2, 34, 86, "cream"),
                shape("M-38 86H38L30 96H-30Z", "olive"), patch(-33, 82, 33, 86, "dark",
                                                               0.3), banners, [arch(x, 52, 9, 22, "glass") for x in (-7, 7)],
                arch(0, 4, 20, 28), [drum(x - 3, 4, x + 3, 34, "white") for x in (-26, -15, 15, 26)], ledge(-33, 33, 33, "olive"),
                block(-36, 0, 36, 5, "concrete"), sandbags(-90, 4), sandbags(45, 4))


def factory():
    chimneys = (join(shape(f"M{x - 9} 60L{x - 6} {top}h12L{x + 9} 60Z", "brick", "drum"),
                     drum(x - 6.6, top - 24, x + 6.6, top - 15, "white"), drum(x - 7.5, top - 3, x + 7.5, top + 2, "iron"))
                for x, top in ((62, 168), (86, 146)))
    teeth = (shape(f"M{x} 58v24L{x + 37} 58Z", "steel") + shape(f"M{x} 58v24l6-4V58Z", "glass") for x in range(-102, 40, 37))
    bays = (box(x, 24, x + 22, 48, "glass") + ribs(x, 24, x + 22, 48, 5.5, 0.8) + courses(x, 24, x + 22, 48, 6, 0.8)
            for x in (-94, -64, 16))
    return join(footing(-106, 106), chimneys, teeth, block(-103, 2, 48, 58, "brick"), courses(-103, 2, 48, 58, 4, 0.18),
                ledge(-105, 50, 56, thickness=3), bays, box(-32, 3, 6, 38, "steel"), courses(-32, 3, 6, 38, 3.5, 0.5),
                hazard(-34, 38, 8, 43), block(46, 2, 103, 74, "concrete", 16), ledge(44, 105, 73),
                [window(x, y) for x in (58, 75) for y in (22, 48)], rod("M-100 13H-40V4", "yellow", 2.4), ladder(95, 4, 74))


def pillbox():
    return join(footing(-40, 40, 1), rod("M-20 20H-48", "iron", 2),
                camouflaged("M-38 0L-33 28Q0 40 33 28L38 0Z", -38, 38, 36, paint="concrete", shading="wall"),
                box(-28, 17, 2, 23, "dark", 2), box(12, 17, 26, 23, "dark", 2), emblem(6, 29, 0.7), sandbags(-44, 3),
                sandbags(10, 3))


def sandbag_wall():
    coils = (f'<circle cx="{x}" cy="7" r="6.5" fill="none" stroke="{INK}" stroke-width=".8"/>' for x in range(26, 48, 4))
    return join(coils, rod("M28 0l16 17M44 0L28 17", "wood", 1.6), sandbags(-46, 6, 4))


def watchtower():
    return join(footing(-26, 26), lattice(2, 84, 22, 14, ("wood", ), 3, 3), ladder(0, 2, 84), rod("M-18 98v18M18 98v18", "wood"),
                block(-22, 84, 22, 102, "olive", 8), ribs(-22, 84, 22, 102, 5), emblem(-4, 93),
                shape("M-29 114L0 128L29 114Z", "moss"), flat("M-21 110L-44 102V114Z", "yellow", 0.3),
                tube(-22, 104, -11, 112, "white", 2))


def pylon():
    arms = []
    for y, reach in ((112, 40), (136, 33), (158, 25)):
        arms += [
            rod(f"M{-reach} {y}H{reach}L0 {y + 10}Z", "alloy", 1),
            [drum(x - 1.6, y - 10, x + 1.6, y - 1, "teal") for x in (2 - reach, reach - 2)]
        ]
    return join(footing(-30, -18), footing(18, 30), arms, lattice(2, 84, 24, 8, ("alloy", ), 3, 1.7),
                lattice(84, 178, 8, 2, ("alloy", ), 7, 1.4), shape("M-6 34H6L0 45Z", "yellow"))


def radio_tower():
    return join(footing(-34, 34), lattice(2, 196, 28, 5, ("red", "white"), 8, 2.4), rod("M0 196v26", "white",
                                                                                        1.3), beacon(0, 224),
                [block(-half, y, half, y + 3, "steel") + railing(-half, half, y + 3) for y, half in ((98, 23), (170, 15))],
                dish(-22, 128, 1.2, 5, True), dish(18, 148, 1, 10), [drum(x, 178, x + 4, 198, "white") for x in (-12, 8)],
                block(-18, 2, 18, 24, "sand", 8), ledge(-20, 20, 23, "olive", 3), box(-12, 3, -2, 19, "iron"))


def radar_station(turn):
    return join(footing(-52, 52), moved(8, 0, lattice(32, 62, 16, 9, ("olive", ), 2)), drum(-3, 60, 19, 68, "steel"),
                rod("M8 68v10", "steel", 4), scanner(8, 92, 44, 18, turn, "white"),
                camouflaged("M-48 2V30l4 4H44l4-4V2Z", -48, 48, 34, shading="wall"), box(-38, 3, -25, 26, "moss"),
                window(-8, 15, 14, 9), emblem(14, 19), cooler(34, 12), wire("M-42 34v34"))


def relay_tower():
    horns = (moved(x, y, drum(-3, -9, 7, 9, "white", 3), patch(3, -8, 5, 8, "red"), flip=x < 0) for x, y in ((14, 84), (-16, 70)))
    return join(footing(-50, 50), lattice(2, 104, 24, 9, ("white", "red"), 5, 2.4), horns, block(-17, 103, 17, 106, "steel"),
                ball(0, 114, 10, "white"), block(-47, 2, -12, 30, "sand", 8), ledge(-49, -10, 29, "olive", 3),
                window(-33, 14, 12, 9), tube(20, 3, 47, 19, "olive", 3), ribs(22, 5, 45, 17, 3), drum(39, 19, 42, 27, "iron"))


def control_tower():
    cab = "M-22 88L-28 108H28L22 88Z"
    checks = (patch(x, y, x + 7, y + 7, "red") for y in (62, 69) for x in range(-14 + 7 * (y % 2), 14, 14))
    return join(footing(-54, 54), drum(-14, 2, 14, 82, "white"), checks, window(0, 40, 7, 12),
                shape("M-14 76L-29 84V88H29V84L14 76Z", "concrete"), shape(cab, "glass"),
                inside(cab, flat("M-16 88l12 20h9l-12-20ZM-3 88l12 20h3l-12-20Z", "white", 0.4)), wire("M-8 88l-2 20M8 88l2 20"),
                railing(-29, 29, 88, height=5), block(-31, 108, 31, 113, "red"), wire("M-20 113v13M22 113v9"), beacon(12, 116),
                block(-51, 2, 51, 28, "sand", 13), ledge(-53, 53, 27, "olive"), [window(x, 11, 11, 10) for x in (-38, -22, 24)],
                box(-7, 3, 7, 22, "iron"))


def blast_wall():
    return join(
        block(x, -12, x + 24, 56, "concrete", 3) + block(x, -12, x + 24, 8, "concrete") +
        patch(x + 1, 40, x + 23, 45, "red", 0.85) + ball(x + 11, 50, 1, "dark") for x in range(-60, 60, 24))


def brick_wall():
    joints = "".join(f"M{x + 5 * (row % 2)} {row * 4.5}v4.5" for row in range(8) for x in range(-55, 55, 10))
    return join(block(-60, -12, 60, 37, "brick"), courses(-60, 0, 60, 36, 4.5), line(joints, opacity=0.3), ledge(-61, 61, 36),
                [block(x - 5, -12, x + 5, 40, "concrete", 3) for x in (-56, 0, 56)])


def palace(look):
    """A ruler's compound: a domed hall between two arcaded wings behind a low wall. The three differ in their paint."""
    stone, dome, trim = (("cream", "teal", "olive"), ("sand", "yellow", "red"), ("bone", "blue", "moss"))[look]
    cupola = "M-30 98Q-31 128 0 136Q31 128 30 98Z"
    wings = [join(block(x0, 2, x1, 62, stone, 10), ledge(x0 - 3, x1 + 3, 61, trim), line(f"M{x0} 32H{x1}"),
                  [arch(x, 4, 12, 22, "dark") for x in range(x0 + 12, x1 - 6, 17)],
                  [window(x, 40, 9, 13) for x in range(x0 + 12, x1 - 6, 17)]) for x0, x1 in ((-118, -40), (40, 118))]
    minarets = [join(drum(x - 5, 2, x + 5, 104, stone), block(x - 8, 84, x + 8, 88, trim), shape(f"M{x - 6} 104L{x} 122L{x + 6} 104Z", dome, "drum"))
                for x in (-48, 48)]
    return join(footing(-122, 122), minarets, wings, block(-40, 2, 40, 94, stone, 12), ledge(-43, 43, 93, trim, 5),
                drum(-32, 96, 32, 102, stone), shape(cupola, dome, "ball"), rod("M0 136v12", "alloy", 1.4), ball(0, 149, 2.4, "yellow"),
                [arch(x, 48, 11, 30, "glass") for x in (-22, 0, 22)], arch(0, 4, 26, 36, "wood"), line("M0 4V37"),
                [drum(x - 3, 4, x + 3, 40, "white") for x in (-34, -17, 17, 34)], ledge(-40, 40, 42, trim, 3),
                emblem(0, 80, 1.3), flag(-70, 62, 96), flag(70, 62, 96),
                [block(x, 0, x + 30, 14, "concrete") + ledge(x - 1, x + 31, 14, "concrete", 2) for x in (-150, 120)])
