"""The shapes of which the interface's icons are made: metal with a dark outline, on a square of 96 units."""

import math

from family import svg

OUTLINE = 'stroke="#141A26" stroke-width="3" stroke-linejoin="round"'

METALS = {
    "gold": ("#FFF2BE", "#FFC84A", "#B97A12"),
    "silver": ("#FFFFFF", "#DDE3EC", "#9AA6B8"),
    "blue": ("#8CC8FF", "#3E8CE0", "#1A4C96"),
    "red": ("#FF8A78", "#DC4640", "#8E2024"),
    "green": ("#A6F0BC", "#46BE78", "#1C7444"),
    "steel": ("#6C7A94", "#3C475E", "#1E2636"),
}

SHIELD = "M48 5 Q64 15 83 16 V46 Q83 76 48 92 Q13 76 13 46 V16 Q32 15 48 5Z"


def icon(body, width=96, height=96):
    gradients = "".join(
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
        f'<stop offset=".5" stop-color="{middle}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
        for name, (top, middle, bottom) in METALS.items()
    )
    return svg(width, height, f"<defs>{gradients}</defs>{body}")


def solid(path, metal):
    return f'<path d="{path}" fill="url(#{metal})" {OUTLINE}/>'


def stroke(path, metal, width):
    """A thick line of metal with the dark outline round it."""
    line = f'd="{path}" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return f'<path {line} stroke="#141A26" stroke-width="{width + 6}"/><path {line} stroke="url(#{metal})" stroke-width="{width}"/>'


def disc(x, y, radius, metal):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#{metal})" {OUTLINE}/>'


def star(x, y, radius, metal, outline=OUTLINE):
    """A five-pointed star with one side of every point in shade."""
    points = []
    for i in range(10):
        reach = radius * (0.5 if i % 2 else 1)
        angle = math.radians(36 * i)
        points.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    facets = "".join(f"M{x} {y}L{points[i]}L{points[i + 1]}Z" for i in range(0, 10, 2))
    return (f'<path d="M{"L".join(points)}Z" fill="url(#{metal})" {outline}/>'
            f'<path d="{facets}" fill="#402000" opacity=".16"/>')


def trophy():
    return (stroke("M27 19 H11 Q10 44 33 48 M69 19 H85 Q86 44 63 48", "gold", 5)
            + solid("M42 56 H54 V68 L64 78 H32 L42 68Z", "gold")
            + solid("M24 8 H72 V28 Q72 54 48 62 Q24 54 24 28Z", "gold")
            + f'<rect x="25" y="77" width="46" height="14" rx="3" fill="#46526A" {OUTLINE}/>'
            + '<rect x="37" y="81" width="22" height="6" fill="#FFC84A"/>'
            + '<path d="M31 14 V28 Q31 42 38 49" fill="none" stroke="#fff" stroke-width="3" opacity=".6"/>'
            + star(49, 31, 13, "silver", 'stroke="#96640A"'))
