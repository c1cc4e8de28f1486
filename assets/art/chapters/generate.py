"""The pictures on the four chapter cards.

A 16:9 screen shows the middle 410 units of their width. The title covers the lowest third, and on a locked card a badge the point
(280, 125). Locked pictures are shown at a quarter of their brightness, so they are painted light and with strong contrasts.
"""

from dataclasses import replace

from family import Family, svg
from poster import land, sky, wingman
from poster_fighter import ENEMY, fighter
from vista import Row
from vista_land import cirrus, cumulus
from vista_landscapes import LIGHTS

WIDTH, HEIGHT = 560, 330
SANDSTORM = replace(LIGHTS["desert"], sun="#FFE8C0", haze="#E8B884", mist="#F4CC90", sky=("#38649C", "#90A4B0", "#F0C488", "#FFE0A0"))
FROST = replace(LIGHTS["highlands"], sun="#F0FAFF", shadow="#5C88CC", haze="#A8D4F8", mist="#E8F8FF", sky=("#2870D8", "#58B0F8", "#A8E4FF", "#F0FCFF"))
RED_DAWN = replace(LIGHTS["port"], sun="#FFB890", shadow="#783848", haze="#F06848", mist="#FF9860", sky=("#B02838", "#F04830", "#FF9040", "#FFE890"),
                   cloud=("#FFD890", "#FF8050", "#B03840"))
STORM = replace(LIGHTS["city"], sun="#F0D0FF", haze="#A878E0", mist="#E0A0F0", sky=("#482890", "#8850D8", "#D880E8", "#FFD0D0"),
                cloud=("#F8D8FF", "#B080E0", "#583898"), lamps=0.7)


def small_sky(row, horizon, sun, clouds):
    """A poster's sky at half its size, so that the sun suits a card."""
    with row.at(0, 0, 0.5):
        sky(row, 2 * horizon, (2 * sun[0], 2 * sun[1]), [(painter, 2 * x, 2 * y, 2 * scale) for painter, x, y, scale in clouds])


def desert_storm(row):
    small_sky(row, 220, (116, 104), ((cirrus, 390, 66, 0.5),))
    land(row, "desert", (215, 235, 258, 290, 340), 0.42, (300, 560, 1900, 100, 0))
    with row.blurred(7, fray=46):
        for _ in range(30):
            x = row.between(330, 600)
            row.oval(x, 240 - row.between(0, x - 310) * 0.6, 46, 28, row.random.choice(("#D89850", "#F0C080", "#B87840")), 0.45)
    wingman(row, 0.3, 150, 52, 0.75, 24, 12, 40)
    fighter(row, 296, 124, 2.9, 26, 12, 42)
    row.box(0, 190, WIDTH, HEIGHT - 190, row.gradient((0, "#40200C", 0), (0.5, "#40200C", 0.5)))  # a ground for the title


def frozen_sky(row):
    small_sky(row, 240, (430, 56), ((cirrus, 200, 50, 0.7), (cumulus, 500, 170, 0.35)))
    land(row, "highlands", (270, 340, None, None, None), 0.55, (420, 500, 0, 0, 0))
    wingman(row, 0.1, 166, 84, 1.5, 22, 18, 42)
    wingman(row, 0.25, 410, 130, 0.9, 22, 18, 42)
    for _ in range(140):
        flake = row.between(0.7, 2)
        row.oval(row.between(0, WIDTH), row.between(0, HEIGHT), flake, flake, "#FFFFFF", row.between(0.5, 1))


def red_sunrise(row):
    small_sky(row, 230, (170, 138), ((cirrus, 200, 70, 0.7), (cirrus, 460, 120, 0.5)))
    land(row, "port", (222, 238, 268, 305, 345), 0.5, (0, 80, 200, 0, 0))
    wingman(row, 0.05, 396, 72, 1.5, 152, -14, -44, ENEMY)
    wingman(row, 0.3, 150, 56, 0.7, 156, -14, -40, ENEMY)


def lightning(row, start, end):
    bolt = row.jagged(start, end, 0.2)
    fork = row.jagged(bolt[6], (end[0] + 50, end[1] - 60), 0.22, 3)
    row.glow(*bolt[6], 130, 150, "#FFFFFF", 0.7)
    row.line(bolt, "#FFFFFF", 3)
    row.line(fork, "#FFFFFF", 1.5)


def broken_borders(row):
    small_sky(row, 240, (300, 260), ((cumulus, 110, 50, 0.55), (cumulus, 450, 44, 0.6)))
    lightning(row, (400, 30), (420, 220))
    land(row, "city", (225, 250, 285, 315, 350), 0.45, (0, 300, 200, 0, 0))
    wingman(row, 0.05, 160, 100, 1.5, 30, 20, 44)


PICTURES = ((desert_storm, SANDSTORM), (frozen_sky, FROST), (red_sunrise, RED_DAWN), (broken_borders, STORM))

with Family(mask="full", density=1.25) as family:
    for number, (painter, light) in enumerate(PICTURES, 1):
        picture = Row(f"chapter{number}", light)
        painter(picture)
        family.sprite(f"spr_chapter_bg_{number}", svg(WIDTH, HEIGHT, picture.markup()))
