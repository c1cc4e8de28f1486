"""Full-screen pictures: the three of the loading screen, and the backdrops of the menu and the hangar.

They are wide enough for a 20:9 screen; a 16:9 one shows the middle 1920 units.
"""

import apron
import hangar
import vista_airfield as airfield
from family import Family, svg
from poster import DAWN, HEIGHT, WIDTH, land, sky, vignette, wingman
from poster_fighter import fighter
from vista import Row
from vista_land import cirrus, cumulus
from vista_landscapes import LIGHTS, place
from vista_plants import conifer, grove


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
    """The airfield at dawn, seen from the apron on which the jet on show stands."""
    sky(row, 560, (520, 400), ((cirrus, 760, 250, 1.7), (cirrus, 1900, 190, 1.5), (cumulus, 2200, 370, 0.9), (cumulus, 170, 350, 0.7)))
    land(row, "highlands", (590, 625, None, None, None), 0.9, (20, 900, 0, 0, 0))
    for distance, level, heights in ((0.45, 636, (16, 30)), (0.3, 652, (24, 46))):
        woods = Row(f"menu-woods{level}", row.light, distance)
        woods.box(0, level - 4, WIDTH, HEIGHT, woods.shaded("#5E8468"))
        for x in woods.spread(WIDTH, 22):
            grove(woods, conifer, x, 110, 16, heights, lambda _, y=level: y, 6)
        row.add(woods.markup())
    apron.ground(row)
    base = Row("menu-base", row.light, 0.16)
    for painter, x, scale, style in ((airfield.hangar, 150, 0.9, {"open_door": False}), (airfield.radome, 420, 0.8, {}), (airfield.windsock, 570, 0.8, {}),
                                     (airfield.floodlight, 700, 1, {}), (airfield.floodlight, 1640, 1, {}), (airfield.control_tower, 1760, 1, {}),
                                     (airfield.hangar, 2010, 0.95, {"open_door": True}), (airfield.hangar, 2290, 0.95, {"open_door": False})):
        place(base, painter, x, apron.FAR_EDGE + 2, scale, **style)
    row.add(base.markup())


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
