"""The enemy's vehicles. Each function draws one onto a `Sketch`."""

from armour import box, ring


def field_car(s):
    axles = (-19, 20)
    with s.sprung():
        s.aerial(-29, -20, 20)
        s.piece(box(-36, -24, -30, -11, 2.5), "steel")
        if s.wrecked:
            s.rod("M-28-20V-31L-20-33M-10-20V-32H-3", 0.8)
        else:
            s.plate("M-30-19L-29-31Q-28-34-24-34H4L6-32L-9-30V-19Z", "canvas", "M-19-34V-20")
            s.window(box(-26, -30, -14, -24, 1))
            s.piece("M-6-19Q-7-25-3-25T1-19Z", "olive")
            s.shape(ring(-2, -27, 2.4), "#d9a070", 0.6)
            s.piece("M-5-27.4A3 3 0 0 1 1-27.4Z", "olive", 0.6)
        s.window("M4-32H6.5L12-21H8.5Z")
        s.plate("M-31-8V-20H-9L-6-16H4L7-21L29-19.5Q32-19 32-16V-8Z", seams="M9-20V-9M-10-19V-9M11-17H30")
        s.arches(axles)
        s.piece(box(30, -11, 35, -8, 1), "steel")
        s.lamp(31, -16.5)
        s.emblem(-1, -12, 2.6)
    s.wheels(axles)


def scout_car(s):
    axles = (-21, 20)
    with s.sprung():
        s.aerial(-27, -26)
        with s.blown(-3, -27, 16):
            with s.moved(6, -4.5, -14 if s.wrecked else 7):
                s.barrel(21, 1.7)
            s.plate("M-10 1L-7-8H6L10 1Z")
            s.stripe("M-8.3-3H7.9L8.7-1H-9Z")
        s.plate("M-37-17L-33-25H-15L-12-28H11L19-22L39-18L31-8H-33Z", seams="M-37-17H38M-14-25V-9M10-17V-9")
        s.window("M7-26.3H10.5L16-22H7Z")
        s.window(box(-4, -25.5, 3, -22.5, 0.8))
        s.grille(-31, -23, 7)
        s.arches(axles, 8)
        s.lamp(32, -20.5)
        s.emblem(-1, -14)
    s.wheels(axles, 8)


def wheeled_tank(s):
    axles = (-27, -7, 24)
    with s.sprung():
        with s.blown(-6, -24, 12):
            s.aerial(-15, -10)
            with s.moved(12, -5.5, -24 if s.wrecked else 2):
                s.barrel(42, 2.4)
            s.piece(box(-8, -13.5, 1, -10, 1))
            s.plate("M-21-3L-20-10.5H6L18-6.5V-3L12 1H-14Z", seams="M-11-10V0M8-9V0")
            s.emblem(-2, -5, 2.8)
        s.plate("M-41-12V-22L-38-24H18L44-17L35-8H-37Z", seams="M-41-18H40M5-24V-9M13-18V-9")
        s.window("M20-22.5L27-20.6V-19H20Z")
        s.grille(-37, -22.5, 8, 3)
        s.arches(axles, 7.5)
        s.lamp(38, -17)
    s.wheels(axles, 7.5)


def covered_truck(s):
    axles = (-30, -14, 30)
    with s.sprung():
        s.piece(box(-43, -15, 42, -10), "steel")
        if s.wrecked:
            s.rod("M-43-22V-37Q-43-41-39-40M-30-22V-41H-26M-16-22L-14-38L-9-41M-2-22V-41H3M9-22V-36", 0.9)
        else:
            s.plate("M-45-22V-38Q-45-42-41-42Q-36-41-31-42Q-24-41-17-42Q-10-41-4-42Q1-41 6-42Q10-42 10-38V-22Z", "canvas",
                    "M-31-42V-22M-17-42V-22M-4-42V-22M-45-25l4 2l4-2l4 2l4-2l4 2l4-2l4 2l4-2l4 2l4-2l4 2l4-2l4 2")
            s.emblem(-17, -33, 4.4)
        s.plate(box(-46, -23, 11, -15), seams="M-46-19H11M-31-23v8M-17-23v8M-4-23v8")
        s.plate("M13-11V-34Q13-36 15-36H25L29-26L43-24.5Q46-24 46-21V-11Z", seams="M15.5-24V-13M27-25V-16M17-22h3")
        s.window("M16-33.5H23.7L26.7-26H16Z")
        s.grille(33, -23, 6, 3)
        s.arches(axles[2:], 7.5)
        s.piece(box(-3, -14, 9, -8, 2), "olive")
        s.piece(box(43, -13, 49, -9.5, 1), "steel")
        s.lamp(45, -19)
    s.wheels(axles, 7.5)


