"""Painters of things that people built. Each stands on y = 0, centred on x = 0: place it with `row.at`."""

from vista import blend

LAMP = "#FFD98A"
BEACON = "#FF5A48"
TILE = "#3FB8C0"
STEEL = "#8E98A6"
CARGO = ("#C8543C", "#3E7CB0", "#D9A23E", "#4E9478", "#B8BCC4", "#8A4A5E")


def block(row, width, height, color, side=0.24, left=None, base=0):
    """A box with its front in the sun and its right side in shadow. Returns the front's left edge and width."""
    left = -width / 2 if left is None else left
    front = width * (1 - side)
    below = 4 if base == 0 else 0
    row.box(left, base - height, width, height + below, row.shaded(color))
    row.box(left, base - height, front, height + below, row.gradient(row.lit(color), blend(row.lit(color), row.shaded(color), 0.3)))
    row.box(left - 0.6, base - height - 1, front + 0.6, 1.6, row.lit(blend(color, "#FFFFFF", 0.45)))
    return left, front


def windows(row, left, width, top, bottom, pitch=(7, 9), pane=(3.6, 4.4)):
    columns = max(1, int((width - 2) / pitch[0]))
    start = left + (width - (columns - 1) * pitch[0] - pane[0]) / 2
    dark, bright = "", ""
    for floor in range(int((bottom - top) / pitch[1])):
        busy = row.light.lamps * row.between(0.2, 1.8)
        for column in range(columns):
            data = f"M{start + column * pitch[0]:.1f} {top + floor * pitch[1]:.1f}h{pane[0]}v{pane[1]}h{-pane[0]}Z"
            if row.chance(busy):
                bright += data
            else:
                dark += data
    row.path(dark, row.shaded("#46546E"), 0.55)
    row.path(bright, row.glowing(LAMP))


def arch(row, x, width, height, fill, base=0):
    half = width / 2
    row.path(f"M{x - half:.1f} {base}v{half * 1.2 - height:.1f}q0 {-half * 0.7:.1f} {half:.1f} {-half * 1.2:.1f}"
             f"q{half:.1f} {half * 0.5:.1f} {half:.1f} {half * 1.2:.1f}V{base}Z", fill)


def beacon(row, x, y, size=1.3):
    if row.light.lamps:
        row.glow(x, y, size * 6, size * 6, BEACON, 0.6)
    row.oval(x, y, size, size, row.glowing(BEACON))


def lattice(row, bottom, top, height, color, width=1, bays=6):
    """A braced mast that narrows from `bottom` to `top` wide."""
    halves = [((bottom + (top - bottom) * bay / bays) / 2, -height * bay / bays) for bay in range(bays + 1)]
    for side in (-1, 1):
        row.line([(side * half, y) for half, y in halves], color, width * 1.4)
        row.line([(side * half * (-1) ** bay, y) for bay, (half, y) in enumerate(halves)], color, width * 0.7)


def adobe(row, clay="#DDAE7C"):
    """A mud-brick house, perhaps with a dome or a wind tower."""
    width, height = row.between(26, 52), row.between(15, 30)
    clay = blend(clay, row.random.choice(("#FFF0D8", "#B8785A")), row.between(0, 0.3))
    if row.chance(0.4):
        row.oval(-2, -height, width * 0.27, width * 0.24, row.rounded(clay))
    elif row.chance(0.5):
        left, front = block(row, 11, height + 19, clay, 0.35, left=row.between(-10, 2))
        for slot in (1.4, 4.2):
            row.box(left + slot, -height - 16, 1.5, 10, row.shaded("#6A4634"))
    left, front = block(row, width, height, clay)
    arch(row, left + front * 0.3, 5.5, 10, row.shaded("#6A4634"))
    windows(row, left + front * 0.45, front * 0.55, -height + 5, -height + 14, (8, 9), (2.6, 4))


def shrine(row, brick="#E2BC8A"):
    """A tiled dome behind a portal, between two minarets."""
    row.box(-17, -52, 34, 24, row.rounded(brick))
    row.box(-17, -50, 34, 4, row.rounded("#2E62A8"))
    row.path("M-17 -52C-29 -70 -10 -80 0 -92C10 -80 29 -70 17 -52Z", row.rounded(TILE))
    row.line([(0, -91), (0, -100)], row.lit("#E8C050"), 1.3)
    block(row, 104, 25, brick, 0.08)
    for side in (-1, 1):
        x = side * 36
        row.polygon([(x - 3.8, 0), (x - 2.6, -96), (x + 2.6, -96), (x + 3.8, 0)], row.rounded(brick))
        row.box(x - 5, -84, 10, 4, row.rounded(TILE))
        row.oval(x, -97, 3.2, 4.5, row.rounded(TILE))
        for bay in (24, 45):
            arch(row, side * bay - 1, 7, 16, row.shaded("#8A6448"))
    block(row, 32, 41, brick, 0.06)
    arch(row, -1, 22, 36, row.half_lit(TILE))
    arch(row, -1, 15, 29, row.glowing(LAMP) if row.light.lamps else row.shaded("#4A4058"))


