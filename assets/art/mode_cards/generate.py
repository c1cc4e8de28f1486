"""The five cards of the mode select: an upright illustration and a badge for each.

The badge covers the top fifth of an illustration and the texts its lowest two fifths, so the subject lies between. A 16:9 screen shows
the middle 340 units of its width.
"""

from dataclasses import replace

import vista_airfield as airfield
from emblems import bomb, flag_route, fortress, infinity, night_sight, passing_jets
from family import Family
from icon_kit import OUTLINE, icon, solid, star
from poster import DAWN, land, sky, wingman
from poster_fighter import ENEMY, fighter
from vista import Row
from vista_land import cirrus, cumulus
from vista_landscapes import LIGHTS, place

WIDTH, HEIGHT = 460, 880
NIGHT = replace(LIGHTS["city"], sun="#9CB4E8", shadow="#38447C", haze="#34447C", mist="#4C5C9C", sky=("#060C28", "#122054", "#28407C", "#5878B0"),
                cloud=("#8CA4DC", "#485C9C", "#283464"), lamps=0.6)


def tracers(row, start, end, count, color="#FFD070"):
    for index in range(count):
        near, far = ([a + (b - a) * (index + part) / count for a, b in zip(start, end)] for part in (0, 0.5))
        row.line([near, far], color, 6, 0.3)
        row.line([near, far], "#FFFBE0", 2)


def blast(row, x, y, size):
    with row.blurred(size * 0.05):
        for step in range(14):
            rise = step / 14
            row.oval(x + size * rise * 0.9 + row.between(-0.2, 0.2) * size, y - size * rise * 2.2, *[size * (0.3 + 0.35 * rise)] * 2, "#2C2638", 0.55 * (1 - rise))
    row.glow(x, y, size * 3, size * 3, "#FF8C30", 0.8)
    for color, reach in (("#D8481C", 0.62), ("#FFA030", 0.45), ("#FFF0B0", 0.24)):
        with row.blurred(size * 0.04):
            for _ in range(9):
                row.oval(x + row.between(-reach, reach) * size, y + row.between(-reach, reach) * size * 0.8, *[size * reach * row.between(0.5, 0.8)] * 2, color)
    for _ in range(14):
        dx, dy = row.between(-1.5, 1.5) * size, row.between(-1.5, 0.4) * size
        row.line([(x + dx * 0.7, y + dy * 0.7), (x + dx, y + dy)], "#FFD880", 1.4, 0.9)


def duel(row):
    sky(row, 600, (90, 470), ((cirrus, 260, 130, 0.8), (cumulus, 400, 500, 0.55)))
    land(row, "highlands", (620, 700, 780, None, None), 0.75, (1180, 300, 0, 0, 0))
    wingman(row, 0.08, 318, 262, 1.45, -12, 36, 52, ENEMY)
    tracers(row, (268, 338), (352, 282), 3)
    fighter(row, 196, 408, 2.75, 12, 32, 40)


def campaign(row):
    sky(row, 520, (110, 200), ((cirrus, 300, 110, 0.7), (cumulus, 380, 400, 0.45)))
    land(row, "desert", (540, 585, 640, 700, 800), 0.8, (300, 560, 2050, 330, 0))
    wingman(row, 0.3, 118, 262, 0.8, 24, 12, 40)
    wingman(row, 0.2, 340, 246, 1, 24, 12, 40)
    fighter(row, 232, 370, 2.9, 26, 12, 42)


def endless(row):
    sky(row, 540, (340, 430), ((cirrus, 200, 140, 0.9), (cumulus, 60, 420, 0.5)))
    land(row, "port", (550, 585, 640, 720, 800), 0.75, (0, 80, 200, 0, 0))
    for distance, x, y, scale in ((0.5, 372, 206, 0.5), (0.45, 262, 228, 0.55), (0.35, 350, 286, 0.75), (0.5, 104, 226, 0.45), (0.4, 400, 350, 0.55)):
        wingman(row, distance, x, y, scale, 158, -14, -38, ENEMY)
    blast(row, 150, 292, 26)
    fighter(row, 208, 420, 2.6, 20, 22, 46)


def base(row):
    sky(row, 470, (100, 180), ((cumulus, 370, 300, 0.5), (cirrus, 200, 120, 0.7)))
    land(row, "highlands", (440, 465, 490, None, None), 0.5, (300, 0, 0, 0, 0))
    row.box(0, 492, WIDTH, HEIGHT, row.gradient(row.lit("#7CA860"), row.shaded("#2C4C3C")))
    row.box(0, 505, WIDTH, 46, row.gradient(row.lit("#9098A4"), row.lit("#565C6C")))
    row.stroke("".join(f"M{x} 530h26" for x in range(0, WIDTH, 48)), "#F4F4EC", 2.5, 0.8)
    for painter, x, scale, style in ((airfield.radome, 40, 0.7, {}), (airfield.control_tower, 112, 0.72, {}), (airfield.hangar, 300, 0.72, {"open_door": True})):
        place(row, painter, x, 506, scale, **style)
    blast(row, 362, 462, 36)
    tracers(row, (200, 470), (96, 290), 5, "#FF7050")
    for x, y in ((286, 352), (318, 392)):
        row.add(f'<g transform="translate({x} {y}) rotate(-38) scale(.34) translate(-48 -48)">{bomb()}</g>')
    fighter(row, 222, 272, 2.3, 24, -10, 36)


