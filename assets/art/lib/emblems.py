"""The signs of the game's modes and menus, each on the icon kit's square of 96 units."""

import math

from icon_kit import OUTLINE, disc, solid, star, stroke

INK = "#141A26"


def placed(body, x, y, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale}) translate(-48 -48)">{body}</g>'


def jet(metal="silver"):
    """From above, nose up."""
    half = [(0, 2), (4, 14), (6, 32), (11, 44), (38, 64), (38, 72), (10, 68), (9, 76), (21, 87), (21, 93), (5, 89), (0, 91)]
    points = [(48 + x, y) for x, y in half] + [(48 - x, y) for x, y in half[-2:0:-1]]
    return (solid("M" + "L".join(f"{x} {y}" for x, y in points) + "Z", metal)
            + f'<path d="M48 4V90L53 88 58 67 85 71V65L58 44Z" fill="{INK}" opacity=".14"/><ellipse cx="48" cy="28" rx="2.8" ry="9" fill="#1A4C96"/>')


def passing_jets():
    return placed(jet("gold"), 68, 32, 0.62, 215) + placed(jet(), 29, 62, 0.7, 35)


def formation():
    return placed(jet("blue"), 21, 66, 0.52) + placed(jet("blue"), 75, 66, 0.52) + placed(jet(), 48, 38, 0.76)


def flag_route():
    return (solid("M4 86 32 46 42 58 54 38 92 86Z", "silver") + f'<path d="M54 38 92 86H60L50 62Z" fill="{INK}" opacity=".22"/>'
            + stroke("M54 42V7", "silver", 2.5) + solid("M56 6Q68 2 74 9T90 10L84 19 90 28Q80 33 73 27T56 26Z", "gold")
            + '<path d="M24 82Q46 80 42 70T53 52" fill="none" stroke="#DC4640" stroke-width="4" stroke-dasharray="6 4"/>')


def infinity():
    return stroke("M48 48C36 28 10 28 10 48S36 68 48 48 86 28 86 48 60 68 48 48Z", "gold", 10)


def fortress():
    return (stroke("M48 36V8", "silver", 2) + solid("M49 6H70L64 13 70 20H49Z", "gold")
            + solid("M10 84V26H19V34H25V26H34V46H39V38H57V46H62V26H71V34H77V26H86V84Z", "silver")
            + f'<path d="M38 84V68a10 10 0 0 1 20 0V84ZM19 46h6v12h-6ZM71 46h6v12h-6Z" fill="{INK}"/>')


def night_sight():
    return (stroke("M48 14a34 34 0 1 0 .1 0M48 4V24M48 72V92M4 48H24M72 48H92", "silver", 4)
            + solid("M55 22 33 53H46L41 75 64 42H50Z", "gold"))


def bomb():
    return solid("M30 6H66V22L54 36H42L30 22Z", "steel") + solid("M42 22H54Q68 44 66 64T48 92Q32 84 30 64T42 22Z", "steel")


def truck():
    return (solid("M5 26H58V66H5Z", "green") + solid("M60 36H78L91 52V70H60Z", "gold") + solid("M4 64H92V73H4Z", "steel")
            + f'<path d="M66 42H76L84 53H66Z" fill="#1A4C96"/><path d="M18 28V63M32 28V63M46 28V63" stroke="{INK}" stroke-width="2" opacity=".35"/>'
            + "".join(disc(x, 75, 11, "steel") + f'<circle cx="{x}" cy="75" r="4" fill="#DDE3EC"/>' for x in (24, 73)))


def hangar():
    return (solid("M4 86V56Q8 16 48 14T92 56V86Z", "silver") + f'<path d="M15 86V58Q18 27 48 26T81 58V86Z" fill="url(#blue)" {OUTLINE}/>'
            + placed(jet("gold"), 48, 59, 0.62) + solid("M2 84H94V92H2Z", "steel"))


def gear():
    corners = [(math.radians(45 * tooth + turn), radius) for tooth in range(8) for turn, radius in ((-15, 33), (-9, 44), (9, 44), (15, 33))]
    rim = "L".join(f"{48 + radius * math.cos(angle):.1f} {48 + radius * math.sin(angle):.1f}" for angle, radius in corners)
    return solid(f"M{rim}Z", "silver") + disc(48, 48, 21, "gold") + disc(48, 48, 10, "steel")


def globe(turn=0):
    """`turn` runs from 0 to 1, where the picture repeats."""
    def meridian(index):
        across = -40 * math.cos(math.radians(36 * (index + turn)))
        return f"M48 8A{abs(across):.1f} 40 0 0 {int(across > 0)} 48 88"

    lines = "".join(map(meridian, range(5))) + "M8 48H88M15 26H81M15 70H81"
    return disc(48, 48, 42, "blue") + f'<path d="{lines}" fill="none" stroke="#E4F2FF" stroke-width="2.6" opacity=".85"/>'


def camera():
    return (solid("M14 26H30L36 16H60L66 26H82Q90 26 90 34V74Q90 82 82 82H14Q6 82 6 74V34Q6 26 14 26Z", "silver")
            + disc(48, 53, 21, "steel") + disc(48, 53, 12, "blue") + '<circle cx="78" cy="37" r="4" fill="#DC4640"/>')


def speech():
    return (solid("M20 12H76Q90 12 90 26V56Q90 70 76 70H46L24 88V70H20Q6 70 6 56V26Q6 12 20 12Z", "blue")
            + "".join(f'<circle cx="{x}" cy="41" r="6" fill="#fff"/>' for x in (29, 48, 67)))


def three_stars():
    return star(20, 60, 20, "gold") + star(76, 60, 20, "gold") + star(48, 44, 34, "gold")


def radio():
    """A field radio's handset with its aerial and a lit dial."""
    return (stroke("M64 30 78 6", "silver", 5)
            + solid("M22 28H74Q82 28 82 36V82Q82 90 74 90H22Q14 90 14 82V36Q14 28 22 28Z", "steel")
            + solid("M24 38H58V58H24Z", "blue")
            + "".join(f'<path d="M28 {y}H54" stroke="#fff" stroke-width="3" opacity=".5"/>' for y in (44, 52))
            + disc(70, 48, 7, "gold") + disc(70, 70, 7, "red")
            + "".join(f'<circle cx="{x}" cy="74" r="4" fill="#141A26"/>' for x in (28, 40, 52)))


def gift_box():
    """A parcel with a ribbon and a bow."""
    return (solid("M14 40H82V56H14Z", "red") + solid("M20 56H76V88H20Z", "gold")
            + solid("M42 40H54V88H42Z", "red")
            + solid("M48 40Q30 14 22 26Q18 36 48 40Z", "red") + solid("M48 40Q66 14 74 26Q78 36 48 40Z", "red"))
