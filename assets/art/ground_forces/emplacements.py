"""Guns, pointing right from their pivots, and the mounts that they turn behind."""

from armour import box, ring

RECOIL = 2.5


def muzzle_flash(s, x, size):
    s.glow(x + size * 0.45, 0, size * 0.8, size * 0.55, "ember")
    with s.moved(x):
        for color, reach in (("#ffb52e", size), ("#fffbe0", size * 0.6)):
            star = ((0, 0), (0.2, -0.42), (0.36, -0.14), (1.15, 0), (0.36, 0.14), (0.2, 0.42))
            s.fill("M" + "L".join(f"{px * reach:.1f} {py * reach:.1f}" for px, py in star) + "Z", color)


def tank_cannon(s):
    s.barrel(50, 3.2)
    s.piece(box(27, -2.8, 34, 2.8, 1.4))
    s.piece(box(0, -4, 21, 4, 2), "canvas")


def flak_cannon(s):
    s.piece(box(-6, -7, 20, -3, 1.6), "steel")
    s.barrel(54, 3.4)
    s.stripe(box(40, -1.4, 44, 1.4))
    s.plate("M-17-4.5H10L14-3V3L10 5H-17Z", seams="M-12-4V5", camouflage=False)


def twin_gun(s):
    for y in (-2.4, 2.4):
        with s.moved(0, y):
            s.barrel(36, 1.7, "steel")
    s.piece(box(-9, -11, 2, -4, 1), "olive" if s.paint != "grey" else "steel")
    s.plate(box(-14, -5, 10, 5, 1.5), camouflage=False)
    s.plate("M10-11L13-10Q16 0 13 10L10 11Q12 0 10-11Z", camouflage=False)
    s.stripe(box(5, -4.3, 8, 4.3))


def roof_gun(s):
    s.barrel(21, 1.4, "steel")
    s.piece(box(-6, -2.2, 7, 2.2, 0.8), "steel")


def _sandbags(s, half_length, rows):
    for row in range(rows):
        count = round(2 * half_length / 11) - row
        for i in range(count):
            x, y = 11 * (i - (count - 1) / 2), -2.6 - 4.8 * row
            if s.state and row == rows - 1 and (i % 3 == 1 or s.wrecked and i % 2 == 0):
                continue
            with s.moved(x, y, ((i * 7 + row * 3) % 5 - 2) * (1.5 + 3 * s.state)):
                s.piece(box(-5.8, -2.8, 5.8, 2.8, 2.6), "canvas" if (i + row) % 3 == 0 else "sand", 0.7)


def _pedestal(s, foot, pivot):
    """A gun's cradle. A wreck's is knocked over and still holds the stump of its barrel."""
    with s.blown(0, -foot, -24):
        height = pivot - foot
        if s.wrecked:
            with s.moved(0, -height, 8):
                s.barrel(24, 3, brake=False, start=-8)
        s.plate(f"M-11 2L-6 {-height - 1}Q0 {-height - 9} 6 {-height - 1}L11 2Z", camouflage=False)
        s.piece(ring(0, -height, 3), "steel")
        s.stripe(ring(0, -height, 1.4))


def gun_pit(s):
    _pedestal(s, 10, 27)
    s.piece(box(-29, -20, -17, -8, 0.6), "olive")
    s.line("M-29-17h12M-23-20v3")
    s.aerial(26, -10, 22)
    _sandbags(s, 33, 3)


def gun_bunker(s):
    _pedestal(s, 21, 31)
    roof = "H-9L-4-13L3-17L9-11L15-21" if s.wrecked else ""
    s.plate(f"M-36 1L-29-18Q-28-21-24-21{roof}H24Q28-21 29-18L36 1Z", "concrete", "M-33-6H33M-14-21V0M14-21V0")
    for x in (-25, 13):
        s.shape(box(x, -15, x + 12, -11, 1), "#10141c")
    s.emblem(0, -12, 4)
    for x in (-27, 27):
        with s.moved(x):
            _sandbags(s, 11, 2)