def supply_truck(s):
    axles = (-24, 24)
    with s.sprung():
        s.piece(box(-39, -15, 36, -10), "steel")
        with s.blown(-28, -20, 14):
            s.plate(box(-10, -14, 6, 0), "wood", "M-10-14L6 0M6-14L-10 0M-8-14V0M4-14V0", camouflage=False)
        if not s.wrecked:
            s.plate(box(-36, -41, -23, -34), "olive", "M-33-41v7M-26-41v7", camouflage=False)
        for x in (-19, -9, 1)[:1 if s.wrecked else 3]:
            s.plate(box(x, -34, x + 9, -19, 1.2), "red", f"M{x}-30h9M{x}-25h9")
        s.plate(box(-41, -22, 13, -14), seams="M-41-18H13M-23-22v8M-5-22v8")
        s.rod("M14-16V-39", 1.3)
        s.plate("M16-10V-34Q16-36 18-36H33Q35-36 36-34L40-24V-10Z", seams="M19-24V-17M34-24V-15M21-22h3")
        s.window("M20-33.5H33.2L36.6-25.5H20Z")
        s.arches(axles[1:], 7.5)
        s.emblem(28, -20.5, 2.4)
        s.piece(box(37, -12, 43, -8.5, 1), "steel")
        s.lamp(39, -17)
    s.wheels(axles, 7.5)


def wheeled_carrier(s):
    axles = (-31, -15, 9, 25)
    with s.sprung():
        s.aerial(-36, -26)
        with s.blown(10, -27, 20):
            with s.moved(4, -4, -20 if s.wrecked else 12):
                s.barrel(20, 1.6)
            s.plate("M-8 1L-5-7H4L8 1Z")
        s.piece(box(-24, -29.5, -10, -26, 1))
        s.plate("M-45-17L-42-25L-28-27H24L31-22L47-18L37-8H-41Z", seams="M-45-17H45M-8-27V-10H2V-27M-28-27V-17")
        s.window("M21-25.4H24L28.5-22H21Z")
        for x in (-24, -16, 6, 13):
            s.window(box(x, -23.5, x + 4, -21.3, 0.8))
        s.stripe("M-39-24.8L-36-25.2L-38.5-17.6H-41.5Z")
        s.arches(axles)
        s.emblem(-3, -21, 2.8)
        s.lamp(39, -20.5)
    s.wheels(axles)


def tracked_carrier(s):
    s.tracks(38, 5)
    with s.sprung():
        s.aerial(-31, -31)
        with s.blown(2, -31, 25):
            with s.moved(2, -6, 10):
                s.barrel(17, 1.4, "steel", brake=False)
            s.plate("M-7 1V-4H1L3-9H6L8 1Z")
        s.piece(box(-26, -34, -12, -30, 1.5), "canvas")
        s.plate("M-38-13V-30L-36-32H19L39-19L37-13L33-11H-34Z", seams="M-38-16H38M-22-32V-16M14-32V-16M20-28L33-19.5")
        s.piece(box(-35, -27, -29, -18, 0.8), "sand")
        s.window(box(7, -29, 12, -26.5, 0.6))
        s.line("M-18-19H9", 1.2, opacity=0.7)
        s.emblem(-5, -25, 3.6)
        s.lamp(35, -22.5)


def light_tank(s):
    s.tracks(37, 5, 13)
    with s.sprung():
        with s.blown(3, -21, 14):
            s.aerial(-9, -8)
            with s.moved(9, -5, -22 if s.wrecked else 3):
                s.barrel(32, 2.2)
            s.piece(box(-7, -12.5, 1, -9, 1))
            s.plate("M-15 1L-11-9.5H6L14 1Z")
            s.emblem(-1, -4.6, 2.7)
        s.plate("M-38-13V-20L-35-22H22L42-16L37-13Z", seams="M-38-16H40M-16-22v6M21-22v6")
        s.grille(-33, -20.5, 8, 3)
        s.lamp(33, -20)


def heavy_tank(s):
    s.tracks(46, 7, 15)
    with s.sprung():
        with s.blown(-3, -24, 10):
            s.aerial(-22, -11)
            with s.moved(18, -6, -19 if s.wrecked else 2):
                s.barrel(46, 3, brake=False)
                s.piece(box(22, -2.7, 30, 2.7, 1.4))
            s.piece(box(-12, -15.5, -1, -11, 1))
            s.rod("M-7-15V-18M-10-18H3", 0.9)
            s.piece(box(5, -15, 11, -11, 0.6))
            s.piece(box(-34, -10, -25, -3, 1.5), "canvas")
            s.plate("M-28-2V-12H13L26-7V-3L19 1H-18Z", seams="M-17-12V0M10-12V0M10-6H26")
            s.emblem(-4, -5.8, 3.3)
        s.plate("M-48-13V-25H-26L-23-23.5H26L49-18V-14L43-9H-36Z",
                seams="M-48-19H45M-34-19v10M-20-19v10M-6-19v10M8-19v10M22-19v10M35-19v10")
        s.grille(-45, -23.5, 9, 3)
        s.stripe("M37-17.8H40.5L43.5-14L40.5-10.2H37L40-14Z")
        s.lamp(43, -21)


