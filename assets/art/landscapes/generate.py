"""The landscapes and their looks, each a texture group of its own. src/ground/terrain/ puts the pieces together."""

import ground
import vista_airfield as airfield
from family import Family, svg
from veil import veiled
from vista import Band, blend, painted
from vista_land import cirrus, cumulus
from vista_landscapes import LIGHTS, bands

BAND_DENSITIES = (0.8, 0.95, 1.1, 1.25, 1.4)  # haze hides the softness of the far ones
# The battle is fought before the near bands, so they are the ones that most need calming.
BAND_VEILS = (0.14, 0.3, 0.36, 0.44, 0.44)
VEIL_MIST = 0.4  # the share of mist in a band's veil; the rest is the colour of its floor
AIRFIELD_DISTANCE = 0.4
CLOUDS = ((cumulus, 560, 170), (cumulus, 420, 125), (cumulus, 280, 95), (cumulus, 500, 95), (cirrus, 620, 90), (cirrus, 560, 60))


def clouds(name, light):
    for index, (painter, width, height) in enumerate(CLOUDS):
        yield svg(700, 230, painted(f"{name}-cloud{index}", light, 0, painter, width, height), -350, -205)


def landscape(family, name, light):
    def sprite(part, frames, **keys):
        family.sprite(f"{name}_{part}", frames, group=name, origin=[0, 0], **keys)

    for index, (band, density, veil) in enumerate(zip(bands(name), BAND_DENSITIES, BAND_VEILS)):
        body = veiled(band.markup(), blend(band.floor, light.mist, VEIL_MIST), veil)
        sprite(f"band{index}", svg(band.width, band.height + Band.SKIRT, body, 0, -band.height), density=density, tile="x")
    sprite("cloud", list(clouds(name, light)), density=0.8)
    sprite("ground", svg(ground.GROUND_WIDTH, ground.GROUND_DEPTH + Band.SKIRT + 10, ground.ground(name, light), 0, -10), density=1.4, tile="x")
    sprite("subsoil", svg(*ground.SUBSOIL, painted(f"{name}-subsoil", light, 0, ground.subsoil, ground.SOILS[name])), density=1.2, tile="xy")
    sprite("flats", svg(*ground.FLATS, painted(f"{name}-flats", light, 0, ground.flats)), tile="x")
    sprite("scatter", [svg(100, 50, body, -50, -40) for body in ground.scatter(name, light)], density=2)
    sprite("prop", [svg(160, 160, body, -80, -150) for body in ground.props(name, light)], density=1.6)
    sprite("water", svg(ground.WATER_WIDTH, ground.WATER_DEPTH, ground.water(name, light)), density=1.2, tile="x")
    sprite("surf", svg(ground.WATER_WIDTH, 20, ground.surf(name, light), 0, -8), density=1.5, tile="x")
    sprite("runway", svg(airfield.LENGTH + 220, 70, painted(f"{name}-runway", light, 0, airfield.runway), -100, -22), density=1.6)
    sprite("airfield", svg(airfield.LENGTH + 600, 290, painted(f"{name}-airfield", light, AIRFIELD_DISTANCE, airfield.buildings), -360, -255), density=1.4)
    if ground.SOILS[name].road:
        sprite("quay", svg(80, 280, painted(f"{name}-quay", light, 0, ground.quay), -36, -20), density=1.5)
    if name in ground.WEATHER:
        width, height = ground.RAIN
        streaks = [svg(width, height, painted(f"{name}-rain{index}", light, 0, ground.rain, length), -width / 2, -height)
                   for index, length in enumerate((44, 58, 70, 78))]
        sprite("rain", streaks, density=1.5)
        frames = [svg(*ground.BOLT, painted(f"{name}-bolt{index}", light, 0, ground.bolt)) for index in range(3)]
        sprite("bolt", frames, density=0.5)
    for shape, corners in ground.MOUNTAINS.items():
        sprite(shape, svg(1040, 540, ground.mountain(name, light, shape), -520, -500), mask=corners)


with Family() as landscapes:
    for landscape_name, landscape_light in LIGHTS.items():
        landscape(landscapes, landscape_name, landscape_light)
