"""What illustrations are composed of: a sky, a borrowed landscape and aircraft in the distance.

Everything fills a sheet as large as the widest screen; a smaller picture shows a part of it.
"""

from dataclasses import replace

from poster_fighter import fighter
from vista import Band, Row
from vista_landscapes import LIGHTS, bands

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
    """A fighter further off; `pose` is what `fighter` takes."""
    far = Row(f"{row.name}-wingman{pose[0]}", row.light, distance)
    fighter(far, *pose)
    row.add(far.markup())
