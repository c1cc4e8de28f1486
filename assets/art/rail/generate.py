"""The enemy's trains: two locomotives and their wagons, in side view, facing east with the rails at y = 0.

Every member has four frames of turning wheels, the same four battered, and its wreck.
"""

from armour import DAMAGED, INTACT, WRECKED, Sketch, box, ring
from family import Family

WHEEL_FRAMES = 4
FRAMES = [(state, i / WHEEL_FRAMES) for state in (INTACT, DAMAGED) for i in range(WHEEL_FRAMES)] + [(WRECKED, 0)]
HALF_LENGTH = 88  # of a body; the couplings reach the next member, 185 units on


# ---- Running gear ----


def wheel(s, x, radius=6.5):
    s.shape(ring(x, -radius, radius), "#30343c", 1)
    s.shape(ring(x, -radius, radius - 1.6), "#575d66", 0.5)
    s.hub(x, -radius, radius * 0.55)


def bogie(s, x):
    for dx in (-12, 12):
        wheel(s, x + dx)
    s.piece(box(x - 20, -13, x + 20, -8, 1.2), "steel")
    s.piece(box(x - 4, -12, x + 4, -8, 0.6), "steel", 0.6)
    s.line(f"M{x - 17}-10.5H{x + 17}", 0.6)


def underframe(s, bogies=(-58, 58), height=20):
    for x in bogies:
        bogie(s, x)
    with s.sprung():
        s.piece(box(-HALF_LENGTH, -height, HALF_LENGTH, -13, 0.6), "steel")
        for side in (-1, 1):
            end = side * HALF_LENGTH
            s.piece(box(min(end, end + side * 5), -18.5, max(end, end + side * 5), -14.5, 0.8), "steel", 0.6)
            s.shape(ring(end + side * 5.5, -16.5, 2.2), "#484e58", 0.6)


# ---- Locomotives ----


def freight_locomotive(s):
    underframe(s, (-54, 54))
    with s.sprung():
        s.piece(box(-46, -27, -38, -20, 1), "steel")  # fuel tank between the bogies
        s.plate("M-84-20V-46Q-84-50-80-50H34V-20Z", seams="M-62-50V-22M-40-50V-22M-18-50V-22M4-50V-22M-84-34H34")
        s.grille(-80, -46, 10, 9)
        s.grille(-34, -46, 10, 9)
        s.piece(box(-6, -58, 4, -50, 1), "steel")  # exhaust
        if not s.wrecked:
            s.glow(-1, -64, 10, 8, "soot")
        s.plate("M34-20V-64Q34-68 38-68H76Q82-68 84-62L86-50V-20Z", seams="M34-44H86M58-68V-44")
        s.window("M40-63H54V-50H40Z")
        s.window("M62-63H77L82-50H62Z")
        s.stripe("M-84-30H86V-26H-84Z")
        s.emblem(10, -38, 4)
        s.lamp(84, -38)
        s.piece(box(74, -72, 80, -68, 0.8), "steel", 0.6)
        s.aerial(44, -68, 14)


def armoured_locomotive(s):
    underframe(s, (-54, 54))
    with s.sprung():
        s.plate("M-86-20V-40L-76-52H70L86-40V-20Z", seams="M-86-34H86M-50-52V-20M-14-52V-20M22-52V-20M52-52V-20")
        for x in (-66, -30, 6, 38):
            s.shape(box(x, -45, x + 10, -42, 0.6), "#10141c", 0.6)
        with s.blown(-10, -52, 10):
            with s.moved(6, -9, -18 if s.wrecked else 4):
                s.barrel(34, 2.6)
            s.plate("M-22 0L-16-13H8L18 0Z", seams="M-6-13V0")
            s.emblem(-4, -6, 3)
        s.window("M58-49H68L76-41H58Z")
        s.stripe("M-86-26H86V-23H-86Z")
        s.lamp(84, -33)
        s.aerial(-70, -52, 18)


# ---- Wagons ----


def boxcar(s):
    underframe(s)
    with s.sprung():
        s.plate("M-84-20V-66Q-84-69-81-69H81Q84-69 84-66V-20Z", "olive",
                "M-56-69V-20M-28-69V-20M28-69V-20M56-69V-20M-84-44H-28M28-44H84")
        s.piece(box(-22, -64, 22, -22, 0.8), "sand")  # the sliding door
        s.line("M0-64V-22M-22-43H22", 0.8, opacity=0.5)
        s.stripe("M-84-24H-28V-21H-84ZM28-24H84V-21H28Z")
        s.emblem(-56, -54, 4)


def tanker(s, domes, stripe_height, emblem_at):
    """A barrel on a cradle, with a dome for each of `domes`."""
    underframe(s)
    with s.sprung():
        s.piece(box(-70, -27, 70, -20, 0.6), "steel")
        s.plate("M-80-27Q-88-27-88-45Q-88-63-80-63H80Q88-63 88-45Q88-27 80-27Z",
                seams="M-30-63V-27M30-63V-27M-88-45H88")
        for x in domes:
            s.piece(box(x - 7, -70, x + 7, -62, 1.8), "steel")
        s.stripe(f"M-88 {-stripe_height - 2}H88V{-stripe_height + 2}H-88Z")
        s.emblem(*emblem_at, 3.5)


