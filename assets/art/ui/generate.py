"""The icons that many screens share, and the glints that decorate the menus.

Icons are 96 units square. The pale ones are meant to be tinted.
"""

import math

from family import Family, svg
from icon_kit import OUTLINE, SHIELD, disc, icon, solid, star, stroke, trophy


def lock():
    return (stroke("M31 46 V29 A17 17 0 0 1 65 29 V46", "silver", 9)
            + f'<rect x="16" y="42" width="64" height="48" rx="9" fill="url(#silver)" {OUTLINE}/>'
            + '<path d="M48 54 a7.5 7.5 0 0 1 4 14 l2 11 h-12 l2 -11 a7.5 7.5 0 0 1 4 -14Z" fill="#141A26"/>')


def coin():
    return (disc(48, 48, 44, "gold")
            + '<circle cx="48" cy="48" r="33" fill="#D99A22" stroke="#96640A" stroke-width="3"/>'
            + star(48, 49, 25, "gold", 'stroke="#96640A" stroke-width="1.5"'))


def info():
    return disc(48, 48, 43, "blue") + '<circle cx="48" cy="27" r="7" fill="#fff"/><path d="M37 40 H54 V68 H60 V75 H37 V68 H43 V47 H37Z" fill="#fff"/>'


def cart():
    return (stroke("M8 15 H20 L31 66 H78", "silver", 6) + solid("M23 25 H90 L81 56 H30Z", "silver")
            + '<path d="M42 31 L45 50 M57 31 V50 M72 31 L69 50" stroke="#141A26" stroke-width="3" opacity=".5"/>'
            + disc(38, 82, 8, "silver") + disc(72, 82, 8, "silver"))


def score():
    ticks = "M48 7 V24 M48 72 V89 M7 48 H24 M72 48 H89"
    return (disc(48, 48, 36, "red") + '<circle cx="48" cy="48" r="21" fill="none" stroke="#F4F6FA" stroke-width="9"/>'
            + stroke(ticks, "silver", 4) + disc(48, 48, 8, "gold"))


def courage():
    return (solid("M18 5 H40 L58 42 H38Z", "red") + solid("M78 5 H56 L38 42 H58Z", "red")
            + '<path d="M67 7 L50 41" stroke="#F4F6FA" stroke-width="5"/>'
            + disc(48, 63, 29, "gold") + '<circle cx="48" cy="63" r="22" fill="#A82C2C"/>'
            + star(48, 64, 20, "gold", ""))


def defense():
    return (solid(SHIELD, "silver")
            + f'<path d="{SHIELD}" fill="url(#blue)" transform="translate(48 48) scale(.78) translate(-48 -48)"/>'
            + star(48, 47, 19, "silver", ""))


RADAR_EDGE = 'stroke="#0E121A" stroke-width="1"'


def edit_base():
    """The button that opens the base editor: our shield, with a spanner laid across it."""
    plate = '<rect x="4" y="4" width="88" height="88" rx="16" fill="url(#steel)" stroke="#141A26" stroke-width="3"/>'
    spanner = ('<g transform="rotate(-45 48 48)">' + stroke("M48 30V80", "gold", 9)
               + '<path d="M36 18a13 13 0 1 0 24 0l-6 9h-12Z" fill="url(#gold)" stroke="#141A26" stroke-width="3" stroke-linejoin="round"/></g>')
    return (plate + f'<g transform="translate(14 12) scale(.7)">{solid(SHIELD, "green")}{star(48, 47, 22, "silver")}</g>'
            + spanner)


def glint(width, height, body):
    soft = ('<radialGradient id="soft"><stop stop-color="#fff"/><stop offset=".25" stop-color="#FFE28C" stop-opacity=".8"/>'
            '<stop offset="1" stop-color="#ECAA28" stop-opacity="0"/></radialGradient>')
    return svg(width, height, f'<defs>{soft}</defs><g fill="url(#soft)">{body}</g>')


