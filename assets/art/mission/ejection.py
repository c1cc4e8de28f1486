"""The seat fires upward from (0, 0), falls away, and leaves the pilot under his parachute."""

import math

from family import svg

FRAMES = 26
OUTLINE = 'stroke="#1C2535" stroke-width="1" stroke-linejoin="round"'
PAINTS = """
<linearGradient id="flame" x2="0" y2="1"><stop stop-color="#FFF8D8"/><stop offset="0.35" stop-color="#FFB030"/>
  <stop offset="1" stop-color="#F0501E" stop-opacity="0"/></linearGradient>
<linearGradient id="shade"><stop stop-color="#FFF" stop-opacity="0.3"/><stop offset="0.45" stop-color="#FFF" stop-opacity="0"/>
  <stop offset="1" stop-color="#1C2535" stop-opacity="0.4"/></linearGradient>"""


def ramp(frame, start, length):
    return min(1, max(0, (frame - start) / length))


def limb(path, width, color):
    line = f'd="{path}" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return f'<path {line} stroke="#1C2535" stroke-width="{width + 1.6}"/><path {line} stroke="{color}" stroke-width="{width}"/>'


def pilot(hanging):
    """Round his hips. He unfolds from sitting (0) to hanging with his hands on the risers (1)."""
    knee = (-7 + 5 * hanging, 1 + 6 * hanging)
    foot = (-8 + 8 * hanging, 8 + 6 * hanging)
    hand = (-6, -3 - 14 * hanging)
    return (limb(f"M1 0 L{knee[0] + 3:.1f} {knee[1]:.1f} L{foot[0] + 4:.1f} {foot[1]:.1f}", 3, "#44566E")
            + limb(f"M0 0 L{knee[0]:.1f} {knee[1]:.1f} L{foot[0]:.1f} {foot[1]:.1f}", 3.2, "#5F7896")
            + limb("M0 -1 V-8", 6, "#5F7896") + limb(f"M0 -8 L-5 {-5 - 6 * hanging:.1f} L{hand[0]} {hand[1]:.1f}", 2.2, "#7891AE")
            + f'<circle cy="-14" r="4" fill="#F2F4F7" {OUTLINE}/><path d="M-4 -15 H0 V-12 H-3.5Z" fill="#1C2535"/>')


def seat(thrust):
    flame = f'<path d="M-3 5 Q-7 {5 + 12 * thrust:.1f} 1 {5 + 46 * thrust:.1f} Q9 {5 + 12 * thrust:.1f} 5 5Z" fill="url(#flame)"/>'
    return flame + f'<path d="M3 -19 H8 L7 6 H-7 V2 H3Z" fill="#4A5262" {OUTLINE}/><path d="M3.5 -16 H7.5" stroke="#FFC95A" stroke-width="2"/>'


def parachute(streamed, opened):
    """From the pilot's shoulders. It streams out as a thin sleeve, then fills, a little too far at first."""
    half = 3 + 29 * opened + 4 * math.sin(math.pi * opened ** 3)
    hem = -12 - 36 * streamed
    height = (36 - 4 * opened) * streamed
    edges = [half * share for share in (-1, -0.68, -0.24, 0.24, 0.68, 1)]

    def gore(left, right, paint):
        crown = hem - height
        return (f'<path d="M{left:.1f} {hem:.1f} C{left * 1.08:.1f} {hem - height * 0.7:.1f} {left * 0.5:.1f} {crown:.1f} 0 {crown:.1f} '
                f'C{right * 0.5:.1f} {crown:.1f} {right * 1.08:.1f} {hem - height * 0.7:.1f} {right:.1f} {hem:.1f} '
                f'Q{(left + right) / 2:.1f} {hem - 4:.1f} {left:.1f} {hem:.1f}Z" {paint}/>')

    lines = " ".join(f"M{math.copysign(2, x)} -12 L{x:.1f} {hem:.1f}" for x in edges)
    gores = [gore(left, right, f'fill="{("#F0702E", "#F6F1E6")[i % 2]}"') for i, (left, right) in enumerate(zip(edges, edges[1:]))]
    return (f'<path d="{lines}" stroke="#39445A" stroke-width="0.6"/>' + "".join(gores)
            + gore(-half, half, f'fill="url(#shade)" {OUTLINE}'))


def picture(frame):
    height = 74 * (1 - (1 - ramp(frame, 0, 11)) ** 2)
    parted = ramp(frame, 10, 12)
    swing = 14 * (1 - ramp(frame, 8, 17)) * math.cos(frame * 0.22)
    body = [PAINTS]
    if parted < 1:
        body.append(f'<g opacity="{1 - parted ** 3:.2f}" transform="translate({22 * parted:.1f} {-height + 90 * parted ** 2:.1f}) '
                    f'rotate({swing + 150 * parted:.1f})">{seat(1 - ramp(frame, 4, 6))}</g>')
    canopy = parachute(ramp(frame, 9, 6), ramp(frame, 14, 10)) if frame > 9 else ""
    body.append(f'<g transform="translate(0 {-height:.1f}) rotate({swing:.1f})">{canopy}{pilot(parted)}</g>')
    return svg(120, 226, body, left=-60, top=-168)


def frames():
    return [picture(frame) for frame in range(FRAMES)]