def _carriage(s, wheels=6):
    """The tracks and hull that the armed vehicles share. Their weapons are drawn first."""
    s.tracks(43, wheels)
    with s.sprung():
        s.plate("M-44-13V-21L-41-23H27L46-16L42-13Z", seams="M-44-16.5H44M-22-23v6M24-23v6")
        s.grille(-39, -21.5, 8, 3.4)
        s.piece(box(-14, -19, 2, -14.5, 0.6), "olive", 0.6)
        s.piece(box(5, -19, 17, -14.5, 0.6), width=0.6)
        s.window("M28-21.6L33-19.8V-18.4H28Z")
        s.lamp(40, -19.5)


def missile_tank(s):
    with s.sprung():
        s.aerial(33, -20, 13)
        with s.moved(-12, -31, -4 if s.wrecked else 22):
            s.piece(box(-18, -1, 26, 2.5, 0.6), "steel")
            if not s.wrecked:
                for x, y in ((-24, -9), (-21, -3.5)):
                    with s.moved(x, y):
                        s.missile(58, 4.2)
        s.rod("M6-23L2-33" if not s.wrecked else "M6-23L9-28", 1.4)
        s.plate("M-26-22L-20-31H-7L0-22Z")
        s.emblem(-13, -26.6, 2.5)
    _carriage(s)


def rocket_tank(s):
    with s.sprung():
        for x in (-39, -32):
            with s.blown(x, -22, x + 55):
                s.piece("M.6-21Q3-28 5.4-21Z", "red")
                s.plate(box(0, -21, 6, 1, 0.8), "olive", "M0-16h6M0-5h6", camouflage=False)
        s.piece("M-12-22L-8-31H6L10-22Z", "steel")
        with s.moved(1, -33, -7 if s.wrecked else 20):
            if not s.wrecked:
                s.piece("".join(f"M23 {y}q5 .3 7 1.9q-2 1.6-7 1.9Z" for y in (-10.6, -6.4, -2.2)), "red", 0.6)
            s.plate(box(-20, -11.5, 24, 2.5, 1.2), seams="M-20-7H24M-20-2H24M-14-11v13M18-11v13")
            s.emblem(2, -4.5, 3.4)
    _carriage(s)


def gun_tank(s):
    """Its cannon turns about (0, -30)."""
    with s.sprung():
        s.piece(box(-50, -26, -41, -18, 3), "olive")
        with s.blown(0, -22, 13):
            s.aerial(-15, -10)
            if s.wrecked:
                with s.moved(10, -7, -24):
                    s.barrel(36, 3)
            s.piece(box(-11, -17.5, -2, -12, 1.4))
            s.plate("M-22 0Q-23-14-4-14.5Q15-15 19 0Z", seams="M-21-3H18M-17-8h7")
            s.emblem(1, -8, 3.2)
    _carriage(s, 5)


def flak_tank(s):
    """Its cannon turns about (0, -30), and its machine guns about (-9, -41) and (7, -41)."""
    with s.sprung():
        with s.blown(0, -22, 11):
            s.rod("M-20-12L-27-21", 1.6)
            with s.moved(-27, -24, -50 if s.wrecked else 18):
                s.rod("M0 0H6", 0.6)
                s.piece("M2-8Q-5 0 2 8Z", "white")
            if s.wrecked:
                with s.moved(12, -8, -26):
                    s.barrel(32, 3)
            for x in (-9, 7):
                s.piece(f"M{x - 4.5}-15V-18a4.5 4 0 0 1 9 0V-15Z", "steel")
            s.plate("M-24 0V-13L-21-16H14L21-9V0Z", seams="M-13-16V0M12-16V0M-24-4H21")
            s.stripe("M-23.3-12H-13.5V-9H-23.3Z")
            s.emblem(0, -9, 3.5)
    _carriage(s)


# The picture's name: its drawing, its paint, and its mask's half length and height.
VEHICLES = {
    "field_car": (field_car, "sand", 33, 32),
    "scout_car": (scout_car, "olive", 37, 33),
    "wheeled_tank": (wheeled_tank, "sand", 42, 34),
    "covered_truck": (covered_truck, "sand", 46, 40),
    "supply_truck": (supply_truck, "olive", 41, 36),
    "wheeled_carrier": (wheeled_carrier, "sand", 45, 32),
    "tracked_carrier": (tracked_carrier, "olive", 38, 34),
    "light_tank": (light_tank, "olive", 39, 31),
    "heavy_tank": (heavy_tank, "sand", 48, 37),
    "heavy_tank_olive": (heavy_tank, "olive", 48, 37),
    "missile_tank": (missile_tank, "sand", 44, 42),
    "missile_tank_olive": (missile_tank, "olive", 44, 42),
    "rocket_tank": (rocket_tank, "sand", 44, 44),
    "gun_tank": (gun_tank, "sand", 44, 37),
    "flak_tank": (flak_tank, "olive", 44, 41),
}
