"""Fire and smoke: heaps of round lobes, torn by noise.

Fire is painted in greys that stand for heat, and a filter turns heat into colour, so that it cools into soot
lobe by lobe, from the rim inwards. Every drawing here is 100 units square, round the origin.
"""

import math
import random

# From cold to hot, evenly spaced.
HEAT_COLORS = ["#1b1918", "#35302d", "#564a43", "#7d2c14", "#cf3f0c", "#f9710f", "#ffa21c", "#ffcf45", "#ffee96",
               "#fffbdf", "#ffffff"]
SOOT_HEAT = 0.17


def grey(level):
    return "#" + f"{round(255 * min(1, max(0, level))):02x}" * 3


def lobes(seed, count):
    """(x, y, radius, outwardness) on a spiral from the rim to the middle, which therefore lies on top."""
    chance = random.Random(seed)
    for i in range(count):
        outward = math.sqrt(1 - (i + 1) / count)
        radius = (17 - 7.5 * outward) * chance.uniform(0.8, 1.2)
        reach = (44 - radius) * outward * chance.uniform(0.8, 1.05)
        angle = i * 2.4 + chance.uniform(-0.35, 0.35)
        yield reach * math.cos(angle), reach * math.sin(angle), radius, outward


def lobe(name, x, y, radius, middle, rim, firmness=0.86):
    """Lit from above. It is solid out to the share `firmness` of its radius."""
    return (f'<radialGradient id="{name}" fx=".45" fy=".32"><stop offset=".1" stop-color="{middle}"/>'
            f'<stop offset="{firmness}" stop-color="{rim}" stop-opacity=".95"/>'
            f'<stop offset="1" stop-color="{rim}" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="url(#{name})"/>')


def heat_to_color():
    def channel(letter, at):
        table = " ".join(f"{int(color[at:at + 2], 16) / 255:.3f}" for color in HEAT_COLORS)
        return f'<feFunc{letter} type="table" tableValues="{table}"/>'
    return f'<feComponentTransfer>{channel("R", 1)}{channel("G", 3)}{channel("B", 5)}</feComponentTransfer>'


def torn(body, seed, tear, mottle, blur, finish="", frequency=".085"):
    """Noise shifts `body` by up to `tear` units and varies its brightness by the share `mottle`."""
    return f"""
<filter id="torn" filterUnits="userSpaceOnUse" x="-50" y="-50" width="100" height="100" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="4" seed="{seed}" result="noise"/>
  <feDisplacementMap in="SourceGraphic" scale="{tear:.1f}" xChannelSelector="R" yChannelSelector="G"/>
  <feGaussianBlur stdDeviation="{blur:.2f}" result="shape"/>
  <feColorMatrix in="noise" values="0 0 1 0 0  0 0 1 0 0  0 0 1 0 0  0 0 0 0 .5"/>
  <feComposite in="shape" operator="arithmetic" k1="{4 * mottle}" k2="{1 - mottle}"/>
  <feComposite in2="shape" operator="atop"/>{finish}
</filter>
<g filter="url(#torn)">{body}</g>"""


def fireball(age):
    """`age` runs from 0, white hot, to 1, a ball of soot."""
    chance = random.Random(5)
    swell = 1 - 0.42 * (1 - age) ** 6
    heap = []
    for i, (x, y, radius, outward) in enumerate(lobes(11, 40)):
        cooling = (0.78 + 0.62 * outward) * chance.uniform(0.8, 1.25)
        heat = max(SOOT_HEAT, 1.06 - 0.2 * outward - age ** 1.25 * cooling)
        heap.append(lobe(f"l{i}", x * swell, y * swell, radius * swell, grey(heat), grey(heat * 0.8 - 0.07)))
    return torn("".join(heap), 4, tear=5 + 5 * age, mottle=0.3, blur=0.3 + 0.7 * age ** 2, finish=heat_to_color())


def smoke(seed, softness):
    """Near white, so that it takes any tint."""
    heap = "".join(lobe(f"l{i}", x, y, radius * (1 + 0.15 * softness), grey(1.04 - y / 300),
                        grey(0.8 + 0.12 * softness - y / 220), firmness=0.8 - 0.45 * softness)
                   for i, (x, y, radius, _) in enumerate(lobes(seed, 24)))
    return torn(heap, seed, tear=8, mottle=0.06, blur=0.7 + 1.3 * softness)


def flame(seed):
    """A tongue of fire, pointing up."""
    lean = random.Random(seed).uniform(-12, 12)
    layers = "".join(
        f'<path d="M0 38C-34 38-28 2-12-14S{lean - 2:.0f}-34 {lean:.0f}-44C{lean + 6:.0f}-22 24-8 24 14 24 30 14 38 0 38Z" '
        f'transform="translate(0 {24 * (1 - size):.1f}) scale({size})" fill="{grey(heat)}"/>'
        for size, heat in ((1, 0.46), (0.8, 0.58), (0.58, 0.7), (0.34, 0.82)))
    return torn(layers, seed, tear=16, mottle=0.15, blur=2, finish=heat_to_color(), frequency=".07 .035")