ICONS = {
    "spr_icon_lock": lock(),
    "spr_icon_check": stroke("M16 51 L38 73 L81 24", "silver", 14),
    "spr_icon_star": star(48, 52, 46, "gold"),
    "spr_icon_rarity": star(48, 52, 46, "silver"),
    "spr_icon_price": coin(),
    "spr_icon_info": info(),
    "spr_icon_cart": cart(),
    "spr_icon_trophy": trophy(),
    "spr_icon_cup": trophy(),
    "spr_icon_score": score(),
    "spr_icon_courage": courage(),
    "spr_icon_defense": defense(),
    "edet_city_sp": edit_base(),
}


def countdown_ring(spent):
    """The ring round the attack intro's medallion: six segments, of which `spent` are used up; all red at the start."""
    parts = []
    for segment in range(6):
        start = math.radians(-90 + segment * 60 + 4)
        end = math.radians(-90 + (segment + 1) * 60 - 4)
        outer, inner = 92, 74
        points = [(100 + outer * math.cos(start), 100 + outer * math.sin(start)),
                  (100 + outer * math.cos(end), 100 + outer * math.sin(end)),
                  (100 + inner * math.cos(end), 100 + inner * math.sin(end)),
                  (100 + inner * math.cos(start), 100 + inner * math.sin(start))]
        path = (f"M{points[0][0]:.1f} {points[0][1]:.1f} A{outer} {outer} 0 0 1 {points[1][0]:.1f} {points[1][1]:.1f} "
                f"L{points[2][0]:.1f} {points[2][1]:.1f} A{inner} {inner} 0 0 0 {points[3][0]:.1f} {points[3][1]:.1f}Z")
        if spent >= 6:
            fill, edge, opacity = "#E8452C", "#7A1608", 1
        elif segment < spent:
            fill, edge, opacity = "#3A4252", "#1A1F2A", 0.8
        else:
            fill, edge, opacity = "#F2C14E", "#8A5E10", 1
        parts.append(f'<path d="{path}" fill="{fill}" stroke="{edge}" stroke-width="2.5" opacity="{opacity}"/>')
    return svg(200, 200, "".join(parts))


def lock_on(locked):
    """The sight that closes on the rival's base as the intro leaves for it; red once the countdown runs. It is as
    wide as the path it follows keeps it centred."""
    color = "#FF5A3C" if locked else "#7FE0D0"
    corners = "M6 26V6H26 M85 6H105V26 M105 94V114H85 M26 114H6V94"
    cross = "M55.5 30V46 M55.5 74V90 M29 60H45 M66 60H82"
    ring = f'stroke-dasharray="{"none" if locked else "5 5"}"'
    return svg(111, 120, f'<path d="{corners}" fill="none" stroke="{color}" stroke-width="4.5" stroke-linecap="round"/>'
                         f'<path d="{cross}" stroke="{color}" stroke-width="3" stroke-linecap="round" opacity=".85"/>'
                         f'<circle cx="55.5" cy="60" r="{18 if locked else 22}" fill="none" stroke="{color}" stroke-width="2.5" {ring}/>')


with Family(group="share_ui", density=1.5) as family:
    for name, body in ICONS.items():
        family.sprite(name, icon(body))
    family.sprite("menu_light", glint(64, 64, '<circle cx="32" cy="32" r="18"/><ellipse cx="32" cy="32" rx="32" ry="2.5"/>'
                                              '<ellipse cx="32" cy="32" rx="2.5" ry="24"/>'))
    # The base radar's blips: main buildings, ground, trees and soldiers. The ground comes in many pieces, whose
    # faint dots run together into a horizon under the others.
    family.sprite("ground_radar_sp", [svg(12, 12, f'<circle cx="6" cy="6" r="{radius}" fill="{color}" {edge}/>')
                                      for color, radius, edge in (("#FFC95A", 5, RADAR_EDGE), ("#E8D8B0", 1.4, 'opacity=".55"'),
                                                                  ("#60C880", 4, RADAR_EDGE), ("#E15050", 4, RADAR_EDGE))])
    family.sprite("menu_streak", glint(96, 12, '<ellipse cx="48" cy="6" rx="48" ry="5"/>'))
    # The attack intro's countdown ring, and the sight that closes on the rival's base.
    family.sprite("_1_copy733", [countdown_ring(spent) for spent in range(7)])
    family.sprite("Shape_34_copy_2", [lock_on(False), lock_on(True)])
