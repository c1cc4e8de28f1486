"""The fighter on the posters: a small solid model, so that it can be shown from any side.

Its nose points along +x, y is up and z is to its right; it is about 100 units long.
"""

import math

from vista import blend, outline

OURS = ("#A4B8D4", "#2E78C4")  # paint and trim
ENEMY = ("#C8B078", "#C8362E")
METAL = "#5A5660"
CANOPY = "#2C7CBC"
OUTLINE = "#1C2535"
SUN = (-0.45, 0.75, 0.48)  # toward the light, as seen: x right, y up, z toward the viewer

# Sections: x, height of the centre, half width, half height.
FUSELAGE = ((54, -1, 0.05, 0.05), (50, -0.8, 1.2, 1.1), (44, -0.5, 2.3, 2.1), (36, 0, 3.1, 3), (26, 0.5, 3.5, 3.6), (14, 1, 4.4, 3.8), (0, 1, 6, 3.3), (-18, 0.6, 6.5, 2.5), (-34, 0.2, 4, 1.5), (-44, 0, 0.8, 0.4))
COCKPIT = ((39, 2, 0.1, 0.1), (35, 2.6, 1.7, 1.9), (30, 3.1, 2.3, 3), (24, 3.3, 2.3, 3.1), (18, 3.4, 1.7, 2.2), (12, 3.6, 0.4, 1))
ENGINE = ((16, -1.6, 0.1, 0.1), (16.2, -1.6, 2.2, 2.6), (15, -1.6, 2.6, 3), (2, -1.2, 3.2, 3.3), (-20, -0.5, 3.5, 3.4), (-36, -0.3, 3.3, 3.2), (-43, -0.3, 2.5, 2.4), (-42, -0.3, 0.1, 0.1))
MISSILE = ((8, 0, 0.05, 0.05), (5, 0, 0.65, 0.65), (-10, 0, 0.65, 0.65), (-10.2, 0, 0.05, 0.05))
# Surfaces: the root's leading and trailing point, then the tip's.
STRAKE = ((28, 1, 3.5), (-22, 1, 6), (9, 1, 8), (-22, 1, 8))
WING = ((9, 1, 7.5), (-22, 1, 7.5), (-16, 0.4, 34), (-24, 0.4, 34))
TAILPLANE = ((-27, 0, 8), (-42, 0, 8), (-42, -0.4, 21), (-48, -0.4, 20.5))
FIN = ((-19, 2.4, 6), (-37, 2.2, 6), (-35, 19, 9.5), (-41, 19, 9.5))


