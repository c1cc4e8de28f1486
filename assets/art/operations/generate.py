"""The pictures of the three operation cards: each target as the pilot first sees it.

A card shows its picture whole, 360 by 220 units; the title sits on the top fifth and the amount and the play marker on the lowest
third, which is darkened, so the subject lies between.
"""

from dataclasses import replace

from family import Family, svg
from poster import land, sky, wingman
from poster_fighter import ENEMY
from vista import Row
from vista_land import cirrus, cumulus
from vista_landscapes import LIGHTS, place
import vista_buildings as buildings

WIDTH, HEIGHT = 360, 220
MARSH_DAWN = replace(LIGHTS["port"], sun="#FFD8A0", haze="#E89868", mist="#F8B888", sky=("#30386C", "#7C5C80", "#E89070", "#FFD8A0"))
CITY_NIGHT = replace(LIGHTS["city"], sun="#B8C8F0", shadow="#283058", haze="#303C70", mist="#485890",
                     sky=("#040818", "#0C1840", "#1C3068", "#405890"), cloud=("#7088C0", "#384C88", "#1C2850"), lamps=0.9)
DESERT_NOON = replace(LIGHTS["desert"], sun="#FFF4D8", haze="#E8C898", mist="#F4DCB0")


def small_sky(row, horizon, sun, clouds):
    with row.at(0, 0, 0.36):
        sky(row, horizon / 0.36, (sun[0] / 0.36, sun[1] / 0.36), [(p, x / 0.36, y / 0.36, s / 0.36) for p, x, y, s in clouds])


def arvand(row):
    small_sky(row, 140, (250, 96), ((cirrus, 90, 40, 0.4), (cumulus, 300, 70, 0.25)))
    land(row, "port", (132, 142, 156, None, None), 0.26, (0, 200, 0, 0, 0))
    row.box(0, 150, WIDTH, 70, row.gradient(row.lit("#6C7C84"), row.shaded("#24343C")))
    for y in range(154, 220, 6):  # the river's ripples catch the dawn
        row.line([(row.between(0, 200), y), (row.between(200, WIDTH), y)], "#FFC890", 1, 0.25)
    for x in (40, 120, 300):
        for blade in range(6):
            row.line([(x + blade * 3, 166), (x + blade * 3 + row.between(-6, 6), 140)], "#2C3C24", 1.4)
    wingman(row, 0.3, 200, 60, 0.35, 158, -14, -38, ENEMY)


def baghdad(row):
    small_sky(row, 150, (300, 40), ((cirrus, 140, 50, 0.35),))
    for _ in range(50):
        row.oval(row.between(0, WIDTH), row.between(0, 110), *[row.between(0.4, 1)] * 2, "#FFFFFF", row.between(0.3, 0.9))
    land(row, "city", (136, 148, 166, 184, 206), 0.3, (0, 600, 0, 200, 0))
    for foot, head in ((70, 150), (290, 230)):  # searchlights over the city
        row.polygon([(foot - 2, 180), (head - 22, 10), (head + 22, 10), (foot + 2, 180)], row.gradient((0, "#D8E8FF", 0), (1, "#D8E8FF", 0.45)))
    for _ in range(24):  # flak bursts
        x, y = row.between(20, 340), row.between(20, 110)
        row.oval(x, y, 1.6, 1.6, "#FFD070", 0.9)
        row.glow(x, y, 8, 8, "#FF9040", 0.4)


def osirak(row):
    small_sky(row, 150, (80, 60), ((cirrus, 260, 50, 0.5),))
    land(row, "desert", (140, 152, 168, 190, None), 0.3, (300, 500, 1000, 0, 0))
    row.box(0, 176, WIDTH, 44, row.gradient(row.lit("#D8B480"), row.shaded("#8C6838")))
    # The reactor: a pale dome within its wall, the cooling tower beside it.
    row.box(150, 160, 120, 22, row.gradient(row.lit("#C8BCA8"), row.shaded("#6C6458")))
    row.path("M176 162a34 30 0 0 1 68 0Z", row.gradient(row.lit("#F0ECE4"), row.shaded("#9C9890"), across=True))
    row.stroke("M182 150q28-14 56 0", "#FFFFFF", 1.2, 0.6)
    row.path("M284 182l6-52h22l6 52Z", row.gradient(row.lit("#D8D0C0"), row.shaded("#7C7468"), across=True))
    with row.blurred(4):
        for step in range(5):
            row.oval(300 + step * 6, 120 - step * 9, 10 + step * 3, 7 + step * 2, "#F4F0E8", 0.5 - step * 0.08)
    for x in (40, 100, 330):
        place(row, buildings.pylon, x, 178, 0.5)


PICTURES = {"arvand_sp": (arvand, MARSH_DAWN), "bagdad_sp": (baghdad, CITY_NIGHT), "oserak_sp": (osirak, DESERT_NOON)}

with Family(group="operation_cards", mask="full", density=1.5) as family:
    for name, (painter, light) in PICTURES.items():
        picture = Row(name, light)
        painter(picture)
        picture.box(0, 0, WIDTH, HEIGHT, picture.gradient((0, "#080C18", 0.55), (0.22, "#080C18", 0), (0.55, "#080C18", 0), (0.72, "#080C18", 0.6), (1, "#080C18", 0.92)))
        family.sprite(name, svg(WIDTH, HEIGHT, picture.markup()), origin="top_left")
