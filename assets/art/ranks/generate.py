"""The insignia of the ranks, all invented: a shield that gains chevrons, bars and stars, then wings and a wreath.

Both sprites are 160 units square and drawn about the middle of the shield.
"""

import math

from family import Family
from icon_kit import disc, icon, solid, star
from marks import both_sides, placed

SHIELD = "M0 -56Q20 -45 42 -45V4Q42 42 0 62Q-42 42 -42 4V-45Q-20 -45 0 -56Z"
THIN = 'stroke="#141A26" stroke-width="1.6" stroke-linejoin="round"'

FINISHES = {
    "bronze": ("#FAD2A0", "#CE8848", "#80481E"),
    "olive": ("#708850", "#465A32", "#222E1A"),
    "navy": ("#3C68B8", "#203C7C", "#101C40"),
    "crimson": ("#C8404A", "#861E30", "#420E1C"),
    "onyx": ("#4C4660", "#262234", "#0C0A14"),
}


def piece(path, metal):
    return f'<path d="{path}" fill="url(#{metal})" {THIN}/>'


def shield(metal, field):
    gloss = '<path d="M0 -56Q-20 -45 -42 -45V4Q-10 0 42 -30V-45Q20 -45 0 -56Z" fill="#fff" opacity=".12"/>'
    return solid(SHIELD, metal) + placed(piece(SHIELD, field) + gloss, size=0.85)


def stacked(count, pitch):
    """The heights of `count` marks, centred on the field."""
    return [(i - (count - 1) / 2) * pitch for i in range(count)]


def chevrons(count, metal, drop=0):
    return "".join(piece(f"M-26 {y + drop + 2}l26 -15l26 15v11l-26 -15l-26 15Z", metal) for y in stacked(count, 16))


def rockers(count, metal):
    return "".join(piece(f"M-22 {14 + 12 * i}q22 12 44 0l-3 9q-19 11 -38 0Z", metal) for i in range(count))


def bars(count, metal):
    return "".join(piece(f"M-25 {y - 7}h50l-4 13h-42Z", metal) for y in stacked(count, 19))


def stars(count, metal):
    places = {1: [(0, 0, 28)], 2: [(0, -18, 18), (0, 18, 18)], 3: [(-16, -14, 16), (16, -14, 16), (0, 17, 17)],
              4: [(0, -27, 14), (-19, -2, 14), (19, -2, 14), (0, 24, 14)]}[count]
    return "".join(star(x, y, radius, metal, THIN) for x, y, radius in places)


def lozenges(count, metal):
    places = {1: [(0, 0, 1.7)], 2: [(-15, -2, 1.15), (15, -2, 1.15)], 3: [(-15, -15, 1), (15, -15, 1), (0, 17, 1)]}[count]
    gem = piece("M0 -18L12 0L0 18L-12 0Z", metal) + '<path d="M0 -18L12 0H-12L0 18Z" fill="#402000" opacity=".2"/>'
    return "".join(placed(gem, x, y, size=size) for x, y, size in places)


def jet(metal):
    return piece("M0 -36L5 -18L7 -6L26 14V20L7 16L6 22L14 30V34L0 30L-14 34V30L-6 22L-7 16L-26 20V14L-7 -6L-5 -18Z", metal)


def wings(feathers, metal):
    wing = "".join(piece(f"M36 {-30 + 13 * i}Q58 {-32 + 13 * i} {78 - 4.5 * i} {-54 + 17 * i}"
                         f"Q{79 - 4.5 * i} {-20 + 14 * i} 36 {-12 + 13 * i}Z", metal) for i in reversed(range(feathers)))
    return both_sides(wing)


def wreath(metal):
    branch = ""
    for i in range(6):
        turn = 18 + 12 * (5 - i)
        x, y = 55 * math.sin(math.radians(turn)), 14 + 55 * math.cos(math.radians(turn))
        for splay in (42, -8):
            leaf = piece("M0 0Q8 -7 18 0Q8 7 0 0Z", metal)
            branch += f'<g transform="translate({x - 5:.1f} {y:.1f}) rotate({splay - turn})">{leaf}</g>'
    return both_sides(branch)


def crest(metal):
    return star(0, -59, 18, metal, THIN)


def sunburst():
    return "".join(f'<g transform="rotate({22.5 * i})">{piece(f"M-9 -40L0 {-66 if i % 2 else -78}L9 -40Z", "gold")}</g>' for i in range(16))


def insignia():
    """From the bare shield to the highest rank."""
    enlisted, sergeant = shield("bronze", "olive"), shield("silver", "olive")
    junior = wings(2, "silver") + shield("silver", "navy")
    senior = wings(4, "gold") + shield("gold", "navy")
    general = wings(4, "gold") + wreath("gold") + shield("gold", "crimson")
    return [
        enlisted,
        *(enlisted + chevrons(count, "bronze") for count in (1, 2, 3)),
        sergeant + chevrons(2, "silver", -12) + rockers(1, "silver"),
        sergeant + chevrons(3, "silver", -15) + placed(rockers(2, "silver"), y=2),
        junior + jet("silver"),
        *(junior + bars(count, "silver") for count in (1, 2, 3)),
        wings(3, "gold") + shield("gold", "navy") + jet("gold"),
        *(senior + lozenges(count, "gold") for count in (1, 2, 3)),
        *(general + stars(count, "gold") for count in (1, 2, 3, 4)),
        wings(5, "gold") + wreath("silver") + shield("gold", "onyx") + stars(1, "gold") + crest("silver"),
        sunburst() + wings(5, "gold") + wreath("gold") + shield("gold", "onyx") + placed(jet("gold"), y=2) + crest("gold"),
    ]


def medal(grade):
    """Three grades each of bronze, silver and gold, then two on a sunburst."""
    metal = ("bronze", "silver", "gold", "gold")[grade // 3]
    ribbon = both_sides(solid("M0 -20L14 -76H46L24 -10Z", ("olive", "navy", "crimson", "onyx")[grade // 3]))
    rays = placed(sunburst(), y=20, size=0.74) if grade >= 9 else ""
    face = '<circle cy="20" r="36" fill="#141A26" opacity=".45"/>' + placed(stars(grade % 3 + 1, metal), y=23, size=0.85)
    return ribbon + rays + disc(0, 20, 45, metal) + face


def picture(body):
    gradients = "".join(f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/><stop offset=".5" stop-color="{middle}"/>'
                        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>' for name, (top, middle, bottom) in FINISHES.items())
    return icon(f"<defs>{gradients}</defs>" + placed(body, 80, 80), 160, 160)


with Family() as family:
    family.sprite("darajeh_sp", [picture(body) for body in insignia()], origin="top_left", density=1.7, group="ranks")
    family.sprite("badge_sp", [picture(medal(grade)) for grade in range(11)], group="medals")