def _between(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def _body(sections, color_at, offset=(0, 0, 0), sides=28, steps=5):
    rings = [_between(a, b, step / steps) for a, b in zip(sections, sections[1:]) for step in range(steps)] + [sections[-1]]

    def point(ring, side):
        turn = math.tau * side / sides
        return (ring[0] + offset[0], ring[1] + ring[3] * math.sin(turn) + offset[1], ring[2] * math.cos(turn) + offset[2])

    return [([point(a, side), point(a, side + 1), point(b, side + 1), point(b, side)], color_at(a[0])) for a, b in zip(rings, rings[1:]) for side in range(sides)]


def _surface(corners, side, paint, trim=None):
    def point(out, back):
        x, y, z = _between(_between(corners[0], corners[2], out / 12), _between(corners[1], corners[3], out / 12), back / 10)
        return (x, y, z * side)

    def color(out, back):
        if trim and out in (8, 9, 10):
            return "#FFFFFF" if out == 8 else trim
        return blend(paint, "#FFFFFF", 0.45) if back == 0 else blend(paint, OUTLINE, 0.2 if back > 7 else 0.02 * back)

    return [([point(out, back), point(out + 1, back), point(out + 1, back + 1), point(out, back + 1)], color(out, back)) for out in range(12) for back in range(10)]


def _parts(near, paint, trim):
    """The parts in the order in which they cover one another, seen from above and from the side `near`."""
    def missile(*offset):
        return _body(MISSILE, lambda x: "#F4C030" if 1 < x < 4 else "#F4F4F4", offset, 10)

    def flank(side):
        engine = _body(ENGINE, lambda x: OUTLINE if x >= 16 else METAL if x <= -36 else paint, (0, 0, side * 5))
        return [engine, missile(-3, -1.6, side * 19), _surface(TAILPLANE, side, paint), _surface(STRAKE, side, paint) + _surface(WING, side, paint, trim),
                missile(-15, 0.2, side * 34.6), _surface(FIN, side, paint, trim)]

    fuselage = _body(FUSELAGE, lambda x: "#687488" if x > 44 else paint)
    cockpit = _body(COCKPIT, lambda x: OUTLINE if 33.5 < x < 34.5 else CANOPY if x > 19 else paint)
    far = flank(-near)
    return [far[1], *far[2:5], far[0], far[5], fuselage, [face for index, face in enumerate(cockpit) if index % 28 < 14], *flank(near)]


def _viewer(yaw, pitch, roll):
    def rotate(a, b, degrees):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return a * cos - b * sin, a * sin + b * cos

    def view(point):
        x, y, z = point
        y, z = rotate(y, z, roll)
        x, z = rotate(x, z, yaw)
        x, y = rotate(x, y, pitch)
        return x, y, z

    return view


def _flat(point):
    nearness = 260 / (260 - point[2])
    return point[0] * nearness, -point[1] * nearness


def _tone(row, corners, color):
    u, v = ([a - b for a, b in zip(corners[index + 2], corners[index])] for index in (0, 1))
    normal = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    facing = sum(n * s for n, s in zip(normal, SUN)) / math.copysign(math.hypot(*normal) or 1, normal[2])
    tone = blend(row.shaded(blend(color, OUTLINE, 0.3)), row.lit(color), max(0, min(1, facing * 0.8 + 0.3)))
    return blend(tone, row.light.cloud[0], max(0, facing) ** 16 * (0.85 if color == CANOPY else 0.4))


def fighter(row, x, y, scale, yaw, pitch, roll, livery=OURS):
    """Angles are in degrees: `yaw` turns the nose toward the viewer, `pitch` lifts it and `roll` shows the back."""
    view = _viewer(yaw, pitch, roll)

    def streak(start, length, width, color, opacity):
        with row.blurred(width * 0.16):
            for step in range(90):
                px, py = _flat(view((start[0] - length * step / 90, start[1], start[2])))
                fade = 1 - step / 90
                row.oval(px, py, width * (0.3 + 0.7 * fade), width * (0.3 + 0.7 * fade), color, opacity * fade)

    def trail(start):
        near, far = (_flat(view((start[0] - back, start[1], start[2]))) for back in (0, 330))
        for step in range(40):
            row.polygon([(px, py + lift * (0.22 + part * 1.2)) for part, lift in ((step / 40, -1), ((step + 1) / 40, -1), ((step + 1) / 40, 1), (step / 40, 1))
                         for px, py in [_between(near, far, part)]], row.light.cloud[0], 0.6 * (1 - step / 40))

    with row.at(x, y, scale):
        for side in (-1, 1):
            trail((-25, 0.3, side * 34.6))
            row.glow(*_flat(view((-50, 0, side * 5))), 17, 13, "#FF9040", 0.55)
            streak((-42, -0.3, side * 5), 36, 2.6, "#FF9A3C", 0.3)
            streak((-42, -0.3, side * 5), 20, 1.7, "#FFF4D0", 0.5)
    with row.at(x, y):
        for part in _parts(1 if view((0, 0, 1))[2] > 0 else -1, *livery):
            _solid(row, [([view(point) for point in corners], color) for corners, color in part], scale)


def _solid(row, faces, scale):
    faces.sort(key=lambda face: sum(point[2] for point in face[0]))
    shapes = [(outline((x * scale, y * scale) for x, y in map(_flat, corners)) + "Z", _tone(row, corners, color)) for corners, color in faces]
    row.stroke("".join(data for data, _ in shapes), blend(OUTLINE, row.light.haze, row.distance), 1.8 + scale * 0.25)
    for data, tone in shapes:
        row.add(f'<path d="{data}" fill="{tone}" stroke="{tone}" stroke-linejoin="round"/>')
