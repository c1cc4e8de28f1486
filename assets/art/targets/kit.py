"""The parts that targets are drawn from. Here y is the height above the ground, and x is 0 in the middle."""

import math
import random
import re

from insignia import INK, lozenge, swift
from ordnance import nose_cone, swept_fins
from paints import COLORS, OUTLINE, blot, shaded, tone
from vista import outline as through

UPWARD = 'linearGradient x2="0" y1="1" y2="0"'
GRADIENT_OF = {"wall": UPWARD, "tube": UPWARD, "drum": "linearGradient", "ball": 'radialGradient cx=".36" cy=".72" r=".78"'}


def gradients(body):
    """The definitions of those that `body` uses."""
    used = sorted(set(re.findall(r"url\(#(wall|tube|drum|ball)-(\w+)\)", body)))
    return "".join(shaded(f"{shading}-{paint}", paint, shading, GRADIENT_OF[shading]) for shading, paint in used)


def join(*parts):
    """Texts, or any sequences of them."""
    return "\n".join(part if isinstance(part, str) else join(*part) for part in parts)


def moved(x, y, *parts, turn=0, size=1, flip=False):
    """`turn` is counterclockwise."""
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({-size if flip else size} {size})">{join(*parts)}</g>'


def steps(first, last, pitch):
    """Evenly from one to the other, both included, about `pitch` apart."""
    count = max(1, round(abs(last - first) / pitch))
    return [first + (last - first) * i / count for i in range(count + 1)]


# ---- Shapes ----


def shape(path, paint, shading="wall"):
    return f'<path d="{path}" fill="url(#{shading}-{paint})" {OUTLINE}/>'


def flat(path, paint, opacity=1):
    return f'<path d="{path}" fill="{COLORS[paint]}" opacity="{opacity}"/>'


def patch(left, bottom, right, top, paint, opacity=1):
    return flat(f"M{left} {bottom}H{right}V{top}H{left}Z", paint, opacity)


def line(path, color=INK, width=0.8, opacity=0.4):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def wire(path, width=0.9):
    return line(path, INK, width, 0.9)


def rod(path, paint="alloy", width=2):
    return line(path, INK, width + 1.8, 1) + line(path, tone(paint, 0.08), width, 1)


def box(left, bottom, right, top, paint, rounding=0.5, shading="wall"):
    return (f'<rect x="{left:g}" y="{bottom:g}" width="{right - left:g}" height="{top - bottom:g}" rx="{rounding}" '
            f'fill="url(#{shading}-{paint})" {OUTLINE}/>')


def tube(left, bottom, right, top, paint, rounding=1):
    return box(left, bottom, right, top, paint, rounding, "tube")


def drum(left, bottom, right, top, paint, rounding=1):
    return box(left, bottom, right, top, paint, rounding, "drum")


def ball(x, y, radius, paint):
    return f'<circle cx="{x:g}" cy="{y:g}" r="{radius:g}" fill="url(#ball-{paint})" {OUTLINE}/>'


def block(left, bottom, right, top, paint, side=0):
    """A box with a lit top edge, whose last `side` units are its flank, in the shade."""
    return join(box(left, bottom, right, top, paint), patch(right - side, bottom, right, top, "dark", 0.3),
                line(f"M{left + 1.2} {top - 1.2}H{right - side - 1}", "#fff", 1, 0.45))


def ledge(left, right, y, paint="concrete", thickness=4):
    """A cornice or roof slab, with its shadow on the wall below."""
    return patch(left + 3, y - 3.5, right - 3, y, "dark", 0.3) + block(left, y, right, y + thickness, paint)


def ribs(left, bottom, right, top, pitch, opacity=0.4):
    return line("".join(f"M{x:.1f} {bottom}V{top}" for x in steps(left, right, pitch)[1:-1]), opacity=opacity)


def courses(left, bottom, right, top, pitch, opacity=0.3):
    return line("".join(f"M{left} {y:.1f}H{right}" for y in steps(bottom, top, pitch)[1:-1]), opacity=opacity)


def inside(path, *parts):
    """Paint that stays within an outline."""
    name = f"in{sum(i * ord(c) for i, c in enumerate(path))}"
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{join(*parts)}</g>'


def camouflaged(path, left, right, top, *details, paint="sand", blots="olive", shading="tube", size=9):
    chance = random.Random(path)
    patches = []
    for x in steps(left, right, size * 3):
        for y in steps(4, top, size * 2.4):
            centre = x + chance.uniform(-size, size)
            corners = [(px + (py - y) * 0.5, py) for px, py in blot(chance, centre, y, size * 0.85)]
            middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(corners, corners[1:] + corners[:1])]
            curve = "".join(f"Q{c[0]:.1f} {c[1]:.1f} {m[0]:.1f} {m[1]:.1f}" for c, m in zip(corners, middles))
            patches.append(flat(through(middles[-1:]) + curve, blots, 0.78))
    return join(shape(path, paint, shading), inside(path, patches, *details), line(path, INK, 1.2, 1))


# ---- Fittings ----


def footing(left, right, height=3):
    """It reaches into the ground, so that a slope leaves no gap under a wall."""
    return block(left, -16, right, height, "concrete")


def window(x, y, width=9, height=11, lit=False):
    glint = line(f"M{x - width / 2 + 2} {y + height * 0.45}l{min(width - 4, height * 0.35)} {height * 0.35}", "#cfeaff", 1.1, 0.6)
    return join(box(x - width / 2, y, x + width / 2, y + height, "yellow" if lit else "glass"), glint,
                line(f"M{x - width / 2 - 1} {y - 1.3}h{width + 2}", "#fff", 1.2, 0.5))


