"""The buttons and ornaments of the main menu and of the mode hub."""

import math

import emblems
from emblems import placed
from family import Family, svg
from icon_kit import disc, icon, solid, star, stroke, trophy

GLOBE_FRAMES = 16


def octagon(left, top, right, bottom, cut):
    return (f"M{left + cut} {top}H{right - cut}L{right} {top + cut}V{bottom - cut}L{right - cut} {bottom}"
            f"H{left + cut}L{left} {bottom - cut}V{top + cut}Z")


def key(emblem, lit):
    """A steel key, 132 by 116 units, that bears an emblem."""
    face = octagon(6, 4, 126, 108, 20)
    edge = "#FFE28C" if lit else "#8A98AE"
    return icon(f'<path d="{face}" transform="translate(0 6)" opacity=".45"/><path d="{face}" fill="url(#steel)" stroke="{edge}" stroke-width="2.5"/>'
                f'<path d="{octagon(12, 10, 120, 102, 17)}" fill="{"#FFC84A" if lit else "#0A0E18"}" opacity=".3"/>'
                '<path d="M27 7.5H105" stroke="#fff" stroke-width="2" opacity=".3"/>'
                '<path d="M6 40V24L26 4H42M126 72V88L106 108H90" fill="none" stroke="#FFC95A" stroke-width="4"/>'
                + placed(emblem, 66, 56, 0.84), 132, 116)


def start_button():
    """A gold plate between two wings, 640 by 150 units."""
    feathers = "".join(solid(f"M130 {30 + 29 * rank}H{4 + 26 * rank}l22 27H130Z", "silver") for rank in range(3))
    rim, face = (f"M{x + 34} {y}H{606 - x}L{640 - x} 73L{606 - x} {146 - y}H{x + 34}L{x} 73Z" for x, y in ((76, 5), (90, 16)))
    return icon('<linearGradient id="fire" x2="0" y2="1"><stop stop-color="#FFD660"/><stop offset=".45" stop-color="#F59E1E"/>'
                '<stop offset="1" stop-color="#C85A0C"/></linearGradient>'
                f'{feathers}<g transform="translate(640) scale(-1 1)">{feathers}</g>'
                f'<path d="{rim}" transform="translate(0 7)" opacity=".45"/><path d="{rim}" fill="url(#steel)" stroke="#FFC95A" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="{face}" fill="url(#fire)" stroke="#FFF0B8" stroke-width="2" stroke-linejoin="round"/>'
                '<path d="M127 20H513L539 64Q320 80 101 64Z" fill="#fff" opacity=".16"/>'
                '<path d="M142 55 131 73 142 91M498 55 509 73 498 91" fill="none" stroke="#8A3C06" stroke-width="6" opacity=".55"/>', 640, 150)


def bar_half():
    """The left half of the bottom bar, 1200 by 150 units; it steps up towards the start button."""
    edge = "M0 62H800L850 14H1201"
    hatching = "".join(f"M{x} 150l24-12h16l-24 12Z" for x in range(0, 1200, 34))
    return svg(1200, 150, '<linearGradient id="face" x2="0" y2="1"><stop stop-color="#2A3448"/><stop offset=".45" stop-color="#141A28"/>'
                          '<stop offset="1" stop-color="#080B12"/></linearGradient>'
                          '<linearGradient id="gleam"><stop stop-color="#6E7C8C"/><stop offset=".7" stop-color="#FFC95A"/></linearGradient>'
                          f'<path d="{edge}" fill="none" stroke="#000" stroke-width="14" opacity=".25"/><path d="{edge}V150H0Z" fill="url(#face)"/>'
                          f'<path d="{edge}" fill="none" stroke="url(#gleam)" stroke-width="3"/>'
                          '<path d="M0 70H803L853 22H1201" fill="none" stroke="#fff" stroke-width="1.5" opacity=".08"/>'
                          f'<path d="{hatching}" fill="#FFC95A" opacity=".05"/>')


def sun_rays():
    def ray(index):
        turn, half = math.radians(index * 24 + 7 * math.sin(index * 2.4)), math.radians(3.2 + 1.8 * math.sin(index * 1.7))
        return "M0 0" + "".join(f"L{130 * math.cos(turn + side):.1f} {130 * math.sin(turn + side):.1f}" for side in (-half, half)) + "Z"

    return svg(260, 260, '<radialGradient id="light" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="128"><stop stop-color="#FFF0C8" stop-opacity=".3"/>'
                         '<stop offset=".4" stop-color="#FFDCA8" stop-opacity=".1"/><stop offset="1" stop-color="#FFDCA8" stop-opacity="0"/></radialGradient>'
                         '<filter id="soft"><feGaussianBlur stdDeviation="1.2"/></filter>'
                         f'<path d="{"".join(map(ray, range(15)))}" fill="url(#light)" filter="url(#soft)"/>', -130, -130)


def back_arrow(metal):
    ring = f'<circle cx="48" cy="48" r="40" fill="none" stroke="url(#{metal})" stroke-width="3"/>'
    return icon(placed(disc(48, 48, 44, "steel") + ring + solid("M20 48 46 24V38H72V58H46V72Z", metal), 30, 30, 0.64), 60, 60)


KEYS = {
    "menu_hangar": emblems.hangar(),
    "menu_leaders": trophy(),
    "menu_squadron": emblems.formation(),
    "menu_settings": emblems.gear(),
    "menu_about": disc(48, 48, 42, "blue") + disc(48, 27, 8, "silver") + stroke("M42 45H49V71M39 72H59", "silver", 8),
    "menu_photo_page": emblems.camera(),
    "menu_channel": emblems.speech(),
    "menu_coins": disc(48, 48, 42, "gold") + star(48, 50, 27, "gold"),
    "menu_inbox": emblems.radio(),
    "menu_daily_gift": emblems.gift_box(),
    "menu_update": disc(48, 48, 42, "green") + solid("M40 18H56V48H70L48 74 26 48H40Z", "silver"),
}
HUB_ICONS = {
    "hub_campaign": emblems.flag_route(),
    "hub_endless": emblems.infinity(),
    "hub_operations": emblems.night_sight(),
    "hub_air_force": emblems.formation(),
    "hub_convoy": emblems.truck(),
}

with Family(group="ui_first_m", density=1) as family:
    for name, emblem in KEYS.items():
        family.sprite(name, [key(emblem, lit) for lit in (False, True)], mask=[-14, -4, 146, 156])  # the label beneath takes touches too
    family.sprite("menu_start", start_button(), density=1.2, mask=[60, 0, 580, 150])
    family.sprite("menu_bar", bar_half(), origin=[1200, 150])
    family.sprite("menu_rays", sun_rays())
    family.sprite("menu_rate", icon(placed(emblems.three_stars(), 36, 32, 0.74), 72, 64), density=1.7, mask=[-8, 0, 80, 96])
    family.sprite("menu_globe", [icon(emblems.globe(frame / GLOBE_FRAMES)) for frame in range(GLOBE_FRAMES)])
    for name, emblem in HUB_ICONS.items():
        family.sprite(name, icon(emblem))
    # The older screens are 480 units high, and so magnify what they show.
    family.sprite("back_sp_ui", [back_arrow(metal) for metal in ("gold", "silver")], density=2.25)
