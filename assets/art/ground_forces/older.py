"""The older vehicles, the convoy and our road vehicles: jeeps, pick-ups, a motorcycle, a bus, and new paint on the
vehicles of vehicles.py. Each function draws one onto a `Sketch`."""

from armour import DAMAGED, INTACT, WRECKED, box, ring
from insignia import BLUE
from emplacements import muzzle_flash
from soldiers import KNEELING, SKIN, launcher, rifle, stride
from vehicles import covered_truck, heavy_tank, light_tank, supply_truck


def _driver(s, x, y):
    """A head and shoulders behind a windscreen."""
    if s.wrecked:
        return
    s.piece(f"M{x - 4} {y + 6}Q{x - 4} {y + 1} {x} {y + 1}T{x + 4} {y + 6}Z", "olive", 0.6)
    s.shape(ring(x, y - 1.5, 2.4), SKIN, 0.6)
    s.piece(f"M{x - 3} {y - 2}A3 3 0 0 1 {x + 3} {y - 2}Z", "olive", 0.6)


def jeep(s, pedestal=False):
    axles = (-20, 21)
    with s.sprung():
        s.aerial(-30, -21, 18)
        if pedestal:
            s.piece(box(-17, -33, -12, -21, 1), "steel")
            s.piece(box(-22, -24, -7, -21, 1), "steel")
        if s.wrecked:
            s.rod("M-25-21V-30L-14-32", 0.9)
        else:
            s.rod("M-25-21V-32H-10V-21", 1.2)
        _driver(s, 2, -27)
        s.window("M7-32H9.5L14-21H11Z")
        s.plate("M-33-9V-20L-30-22H7L10-21H14L30-18.5Q34-18 34-14V-9Z", seams="M-8-22V-10M13-21V-10M15-15H32")
        s.piece(ring(-35, -15, 5.2), "steel", 0.7)
        s.arches(axles, 7.5)
        s.grille(27, -17, 3, 3)
        s.lamp(31, -16)
        s.stripe("M-32-13H-10V-11H-32Z")
        s.emblem(-1, -14.5, 2.6)
    s.wheels(axles, 7.5)


def armed_jeep(s):
    jeep(s, pedestal=True)


def pickup(s, pedestal=False):
    axles = (-24, 23)
    with s.sprung():
        if pedestal:
            s.piece(box(-19, -34, -13, -22, 1), "steel")
            s.piece(box(-25, -25, -7, -22, 1), "steel")
        s.plate("M-39-10V-23H-2V-10Z", seams="M-39-18H-2M-27-23V-10M-14-23V-10")
        s.plate("M-2-10V-33Q-2-35 0-35H14L22-24L35-21.5Q38-21 38-16V-10Z", seams="M12-34V-12M21-23V-12M23-17H36")
        s.window("M1-32.5H13L19.5-24H1Z")
        _driver(s, 8, -27)
        s.arches(axles, 7.5)
        s.piece(box(36, -12, 41, -9, 1), "steel")
        s.lamp(35, -18)
        s.emblem(6, -17, 2.6)
    s.wheels(axles, 7.5)


def armed_pickup(s):
    pickup(s, pedestal=True)


def rocket_jeep(s):
    """A jeep with a rail of two rockets over its rear seats."""
    with s.sprung():
        with s.blown(-14, -27, 16):
            with s.moved(0, 0, -6 if s.wrecked else 22):
                if not s.wrecked:
                    for y in (-7, -3):
                        with s.moved(-12, y):
                            s.missile(27, 3)
                s.piece(box(-15, -1, 15, 2, 0.6), "steel")
        s.rod("M-14-22L-14-27", 1.6)
    jeep(s)


def motorcycle(s):
    axles = (-14, 14)
    with s.sprung():
        s.rod("M-18-7H-4", 1.4, "#8a9096")
        s.rod("M-14-7L-5-15H7L14-7", 1.6, "#4c4240")
        s.rod("M14-7L10-24", 1.3)
        s.piece("M-6-14Q-7-19-2-19H8L10-15Z")
        s.piece("M-15-16H-4V-13.5H-15Z", "steel", 0.6)
        if not s.wrecked:
            s.rod("M-8-17L-3-9L-1-2", 2.4, "#4e5830")
            s.piece("M-10-16L-7-31Q-5-34-1-32L2-19Z", "olive", 0.7)
            s.rod("M-3-28L6-23L10-24", 1.8, "#7c8848")
            s.shape(ring(-2.5, -35, 3), SKIN, 0.6)
            s.piece("M-6-35.5Q-6.5-40-2-40Q2-40 1.5-36L2.5-35H-2L-3-34Z", "olive", 0.6)
        s.lamp(12, -20)
        s.stripe("M-1-17H8L8.8-15.5H-1Z")
    s.wheels(axles, 6.5)