def fort(row, clay="#D29C6C"):
    for width, height in ((70, 56), (170, 28)):
        left, _ = block(row, width, height, clay, 0.14)
        for merlon in range(int(width / 7)):
            row.box(left + 1 + merlon * 7, -height - 3.5, 4, 4, row.half_lit(clay))
    for x, height in ((-85, 42), (-30, 38), (30, 38), (85, 42), (12, 78)):
        base = 8 if height < 50 else -30
        row.polygon([(x - 11, base), (x - 8, -height), (x + 8, -height), (x + 11, base)], row.rounded(clay))
        row.box(x - 9.5, -height - 3, 19, 5, row.rounded(clay))
        row.box(x - 2, -height + 8, 2.4, 6, row.shaded("#5A3A2C"))
    arch(row, 0, 15, 21, row.shaded("#5A3A2C"))


def cottage(row, wall="#F2E8D4"):
    width, height = row.between(22, 32), row.between(11, 17)
    roof = row.random.choice(("#C4583E", "#B8703E", "#5A7EA0"))
    left, front = block(row, width, height, wall, 0.34)
    row.polygon([(left + front, -height + 1), (left + width, -height + 1), (left + (front + width) / 2, -height - 9)], row.shaded(wall))
    row.polygon([(left - 2, -height), (left + 3, -height - 10), (left + (front + width) / 2, -height - 10), (left + front, -height)], row.lit(roof))
    windows(row, left, front, -height + 3, -height + 13, (6, 9), (3, 4))


def reed_hut(row, thatch="#D6BC84"):
    """A long hall of bundled reeds, its roof a barrel vault on arches of reed, its ends two thick columns."""
    length, height = row.between(40, 70), row.between(15, 22)
    thatch = blend(thatch, row.random.choice(("#F2E0B0", "#A88A5C")), row.between(0, 0.3))
    half = length / 2
    vault = f"M{-half:.1f} 2V{-height * 0.35:.1f}Q{-half:.1f} {-height:.1f} {-half * 0.7:.1f} {-height:.1f}H{half * 0.7:.1f}Q{half:.1f} {-height:.1f} {half:.1f} {-height * 0.35:.1f}V2Z"
    row.path(vault, row.gradient(row.lit(blend(thatch, "#FFF6DC", 0.3)), row.half_lit(thatch), row.shaded(thatch)))
    with row.inside(vault):
        ribs = "".join(f"M{x:.1f} 3V{-height - 2:.1f}" for x in [-half + 3 + step * 5.2 for step in range(int(length / 5.2))])
        row.stroke(ribs, row.shaded(thatch), 1, 0.5)
        row.box(-half, -height * 0.42, length, 1.4, row.shaded(thatch), 0.6)
    for side in (-1, 1):
        x = side * (half + 1)
        row.path(f"M{x - 3:.1f} 2L{x - 1.6:.1f} {-height - 4:.1f}Q{x:.1f} {-height - 7:.1f} {x + 1.6:.1f} {-height - 4:.1f}L{x + 3:.1f} 2Z", row.rounded(thatch))
    row.path(f"M-4 2V-7Q0 -11 4 -7V2Z", row.shaded("#4A3A2C"))


def canoe(row, wood="#3A3230"):
    """A slender punt of the marshes, with its pole."""
    row.oval(0, 1.5, 30, 1.4, row.lit("#FFFFFF"), 0.35)
    row.path("M-27 -6Q-22 0 0 0Q22 0 27 -6Q18 -2 0 -2.6Q-18 -2 -27 -6Z", row.half_lit(wood))
    row.line([(-9, -2), (-17, -30)], row.shaded("#6A5438"), 0.9)


def lighthouse(row):
    shaft = [(-7, 4), (-4, -58), (4, -58), (7, 4)]
    row.polygon(shaft, row.rounded("#FFFFFF"))
    with row.inside(shaft):
        for y in (-20, -44):
            row.box(-7, y, 14, 11, row.rounded("#D8483A"))
    row.box(-6.5, -60, 13, 2.2, row.shaded(STEEL))
    row.box(-3, -67, 6, 7, row.glowing(LAMP))
    row.polygon([(-5, -67), (0, -73), (5, -67)], row.half_lit("#D8483A"))


