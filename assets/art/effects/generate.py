"""What explosions, fires, trails and splashes are made of."""

import math
import random

import billows
import particle_shapes
from family import Family, svg

FIREBALL_FRAMES = 24
HOT_FRAMES = 12  # of those, the ones that still give light


def square(side, body):
    """A sprite `side` units square, from a drawing made 100 units square round the origin."""
    return svg(side, side, f'<g transform="scale({side / 100})">{body}</g>', -side / 2, -side / 2)


def radial(name, *stops):
    """From (offset, colour, opacity)."""
    inner = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{opacity}"/>' for at, color, opacity in stops)
    return f'<radialGradient id="{name}">{inner}</radialGradient>'


def halo(*stops, rx=49, ry=49):
    return radial("halo", *stops) + f'<ellipse rx="{rx}" ry="{ry}" fill="url(#halo)"/>'


def jagged(chance, corners, inner, outer):
    """The points of an uneven star."""
    def corner(i):
        reach = chance.uniform(0.55, 1) * outer if i % 2 == 0 else chance.uniform(0.8, 1.2) * inner
        angle = math.pi * (i + chance.uniform(-0.35, 0.35)) / corners
        return f"{reach * math.cos(angle):.1f},{reach * math.sin(angle):.1f}"
    return " ".join(corner(i) for i in range(2 * corners))


def starburst(seed, corners, size=1.0):
    spikes = jagged(random.Random(seed), corners, 13, 49)
    layers = "".join(f'<polygon points="{spikes}" transform="scale({share * size:.2f})" fill="{color}"/>'
                     for share, color in ((1, "#ff9a24"), (0.76, "#ffdd5c"), (0.5, "#fffdf0")))
    return (halo((0, "#ffe9a0", 0.95), (0.4, "#ffab35", 0.45), (1, "#ff7a10", 0), rx=49 * size, ry=49 * size)
            + f'<filter id="soft"><feGaussianBlur stdDeviation=".6"/></filter><g filter="url(#soft)">{layers}</g>')


def glare():
    """A white-hot core and soft, uneven rays."""
    chance = random.Random(2)
    rays = "".join(f'<ellipse cx="{reach / 2:.1f}" rx="{reach / 2:.1f}" ry="{chance.uniform(1.2, 3.4):.1f}" fill="url(#ray)" '
                   f'transform="rotate({i * 18 + chance.uniform(-7, 7):.0f})"/>'
                   for i in range(20) for reach in [chance.uniform(28, 49)])
    return (radial("ray", (0, "#fff8d8", 1), (0.5, "#ffd45a", 0.7), (1, "#ffa21c", 0)) + rays
            + halo((0.3, "#fff", 1), (0.5, "#ffe9a0", 0.75), (1, "#ffab35", 0), rx=34, ry=34))


def shard(chance, at=(0, 0), size=1.0):
    """A piece of charred plate with one lit facet."""
    outline = jagged(chance, 3, 24, 46)
    facet = " ".join(outline.split()[:3])
    return (f'<g transform="translate({at[0]:.0f} {at[1]:.0f}) rotate({chance.randrange(360)}) scale({size:.2f})">'
            f'<polygon points="{outline}" fill="#2b2826" stroke="#141313" stroke-width="4" stroke-linejoin="round"/>'
            f'<polygon points="0,0 {facet}" fill="#5d554c"/></g>')


def scrap(seed):
    """A tangle of burnt metal over embers. It has no up or down, since it is drawn at any angle."""
    chance = random.Random(seed)

    def spot(reach):
        return chance.uniform(-reach, reach), chance.uniform(-reach, reach) * 0.6

    def plates(count):
        return "".join(shard(chance, spot(27), chance.uniform(0.3, 0.5)) for _ in range(count))

    struts = "".join('<path d="M{:.0f} {:.0f}Q0 0 {:.0f} {:.0f}" fill="none" stroke="#1d1b1a" stroke-width="3.5" '
                     'stroke-linecap="round"/>'.format(*spot(46), *spot(46)) for _ in range(4))
    wheel = '<circle cx="{:.0f}" cy="{:.0f}" r="10" fill="#4a443e" stroke="#171615" stroke-width="6"/>'.format(*spot(26))
    embers = halo((0, "#ffd45a", 1), (0.5, "#f2570e", 0.8), (1, "#b02806", 0), rx=30, ry=22)
    return struts + plates(7) + embers + wheel + plates(4)