def develop(row):
    sky(row, 470, (120, 160), ((cumulus, 330, 260, 0.5), (cirrus, 160, 110, 0.6)))
    land(row, "highlands", (440, 465, 490, None, None), 0.5, (200, 0, 0, 0, 0))
    row.box(0, 492, WIDTH, HEIGHT, row.gradient(row.lit("#7CA860"), row.shaded("#2C4C3C")))
    row.box(0, 505, WIDTH, 46, row.gradient(row.lit("#9098A4"), row.lit("#565C6C")))
    for painter, x, scale, style in ((airfield.hangar, 70, 0.62, {"open_door": True}), (airfield.radome, 250, 0.8, {}),
                                     (airfield.control_tower, 330, 0.82, {}), (airfield.floodlight, 430, 0.8, {})):
        place(row, painter, x, 506, scale, **style)
    wingman(row, 0.25, 340, 250, 0.9, 12, 6, 30)


def maneuver(row):
    sky(row, 560, (300, 150), ((cirrus, 240, 200, 0.8), (cumulus, 80, 460, 0.5)))
    land(row, "desert", (560, 600, 650, 710, 800), 0.8, (500, 200, 1200, 300, 0))
    wingman(row, 0.3, 110, 250, 0.85, 18, 10, 38)
    wingman(row, 0.25, 360, 300, 0.95, 18, 10, 38)
    fighter(row, 230, 400, 2.6, 18, 14, 40)


def special(row):
    sky(row, 560, (330, 250), ((cirrus, 180, 330, 0.8),))
    for _ in range(70):
        row.oval(row.between(0, WIDTH), row.between(0, 400), *[row.between(0.5, 1.3)] * 2, "#FFFFFF", row.between(0.3, 0.9))
    for foot, head in ((90, 250), (400, 120)):
        row.polygon([(foot - 3, 600), (head - 46, 120), (head + 46, 120), (foot + 3, 600)], row.gradient((0, "#C8E0FF", 0), (1, "#C8E0FF", 0.55)))
    land(row, "city", (560, 600, 660, 730, 810), 0.85, (0, 1850, 0, 550, 0))
    fighter(row, 240, 380, 2.8, 152, -12, -50, ("#6C7890", "#20283C"))


def badge(emblem, metal, field):
    """A winged six-sided crest, 240 by 160 units."""
    feathers = "".join(solid(f"M70 {44 + 19 * rank}L{4 + 15 * rank} {30 + 25 * rank}l{10} 20L70 {66 + 19 * rank}Z", metal) for rank in (2, 1, 0))
    crest = "M120 5 184 42V118L120 155 56 118V42Z"
    return icon(f'{feathers}<g transform="translate(240) scale(-1 1)">{feathers}</g>{solid(crest, metal)}'
                f'<g transform="translate(120 80) scale(.85) translate(-120 -80)"><path d="{crest}" fill="url(#{field})" {OUTLINE}/>'
                '<path d="M120 5 184 42V62Q120 84 56 62V42Z" fill="#fff" opacity=".14"/></g>'
                f'<g transform="translate(120 78) scale(.92) translate(-48 -48)">{emblem}</g>{star(120, 143, 14, metal)}', 240, 160)


CARDS = {
    "duel": (duel, DAWN, badge(passing_jets(), "gold", "red")),
    "campaign": (campaign, LIGHTS["desert"], badge(flag_route(), "gold", "blue")),
    "endless": (endless, LIGHTS["port"], badge(infinity(), "silver", "blue")),
    "base": (base, LIGHTS["highlands"], badge(fortress(), "silver", "green")),
    "special": (special, NIGHT, badge(night_sight(), "silver", "steel")),
}
# The three cards of the hub of the base battles.
# Their icons are drawn like the hangar's, whose manoeuvre icon the third card shows.
HUB_CARDS = {
    "attack": (base, LIGHTS["highlands"], icon(bomb())),
    "develop": (develop, LIGHTS["highlands"], icon(fortress())),
    "maneuver": (maneuver, LIGHTS["desert"], None),
}

with Family(group="mode_cards") as family:
    for mode, (painter, light, crest) in CARDS.items():
        canvas = Row(mode, light)
        painter(canvas)
        canvas.box(0, 0, WIDTH, HEIGHT, canvas.gradient((0, "#080C18", 0.45), (0.2, "#080C18", 0), (0.6, "#080C18", 0), (0.75, "#080C18", 0.6), (1, "#080C18", 0.9)))
        # A page each: four would fill a row of a shared one, and the fifth leave a third of it empty.
        family.sprite(f"spr_card_bg_{mode}", icon(canvas.markup(), WIDTH, HEIGHT), group=f"{mode}_card", mask="full")
        family.sprite(f"spr_badge_{mode}", crest, density=1.25)
    for card, (painter, light, crest) in HUB_CARDS.items():
        canvas = Row(card, light)
        painter(canvas)
        canvas.box(0, 0, WIDTH, HEIGHT, canvas.gradient((0, "#080C18", 0.45), (0.2, "#080C18", 0), (0.55, "#080C18", 0), (0.7, "#080C18", 0.6), (1, "#080C18", 0.9)))
        family.sprite(f"spr_card_bg_{card}", icon(canvas.markup(), WIDTH, HEIGHT), group="base_hub", mask="full")
        if crest:
            family.sprite(f"spr_icon_{card}", crest, density=1.5, group="base_hub")
