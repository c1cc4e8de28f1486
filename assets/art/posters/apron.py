"""The concrete apron in the foreground of the menu's backdrop, in one-point perspective."""

from poster import HEIGHT, WIDTH

HORIZON = 600
FAR_EDGE = 660
MIDDLE = WIDTH / 2
STAND = (MIDDLE, 822)  # the centre of the painted ring, under the jet's wheels
SUN_X = 520


def spot(across, y):
    """The point at the height `y` on the line that meets the bottom edge `across` units from its middle."""
    return MIDDLE + across * (y - HORIZON) / (HEIGHT - HORIZON), y


def slabs(row):
    seams = [HORIZON + (HEIGHT - HORIZON) / (0.8 + 0.42 * index) for index in range(18)]
    for near, far in zip(seams, seams[1:]):
        for across in range(-9900, 9900, 440):
            corners = [spot(across, near), spot(across + 440, near), spot(across + 440, far), spot(across, far)]
            row.polygon(corners, row.random.choice(("#FFD8C0", "#0C1028")), row.between(0, 0.06))
        row.line([(0, near), (WIDTH, near)], "#141830", (near - HORIZON) / 170, 0.4)
    for across in range(-9900, 9900, 440):
        row.line([spot(across, FAR_EDGE), spot(across, HEIGHT)], "#141830", 1.5, 0.32)


def markings(row):
    x, y = STAND
    row.glow(x, y, 900, 170, "#FFE2B8", 0.5)
    for radius, width, color, dashes in ((610, 13, "#F2BC4C", "none"), (560, 7, "#F4ECE4", "46 34")):
        row.add(f'<circle r="{radius}" transform="translate({x} {y}) scale(1 .135)" fill="none" stroke="{color}" stroke-width="{width * 2}" '
                f'stroke-dasharray="{dashes}" opacity=".8"/>')
    for side in (-1, 1):
        row.polygon([spot(side * 2050, FAR_EDGE), spot(side * 2090, FAR_EDGE), spot(side * 2090, HEIGHT), spot(side * 2050, HEIGHT)], "#F2BC4C", 0.55)
        for y in (672, 690, 716, 756, 820):
            lamp(row, *spot(side * 2260, y), (y - HORIZON) / 90)


def lamp(row, x, y, size):
    row.glow(x, y + 14 * size, 9 * size, 26 * size, "#58B4FF", 0.4)  # mirrored in the wet concrete
    row.box(x - 1.4 * size, y - 6 * size, 2.8 * size, 6 * size, "#1C2238")
    row.glow(x, y - 7 * size, 22 * size, 18 * size, "#58B4FF", 0.9)
    row.oval(x, y - 7 * size, 2.6 * size, 2.4 * size, "#EAF8FF")


def ground(row):
    row.box(0, FAR_EDGE, WIDTH, HEIGHT - FAR_EDGE, row.gradient("#A88C9C", "#5C5878", "#343854", "#1C2038"))
    with row.inside(f"M0 {FAR_EDGE}H{WIDTH}V{HEIGHT}H0Z"):
        row.glow(SUN_X, FAR_EDGE, 520, 300, "#FFC890", 0.65)
        slabs(row)
        with row.blurred(10, 1.5):
            for x in row.spread(WIDTH, 14):
                y = row.between(FAR_EDGE + 14, 930)
                row.oval(x, y, row.between(0.3, 0.8) * (y - HORIZON), (y - HORIZON) * 0.022, "#E8B4B4", 0.16)
        markings(row)
    row.box(0, FAR_EDGE - 1, WIDTH, 2.5, "#F8D4B8", 0.55)
