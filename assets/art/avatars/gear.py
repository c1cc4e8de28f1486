"""What pilots wear. Each piece of headgear gives what lies behind the head and what lies over it."""

import math

from brush import darker, lighter, oval
from marks import INK, both_sides, flat, line

GOLD = "#F2BE48"
STEEL = "#8D99AA"
RUBBER = "#39414F"
SHOULDERS = "M-96 104C-92 74 -66 64 -24 52Q0 76 24 52C66 64 92 74 96 104Z"
SHELL = "M0 -72C36 -72 53 -46 53 -14C55 8 52 30 36 42Q30 42 31 32C35 10 35 -8 32 -24Q0 -36 -32 -24C-35 -8 -35 10 -31 32Q-30 42 -36 42C-52 30 -55 8 -53 -14C-53 -46 -36 -72 0 -72Z"


def star(x, y, radius):
    corners = ((radius * (0.45 if i % 2 else 1), math.radians(36 * i)) for i in range(10))
    return "M" + "L".join(f"{x + reach * math.sin(turn):.1f} {y - reach * math.cos(turn):.1f}" for reach, turn in corners) + "Z"


def winged_badge(x, y, size=1):
    wings = both_sides(flat("M2 -3L17 -6L14 -1.5L11 -1L10 2L7 2L5 4.5L2 3Z", GOLD)) + flat(oval(0, 0, 4), lighter(GOLD, 0.5))
    return f'<g transform="translate({x} {y}) scale({size})">{wings}</g>'


def flight_suit(brush, pilot):
    harness = brush.solid("M44 57L58 62L52 104H37Z", darker(pilot.cloth, 0.45)) + brush.solid("M39 76l18 2l-1 10l-18 -2Z", STEEL, 0.6)
    collar = brush.solid("M19 46L33 55L25 76L2 72Q16 62 19 46Z", lighter(pilot.cloth, 0.12))
    return (flat("M-20 54Q0 68 20 54V80H-20Z", pilot.trim) + brush.solid(SHOULDERS, pilot.cloth) + both_sides(harness + collar)
            + line("M0 72V104", STEEL, 2.5))


def leather_jacket(brush, pilot):
    fleece = brush.solid("M18 42Q34 42 42 52Q58 58 52 70Q52 82 38 82Q30 94 18 84L6 76Q20 62 18 42Z", "#EADCBE")
    scarf = brush.solid("M-20 50Q0 64 20 50L18 70L8 104H-8L-18 70Z", pilot.trim) + line("M-14 64Q0 74 14 63M-2 74L2 100", INK, 1.2, 0.4)
    return brush.solid(SHOULDERS, "#7A4A2A") + scarf + both_sides(fleece)


def dress_uniform(brush, pilot):
    shirt = flat("M-24 54Q0 70 24 54V104H-24Z", "#DCE6F2") + brush.solid("M-5 65H5L3 73L7 104H-7L-3 73Z", INK)
    collar = brush.solid("M18 48L24 54L13 74L0 64Q14 60 18 48Z", "#F4F8FC")
    coat = brush.solid("M96 104C92 74 66 64 24 52Q20 80 4 104Z", pilot.cloth)
    lapel = brush.solid("M24 52L36 56L38 72L30 75L34 82L14 104H4Q20 80 24 52Z", lighter(pilot.cloth, 0.1)) + flat(star(29, 65, 4.5), GOLD)
    board = brush.solid("M42 54L74 66L70 75L40 62Z", GOLD, 0.5)
    ribbons = "".join(flat(f"M{38 + 6 * i} 80h6v5h-6Z", color) for i, color in enumerate(("#E15050", GOLD, "#56AAFF")))
    return shirt + both_sides(collar + coat + lapel + board) + ribbons + winged_badge(-46, 82, 0.6)


def decal(pilot):
    rays = "".join(flat(f"M0 -20L{100 * math.sin(turn - 0.13):.0f} {-20 - 100 * math.cos(turn - 0.13):.0f}"
                        f"L{100 * math.sin(turn + 0.13):.0f} {-20 - 100 * math.cos(turn + 0.13):.0f}Z", pilot.trim)
                   for turn in (0.55 * i for i in range(-3, 4)))
    checks = "".join(f"M{x * 11} {y * 11}h11v11h-11Z" for x in range(-5, 5) for y in range(-7, -2) if (x + y) % 2)
    return {
        "stripes": both_sides(flat("M3 -74H13L11 -26H3ZM17 -74H21L18 -26H15Z", pilot.trim)),
        "bolts": both_sides(flat("M10 -70L34 -62L29 -54L50 -44L43 -37L55 -14L31 -38L37 -43L17 -53L23 -59Z", pilot.trim)),
        "chevrons": flat("M-56 -62L0 -42L56 -62V-50L0 -32L-56 -50ZM-40 -74L0 -58L40 -74V-66L0 -50L-40 -66Z", pilot.trim),
        "stars": flat(star(0, -56, 12), pilot.trim) + both_sides(flat(star(25, -52, 7) + star(41, -36, 5.5), pilot.trim)),
        "flames": both_sides(flat("M0 -24V-68Q10 -56 9 -46Q18 -52 18 -66Q30 -52 25 -40Q36 -44 38 -56Q48 -38 41 -26Q50 -26 54 -34V-10Z", pilot.trim)),
        "rays": rays,
        "checks": flat(checks, pilot.trim),
    }[pilot.decal]


