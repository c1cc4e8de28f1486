"""The jet's drag chute, the older take-off button and the older camera's ground warning."""

import math

from family import Family, svg
from marks import even_gradient

OUTLINE = 'stroke="#1C2535" stroke-width="1" stroke-linejoin="round"'
CHUTE_FRAMES = 18
TAIL = (150, 56)  # where the lines are made fast; the jet's centre is 62 further right


def chute(frame):
    """Streams out, snaps open, flutters, then sags and fades."""
    time = frame / (CHUTE_FRAMES - 3)
    streamed = min(1, 0.25 + time * 4)
    spent = max(0, time - 0.7) / 0.3
    half = (4 + 21 * min(1, max(0, time - 0.08) * 5)) * (1 - 0.45 * min(1, spent)) + math.sin(frame * 1.9)
    depth = 38 - 0.4 * half
    x = TAIL[0] - 78 * streamed
    y = TAIL[1] - 21 * streamed + 16 * spent + 1.2 * math.sin(frame * 1.3)
    knot = (TAIL[0] - 22 * streamed, TAIL[1] + (y - TAIL[1]) * 0.28)

    def gore(share, paint):
        top, bottom = y - half * share, y + half * share
        return (f'<path d="M{x:.1f} {top:.1f} C{x - depth * 1.3:.1f} {top:.1f} {x - depth * 1.3:.1f} {bottom:.1f} {x:.1f} {bottom:.1f} '
                f'Q{x - 5 * share:.1f} {y:.1f} {x:.1f} {top:.1f}Z" {paint}/>')

    lines = " ".join(f"M{knot[0]:.1f} {knot[1]:.1f} L{x - 2:.1f} {y + half * share:.1f}" for share in (-1, -0.6, -0.2, 0.2, 0.6, 1))
    return svg(220, 84, even_gradient("shade", "#FFFFFF55", "#FFFFFF00", "#1C253566")
               + f'<g opacity="{max(0.05, 1 - 0.8 * spent):.2f}">'
               + f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="4" ry="{half:.1f}" fill="#8E3A1C" {OUTLINE}/>'
               + f'<path d="M{TAIL[0]} {TAIL[1]} L{knot[0]:.1f} {knot[1]:.1f} {lines}" fill="none" stroke="#39445A" stroke-width="0.9"/>'
               + gore(1, 'fill="#F0702E"') + gore(0.66, 'fill="#F6F1E6"') + gore(0.26, 'fill="#F0702E"')
               + gore(1, f'fill="url(#shade)" {OUTLINE}') + "</g>")


def plate(width, height, face, edge):
    cut = 18
    corners = [(cut, 3), (width - cut, 3), (width - 3, cut), (width - 3, height - cut),
               (width - cut, height - 3), (cut, height - 3), (3, height - cut), (3, cut)]
    points = " ".join(f"{x},{y}" for x, y in corners)
    return (even_gradient("face", *face) + f'<polygon points="{points}" fill="url(#face)" stroke="{edge}" stroke-width="4"/>'
            + f'<path d="M{cut + 6} 10 H{width - cut - 6}" stroke="#FFF" stroke-opacity="0.25" stroke-width="2"/>')


def climbing_jet(x, y, angle, color):
    return (f'<path transform="translate({x} {y}) rotate({-angle})" fill="{color}" {OUTLINE} '
            'd="M46 2 Q30 -5 20 -6 Q12 -13 2 -7 L-22 -6 L-36 -22 H-43 L-39 -5 L-44 -3 V5 L-14 7 L-24 17 H-15 L8 7 Q30 7 46 2Z"/>')


def ground_warning():
    arrows = "".join(f'<path d="M{x - 14} {y + 12} L{x} {y} L{x + 14} {y + 12}"/>' for x in (32, 164) for y in (26, 44))
    return svg(196, 88, plate(196, 88, ("#B83232", "#5E1414"), "#FF7878")
               + f'<g fill="none" stroke="#FFE28C" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">{arrows}</g>'
               + '<path d="M50 76 L72 64 L88 70 L112 58 L146 76Z" fill="#FFC95A"/>' + climbing_jet(98, 38, 12, "#FFFFFF"))


with Family(density=1.5) as family:
    family.sprite("drag_chute", [chute(frame) for frame in range(CHUTE_FRAMES)], origin=[TAIL[0] + 62, TAIL[1]], density=2)
    family.sprite("takup_sp_1", svg(200, 84, plate(200, 84, ("#3FA868", "#1B5E38"), "#8CE6AA")))
    family.sprite("takup_sp", svg(104, 64, climbing_jet(52, 34, 20, "#DCE4EE")))
    family.sprite("alarm_ground_n", ground_warning(), origin="top_left")