def dhow(row):
    row.oval(0, 1, 34, 1.6, row.lit("#FFFFFF"), 0.5)
    row.path("M-26 -9Q0 -3 31 -11L20 1H-21Z", row.half_lit("#8A5634"))
    row.line([(2, -5), (4, -40)], row.shaded("#6A4634"), 1.2)
    row.path("M27 -13Q10 -40 -16 -54Q-9 -30 -19 -11Q4 -15 27 -13Z", row.rounded("#FFFAEC"))


def containers(row, columns, tiers, base=0):
    for column in range(columns):
        for tier in range(row.random.randint(1, tiers)):
            color, left, top = row.random.choice(CARGO), (column - columns / 2) * 25, base - (tier + 1) * 10
            row.box(left, top, 24.4, 10, row.shaded(color))
            row.box(left, top, 24.4, 9, row.lit(color))
            row.stroke("".join(f"M{left + rib * 3:.1f} {top + 1.5}v6" for rib in range(1, 8)), row.shaded(color), 0.7, 0.6)


def freighter(row):
    containers(row, 6, 3, -14)
    left, front = block(row, 26, 34, "#F0F0EC", left=-106, base=-14)
    windows(row, left, front, -44, -20, (5, 7), (3, 2))
    row.box(-102, -58, 8, 10, row.half_lit("#C8543C"))
    row.path("M-114 -16H84L92 -21H120L104 1H-108Z", row.half_lit("#3A4A66"))
    row.path("M-109 -3H107L104 1H-108Z", row.half_lit("#B04838"))
    row.oval(0, 4, 112, 3, row.shaded("#3A4A66"), 0.3)


def gantry_crane(row, color="#D8683C"):
    lit, dark = row.lit(color), row.shaded(color)
    tip = (92, -168) if row.chance(0.35) else (128, -92)
    row.stroke("M-18 4V-92M28 4V-92", dark, 3.4)
    row.stroke("M-24 4V-92M22 4V-92M-24 -38H22M-24 -92L6 -142L22 -92", lit, 3.6)
    row.stroke("M-24 -38L22 -88M-24 -64H22", row.half_lit(color), 1.8)
    row.line([(-66, -92), (22, -92), tip], lit, 5.5)
    row.line([(-66, -89), (22, -89), (tip[0], tip[1] + 3)], dark, 1.6)
    row.line([(-62, -94), (6, -142), (tip[0] - 8, tip[1]), (6, -142), ((tip[0] + 22) / 2, (tip[1] - 92) / 2)], dark, 0.9)
    block(row, 30, 13, "#E8E4DC", left=-52, base=-95)
    if tip[1] == -92:
        row.stroke("M72 -90V-58M86 -90V-58", dark, 0.7)
        row.box(67, -58, 24, 9, row.lit(row.random.choice(CARGO)))
    beacon(row, 6, -144)


def storage_tank(row, color="#E4E2DC"):
    half, height = row.between(22, 34), row.between(22, 34)
    row.path(f"M{-half:.1f} 8V{-height:.1f}Q0 {-height - 11:.1f} {half:.1f} {-height:.1f}V8Z", row.rounded(color))
    row.box(-half, -height + 4, half * 2, 3, row.rounded(row.random.choice(CARGO[:2])))
    row.stroke(f"M{-half * 0.6:.1f} 0Q{half * 0.2:.1f} {-height * 0.4:.1f} {half * 0.7:.1f} {-height:.1f}M{-half:.1f} {-height:.1f}H{half:.1f}", row.shaded(STEEL), 0.9)


def chimney(row, height, smoke=True):
    if smoke:
        with row.blurred(3.5):
            for puff in range(16):
                row.oval(puff ** 1.5 * 2.4, -height - 3 - puff ** 0.8 * 7 + row.between(-3, 3), 4 + puff * 1.5, 4 + puff * 0.75, row.light.cloud[1], 0.5 - puff * 0.03)
    shaft = [(-6, 8), (-3.4, -height), (3.4, -height), (6, 8)]
    row.polygon(shaft, row.rounded("#D8D2CC"))
    with row.inside(shaft):
        for stripe in (0, 22):
            row.box(-6, stripe - height, 12, 11, row.rounded("#C8483A"))
    beacon(row, 0, -height)