def helmet_shell(brush, pilot):
    sheen = line("M-42 -36Q-34 -60 -10 -65", "#fff", 4, 0.5) + flat("M30 -72Q56 -30 40 44H60V-72Z", INK, 0.18)
    padding = line("M31 34C35 10 35 -8 32 -24Q0 -36 -32 -24C-35 -8 -35 10 -31 34", INK, 4.5)
    hinge = brush.solid(oval(47, -4, 6.5, 10), RUBBER) + flat(oval(47, -4, 2.5, 4), STEEL)
    return brush.solid(SHELL, pilot.shell, 0.35) + brush.within(SHELL, decal(pilot) + sheen) + padding + both_sides(hinge)


def oxygen_mask(brush):
    hose = "M0 46Q2 72 -20 82T-40 110"
    ribs = f'<path d="{hose}" fill="none" stroke="{INK}" stroke-width="13" stroke-dasharray="1.5 4" opacity=".6"/>'
    straps = both_sides(line("M18 18L40 10M18 34L38 24", INK, 5) + line("M18 18L40 10M18 34L38 24", STEEL, 2.4))
    cup = brush.solid("M0 0Q8 0 13 12Q27 24 23 38Q14 52 0 52Q-14 52 -23 38Q-27 24 -13 12Q-8 0 0 0Z", "#6C7888", 0.35)
    valve = brush.solid(oval(0, 35, 10), RUBBER) + line("M-5 31H5M-6 35H6M-5 39H5", STEEL, 1.4) + line("M0 6V20", INK, 1.3, 0.5)
    return line(hose, INK, 16) + line(hose, "#596475", 12.5) + ribs + straps + cup + valve


def microphone():
    return line("M-42 8Q-38 30 -20 31", INK, 3) + flat(oval(-18, 31, 6, 4), INK) + flat(oval(-19, 30, 3, 1.2), STEEL)


def helmet(brush, pilot, visor_down=False, masked=False):
    if visor_down:
        visor = brush.glass("M-43 -24Q0 -40 43 -24Q46 4 28 10Q12 12 6 3Q0 -2 -6 3Q-12 12 -28 10Q-46 4 -43 -24Z", pilot.tint, -34, 12)
    else:
        visor = brush.glass("M-43 -34Q0 -58 43 -34L42 -20Q0 -36 -42 -20Z", pilot.tint, -48, -20)
    front = helmet_shell(brush, pilot) + visor + (oxygen_mask(brush) if masked else microphone())
    return flat(oval(0, 2, 42, 42), INK), front


def leather_cap(brush, pilot):
    cap = "M0 -64C30 -64 45 -44 44 -14Q47 16 38 40Q31 44 31 34Q36 0 30 -24Q0 -32 -30 -24Q-36 0 -31 34Q-31 44 -38 40Q-47 16 -44 -14C-45 -44 -30 -64 0 -64Z"
    frames = both_sides(brush.solid(oval(18, -42, 17, 14), GOLD, 0.5))
    goggles = line("M-43 -32Q0 -52 43 -32", INK, 8) + frames + brush.glass(oval(18, -42, 12.5, 10) + oval(-18, -42, 12.5, 10), "#58B4E8", -53, -31)
    return "", brush.solid(cap, "#8A5430") + both_sides(brush.solid(oval(41, 2, 6, 11), "#5E3820")) + goggles


def peaked_cap(brush, pilot):
    crown = brush.solid("M-38 -38L-54 -56Q-44 -72 0 -80Q44 -72 54 -56L38 -38Z", pilot.shell)
    band = brush.solid("M-38 -44Q0 -54 38 -44V-28Q0 -36 -38 -28Z", "#232B3C") + line("M-36 -33Q0 -41 36 -33", GOLD, 2.6)
    peak = brush.solid("M-38 -28Q0 -38 38 -28Q32 -17 0 -17Q-32 -17 -38 -28Z", "#1A2030", 0.3)
    leaves = both_sides(flat("".join(oval(7 + 7 * i, -24 - 0.35 * i * i, 3, 1.7) for i in range(4)), GOLD))
    return "", crown + band + peak + leaves + winged_badge(0, -57, 1.35) + flat(star(0, -69, 5), GOLD)


def beret(brush, pilot):
    felt = brush.solid("M-37 -30C-48 -62 -20 -72 8 -68C40 -64 62 -42 52 -24Q44 -20 36 -28Q0 -42 -37 -30Z", pilot.trim)
    return "", felt + line("M-36 -29Q0 -41 36 -27", INK, 5) + winged_badge(-14, -51, 0.95)


def headset(brush, pilot):
    cups = both_sides(brush.solid("M36 -16Q52 -20 52 2Q52 22 36 19Z", pilot.trim) + line("M37 -15V18", INK, 4))
    band = "M-46 -14C-52 -84 52 -84 46 -14"
    return "", line(band, INK, 8) + line(band, STEEL, 4) + cups + microphone()


CLOTHES = {"suit": flight_suit, "jacket": leather_jacket, "uniform": dress_uniform}

HEADGEAR = {
    "bare": lambda brush, pilot: ("", ""),
    "headset": headset,
    "beret": beret,
    "cap": peaked_cap,
    "leather": leather_cap,
    "helmet": helmet,
    "visor": lambda brush, pilot: helmet(brush, pilot, visor_down=True),
    "mask": lambda brush, pilot: helmet(brush, pilot, masked=True),
    "ace": lambda brush, pilot: helmet(brush, pilot, visor_down=True, masked=True),
}
