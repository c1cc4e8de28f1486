"""The inside of the hangar, looking out through its open door. The jet on show stands over the pad at `CENTRE`."""

from vista_buildings import LAMP

CENTRE = 838
HORIZON = 470
DOOR_HALF, DOOR_TOP, SILL = 520, 215, 560
STEEL = ("#0C121E", "#162032", "#22304A", "#364A68", "#5C7698")


def _near(point, nearness):
    """Where a point of the end wall appears when it is moved toward the viewer."""
    return CENTRE + point[0] * nearness, HORIZON + (point[1] - HORIZON) * nearness


def _frame(nearness, inset=0):
    half, eaves, ridge = 680 - inset, 230 + inset * 0.5, 120 + inset
    return [_near(point, nearness) for point in ((-half, SILL), (-half, eaves), (-half * 0.55, ridge + 22), (0, ridge), (half * 0.55, ridge + 22), (half, eaves), (half, SILL))]


def _shell(row):
    row.add(f'<path fill-rule="evenodd" fill="{row.gradient(STEEL[0], STEEL[2], STEEL[1])}" '
            f'd="M0 0H2400V1080H0ZM{CENTRE - DOOR_HALF} {DOOR_TOP}h{DOOR_HALF * 2}V{SILL}h{-DOOR_HALF * 2}Z"/>')
    for side in (-1, 1):
        for leaf in range(3):
            left = CENTRE + side * (DOOR_HALF + 25 + leaf * 50) - 25
            row.box(left, DOOR_TOP - 6, 49, SILL - DOOR_TOP + 6, row.gradient(STEEL[2], STEEL[3 - leaf % 2]))
            row.box(left + 8, 330, 33, 26, "#F0B890", 0.4)
        row.box(CENTRE + side * DOOR_HALF - 2, DOOR_TOP, 4, SILL - DOOR_TOP, "#FFD8A8", 0.7)
        for y in range(250, SILL, 34):
            row.line([_near((side * 680, y), 1), _near((side * 680, y), 3)], STEEL[0], 2, 0.5)
        for nearness in (1.06, 1.3, 1.62, 2.02):
            row.polygon([_near((side * 680, y), nearness * far) for y, far in ((270, 1), (270, 1.12), (325, 1.12), (325, 1))], row.gradient("#6C78B0", "#E0A090"), 0.55)
    row.box(CENTRE - 680, DOOR_TOP - 18, 1360, 18, STEEL[3])
    for point in _frame(1)[1:-1]:
        row.line([point, _near((point[0] - CENTRE, point[1]), 3)], STEEL[2], 7)


def _floor(row):
    floor = [_near((-680, SILL), 1), _near((680, SILL), 1), _near((680, SILL), 7), _near((-680, SILL), 7)]
    row.polygon(floor, row.gradient("#5A6480", "#2A364E", STEEL[1], STEEL[0]))
    with row.blurred(14, 3):
        row.polygon([_near((x, SILL), near) for x, near in ((-DOOR_HALF, 1), (DOOR_HALF, 1), (330, 5), (-330, 5))], row.gradient((0, "#FFC898", 0.6), (1, "#FFC898", 0)))
    for x in range(-680, 681, 136):
        row.line([_near((x, SILL), 1), _near((x, SILL), 7)], STEEL[0], 1.6, 0.35)
    for nearness in (1.25, 1.6, 2.1, 2.9, 4.1, 5.8):
        row.line([_near((-680, SILL), nearness), _near((680, SILL), nearness)], STEEL[0], 1.6, 0.35)
    for x in (-470, 470):
        row.polygon([_near((x + across, SILL), near) for across, near in ((-5, 1), (5, 1), (5, 7), (-5, 7))], "#E8B030", 0.65)
    row.oval(CENTRE, 648, 470, 62, STEEL[0], 0.55)
    row.oval(CENTRE, 638, 452, 56, row.gradient("#6A7894", STEEL[2]))
    for radius, color, width, dashes in ((452, STEEL[4], 3, "none"), (425, "#FFC95A", 5, "46 26"), (300, STEEL[4], 2, "none")):
        row.add(f'<ellipse cx="{CENTRE}" cy="638" rx="{radius}" ry="{radius * 0.122:.0f}" fill="none" stroke="{color}" stroke-width="{width}" stroke-dasharray="{dashes}" opacity="0.8"/>')
    row.glow(CENTRE, 636, 400, 52, "#D8ECFF", 0.4)


def _trusses(row):
    for nearness in (1, 1.24, 1.54, 1.92, 2.4):
        outer, inner = _frame(nearness), _frame(nearness, 26)
        bays = [[(ax + (bx - ax) * step / 8, ay + (by - ay) * step / 8) for (ax, ay), (bx, by) in zip(line, line[1:]) for step in range(8)] for line in (outer, inner)]
        row.line([bays[index % 2][index] for index in range(48)], STEEL[3], 2.4 * nearness)
        row.line(outer, STEEL[2], 9 * nearness)
        row.line(inner, STEEL[3], 5 * nearness)
        row.line(inner, STEEL[4], nearness, 0.7)
    for x in (-380, 0, 380):
        lamp_x, lamp_y = _near((x, 190), 1.24)
        with row.blurred(9):
            row.polygon([(lamp_x - 26, lamp_y), (lamp_x + 26, lamp_y), (lamp_x - x * 0.5 + 200, 640), (lamp_x - x * 0.5 - 200, 640)], row.gradient((0, "#E0F0FF", 0.24), (1, "#E0F0FF", 0)))
        row.path(f"M{lamp_x - 2} {lamp_y - 50}h4v30l30 20h-64l30 -20Z", STEEL[3])
        row.glow(lamp_x, lamp_y + 3, 110, 50, "#D8ECFF", 0.7)
        row.oval(lamp_x, lamp_y + 1, 27, 4, "#FFFFFF")


def _stores(row):
    for x, nearness, color in ((-600, 1.12, "#3E6488"), (570, 1.15, "#8A4A44"), (640, 1.5, "#4C6658"), (620, 2.1, "#3E6488"), (-520, 1.5, "#4C6658")):
        with row.at(*_near((x, SILL), nearness), nearness):
            row.oval(6, 0, 62, 5, STEEL[0], 0.5)
            for left, top, size in ((-44, -40, 40), (-2, -40, 40), (-26, -72, 32)):
                row.box(left, top, size, size, row.gradient(color, STEEL[1]))
                row.stroke(f"M{left + 3} {top + 3}h{size - 6}v{size - 6}h{6 - size}Zl{size - 6} {size - 6}", STEEL[0], 1.4, 0.5)
                row.box(left, top, size, 1.5, LAMP, 0.45)


def interior(row):
    for part in (_shell, _floor, _trusses, _stores):
        part(row)
