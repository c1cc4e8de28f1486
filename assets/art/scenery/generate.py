"""Scenery that rooms place, for every landscape: painted at noon, and tinted by the game. Origins are at the foot.

The last frame of what can be destroyed is its remains.
"""

import machines
import plants
import village
from armour import DAMAGED, INTACT, PAINT_STOPS, WRECKED, Sketch
from camel import camel
from family import Family, svg
from paints import gradient
from veil import decoration
from vista import Light, painted

NOON = Light("#FFFFF4", "#74849C", "#FFFFFF", "#FFFFFF", (), ())

# Beside the military ones of armour.py.
PAINTS = {
    "clay": ("#f6d8a4", "#e2b47c", "#cc9860", "#a87448", "#b48050"),
    "hide": ("#ecd09c", "#d8b478", "#c49c60", "#9c7444", "#b08850"),
    "rust": ("#c8946c", "#a8683e", "#8a4e30", "#583428", "#6c4230"),
    "felt": ("#7a6660", "#544444", "#403438", "#2c242c", "#382c30"),
    "sky": ("#c4ecf8", "#78c0e0", "#4c9cc8", "#306c98", "#4080a8"),
    "navy": ("#7ca0e8", "#3c68c8", "#2c50a8", "#1c3070", "#284088"),
    "green": ("#9ce0a0", "#48b068", "#2c8c54", "#1c5c3c", "#287048"),
    "taxi": ("#fff0a0", "#fcd040", "#eeb020", "#b07818", "#c89020"),
}
GRADIENTS = "".join(gradient(name, colors, PAINT_STOPS) for name, colors in PAINTS.items())

GRASSES = {
    "dry_grass": (plants.grass, 26, "#D0B860"),
    "poppies": (plants.flowers, "#78A048", "#F04030", "#30202C"),
    "meadow_grass": (plants.flowers, "#6CA844", "#FFF4D8", "#F0B020"),
    "shrub": (plants.shrub,),
    "reeds": (plants.plumed, 72, "#7CA050", "#F0DCB0"),
    "tall_grass": (plants.plumed, 54, "#A8B050", "#E0B060"),
}
PINES = {
    "fir": (plants.fir, "#4C9058"),
    "blue_spruce": (plants.fir, "#78ACA8"),
    "cypress": (plants.cypress, "#508C4C"),
    "stone_pine": (plants.stone_pine, "#62984A"),
}
# Half the width and the height of each mask.
VILLAGE = {village.market_stall: (36, 54), village.village_tank: (22, 84), village.nomad_tent: (52, 44), village.petrol_pump: (34, 58)}
HULKS = {machines.rusty_tank: 44, machines.beheaded_tank: 54, machines.sunken_tank: 44, machines.rusty_truck: 46, machines.rusty_tanker: 46}
CAR_PAINTS = ("white", "sky", "taxi", "green", "red", "navy")
PICKUPS = ("sky", "navy")


def painting(name, reach, height, *painters):
    """Each painter comes with its arguments."""
    body = [painted(f"{name}{index}", NOON, 0, *painter) for index, painter in enumerate(painters)]
    return decoration(svg(2 * reach, height + 12, body, -reach, -height))


def sketched(draw, *arguments, view=(-80, -144, 160, 156), paint="sand", state=INTACT, turn=0, mirrored=False, aloft=False):
    sketch = Sketch(draw.__name__, paint, state, turn)
    sketch.parts.append(f'<defs>{GRADIENTS}</defs><g transform="scale({-1 if mirrored else 1} 1)">')
    draw(sketch, *arguments)
    sketch.parts.append("</g>")
    return sketch.document(*view) if aloft else decoration(sketch.document(*view))


def standing(half_width, height):
    return [-half_width, -height, half_width, 0]