def bus(s):
    """Ours: it carries our colours, whatever its paint."""
    s.accent = BLUE
    axles = (-34, 30)
    with s.sprung():
        s.plate("M-48-10V-38Q-48-42-44-42H36Q41-42 43-37L48-24V-10Z", seams="M-48-24H47M-48-16H48M36-42V-12")
        for x in range(-43, 30, 12):
            s.window(box(x, -38, x + 9, -28, 1))
        s.window("M37-38H40L44.5-27H37Z")
        s.stripe("M-48-25H47V-22H-48Z")
        s.arches(axles, 7.5)
        s.lamp(45, -18)
        s.emblem(-4, -17, 3)
    s.wheels(axles, 7.5)


def light_tank_sand(s):
    light_tank(s)


def dug_in_tank(s):
    """A heavy tank in a pit, behind a bank of sandbags."""
    heavy_tank(s)
    bags = "".join(f"M{x} -2q0-7 7-7t7 7Z" for x in range(-54, 48, 13))
    s.shape("M-60 0q4-10 14-10H46q10 0 14 10Z", "url(#burnt)" if s.wrecked else "url(#sand)", 0.9)
    s.shape(bags, "url(#canvas)" if not s.wrecked else "url(#burnt)", 0.6)


def field_gun(s, flash=0):
    """A heavy tank whose gun has just fired: 0 at rest, 1 the flash, 2 the smoke."""
    with s.moved(-4 if flash == 1 else 0):
        heavy_tank(s)
    if flash == 1:
        with s.moved(60, -30):
            muzzle_flash(s, 0, 14)
    if flash == 2:
        for x, r in ((62, 4), (58, 5.5), (66, 3.5)):
            s.fill(ring(x, -31 - r / 3, r), "#d8d4cc", 0.7)


# The picture's name: its drawing, its paint, and its mask's half length and height.
OLDER_VEHICLES = {
    "raider_jeep": (jeep, "sand", 34, 30),
    "raider_jeep_olive": (jeep, "olive", 34, 30),
    "jeep_grey": (jeep, "grey", 34, 30),
    "armed_jeep": (armed_jeep, "sand", 34, 30),
    "rocket_jeep": (rocket_jeep, "sand", 34, 34),
    "pickup": (pickup, "sand", 38, 34),
    "pickup_olive": (pickup, "olive", 38, 34),
    "pickup_white": (pickup, "white", 38, 34),
    "pickup_steel": (pickup, "steel", 38, 34),
    "armed_pickup": (armed_pickup, "sand", 38, 34),
    "armed_pickup_olive": (armed_pickup, "olive", 38, 34),
    "motorcycle": (motorcycle, "sand", 20, 30),
    "bus": (bus, "white", 48, 42),
    "light_tank_sand": (light_tank_sand, "sand", 39, 31),
    "convoy_truck": (covered_truck, "sand", 46, 40),
    "convoy_truck_olive": (covered_truck, "olive", 46, 40),
    "truk_iran_ap01": (covered_truck, "grey", 46, 40),
    "truk_iran_ap02": (supply_truck, "grey", 41, 36),
}

# Pictures of their own frames: the paint, the drawing and state of each frame, and the mask's half length and height.
STANDING_TANKS = {
    "dug_in_tank": ("sand", [(dug_in_tank, INTACT, 0), (dug_in_tank, INTACT, 0.5), (dug_in_tank, DAMAGED, 0),
                             (dug_in_tank, DAMAGED, 0.5), (dug_in_tank, WRECKED, 0)], 50, 36),
    "field_gun_tank": ("olive", [(lambda s, flash=flash: field_gun(s, flash), INTACT, 0) for flash in (0, 1, 2, 0)], 48, 37),
}

AIMING_UP = ((-8, -92), (88, 4))

# The convoy's soldiers: their paint and the poses of their frames.
CONVOY_SOLDIERS = {
    "convoy_rifleman": ("sand", [(stride(i / 8, 30), 8, rifle, 14) for i in range(8)]),
    "convoy_launcher": ("olive", [(stride(i / 10, 26), 6, launcher, 8) for i in range(10)]
                        + [(KNEELING, -6, launcher, 30), (AIMING_UP, -12, launcher, 58)]),
}
