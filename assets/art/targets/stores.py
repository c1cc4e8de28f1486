"""Parked aircraft, and the stores of an army in the field."""

import math

from kit import (COLORS, ball, block, box, camouflaged, drum, emblem, flat, join, line, missile, moved, patch, ribs, rod,
                 sandbags, shape, tube, wheel, window, wire)


def rotor(x, y, radius, turn=0):
    """Five blades from the side: each is as long as it lies across the view."""
    reaches = (radius * math.cos(math.tau * (turn + blade) / 5) for blade in range(5))
    blades = "".join(f"M{x} {y}q{reach / 2:.1f} 1.5 {reach:.1f} {-4 * (reach / radius) ** 2 + blade - 2:.1f}"
                     for blade, reach in enumerate(reaches))
    return join(rod(f"M{x} {y - 8}V{y}", "steel", 2.6), rod(blades, "iron", 0.9), tube(x - 5, y - 2, x + 5, y + 3, "steel", 2))


def gear(x, radius, top):
    return rod(f"M{x} {radius}L{x + 2} {top}", "alloy", 1.5) + wheel(x, radius, "alloy")


def transport_helicopter(turn):
    hull = "M70 17Q72 27 58 36Q50 41 36 41H-18L-80 42L-90 58H-96L-89 35L-34 27Q-26 11-8 10H56Q68 10 70 17Z"
    glazing = shape("M72 19L54 20L50 34L62 36Z", "glass", "tube") + wire("M60 19L56 35M52 27H70")
    tail_rotor = moved(-92, 55, rod("M0 0V13M0 0L11-7M0 0L-11-7", "white", 1), ball(0, 0, 1.8, "red"), turn=round(120 * turn))
    return join(gear(50, 4, 12), rotor(12, 58, 84, turn), camouflaged("M-24 40Q-12 52 6 52H36Q44 50 44 40Z", -24, 44, 52),
                tube(41, 42, 49, 50, "iron", 4), ball(2, 45, 3, "dark"),
                camouflaged(hull, -96, 72, 58, glazing, patch(-72, 20, -65, 50, "red"), line("M46 10V40M-22 14V40M32 13V34H44")),
                [ball(x, 30, 2.9, "glass") for x in (-12, -1, 10, 21)], tube(-8, 12, 30, 22, "olive", 5), emblem(-44, 35, 0.8),
                gear(-12, 6, 24), tail_rotor)


def light_helicopter():
    hull = "M56 13Q54 20 46 22L38 33H0L-12 27L-58 28L-66 44H-71L-66 23L-12 14Q-4 8 8 8H44Q54 8 56 13Z"
    return join(
        rod("M-2 1.5H40q5 0 7 4M6 2L8 10M32 2L30 10", "iron", 1.4), rod("M14 38v8", "steel", 2.4),
        rod("M-48 44Q14 50 76 44", "iron", 1), tube(9, 45, 19, 49, "steel", 2), tube(-10, 30, 26, 40, "olive", 5),
        tube(-15, 32, -8, 38, "iron"),
        camouflaged(hull, -70, 56, 44, shape("M47 21H31V31H41Z", "glass"), patch(-52, 10, -46, 40, "red"),
                    line("M28 9V32M4 9V32"), paint="olive", blots="sand", size=7), window(16, 20, 16, 9),
        rod("M-74 33L-62 51", "white", 1), emblem(-22, 22, 0.7))


def tandem_helicopter():
    hull = "M76 17Q78 26 68 33L64 48Q52 54 42 48L38 42H-42L-52 62H-74L-76 34L-58 10H62Q74 10 76 17Z"
    return join(
        gear(-46, 5, 14), gear(32, 5, 14), rotor(54, 58, 58, 0.1), rotor(-62, 70, 58, 0.4),
        camouflaged(hull, -76, 78, 62, shape("M78 23H60V34H70Z", "glass"), patch(-80, 52, -40, 58, "red"),
                    line("M54 10V44M-44 12V42"), paint="olive", blots="sand"), tube(-52, 9, 44, 21, "moss", 6),
        [ball(x, 31, 3, "glass") for x in (-24, -8, 8, 24)], tube(-68, 37, -40, 47, "steel", 4), emblem(44, 31, 0.9))


def parked_fighter():
    body = "M66 18V25Q46 30 20 31L-30 32L-54 56H-66L-60 30L-68 28V17Q0 10 66 18Z"
    return join(
        gear(42, 4, 16), gear(-14, 5.5, 18), rod("M72 21.5H86", "alloy", 0.5), shape("M65 18.5L77 21.5L65 24.5Z", "red", "tube"),
        tube(-74, 17.5, -66, 27.5, "iron"), shape("M46 28Q36 39 22 37L4 31Z", "glass", "tube"),
        line("M38 32Q32 36 24 35", "#d8f0ff", 1.2, 0.8), wire("M35 29.5L33 36.5"),
        camouflaged(body, -68, 66, 56, patch(-70, 50, -40, 57, "red"), patch(61, 10, 67, 30, "red"),
                    line("M48 14V29M14 12V31M-40 12V32M-58 14V30M-56 33L-61 50")),
        shape("M22 22L-34 23L-38 14L-26 13Z", "olive", "tube"), shape("M-46 23L-64 24L-76 19H-66Z", "olive"),
        moved(4, 11, missile(36, 1.8)), emblem(-51, 41, 0.85),
        line("M24 0L28 29M30 0L33 29M25 6h6M25.5 12h6M26.5 18h5.5M27 24h5.5", COLORS["yellow"], 1.2, 1),
        shape("M-25 0l4 5 2-5ZM-4 0l-4 5-1-5Z", "yellow"))


