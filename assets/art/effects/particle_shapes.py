"""The particle system's built-in shapes: 64 units square, centred, and white so that they take any tint."""

import math
import random

from family import svg

RADIUS = 32


def fade(name, *stops):
    """A white radial gradient from (offset, opacity) pairs."""
    inner = "".join(f'<stop offset="{at}" stop-color="#fff" stop-opacity="{opacity}"/>' for at, opacity in stops)
    return f'<radialGradient id="{name}">{inner}</radialGradient>'


def glow(name, radius, *stops):
    return fade(name, *stops) + f'<circle r="{radius}" fill="url(#{name})"/>'


def star(points, outer, inner):
    corners = ((outer if i % 2 == 0 else inner, math.pi * i / points) for i in range(2 * points))
    return " ".join(f"{r * math.sin(angle):.2f},{-r * math.cos(angle):.2f}" for r, angle in corners)


def rays(*beams):
    """Tapering beams through the centre, from (degrees, half length, half width)."""
    return fade("ray", (0, 1), (0.35, 0.6), (1, 0)) + "".join(
        f'<ellipse rx="{length:.1f}" ry="{width:.1f}" transform="rotate({angle:.0f})" fill="url(#ray)"/>'
        for angle, length, width in beams)


def flare():
    chance = random.Random(3)
    beams = [(i * 15 + chance.uniform(-5, 5), chance.uniform(18, 31), chance.uniform(0.6, 1.3)) for i in range(12)]
    return glow("halo", 31, (0, 1), (0.14, 0.95), (0.3, 0.5), (0.6, 0.14), (1, 0)) + rays(*beams)


def snowflake():
    arm = "M0 0V-28M0-11l-7-6M0-11l7-6M0-19l-5-5M0-19l5-5"
    return "".join(f'<path d="{arm}" transform="rotate({60 * i})" fill="none" stroke="#fff" stroke-width="2.6" '
                   'stroke-linecap="round"/>' for i in range(6)) + glow("core", 16, (0, 0.8), (1, 0))


def billows(seed, count, sizes, shade, softness, tear, wisps, squash=1.0):
    """A heap of round puffs, each bright in the middle and `shade` at its rim.

    Noise then tears their edges by up to `tear` units and thins the heap by up to the share `wisps`.
    """
    chance = random.Random(seed)
    puffs = []
    for i in range(count):  # on a spiral, which covers a disc evenly
        outward = math.sqrt(1 - (i + 1) / count)
        size = (sizes[1] + (sizes[0] - sizes[1]) * outward) * chance.uniform(0.8, 1.2)
        reach = (RADIUS - 2 - size) * outward * chance.uniform(0.82, 1)
        angle = i * 2.4 + chance.uniform(-0.3, 0.3)
        puffs.append(f'<circle cx="{reach * math.cos(angle):.1f}" cy="{reach * math.sin(angle) * squash:.1f}" '
                     f'r="{size:.1f}" fill="url(#puff)" opacity="{1 - 0.45 * outward ** 2:.2f}"/>')
    chance.shuffle(puffs)
    return f"""
<radialGradient id="puff" fx=".42" fy=".34">
  <stop offset="0" stop-color="#fff"/><stop offset="{0.7 - softness * 0.6:.2f}" stop-color="#f4f4f4" stop-opacity=".95"/>
  <stop offset="{0.9 - softness * 0.3:.2f}" stop-color="{shade}" stop-opacity="{0.9 - softness * 0.5:.2f}"/>
  <stop offset="1" stop-color="{shade}" stop-opacity="0"/>
</radialGradient>
<filter id="rough" filterUnits="userSpaceOnUse" x="-32" y="-32" width="64" height="64" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency=".13" numOctaves="4" seed="{seed}" result="noise"/>
  <feDisplacementMap in="SourceGraphic" scale="{tear}" xChannelSelector="R" yChannelSelector="G"/>
  <feGaussianBlur stdDeviation=".3" result="torn"/>
  <feColorMatrix in="noise" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 {2.4 * wisps:.2f} 0 {1 - 1.6 * wisps:.2f}"/>
  <feComposite in="torn" operator="in"/>
</filter>
<mask id="round">{glow("edge", RADIUS, (0.8, 1), (0.98, 0))}</mask>
<g mask="url(#round)"><g filter="url(#rough)">{"".join(puffs)}</g></g>"""


SHAPES = {
    "pixel": '<rect x="-.5" y="-.5" width="1" height="1" fill="#fff"/>',
    "disk": glow("disk", 31, (0.9, 1), (1, 0)),
    "square": '<rect x="-30" y="-30" width="60" height="60" fill="#fff"/>',
    "line": fade("line", (0.5, 1), (1, 0)) + '<ellipse rx="31" ry="4" fill="url(#line)"/>',
    "star": f'<polygon points="{star(5, 30, 12.5)}" fill="#fff"/>',
    "circle": '<circle r="29" fill="none" stroke="#fff" stroke-width="2.5"/>',
    "ring": glow("ring", 31, (0.5, 0), (0.72, 0.3), (0.86, 1), (0.93, 0.5), (1, 0)),
    "sphere": glow("sphere", 31, (0, 1), (0.25, 0.88), (0.5, 0.52), (0.75, 0.17), (0.9, 0.04), (1, 0)),
    "flare": flare(),
    "spark": glow("halo", 17, (0, 1), (0.25, 0.75), (0.55, 0.2), (1, 0))
             + rays((0, 31, 2.2), (90, 31, 2.2), (45, 19, 1.4), (135, 19, 1.4)),
    "explosion": billows(9, 54, (6.5, 11), "#a0a0a0", softness=0.2, tear=6.5, wisps=0.32)
                 + glow("heart", 20, (0, 0.7), (0.5, 0.35), (1, 0)),
    "cloud": billows(12, 24, (10, 16), "#d8d8d8", softness=0.7, tear=6, wisps=0.25, squash=0.8),
    "smoke": billows(23, 30, (9, 14), "#b8b8b8", softness=0.55, tear=11, wisps=0.45),
    "snow": snowflake(),
}
# A blast blows these up to several times their size.
TEXTURED = {"explosion", "cloud", "smoke", "flare", "ring"}


def add_to(family):
    pictures = {name: svg(2 * RADIUS, 2 * RADIUS, body, -RADIUS, -RADIUS) for name, body in SHAPES.items()}
    for name, picture in pictures.items():
        family.sprite(f"particle_{name}", picture, density=4 if name in TEXTURED else 2)
    # On a page of its own, so that the main menu need not load a battle's effects.
    family.sprite("menu_fog", pictures["cloud"], density=4, group="menu_fog")
