"""The pieces of a player's base, which are also the pictures on its editor's cards. A base is ours to its owner, so
what the targets share is repainted in our colours: grey and blue, with our swift in place of the lozenge."""

import re
from contextlib import contextmanager

import buildings
import industry
import stores
import weapons
from family import svg
from insignia import swift
from kit import (COLORS, ball, block, box, drum, flat, join, ledge, line, moved, patch, rod, shape, steps, tube, window)

OURS = {"olive": "slate", "moss": "steel", "sand": "grey", "red": "blue"}
HEX = {COLORS[theirs]: COLORS[ours] for theirs, ours in OURS.items()}


def repainted(body):
    body = re.sub(r"url\(#(wall|tube|drum|ball)-(\w+)\)", lambda m: f"url(#{m[1]}-{OURS.get(m[2], m[2])})", body)
    return re.sub("|".join(HEX), lambda m: HEX[m[0]], body)


@contextmanager
def our_markings():
    """The targets' drawings, while it lasts, fly our flag and wear our sign."""
    modules = (buildings, industry, stores, weapons)
    kept = [(module, dict(vars(module))) for module in modules]
    for module in modules:
        if hasattr(module, "emblem"):
            module.emblem = lambda x, y, size=1: swift(x, y, 4 * size)
        if hasattr(module, "flag"):
            module.flag = lambda x, bottom, top, ours=True: original_flag(x, bottom, top, True)
    try:
        yield
    finally:
        for module, names in kept:
            module.emblem = names.get("emblem", getattr(module, "emblem", None))
            if "flag" in names:
                module.flag = names["flag"]


from kit import flag as original_flag  # noqa: E402  (kept apart from the patched names)


# ---- Pieces of our own ----


def fence():
    posts = join(rod(f"M{x} 0V46", "steel", 2.2) for x in steps(-60, 60, 30))
    mesh = join(line(f"M{x} 4L{x + 30} 42M{x + 30} 4L{x} 42", "#8a96a4", 0.9, 0.8) for x in steps(-60, 30, 30))
    wire_top = line("".join(f"M{x} 46q3.75-5 7.5 0t7.5 0" for x in steps(-60, 45, 15)), "#5c6672", 1, 0.9)
    return join(block(-62, -16, 62, 2, "concrete"), mesh, line("M-60 4H60M-60 42H60", "#5c6672", 1.6, 0.9), posts, wire_top)