def crate(x=0, y=0, size=28):
    left, right, top = x - size / 2, x + size / 2, y + size
    frame = f"M{left + 2} {y + 2}H{right - 2}V{top - 2}H{left + 2}ZL{right - 2} {top - 2}"
    return join(box(left, y, right, top, "wood"), patch(left, y, right, top, "dark", 0.2), ribs(left, y, right, top, 5),
                rod(frame, "wood", 2.4))


def ammunition_box(left, y, length, height=11):
    return join(block(left, y, left + length, y + height, "olive", 4),
                line(f"M{left} {y + height - 3}h{length}M{left + 5} {y}v{height}M{left + length - 8} {y}v{height}", opacity=0.6),
                patch(left + length * 0.34, y + 3, left + length * 0.6, y + 5.5, "yellow"))


def barrel(paint, x=0):
    return moved(x, 0, drum(-8, 0, 8, 23, paint, 1.5), drum(-8, 8, 8, 15, "white" if paint == "red" else "yellow", 0),
                 flat("M0 14l2.6-2.5L0 9l-2.6 2.5Z", "red"), line("M-8 20.5H8M-8 2.5H8"))


def ammunition_boxes():
    return join(ammunition_box(-29, 0, 29), ammunition_box(0, 0, 29), ammunition_box(-24, 11, 29), ammunition_box(5, 11, 22),
                ammunition_box(-13, 22, 29))


def long_crates():
    return join(ammunition_box(-36, 0, 72, 13), ammunition_box(-31, 13, 64, 12), emblem(18, 6, 0.7))


def covered_pallet():
    return join(
        box(-26, 0, 26, 5, "wood"), [patch(x, 0.6, x + 14, 3, "dark") for x in (-19, 5)],
        camouflaged("M-25 5L-23 28Q-12 36 0 32Q14 35 22 26L25 5Z", -25, 25, 34,
                    line("M-12 5V34M11 5V34M-25 17Q0 13 25 17", opacity=0.8), paint="olive", blots="sand", shading="wall",
                    size=6))


def ammunition_dump():
    net = "M-62 30Q-50 44-44 56Q0 46 44 56Q50 44 62 30Q46 40 30 36Q14 42 0 37Q-16 42-30 36Q-46 40-62 30Z"
    shells = (moved(x, 0, drum(-2.8, 0, 2.8, 15, "yellow", 0), shape("M-2.8 15Q-2.4 22 0 25Q2.4 22 2.8 15Z", "red", "drum"))
              for x in range(14, 44, 7))
    return join(patch(-44, 0, 44, 44, "dark", 0.55), rod("M-44 0V58M44 0V58", "wood"), wire("M-62 30L-66 0M62 30L66 0"),
                ammunition_box(-42, 0, 30), ammunition_box(-40, 11, 28), ammunition_box(-36, 22, 26), crate(-1, 0, 21), shells,
                camouflaged(net, -62, 62, 56, ribs(-62, 30, 62, 58, 4, 0.2), paint="olive", blots="sand", shading="wall", size=7),
                shape("M-7 40H7L0 52Z", "red"), sandbags(-64, 2), sandbags(42, 2))


def fuel_bowser():
    return join(rod("M-34 13L-54 9M-48 9V1", "iron"), box(-38, 11, 40, 16, "iron"), drum(-8, 40, 6, 46, "steel"),
                tube(-38, 15, 40, 42, "sand", 12), tube(-22, 15, -17, 42, "red", 0), tube(19, 15, 24, 42, "red", 0),
                shape("M1 36L8 29L1 22L-6 29Z", "red"), wheel(-20, 8), wheel(22, 8), rod("M40 24q12-2 8-14t8-8", "dark", 1.4))


def supply_tent():
    canvas = "M-46 0L-42 26L-26 46H26L42 26L46 0Z"
    return join(
        wire("M-42 26L-58 0M42 26L58 0"),
        camouflaged(canvas, -46, 46, 46, patch(-46, 0, 46, 26, "dark", 0.2), line("M-42 26H42M-22 0V26L-14 46M22 0V26L14 46"),
                    paint="olive", blots="sand", shading="wall"), shape("M-13 0L0 27L13 0Z", "dark"), emblem(0, 36),
        crate(-34, 0, 15), moved(36, 0, barrel("red"), size=0.75))


def missile_rack():
    return join([moved(0, y, missile(74, 3)) for y in (14, 27)],
                [rod(f"M{x - 6} 1L{x} 34L{x + 6} 1M{x - 5} 9h10M{x - 3} 22h6", "olive", 1.8) for x in (-18, 18)],
                box(-30, 0, 30, 4, "iron"))