def spark_arc(seed):
    chance = random.Random(seed)
    path = "M-46 0" + "".join(f"L{x} {chance.uniform(-1, 1) * (15 - abs(x) / 4):.1f}" for x in range(-38, 47, 7))
    return "".join(f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}" '
                   'stroke-linejoin="round" stroke-linecap="round"/>'
                   for color, width, opacity in (("#58b4ff", 7, 0.2), ("#8fd4ff", 3, 0.6), ("#fff", 1.1, 1)))


def radiance(age):
    rays = "".join(f'<path d="M{10 + 30 * age:.1f} 0H{22 + 26 * age:.1f}" transform="rotate({30 * i})"/>' for i in range(12))
    return (f'<g opacity="{1 - age ** 2:.2f}" stroke="#ffe184" stroke-width="{3 - 2 * age:.1f}" stroke-linecap="round">{rays}'
            f'<g stroke="none">{halo((0, "#fff", 1), (0.3, "#ffd45a", 0.6), (1, "#ffb020", 0), rx=30, ry=30)}</g></g>')


def trail_puff(age):
    return f'<g transform="scale({0.5 + age / 2:.2f})" opacity="{1 - age:.2f}">{billows.smoke(5, softness=1)}</g>'


def fog(seed):
    return svg(200, 100, f'<g transform="scale(2 1)" opacity=".55">{billows.smoke(seed, softness=1)}</g>', -100, -50)


with Family(mask="full") as family:
    fireballs = [family.write(f"fireball.{i}.svg", square(256, billows.fireball(i / (FIREBALL_FRAMES - 1))))
                 for i in range(FIREBALL_FRAMES)]
    family.declare("spr_ex4", svg=fireballs)
    family.declare("ex_racket_sky2", svg=fireballs[:HOT_FRAMES], density=0.5)

    # A blast piles these up with the built-in shapes: on two pages, each layer would be a draw call.
    particle_shapes.add_to(family)
    # Particles are 64 units square, like the built-in shapes.
    family.sprite("smoke_billow", [square(64, billows.smoke(seed, softness=0.35)) for seed in range(1, 5)], density=3)
    family.sprite("smoke_wisp", [square(64, billows.smoke(seed, softness=1)) for seed in range(5, 10)])
    family.sprite("flame_tongue", [square(64, billows.flame(seed)) for seed in range(6)], density=1.5)
    family.sprite("debris_shard", [square(64, shard(random.Random(seed))) for seed in range(6)], density=0.6)
    family.sprite("soft_light", square(64, halo((0, "#fff", 1), (0.2, "#fff", 0.8), (0.55, "#fff", 0.25), (1, "#fff", 0))))
    family.sprite("spark_streak", square(64, halo((0.35, "#fff", 1), (1, "#fff", 0), ry=7)))
    family.sprite("blast_flash", square(64, glare()), density=4)

    family.sprite("hit_flash", [square(96, starburst(seed, 7, size)) for seed, size in enumerate((0.8, 1, 0.75, 0.45))])
    family.sprite("wreck_scrap", [square(36, scrap(seed)) for seed in range(13)], density=2.5)
    family.sprite("spark_arc", [square(64, spark_arc(seed)) for seed in range(8)], density=2.5)
    family.sprite("radiance", [square(160, radiance(i / 15)) for i in range(16)])
    family.sprite("trail_puff", [square(32, trail_puff(i / 8)) for i in range(8)])
    family.sprite("spr_unnamed", [fog(seed) for seed in range(20, 24)])
    family.sprite("jet_shadow", square(56, halo((0.45, "#10141c", 1), (1, "#10141c", 0), ry=9)), density=2)