def mountain(outline, paint, snow=None, strata=()):
    """`outline` from the west foot to the east one, y upward."""
    path = "M" + "L".join(f"{x} {y}" for x, y in outline) + "Z"
    lines = join(line(f"M{x1} {y1}L{x2} {y2}", "#2a2018", 1.4, 0.28) for x1, y1, x2, y2 in strata)
    cap = ""
    if snow:
        cap = flat("M" + "L".join(f"{x} {y}" for x, y in snow) + "Z", "white", 0.92)
    shade = flat(f"M{outline[len(outline) // 2][0]} {outline[len(outline) // 2][1]}" +
                 "".join(f"L{x} {y}" for x, y in outline[len(outline) // 2:]) + "Z", "dark", 0.18)
    return join(shape(path, paint), shade, lines, cap, line(path, "#1c2535", 1.5, 0.9))


# The shoulders of the first three carry the ledges where a machine gun may stand.
MOUNTAINS = {
    "koh_sp_net1": ([(-190, 0), (-140, 60), (-90, 88), (-40, 150), (0, 170), (40, 150), (80, 118), (92, 104), (124, 104), (150, 70),
                     (190, 0)],
                    "earth", [(-40, 150), (-12, 128), (0, 170), (14, 136), (40, 150), (0, 176)],
                    [(-120, 40, -60, 80), (40, 60, 110, 70), (-20, 100, 30, 96)]),
    "koh_sp_net2": ([(-170, 0), (-120, 80), (-60, 150), (-20, 220), (8, 251), (60, 251), (90, 180), (130, 100), (170, 0)],
                    "clay", [(-20, 220), (-4, 208), (8, 251), (60, 251), (70, 224), (50, 236), (30, 230)],
                    [(-100, 60, -40, 110), (30, 120, 100, 110), (-10, 170, 40, 180)]),
    "koh_sp_net3": ([(-260, 0), (-200, 120), (-175, 230), (-165, 341), (-129, 341), (-110, 300), (-40, 220), (30, 194), (64, 194),
                     (120, 150), (158, 138), (190, 138), (220, 80), (260, 0)],
                    "earth", [(-175, 230), (-165, 341), (-129, 341), (-110, 300), (-130, 284), (-150, 300)],
                    [(-200, 60, -120, 150), (-60, 120, 40, 150), (90, 90, 180, 100), (-140, 200, -90, 230)]),
    "koh_gre_sp2": ([(-170, 0), (-110, 60), (-40, 104), (20, 116), (80, 92), (130, 50), (170, 0)], "leaf", None,
                    [(-90, 40, -20, 70), (30, 60, 100, 50)]),
    "koh_green1_sp": ([(-180, 0), (-130, 50), (-60, 80), (0, 130), (50, 120), (110, 70), (180, 0)], "leaf", None,
                      [(-100, 30, -30, 60), (20, 80, 80, 60)]),
}

# Cloth, bands and the sign on it: invented colours, none of them a country's.
FLAGS = {
    "flag1_sp": (("#2e70bc", "#e6e6e2", "#2e70bc"), "swift"),
    "flag2_sp": (("#2f8a84", "#e6e6e2", "#2f8a84"), "star"),
    "flag3_sp": (("#e8b228", "#1c2535", "#e8b228"), "star"),
    "flag4_sp": (("#3f5672", "#8fa3b8", "#3f5672"), "swift"),
    "flag5_sp": (("#4d8038", "#e6e6e2", "#4d8038"), "ring"),
    "flag6_sp": (("#1c2535", "#e8b228", "#1c2535"), "swift"),
}


def star_path(x, y, radius, inner=0.45):
    import math
    points = []
    for i in range(10):
        reach = radius if i % 2 == 0 else radius * inner
        angle = math.pi / 2 + i * math.pi / 5
        points.append(f"{x + reach * math.cos(angle):.2f} {y + reach * math.sin(angle):.2f}")
    return "M" + "L".join(points) + "Z"


def sign(kind, x, y, size):
    if kind == "swift":
        return swift(x, y, size)
    if kind == "ring":
        return (f'<circle cx="{x}" cy="{y}" r="{size}" fill="none" stroke="#e8b228" stroke-width="{size / 3:.1f}"/>' +
                f'<path d="{star_path(x, y, size * 0.5)}" fill="#e8b228"/>')
    return f'<path d="{star_path(x, y, size)}" fill="#f4f4ec" stroke="#1c2535" stroke-width=".8"/>'


def waving_flag(name, bands, mark, height=150, cloth=(96, 62)):
    width, depth = cloth
    top = height
    wave = f"M3 {top}q{width / 4} 6 {width / 2} 0t{width / 2} -2v{-depth}q{-width / 4} -4 {-width / 2} 2t{-width / 2} 0Z"
    stripes = []
    for index, color in enumerate(bands):
        low = top - depth + depth * index / len(bands)
        stripes.append(f'<path d="M0 {low:.1f}H{width + 8}V{low + depth / len(bands):.1f}H0Z" fill="{color}"/>')
    clip = f'<clipPath id="cloth-{name}"><path d="{wave}"/></clipPath>'
    body = f'{clip}<g clip-path="url(#cloth-{name})">{"".join(stripes)}</g>'
    shading = f'<path d="{wave}" fill="#000" opacity=".08"/>' + line(wave, "#1c2535", 1.2, 0.9)
    return join(block(-10, -14, 10, 6, "concrete"), rod(f"M0 4V{top + 6}", "alloy", 2.2), ball(0, top + 8, 3, "yellow"), body,
                shading, moved(0, 0, sign(mark, width / 2 + 3, top - depth / 2, depth * 0.28)))


# An emblem: a crest on a stone plinth. Its shape, its field, its metal and its sign.
EMBLEMS = {
    "mo_sp_n_1": ("shield", "#2e70bc", "#e8b228", "swift"),
    "mo_sp_n_2": ("disc", "#2f8a84", "#e6e6e2", "star"),
    "mo_sp_n_3": ("diamond", "#3f5672", "#e8b228", "star"),
    "mo_sp_n_4": ("shield", "#4d8038", "#e6e6e2", "ring"),
    "mo_sp_n_5": ("disc", "#1c2535", "#e8b228", "swift"),
    "mo_sp_n_6": ("hexagon", "#2e70bc", "#e6e6e2", "star"),
    "mo_sp_n_7": ("diamond", "#8a4a2a", "#e8b228", "ring"),
    "mo_sp_n_8": ("hexagon", "#4d8038", "#e8b228", "swift"),
    "mo_sp_n_9": ("shield", "#1c2535", "#b4bcc4", "star"),
    "mo_sp_n_10": ("disc", "#8fa3b8", "#2e70bc", "swift"),
}
CRESTS = {
    "shield": "M-30 112H30V84Q30 58 0 46Q-30 58-30 84Z",
    "disc": "M-32 82a32 32 0 1 0 64 0a32 32 0 1 0-64 0Z",
    "diamond": "M0 118L34 82L0 46L-34 82Z",
    "hexagon": "M0 116L30 99V65L0 48L-30 65V99Z",
}


def monument(crest, field, metal, mark):
    outline = CRESTS[crest]
    crest_body = join(f'<path d="{outline}" fill="{metal}" stroke="#1c2535" stroke-width="1.5"/>',
                      f'<g transform="translate(0 82) scale(.8) translate(0 -82)"><path d="{outline}" fill="{field}"/></g>',
                      f'<path d="{outline}" fill="#fff" opacity=".12" transform="translate(0 82) scale(.8 .4) translate(0 -82)"/>',
                      sign(mark, 0, 82, 14))
    return join(block(-44, -14, 44, 8, "concrete"), block(-34, 8, 34, 20, "concrete"), block(-10, 20, 10, 40, "alloy"),
                f'<g transform="translate(0 40) scale(1.7) translate(0 -46)">{crest_body}</g>', line("M-30 14H30", "#fff", 1, 0.4))


def balloon():
    envelope = "M-46 150Q-46 186 0 188Q50 186 52 150Q50 116 0 112Q-46 116-46 150Z"
    fins = (shape("M-40 160L-70 176L-62 150Z", "grey") + shape("M-40 140L-70 124L-62 150Z", "grey"))
    return join(block(-10, -10, 10, 6, "iron"), line("M0 4L-6 112M0 4L10 114", "#3a414b", 1.2, 0.9), fins,
                shape(envelope, "grey", "ball"), patch(-30, 146, 34, 154, "blue", 0.85), moved(6, 150, swift(0, 0, 9)))


def jammer():
    return join(buildings.relay_tower(), drum(-30, 2, -10, 30, "steel"), ball(-20, 36, 7, "white"))


HALO = 96  # the halo's radius at its own size; the game draws it larger


def halo_field(strength):
    """A faint field that deepens toward the halo's rim."""
    stops = "".join(f'<stop offset="{offset}" stop-color="#60C8FF" stop-opacity="{opacity * strength:.3f}"/>'
                    for offset, opacity in ((0, 0), (0.62, 0.06), (0.93, 0.16), (1, 0.26)))
    return f'<defs><radialGradient id="halo-field">{stops}</radialGradient></defs><circle r="{HALO}" fill="url(#halo-field)"/>'


def spreading_halo(phase):
    """The jammer's reach as it comes on: a bright ring runs out from the mast over the field."""
    radius = HALO * (0.2 + 0.8 * phase)
    return (halo_field(phase) + f'<circle r="{radius:.1f}" fill="none" stroke="#BFEAFF" stroke-width="3" '
            f'stroke-opacity="{0.95 - 0.45 * phase:.2f}"/>')


def steady_halo():
    """Its reach once it stands: the rim, and a broken ring inside it."""
    return (halo_field(1) + f'<circle r="{HALO - 1.5}" fill="none" stroke="#9FE0FF" stroke-width="2.5" stroke-opacity="0.55"/>'
            f'<circle r="{HALO * 0.78:.1f}" fill="none" stroke="#9FE0FF" stroke-width="1.5" stroke-opacity="0.3" '
            'stroke-dasharray="9 11"/>')


def hull(points):
    """The convex outline round the points, anticlockwise."""
    points = sorted(set(points))

    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) >= 2 and ((chain[-1][0] - chain[-2][0]) * (point[1] - chain[-2][1]) -
                                       (chain[-1][1] - chain[-2][1]) * (point[0] - chain[-2][0])) <= 0:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    return half(points) + half(points[::-1])


# Low pieces that nothing sticks out of keep close frames too, or their cards would show them tiny.
CLOSE_FRAMES = {"sangar1_sp": 12, "sangar2_sp": 10, "fance_sp": 8, "kantener2_sp": 8}


def sheet_pieces(sheet):
    """Each with its half width and height, as the targets give them."""
    with our_markings():
        drawn = {
            "mk_sp_n_2": (industry.fuel_tank(), (60, 76)),
            "mk_sp_n_4": (stores.fuel_bowser(), (52, 42)),
            "mk_sp_n_4_1": (buildings.factory(), (104, 112)),
            "build3_sp_n": (buildings.headquarters(), (88, 76)),
            "build1_sp_n": (buildings.barracks(), (78, 56)),
            "build2_sp_n": (buildings.command_bunker(), (76, 58)),
            "build4_sp_n": (buildings.city_block(), (56, 170)),
            "build5_sp_n": (buildings.town_house(0), (62, 84)),
            "build6_sp_n": (stores.ammunition_dump(), (66, 52)),
            "mk_sp_n_3": (industry.gas_spheres(), (84, 96)),
            "mk_sp_n_1": (buildings.hangar(), (120, 92)),
            "ttem_d_4_sp": (buildings.mud_house(), (58, 60)),
            "ttem_d_5_sp": (buildings.town_house(1), (62, 84)),
            "ttem_d_7_sp": (buildings.town_house(2), (62, 84)),
            "ttem_d_6_sp": (buildings.watchtower(), (24, 126)),
            "sangar1_sp": (buildings.pillbox(), (38, 34)),
            "sangar2_sp": (buildings.sandbag_wall(), (46, 22)),
            # The long-range launcher raises its canisters over twenty frames, from lying flat to firing.
            "s300_sp": ([weapons.sam_battery(4 + 54 * frame / 19) for frame in range(20)], (60, 64)),
            "janghal_sp": (jammer(), (48, 118)),
            "top_paeh_sp": (weapons.howitzer(22), (46, 42)),
            "missile_ract_ground_sp": (weapons.rail_site(), (64, 74)),
            "havak2_sp": (weapons.sam_launcher(0.7), (58, 52)),
        }
    for name, (body, size) in drawn.items():
        sheet.add(name, repainted(body) if isinstance(body, str) else [repainted(frame) for frame in body], size,
                  margin=CLOSE_FRAMES.get(name))
    sheet.add("fance_sp", fence(), (62, 46), margin=CLOSE_FRAMES["fance_sp"])
    for name, paint in (("kantener2_sp", "blue"), ("kantener3_sp", "brick")):
        sheet.add(name, industry.container(paint), (50, 42), lift=0, mask=[(-50, 1), (-50, 42), (50, 42), (50, 1)],
                  margin=CLOSE_FRAMES["kantener2_sp"])
    for name, (outline, paint, snow, strata) in MOUNTAINS.items():
        half_width = max(abs(x) for x, _ in outline)
        height = max(y for _, y in outline)
        sheet.add(name, mountain(outline, paint, snow, strata), (half_width, height), mask=hull([(x, y * 0.92) for x, y in outline]),
                  lift=20)
    # Tall and narrow, they keep close frames, so that their cards show them large: a flag's frame runs from its
    # plinth to the tip of its cloth, an emblem's just round its crest.
    for name, (bands, mark) in FLAGS.items():
        sheet.add(name, waving_flag(name, bands, mark), (52, 160), mask=[(-10, 0), (-10, 160), (100, 160), (100, 0)],
                  margin=10, span=(-16, 108))
    for name, (crest, field, metal, mark) in EMBLEMS.items():
        sheet.add(name, monument(crest, field, metal, mark), (54, 165), margin=8)
    side = 2 * HALO + 4
    sheet.family.sprite("haleh_jangal_sp", [svg(side, side, spreading_halo(step / 7), -side / 2, -side / 2) for step in range(8)],
                        origin="center", mask="full", group=sheet.group)
    sheet.family.sprite("defah_haleh_sp", svg(side, side, steady_halo(), -side / 2, -side / 2), origin="center", mask="full",
                        group=sheet.group)
    sheet.add("ballon_sp", balloon(), (72, 190), mask=[(-50, 110), (-50, 190), (54, 190), (54, 110)])