def add_plants(family):
    for name, painter in GRASSES.items():
        family.sprite(name, painting(name, 56, 80, painter), mask=standing(14, 20))
    family.sprite("grass_tuft", [painting(leaf[1:], 56, 50, (plants.grass, 36, leaf)) for leaf in ("#86AC48", "#B0B454", "#669C4C")], mask=standing(14, 20))
    for name, (painter, leaf) in PINES.items():
        frames = [painting(name, 130, 300, (painter, leaf, False)), painting(name, 130, 300, (painter, "#7C5840", True), (plants.embers, 8, 220))]
        family.sprite(name, frames, mask=standing(40, 250), density=1.3, scale=0.6)
    for painter, height, density in ((plants.date_palm, 170, 1.8), (plants.plane_tree, 240, 1.3)):
        frames = [painting(painter.__name__, 130, 280, (each,)) for each in (painter, plants.stump)]
        family.sprite(painter.__name__, frames, mask=standing(30, height), density=density, scale=0.7)
    for number, painter in enumerate(plants.LITTER, 1):
        family.sprite(f"itemdecor__{number}_", painting(f"litter{number}", 46, 34, (painter,)))


def add_props(family):
    def remains(half_width):
        return sketched(village.rubble, half_width, state=WRECKED)

    for draw, (half_width, height) in VILLAGE.items():
        family.sprite(draw.__name__, [sketched(draw), remains(half_width)], mask=standing(half_width, height))
    family.sprite("cistern", [sketched(village.cistern), sketched(village.cistern, state=DAMAGED), remains(54)], mask=standing(54, 70))
    for draw, half_width in HULKS.items():
        family.sprite(draw.__name__, [sketched(draw, state=DAMAGED), remains(half_width)], mask=standing(half_width, 32))
    for draw, mask in ((village.ancient_columns, (56, 130)), (village.village_well, (22, 50)), (village.railing, (32, 24)),
                       (village.road_sign, (10, 52))):
        family.sprite(draw.__name__, sketched(draw), mask=standing(*mask))
    # The one thing of a harbour, where none of the rest is seen.
    family.sprite("fishing_boat", sketched(village.fishing_boat), mask=standing(62, 40), group="waterside")


def add_traffic(family):
    for name, stride, count in (("caml_idl_sp", 0, 6), ("caml_run_sp", 7, 8)):
        family.sprite(name, [sketched(camel, stride, turn=step / count) for step in range(count)], mask=standing(22, 50))
    cars = [sketched(machines.civilian_car, paint in PICKUPS, paint=paint, mirrored=True) for paint in CAR_PAINTS]
    family.sprite("civilian_car", [*cars, sketched(machines.civilian_car, False, state=WRECKED, mirrored=True)], mask=standing(30, 24))
    family.sprite("patrol_helicopter", [sketched(machines.patrol_helicopter, view=(-95, -40, 190, 64), paint="grey", aloft=True, turn=step / 4, mirrored=True)
                                        for step in range(4)])
    family.sprite("tanker_aircraft", sketched(machines.tanker_aircraft, view=(-126, -114, 462, 166), paint="grey", aloft=True), group="tanker")


# The trees that a base may plant, each on its card too.
BASE_TREES = {"tree_palm_sp": (plants.date_palm, 170), "tree2_sp11": (plants.plane_tree, 240), "tree2_sp": (plants.stone_pine, 250),
              "tree2_sp1": (plants.cypress, 260), "tree2_sp1211": (plants.fir, 250)}


def add_base_trees(family):
    for name, (painter, height) in BASE_TREES.items():
        leaf = () if painter in (plants.date_palm, plants.plane_tree) else (PINES[painter.__name__][1], False)
        picture = painting(name, 130, 300, (painter, *leaf))
        family.sprite(name, picture, mask=standing(30, height), density=1.3, scale=0.7, group="base_trees")


with Family(density=2, origin=[0, 0]) as scenery:
    add_base_trees(scenery)
    add_plants(scenery)
    add_props(scenery)
    add_traffic(scenery)
