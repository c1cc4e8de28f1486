"""The paints of vehicles, buildings and ordnance, how light falls on them, and the marks that fire leaves."""

import math

from insignia import INK
from vista import blend

OUTLINE = f'stroke="{INK}" stroke-width="1.15" stroke-linejoin="round"'
COLORS = {
    "sand": "#c6a96c",
    "olive": "#6b7544",
    "moss": "#4c5632",
    "red": "#c8362e",
    "white": "#e6e6e2",
    "bone": "#d8d3c0",
    "slate": "#4e5f76",
    "concrete": "#aaa79c",
    "steel": "#666f7a",
    "iron": "#3a414b",
    "alloy": "#b4bcc4",
    "wood": "#b07f45",
    "brick": "#a85a3c",
    "clay": "#cf9d68",
    "cream": "#e2d0a8",
    "rose": "#c98a70",
    "yellow": "#e8b228",
    "blue": "#2e70bc",
    "teal": "#2f8a84",
    "grey": "#8fa3b8",
    "glass": "#2d5f8f",
    "dark": "#232830",
    "earth": "#8a6c48",
    "rust": "#8a4a2a",
    "leaf": "#4d8038",
}
# A shading's stops run from the lit side: (offset, lighter or darker by this share).
SHADINGS = {
    "wall": ((0, 0.16), (0.5, 0), (1, -0.22)),
    "tube": ((0, 0.1), (0.2, 0.42), (0.5, 0), (0.85, -0.42), (1, -0.25)),
    "drum": ((0, -0.1), (0.22, 0.38), (0.5, 0), (0.86, -0.42), (1, -0.25)),
    "ball": ((0, 0.6), (0.4, 0), (0.85, -0.5), (1, -0.3)),
}
DOWNWARD = 'linearGradient x2="0" y2="1"'


def tone(paint, share):
    """Lighter towards sunlight, darker towards the ink."""
    return blend(COLORS[paint], "#fffbea" if share > 0 else INK, abs(share))


def gradient(name, colors, offsets, element=DOWNWARD):
    stops = "".join(f'<stop offset="{at}" stop-color="{color}"/>' for at, color in zip(offsets, colors))
    return f'<{element} id="{name}">{stops}</{element.split()[0]}>'


def shaded(name, paint, shading, element=DOWNWARD):
    """The gradient of one paint in one shading."""
    offsets, shares = zip(*SHADINGS[shading])
    return gradient(name, [tone(paint, share) for share in shares], offsets, element)


# ---- Damage ----

SCORCH = ('<radialGradient id="soot"><stop stop-color="#14100e" stop-opacity=".9"/><stop offset=".5" stop-color="#1c1612" '
          'stop-opacity=".6"/><stop offset="1" stop-color="#1c1612" stop-opacity="0"/></radialGradient>'
          '<radialGradient id="ember"><stop stop-color="#ffd060"/><stop offset=".4" stop-color="#f88428" stop-opacity=".85"/>'
          '<stop offset="1" stop-color="#d03008" stop-opacity="0"/></radialGradient>')


def glow(x, y, width, height, spot):
    """`spot` is "soot" or "ember"."""
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{width:.1f}" ry="{height:.1f}" fill="url(#{spot})" stroke="none"/>'


def blot(chance, x, y, radius, corners=9, roughness=0.45):
    """The corners of a ragged round patch."""
    angles = (math.tau * i / corners for i in range(corners))
    reaches = ((angle, radius * chance.uniform(1 - roughness, 1 + roughness)) for angle in angles)
    return [(x + reach * math.cos(angle), y + reach * math.sin(angle)) for angle, reach in reaches]