def flak_platform(s):
    for side in (-1, 1):
        s.rod(f"M{side * 14}-10L{side * 35}-5V-1", 2.4)
        s.piece(box(side * 35 - 5, -2.5, side * 35 + 5, 0.5, 1), "steel")
    _pedestal(s, 15, 31)
    s.piece(box(-16, -17, 16, -12, 1), "steel")
    s.plate("M-26-3V-11L-23-13H23L26-11V-3L22 0H-22Z", seams="M-12-13V0M12-13V0")
    s.emblem(0, -6.4, 3.2)
    if not s.wrecked:
        for x in (-24, -20.5, -17):
            s.piece(f"M{x}-13V-20q1.4-5 2.8 0V-13Z", "wood", 0.6)


def gun_tripod(s):
    with s.blown(0, -5, -35):
        s.rod("M-10 4L0-13L10 4M0-13V4", 1.3)
        s.piece(ring(0, -16, 3.2))
        s.stripe(ring(0, -16, 1.4))
    _sandbags(s, 22, 2)


def machine_gun(s):
    """Drawn twice as tall as it is, for it is shown squat behind its sandbags."""
    s.parts.append('<g transform="scale(1 2)">')
    s.barrel(30, 1.3, "steel", brake=False)
    s.piece(box(26, -1.4, 31, 1.4, 0.6), "steel", 0.6)
    s.piece(box(-9, -3, 9, 2.6, 1), "steel")
    s.piece(box(-2, 2.2, 5, 6.2, 0.8), "olive" if s.paint != "grey" else "steel", 0.6)
    s.piece("M-9-2.2L-17-1.2V3L-9 2.4Z", "wood", 0.6)
    s.piece("M6-3L8-6.5H10L9-3Z", "steel", 0.5)
    s.line("M-6-3V2.6M2-3V2.6", 0.5)
    s.parts.append("</g>")


# The picture's name: its drawing, its paint, and where its muzzle flash starts and how long that is.
GUNS = {
    "tank_cannon": (tank_cannon, "sand", 50, 18),
    "flak_cannon": (flak_cannon, "sand", 54, 19),
    "allied_flak_cannon": (flak_cannon, "grey", 54, 19),
    "twin_gun": (twin_gun, "sand", 36, 15),
    "allied_twin_gun": (twin_gun, "grey", 36, 15),
    "roof_gun": (roof_gun, "sand", 21, 10),
    "allied_machine_gun": (machine_gun, "grey", 30, 12),
}

def gun_nest(s):
    """A low ring of sandbags round a dug-in gun, with a box of belts and a pennant."""
    s.fill("M-34 0Q-30-9-18-11H18Q30-9 34 0Z", "#3a3428", 0.9)
    with s.blown(0, -6, -30):
        s.rod("M-6 2L0-20L6 2M0-20V2", 1.2)
        s.piece(ring(0, -21, 2.6), "steel")
        s.stripe(ring(0, -21, 1.1))
    if not s.wrecked:
        s.piece(box(-27, -17, -17, -10, 0.6), "olive")
        s.line("M-27-14.5h10M-22-17v2.5", 0.6)
        s.aerial(27, -12, 20)
    _sandbags(s, 34, 3)
    s.emblem(-20, -9, 2.6)


# The picture's name: its drawing, its paint, and its mask's half length and height.
MOUNTS = {
    "gun_pit": (gun_pit, "olive", 33, 36),
    "allied_gun_pit": (gun_pit, "grey", 33, 36),
    "gun_bunker": (gun_bunker, "olive", 36, 40),
    "allied_gun_bunker": (gun_bunker, "grey", 36, 40),
    "flak_platform": (flak_platform, "olive", 34, 40),
    "allied_flak_platform": (flak_platform, "grey", 34, 40),
    "gun_tripod": (gun_tripod, "olive", 22, 26),
    "allied_gun_nest": (gun_nest, "grey", 34, 22),
}
