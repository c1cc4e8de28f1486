"""Vehicles, guns, mounts and soldiers. Origins are at the foot, and a gun's is its pivot."""

from armour import DAMAGED, INTACT, WRECKED, Sketch
from emplacements import GUNS, MOUNTS, RECOIL, muzzle_flash
from family import Family
from helicopter_base import ammunition_depot, ammunition_truck, helipad
from older import CONVOY_SOLDIERS, OLDER_VEHICLES, STANDING_TANKS
from soldiers import BASE_SOLDIERS, SOLDIERS, figure
from vehicles import VEHICLES

WHEEL_FRAMES = 4
VEHICLE_FRAMES = [(state, i / WHEEL_FRAMES) for state in (INTACT, DAMAGED) for i in range(WHEEL_FRAMES)] + [(WRECKED, 0)]
# The guns that ride on vehicles, and are drawn from the vehicles' page; the others stand on mounts.
VEHICLE_GUNS = {"tank_cannon", "roof_gun"}
MOUNT_FRAMES = [(INTACT, 0), (DAMAGED, 0), (WRECKED, 0)]


def add_units(family, units, frames, **keys):
    for name, (draw, paint, half_length, height) in units.items():
        documents = []
        for state, turn in frames:
            sketch = Sketch(name, paint, state, turn)
            draw(sketch)
            documents.append(sketch.document(-66, -66, 132, 72))
        family.sprite(name, documents, mask=[-half_length, -height, half_length, 0], **keys)


def add_guns(family):
    for name, (draw, paint, length, flash) in GUNS.items():
        resting, firing = Sketch(name, paint), Sketch(name, paint)
        draw(resting)
        with firing.moved(-RECOIL):
            draw(firing)
            muzzle_flash(firing, length, flash)
        group = "ground_forces" if name in VEHICLE_GUNS else "emplacements"
        family.sprite(name, [sketch.document(-22, -14, 102, 28) for sketch in (resting, firing)], group=group)


def add_standing_tanks(family):
    for name, (paint, frames, half_length, height) in STANDING_TANKS.items():
        documents = []
        for draw, state, turn in frames:
            sketch = Sketch(name, paint, state, turn)
            draw(sketch)
            documents.append(sketch.document(-66, -66, 132, 72))
        family.sprite(name, documents, mask=[-half_length, -height, half_length, 0], group="older_forces")


def add_soldiers(family, soldiers=SOLDIERS, group="soldiers"):
    for name, (paint, poses) in soldiers.items():
        documents = []
        for pose in poses:
            sketch = Sketch(name, paint)
            figure(sketch, *pose)
            documents.append(sketch.document(-26, -48, 52, 52))
        family.sprite(name, documents, mask=[-8, -34, 8, 0], group=group)


# The base's own vehicles and guns, in our grey: a piece and the picture on its card.
BASE_VEHICLES = {"ttem_d_1_sp": "covered_truck", "ttem_d_2_sp": "supply_truck", "ttem_d_3_sp": "field_car", "anime_zd_sp": "gun_tank",
                 "anime_gpard_sp": "flak_tank"}
# A mount, the gun on it, the gun's pivot above the foot, and its elevation.
BASE_GUNS = {"z1_sp": ("gun_tripod", "twin_gun", 21, -14), "anime_pantrs_sp": ("flak_platform", "flak_cannon", 31, -38)}


def add_base_units(family):
    for name, unit in BASE_VEHICLES.items():
        draw, _, half_length, height = VEHICLES[unit]
        sketch = Sketch(name, "grey")
        draw(sketch)
        family.sprite(name, sketch.document(-66, -66, 132, 72), mask=[-half_length, -height, half_length, 0], group="base_units")
    for name, (mount, gun, pivot, elevation) in BASE_GUNS.items():
        sketch = Sketch(name, "grey")
        with sketch.moved(0, -pivot, elevation):
            GUNS[gun][0](sketch)
        MOUNTS[mount][0](sketch)
        half_length, height = MOUNTS[mount][2:]
        family.sprite(name, sketch.document(-66, -90, 132, 96), mask=[-half_length, -height, half_length, 0], group="base_units")


def add_helicopter_base(family):
    """The truck, loaded and empty, with its wheels turning; the pad and the depot."""
    for name, loaded in (("man_mhmat_ful_sp", True), ("man_mhmat_sp", False)):
        documents = []
        for turn in range(WHEEL_FRAMES):
            sketch = Sketch(name, "grey", INTACT, turn / WHEEL_FRAMES)
            ammunition_truck(sketch, loaded)
            documents.append(sketch.document(-66, -66, 132, 72))
        family.sprite(name, documents, mask=[-40, -36, 40, 0], group="helicopter_base")
    # The depot's origin is where its truck sets out from: 25 above the ground, as the truck starts 25 below it.
    for name, draw, view, mask, origin in (
            ("helipad", helipad, (-124, -50, 290, 60), [-110, -14, 110, 0], [0, 0]),
            ("ammunition_depot", ammunition_depot, (-76, -72, 150, 80), [-64, -50, 60, 0], [0, -25])):
        sketch = Sketch(name, "grey")
        draw(sketch)
        family.sprite(name, sketch.document(*view), mask=mask, origin=origin, group="helicopter_base")


with Family(density=1.65, origin=[0, 0]) as family:
    add_helicopter_base(family)
    add_base_units(family)
    add_soldiers(family, BASE_SOLDIERS, "base_units")
    add_units(family, VEHICLES, VEHICLE_FRAMES)
    # Apart from the vehicles: a level of guns alone, as a port is, need not load a page of tanks.
    add_units(family, MOUNTS, MOUNT_FRAMES, group="emplacements")
    add_guns(family)
    add_soldiers(family)
    # The older vehicles and the convoy fight in levels of their own.
    add_units(family, OLDER_VEHICLES, VEHICLE_FRAMES, group="older_forces")
    add_standing_tanks(family)
    add_soldiers(family, CONVOY_SOLDIERS, "older_forces")
