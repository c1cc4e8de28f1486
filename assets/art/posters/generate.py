"""Full-screen pictures: the three of the loading screen, and the backdrops of the menu and the hangar.

They are wide enough for a 20:9 screen; a 16:9 one shows the middle 1920 units.
"""

from dataclasses import replace

import hangar
import vista_airfield as airfield
from family import Family, svg
from fighter import fighter
from vista import Band, Row
from vista_land import cirrus, cumulus
from vista_landscapes import LIGHTS, bands
from vista_plants import conifer, grove

WIDTH, HEIGHT = 2400, 1080
DAWN = replace(LIGHTS["port"], sun="#FFDCC0", shadow="#5C68A0", haze="#A094BC", mist="#E8B4A8", sky=("#14245A", "#3C549C", "#B888A8", "#FFCC98"), lamps=0.5)


def sky(row, horizon, sun, clouds):
    row.box(0, 0, WIDTH, horizon, row.gradient(*row.light.sky))
    row.box(0, horizon - 1, WIDTH, HEIGHT, row.light.sky[-1])
    row.glow(*sun, 1000, 700, row.light.cloud[0], 0.55)
    row.glow(*sun, 210, 210, "#FFFBE8", 1)
    row.oval(*sun, 44, 44, "#FFFDF0")
    for painter, x, y, scale in clouds:
        with row.at(x, y, scale):
            painter(row, 560, row.between(90, 150))


def land(row, name, levels, scale, shifts=(0,) * 5):
    """The landscape's bands from the farthest, each standing on its level; a level of None leaves one out."""
    for band, level, shift in zip(bands(name, row.light), levels, shifts):
        if level is not None:
            with row.at(-shift * scale, level, scale):
                row.add(band.markup())
                row.box(0, Band.SKIRT - 1, band.width, HEIGHT, band.floor)


def vignette(row, strength):
    row.add(f'<radialGradient id="vignette" r="0.75"><stop offset="0.5" stop-color="#0A1024" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#0A1024" stop-opacity="{strength}"/></radialGradient>')
    row.box(0, 0, WIDTH, HEIGHT, "url(#vignette)")


def wingman(row, distance, *pose):
    far = Row(f"{row.name}-wingman{pose[0]}", row.light, distance)
    fighter(far, *pose)
    row.add(far.markup())


def over_the_desert(row):
    sky(row, 700, (470, 250), ((cirrus, 1000, 170, 1.6), (cumulus, 2120, 440, 1.1), (cumulus, 330, 480, 0.9)))
    land(row, "desert", (790, 860, 925, 990, 1070), 1.6, (300, 0, 1300, 100, 0))
    wingman(row, 0.22, 640, 400, 3, 22, 12, 38)
    fighter(row, 1330, 400, 9, 26, 12, 42)


def over_the_peaks(row):
    sky(row, 760, (520, 400), ((cirrus, 800, 200, 1.8), (cirrus, 1900, 300, 1.5), (cumulus, 2050, 560, 1.2)))
    land(row, "highlands", (850, 980, 1090, None, None), 1.7, (420, 500, 200, 0, 0))
    wingman(row, 0.35, 1990, 250, 2, 160, -16, -35)
    wingman(row, 0.2, 1800, 560, 3.1, 160, -16, -35)
    fighter(row, 1080, 370, 8.6, 152, -16, -48)


def over_the_port(row):
    sky(row, 740, (520, 500), ((cirrus, 600, 260, 1.9), (cumulus, 2150, 380, 1), (cirrus, 1800, 520, 1.4)))
    land(row, "port", (770, 830, 930, 1020, 1075), 1.7, (0, 200, 0, 0, 0))
    wingman(row, 0.25, 560, 300, 2.6, 35, 18, 25)
    fighter(row, 1380, 370, 8.8, 42, 16, 30)


def menu(row):
    """The airfield at dawn. The middle of the sky is left free for the jet on show."""
    sky(row, 740, (560, 590), ((cirrus, 620, 300, 1.8), (cirrus, 1750, 200, 1.6), (cumulus, 2050, 470, 1.1), (cumulus, 230, 450, 0.8)))
    land(row, "highlands", (770, 830, None, None, None), 1.25, (150, 900, 0, 0, 0))
    for distance, level, heights in ((0.4, 868, (24, 44)), (0.22, 900, (36, 70))):
        woods = Row(f"menu-woods{level}", row.light, distance)
        woods.box(0, level - 4, WIDTH, HEIGHT, woods.shaded("#5E8468"))
        for x in woods.spread(WIDTH, 16):
            grove(woods, conifer, x, 130, 16, heights, lambda _, y=level: y, 8)
        row.add(woods.markup())
    row.box(0, 915, WIDTH, HEIGHT - 915, row.gradient(row.shaded("#6E9470"), "#101830"))
    with row.at(420, 900, 1.38):
        airfield.buildings(row)
        airfield.runway(row)


def inside_the_hangar(row):
    with row.at(0, 90, 0.6):
        sky(row, 700, (900, 560), ((cirrus, 1200, 380, 1.5), (cumulus, 1950, 450, 0.9)))
    land(row, "highlands", (505, 530, None, None, None), 0.55, (0,) * 5)
    row.box(0, 534, WIDTH, 40, row.gradient("#B898A8", "#7C7C98"))
    hangar.interior(row)


POSTERS = {
    "back_sp_1": (over_the_desert, LIGHTS["desert"], 0.4),
    "back_sp_2": (over_the_peaks, LIGHTS["highlands"], 0.4),
    "back_sp_3": (over_the_port, LIGHTS["port"], 0.4),
    "menu_backdrop": (menu, DAWN, 0.6),
    "hangar_backdrop": (inside_the_hangar, DAWN, 0.6),
}

with Family(mask="full") as family:
    for poster, (painter, light, shade) in POSTERS.items():
        canvas = Row(poster, light)
        painter(canvas)
        vignette(canvas, shade)
        family.sprite(poster, svg(WIDTH, HEIGHT, canvas.markup()), group=poster)