def refinery(row):
    """Distillation columns in a cage of pipes."""
    for x in row.spread(120, 5):
        half, height = row.between(3.5, 8), row.between(45, 115)
        with row.at(x - 60, 0):
            row.path(f"M{-half:.1f} 8V{-height:.1f}a{half:.1f} {half:.1f} 0 0 1 {half * 2:.1f} 0V8Z", row.rounded("#C4C8D0"))
            decks = range(20, int(height), 19)
            row.stroke("".join(f"M{-half - 2.5:.1f} {-y}h{half * 2 + 5:.1f}" for y in decks) + f"M0 {-height - half:.1f}v-5h{half + 4:.1f}V0", row.shaded(STEEL), 1.1)
            for y in decks:
                if row.chance(0.5):
                    row.oval(half + 1, -y - 2, 1.1, 1.1, row.glowing(LAMP))
    row.stroke("M-72 -14H72M-72 -21H72M-40 -32H50" + "".join(f"M{x} 8V-21l12 21" for x in range(-72, 72, 16)), row.shaded(STEEL), 1.3)


def flare_stack(row, height):
    lattice(row, 18, 3, height, row.shaded(STEEL), 0.9, 10)
    row.glow(3, -height - 9, 34, 34, "#FFB050", 0.8)
    row.path(f"M0 {-height}c-7 -8 2 -14 9 -25c-1 10 4 17 -9 25Z", "#FFE6A0")


def warehouse(row):
    bays, height, color = row.random.randint(3, 5), row.between(22, 32), row.random.choice(("#B8AEA4", "#94A4B4", "#B8866C"))
    left, front = block(row, bays * 26, height, color, 0.14)
    for bay in range(bays):
        x = left + bay * 26
        row.polygon([(x, -height), (x + 21, -height - 11), (x + 26, -height)], row.half_lit(color))
        row.line([(x, -height), (x + 21, -height - 11)], row.lit("#E8E4DC"), 1.3)
        if bay < bays - 1:
            row.box(x + 6, -12, 14, 14, row.shaded("#6A7488"))
    windows(row, left, front, -height + 3, -height + 12, (8, 8), (6, 3.4))


def highrise(row, heights, widths=(26, 52)):
    width, height = row.between(*widths), row.between(*heights)
    color = row.random.choice(("#D8CCC0", "#A8B8D0", "#C8B4A8", "#8EA4C4", "#E0DCD8"))
    if row.chance(0.45):
        rise = row.between(8, 22)
        block(row, width * 0.6, height + rise, color)
        if row.chance(0.5):
            row.line([(0, -height - rise), (0, -height - rise - 20)], row.shaded(STEEL), 1)
            beacon(row, 0, -height - rise - 20, 1)
    else:
        block(row, 9, 5, STEEL, left=row.between(-width / 2, width / 2 - 9), base=-height)
    left, front = block(row, width, height, color, 0.28)
    pitch, pane = row.random.choice((((6, 8), (3, 4)), ((8, 7), (7, 2.6)), ((5, 10), (2.2, 7))))
    windows(row, left, front, -height + 5, 0, pitch, pane)
    windows(row, left + front, width - front, -height + 5, 0, (6, pitch[1]), (2, pane[1]))


def broadcast_tower(row):
    row.path("M-13 8Q-5 -30 -4 -190H4Q5 -30 13 8Z", row.rounded("#DCD8D8"))
    row.path("M-4 -176L-21 -198L-22 -205L-12 -216L-5 -224H5L12 -216L22 -205L21 -198L4 -176Z", row.rounded("#C4CCDC"))
    row.stroke("M-20 -202H20M-13 -211H13M-14 -193H14", row.glowing(LAMP), 1.7)
    row.polygon([(-2.6, -224), (-0.5, -290), (0.5, -290), (2.6, -224)], row.half_lit("#DCD8D8"))
    beacon(row, 0, -290, 1.6)


def pylon(row):
    color = row.shaded(STEEL)
    lattice(row, 20, 3, 78, color, 0.8, 7)
    row.stroke("M-17 -56H17L0 -62ZM-12 -68H12L0 -73Z", color, 0.9)


def street_lamp(row):
    row.stroke("M0 2V-52q0 -8 12 -8", row.shaded("#6A7488"), 1.8)
    if row.light.lamps:
        row.polygon([(10, -59), (16, -59), (32, 0), (-6, 0)], row.gradient((0, LAMP, 0.3), (1, LAMP, 0)))
        row.glow(13, -58, 17, 17, LAMP, 0.85)
    row.oval(13, -59, 4.5, 1.7, row.glowing("#FFF4D0"))


def fence(row, left, length, height=16, color=STEEL):
    posts = "".join(f"M{left + post:.1f} 2V{-height}l3 -3" for post in range(0, int(length) + 1, 20))
    row.box(left, -height + 1, length, height, row.half_lit(color), 0.2)
    row.stroke("".join(f"M{left:.1f} {-height * level:.1f}h{length:.1f}" for level in (0.3, 0.62, 0.95)), row.shaded(color), 0.5, 0.8)
    row.stroke(posts, row.shaded(color), 1.2)