def arch(x, y, width, height, paint="dark"):
    half = width / 2
    return shape(
        f"M{x - half} {y}v{height - half * 1.2}q0 {half * 0.8} {half} {half * 1.2}q{half} {-half * 0.4} {half} {-half * 1.2}V{y}Z",
        paint)


def railing(left, right, y, paint="alloy", height=7):
    posts = "".join(f"M{x:.1f} {y}v{height}" for x in steps(left, right, 8))
    path = f"M{left} {y + height}H{right}{posts}"
    return line(path, INK, 1.7, 0.8) + line(path, tone(paint, 0.2), 0.7, 1)


def ladder(x, bottom, top):
    return line(
        f"M{x - 2.5} {bottom}V{top}M{x + 2.5} {bottom}V{top}" + "".join(f"M{x - 2.5} {y:.1f}h5" for y in steps(bottom, top, 4)),
        opacity=0.8)


def lattice(bottom, top, foot, head, paints=("steel", ), bays=5, width=2):
    """A tower that tapers from one half width to another. Its bays take the paints in turn."""
    levels = [(foot + (head - foot) * i / bays, bottom + (top - bottom) * i / bays) for i in range(bays + 1)]
    parts = []
    for bay, ((a, low), (b, high)) in enumerate(zip(levels, levels[1:])):
        paint = paints[bay % len(paints)]
        braces = through([(-a, low), (b, high), (-b, high), (a, low)])
        parts += [
            line(braces, INK, width * 0.5 + 1.1, 0.9),
            line(braces, COLORS[paint], width * 0.45, 1),
            rod(through([(-a, low), (-b, high)]) + through([(a, low), (b, high)]), paint, width)
        ]
    return join(parts)


def girder(length, depth, paint, pitch=12):
    """A truss that runs to the right from the origin."""
    zigzag = through([(x, depth * (i % 2)) for i, x in enumerate(steps(0, length, pitch / 2))])
    return rod(zigzag, paint, 0.9) + rod(f"M0 0H{length}V{depth}H0Z", paint, 1.8)


def sandbags(left, count, rows=2):
    return join(
        tube(left + 11 * i + 5.5 * row, 5.4 * row, left + 11 * i + 5.5 * row + 11.5, 5.4 * row + 6, "sand", 3)
        for row in range(rows) for i in range(count - row))


def hazard(left, bottom, right, top):
    rise = top - bottom
    bars = (flat(f"M{x} {bottom}h4l{rise} {rise}h-4Z", "dark") for x in range(int(left - rise), int(right), 8))
    return box(left, bottom, right, top, "yellow") + inside(f"M{left} {bottom}H{right}V{top}H{left}Z", bars)


def emblem(x, y, size=1):
    return lozenge(x, y, 4 * size)


def flag(x, bottom, top, ours=False):
    cloth = shape(f"M{x + 1} {top}q6 2.5 11 0t11-1v-13q-6-1.5-11 1t-11 0Z", "blue" if ours else "red")
    return join(rod(f"M{x} {bottom}V{top}", "alloy", 1), cloth, (swift if ours else lozenge)(x + 12, top - 6.5, 3.8))


def beacon(x, y):
    return f'<circle cx="{x}" cy="{y}" r="5" fill="#ff4030" opacity=".3"/>' + ball(x, y, 2.2, "red")


def dish(x, y, size=1, turn=25, flip=False):
    bowl = shape("M0 10Q-9 0 0-10Z", "white", "tube") + wire("M0 8L8 0L0-8") + ball(8, 0, 1.1, "red")
    return moved(x, y, moved(0, 0, bowl, turn=turn), size=size, flip=flip)


def wheel(x, radius, paint="olive"):
    return ball(x, radius, radius, "dark") + ball(x, radius, radius * 0.52, paint) + ball(x, radius, 0.6, "iron")


def missile(length, radius, paint="white", nose="red", fins="olive"):
    """Centred on the origin, nose to the right."""
    tail, tip = -length / 2, length / 2
    neck = tip - radius * 3.6
    return join(shape(swept_fins(tail + 1, radius * 3, radius * 2.5), fins, "tube"),
                shape(swept_fins(length * 0.08, radius * 2.4, radius * 2), fins, "tube"), tube(tail, -radius, neck, radius, paint),
                patch(-length * 0.2, 0.6 - radius, radius * 0.6 - length * 0.2, radius - 0.6, nose),
                shape(nose_cone(neck, tip, radius), nose, "tube"))


def scanner(x, y, half_width, half_height, turn, paint="olive"):
    """A radar's reflector, `turn` of the way round."""
    across, along = math.cos(math.tau * turn), math.sin(math.tau * turn)
    reach, bulge = max(1.2, half_width * abs(across)), -along * half_width * 0.22
    outline = (f"M{-reach:.1f} {-half_height * 0.55}Q{bulge:.1f} {-half_height * 1.45} {reach:.1f} {-half_height * 0.55}"
               f"V{half_height * 0.55}Q{bulge:.1f} {half_height * 1.45} {-reach:.1f} {half_height * 0.55}Z")
    mesh = ribs(-reach, -half_height, reach, half_height, reach / 3.5) + courses(-reach, -half_height, reach, half_height,
                                                                                 half_height / 2)
    reflector = shape(outline, paint, "drum") + inside(
        outline, mesh, patch(-reach, -half_height, reach, half_height, "dark", round(0.15 - 0.15 * across, 2)))
    tip = along * half_width * 0.55
    horn = rod(f"M0 {-half_height}L{tip:.1f} {-half_height * 0.6}V-1", "alloy", half_height / 11) + ball(
        round(tip, 1), 0, half_height / 6, "red")
    return moved(x, y, (reflector, horn) if across > 0 else (horn, reflector))
