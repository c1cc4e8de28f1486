"""The hangar's icons: one for each weapon and upgrade, and the two ratings that are no upgrade."""

import math

from family import Family
from icon_kit import OUTLINE, SHIELD, disc, icon, solid, stroke
from marks import flat, line, placed

INK = "#141A26"


def burst(x, y, radius, points, metal, inner=0.55):
    corners = ((radius * (inner if i % 2 else 1), math.pi * i / points) for i in range(2 * points))
    return solid("M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for r, a in corners) + "Z", metal)


# Munitions lie about (0, 0) with their noses to the right.

def flame(x):
    return (flat(f"M{x} -6Q{x - 12} -9 {x - 22} 0Q{x - 12} 9 {x} 6Z", "#FF8A2C")
            + flat(f"M{x} -3.5Q{x - 7} -4.5 {x - 13} 0Q{x - 7} 4.5 {x} 3.5Z", "#FFF2BE"))


def bomb(metal, band="#FFC84A"):
    return (solid("M-22 -5L-33 -17H-45L-41 0L-45 17H-33L-22 5Z", "silver")
            + solid("M-36 -4L-12 -16H16Q38 -15 45 0Q38 15 16 16H-12L-36 4Z", metal)
            + flat("M14 -14.5H22V14.5H14Z", band) + line("M-10 -9H9", "#fff", 3, 0.55))


def missile(nose, canards=False):
    fins = "M-14 -7L-26 -19H-33L-30 0L-33 19H-26L-14 7Z" + ("M22 -7L13 -16H9V16H13L22 7Z" if canards else "")
    return (flame(-32) + solid(fins, nose) + solid("M-32 -7.5H26V7.5H-32Z", "silver")
            + solid("M26 -7.5Q39 -6 47 0Q39 6 26 7.5Z", nose))


def jet():
    half = "L22 {}5L8 {}8L-14 {}30H-22L-17 {}9L-24 {}8L-32 {}17H-37L-33 0"
    return solid("".join("M40 0" + half.format(*[sign] * 6) for sign in ("-", "")), "silver") + flat("M27 0Q16 -6 8 0Q16 6 27 0Z", "#3E8CE0")


def sight(x, y, radius, metal="red"):
    ring = f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"
    ticks = "".join(f"M{x + dx * (radius - 5)} {y + dy * (radius - 5)}l{dx * 9} {dy * 9}" for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    return stroke(ring + ticks, metal, 3.5)


def speed():
    return (disc(48, 50, 43, "silver") + f'<circle cx="48" cy="50" r="36" fill="{INK}"/>'
            + line("M27 69A28 28 0 0 1 48 22", "#40E0BE", 7) + line("M56 23.2A28 28 0 0 1 72 35.6", "#FFC84A", 7)
            + line("M75.4 44A28 28 0 0 1 69 69", "#F0604C", 7)
            + flat("M44 47L72 32L51 56Z", "#fff") + disc(48, 51, 8, "red"))


def power():
    return (solid(SHIELD, "silver")
            + f'<path d="{SHIELD}" fill="url(#green)" transform="translate(48 48) scale(.8) translate(-48 -48)"/>'
            + solid("M41 26H55V39H68V53H55V66H41V53H28V39H41Z", "silver"))


def radar():
    rings = "".join(f'<circle cx="48" cy="48" r="{r}" fill="none" stroke="#46BE78" stroke-width="1.8"/>' for r in (12, 24))
    blips = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#FF6A58"/>' for x, y in ((60, 29), (31, 62)))
    return (disc(48, 48, 43, "silver") + f'<circle cx="48" cy="48" r="36" fill="#0C3424" {OUTLINE}/>' + rings
            + line("M13 48H83M48 13V83", "#46BE78", 1.5, 0.7) + flat("M48 48V13A35 35 0 0 1 78 30Z", "#7CF0A8", 0.5)
            + line("M48 48L78 30", "#D8FFE4", 3) + blips)


def cartridge():
    return (solid("M-6 -14Q-7 -30 0 -41Q7 -30 6 -14Z", "red") + solid("M-6 -14H6L10 -5V31H-10V-5Z", "gold")
            + solid("M-11 31H11V38H-11Z", "gold") + line("M-4 -2V26", "#fff", 2.5, 0.6))


def gun():
    return ("".join(placed(cartridge(), x, 49) for x in (23, 48, 73))
            + solid("M7 55H89V68H7Z", "steel") + "".join(f'<circle cx="{x}" cy="61.5" r="2.5" fill="#DDE3EC"/>' for x in (23, 48, 73)))


def cluster():
    bomblets = "".join(line(f"M{x - (x - 48) * 0.2} {y - 16}L{x} {y}", "#FFE28C", 2.5, 0.7) + disc(x, y, 8, "gold")
                       for x, y in ((14, 66), (34, 82), (62, 82), (82, 66), (48, 66)))
    return bomblets + placed(bomb("red", "#F4F6FA"), 48, 28, 12, 0.85)


def salvo():
    return "".join(placed(missile("blue"), x, y, angle, 0.68) for x, y, angle in ((28, 40, -66), (57, 69, -24), (54, 42, -45)))


def glide_bomb():
    wings = solid("M10 -12L-10 -40H-20L-10 0L-20 40H-10L10 12Z", "silver")
    return sight(74, 74, 14) + placed(wings + bomb("blue") + disc(38, 0, 6, "red"), 39, 39, 45, 0.82)


def timed_bomb():
    clock = (solid("M63 38H75V46H63Z", "gold") + disc(69, 68, 23, "gold") + '<circle cx="69" cy="68" r="17" fill="#F8FAFD"/>'
             + flat("M69 68V51A17 17 0 0 1 84 76Z", "#F0604C", 0.6) + line("M69 55V68L79 73", INK, 3.5))
    return placed(bomb("silver", "#DC4640"), 36, 42, 115, 0.88) + clock


def missile_rain():
    return (burst(48, 70, 25, 8, "red") + burst(48, 70, 13, 8, "gold")
            + "".join(placed(missile("red"), x, y, angle, 0.5) for x, y, angle in ((17, 38, 66), (48, 28, 90), (79, 38, 114))))


def flares():
    trails = "".join(line(f"M48 7Q{48 + (x - 48) * 0.9} {12} {x} {y}", "#DDE3EC", 6, 0.75) for x, y in ((18, 52), (48, 70), (78, 52)))
    return trails + "".join(burst(x, y, r, 8, "gold", 0.5) + f'<circle cx="{x}" cy="{y}" r="{r * 0.3}" fill="#fff"/>'
                            for x, y, r in ((19, 54, 17), (77, 54, 17), (48, 73, 21)))


def manoeuvre():
    return stroke("M84 80Q34 96 16 70Q6 50 30 42", "gold", 7) + placed(jet(), 57, 34, -20, 0.9)


def fuel():
    return (solid("M48 5Q60 26 73 44A31 31 0 1 1 23 44Q36 26 48 5Z", "blue")
            + line("M28 60Q28 76 42 82", "#fff", 5, 0.65))


ICONS = {
    "spr_icon_speed": speed(),
    "spr_icon_power": power(),
    "spr_icon_radar": radar(),
    "spr_icon_bomb": placed(bomb("green"), 50, 50, 45, 1.04),
    "spr_icon_raket": placed(missile("red"), 50, 46, -45, 1.1),
    "spr_icon_terbar": gun(),
    "spr_icon_hdaet": sight(70, 26, 18) + placed(missile("blue", canards=True), 40, 56, -45, 0.9),
    "spr_icon_khosh": cluster(),
    "spr_icon_multi": salvo(),
    "spr_icon_gbomb": glide_bomb(),
    "spr_icon_tbomb": timed_bomb(),
    "spr_icon_fire": missile_rain(),
    "spr_icon_flare": flares(),
    "spr_icon_maneuver": manoeuvre(),
    "spr_icon_fuel": fuel(),
}

def ammunition_belt():
    links = "".join(solid(f"M{x - 9} 58H{x + 9}V66H{x - 9}Z", "steel") for x in (16, 32, 48, 64, 80))
    rounds = "".join(placed(cartridge(), x, 44 + (x - 48) * 0.1, (x - 48) * 0.25, 0.78) for x in (16, 32, 48, 64, 80))
    return links + rounds


def rocket_pair():
    return (burst(24, 76, 14, 8, "gold", 0.5) + placed(missile("red"), 44, 62, -35, 0.95)
            + placed(missile("red"), 60, 38, -35, 0.95))


def falling_bomb():
    streaks = "".join(line(f"M{x} {y}l-12 -12", "#DDE3EC", 3, 0.6) for x, y in ((28, 30), (22, 46), (40, 22)))
    return streaks + placed(bomb("green"), 54, 54, 50, 1.05)


def homing_missile():
    return sight(72, 26, 19) + line("M22 78Q30 50 62 34", "#DDE3EC", 3, 0.35) + placed(missile("blue", canards=True), 42, 56, -40, 0.95)


# The boost screen's cards: the same kit, larger, for the four stocks that can be raised for one battle.
CARD_PICTURES = {
    "spr_weapon_bullet": ammunition_belt(),
    "spr_weapon_rocket": rocket_pair(),
    "spr_weapon_bomb": falling_bomb(),
    "spr_weapon_guided_missile": homing_missile(),
}

with Family(density=1.25) as family:
    for name, body in ICONS.items():
        family.sprite(name, icon(body))
    for name, body in CARD_PICTURES.items():
        family.sprite(name, icon(body), density=2.5)