def tank_car(s):
    tanker(s, (0, ), 48, (52, -38))


def fuel_wagon(s):
    tanker(s, (-30, 30), 39, (-58, -50))


def hopper(s):
    underframe(s)
    with s.sprung():
        if not s.wrecked:
            s.shape("M-80-58Q-60-72-30-66Q-10-74 14-67Q40-75 62-66Q74-66 80-58Z", "#26221f", 0.8)
            s.fill("M-60-64Q-44-70-30-66M0-70Q14-72 30-69", "#5a524a", 0.8)
        s.plate("M-86-58H86L78-30L60-20H-60L-78-30Z", "olive", "M-43-58V-22M0-58V-20M43-58V-22M-82-44H82")
        s.stripe("M-84-56H84V-53H-84Z")
        s.emblem(-22, -40, 3.6)


def flatcar_with_crates(s):
    underframe(s, height=24)
    with s.sprung():
        for x, y, w, h, paint in ((-80, -24, 40, 26, "wood"), (-36, -24, 30, 22, "olive"), (-2, -24, 44, 30, "wood"),
                                  (46, -24, 34, 22, "wood"), (-76, -50, 30, 18, "wood"), (6, -54, 30, 16, "olive")):
            if s.wrecked and y < -40:
                continue
            s.plate(box(x, y - h, x + w, y, 0.8), paint, f"M{x} {y - h}L{x + w} {y}M{x + w} {y - h}L{x} {y}", camouflage=False)
        if not s.wrecked:
            s.plate("M44-46Q44-52 50-52H76Q82-52 82-46V-24H44Z", "canvas", "M56-52V-24M68-52V-24")
        s.emblem(-20, -36, 3)


def flatcar(s, load):
    underframe(s, height=24)
    with s.sprung():
        with s.moved(0, -24):
            load(s)
        s.stripe("M-88-24H88V-21H-88Z")


def carried_tank(s):
    s.tracks(46, 6, 15)
    with s.blown(-2, -24, 12):
        with s.moved(16, -6, -20 if s.wrecked else 3):
            s.barrel(48, 3)
        s.plate("M-26-2V-12H12L24-7V-3L18 1H-18Z", seams="M-16-12V0M10-12V0")
        s.emblem(-4, -6, 3)
    s.plate("M-48-13V-24H26L48-18V-13Z", seams="M-48-19H46M-24-24v10M0-24v10")
    s.lamp(42, -20)
    for x in (-70, 70):
        s.rod(f"M{x}0L{x * 0.66:.0f}-14", 0.8)


def carried_missile(s):
    with s.moved(-60, -14, -3 if s.wrecked else 9):
        if not s.wrecked:
            s.missile(118, 8)
        s.piece(box(-4, 4, 124, 7, 0.8), "steel")
    s.piece("M-60 0L-48-14H-40L-44 0Z", "steel")
    s.piece("M30 0L34-20H42L44 0Z", "steel")
    s.plate("M-84 0V-12Q-84-16-80-16H-66V0Z", "canvas", "M-75-16V0", camouflage=False)


def tank_flatcar(s):
    flatcar(s, carried_tank)


def missile_flatcar(s):
    flatcar(s, carried_missile)


def armoured_wagon(s):
    underframe(s)
    with s.sprung():
        s.plate("M-86-20V-52L-80-60H80L86-52V-20Z", seams="M-86-40H86M-44-60V-20M0-60V-20M44-60V-20")
        for x in (-70, -28, 16, 58):
            s.shape(box(x, -52, x + 12, -48, 0.6), "#10141c", 0.6)
        for x in (-40, 36):
            with s.blown(x, -60, 14):
                with s.moved(0, -7, -16 if s.wrecked else 8):
                    s.barrel(22, 1.6, brake=False)
                s.piece("M-10 0Q-10-11 0-11T10 0Z", "steel")
        s.stripe("M-86-28H86V-25H-86Z")
        s.emblem(0, -33, 3.6)


# The picture's name: its drawing, its paint, and its mask's height.
MEMBERS = {
    "freight_locomotive": (freight_locomotive, "sand", 72),
    "armoured_locomotive": (armoured_locomotive, "olive", 62),
    "tran2_sp": (boxcar, "olive", 70),
    "tran3_sp": (tank_car, "sand", 72),
    "tran4_sp": (hopper, "olive", 66),
    "tran5_sp": (flatcar_with_crates, "sand", 70),
    "tank_flatcar": (tank_flatcar, "sand", 66),
    "missile_flatcar": (missile_flatcar, "olive", 56),
    "armoured_wagon": (armoured_wagon, "olive", 68),
    "fuel_wagon": (fuel_wagon, "olive", 68),
}

with Family(density=1.4, origin=[0, 0], group="trains") as family:
    for name, (draw, paint, height) in MEMBERS.items():
        documents = []
        for state, turn in FRAMES:
            sketch = Sketch(name, paint, state, turn)
            draw(sketch)
            documents.append(sketch.document(-100, -96, 200, 102))
        family.sprite(name, documents, mask=[-HALF_LENGTH, -height, HALF_LENGTH, 0])
