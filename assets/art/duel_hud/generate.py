"""The duel's screen furniture: the radar's blips and sweep, the clock's plate and the team panels, and in the lobby
the shape in an empty wingman slot and the opponent's flag."""

import math

from family import Family, svg

INK = "#0B1016"
BLUE = ("#7CC4FF", "#268CFF", "#0E4C9A")
RED = ("#FF9A8A", "#FF2D2D", "#8E1212")


def gradient(name, colours, x2=0, y2=1):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):g}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">{stops}</linearGradient>'


# ---- Radar blips: 28 units square, centred, nose to the right so that a turn follows the heading ----

def jet_blip(colours):
    light, face, dark = colours
    return svg(28, 28, [
        f"<defs>{gradient('body', [light, face, dark])}</defs>",
        f'<path d="M26 14 L17 11.2 L11 4 L8 4 L10.5 11 L4.5 11.6 L2 8 L0.8 8 L1.8 14 L0.8 20 L2 20 L4.5 16.4 L10.5 17 '
        f'L8 24 L11 24 L17 16.8 Z" fill="url(#body)" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>',
        '<ellipse cx="19.5" cy="14" rx="2.6" ry="1.3" fill="#E8F6FF" opacity="0.9"/>',
    ])


def missile_blip():
    return svg(28, 28, [
        f"<defs>{gradient('body', ['#FFF6C8', '#FFD23A', '#C8860A'])}</defs>",
        '<path d="M2 14 L7 11.5 L9 14 L7 16.5 Z" fill="#FF7A1A" opacity="0.85"/>',
        f'<path d="M25 14 L21 11.6 L9 11.6 L6.5 9 L5.5 9 L6.5 12 L6.5 16 L5.5 19 L6.5 19 L9 16.4 L21 16.4 Z" '
        f'fill="url(#body)" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
    ])


def ground_blip():
    # A marked ground object: a grey bunker seen from above.
    return svg(28, 28, [
        f"<defs>{gradient('roof', ['#E6EAF0', '#A9B2BE', '#6C7684'])}</defs>",
        f'<rect x="6" y="6" width="16" height="16" rx="3" fill="url(#roof)" stroke="{INK}" stroke-width="1.6"/>',
        '<path d="M10 14 H18 M14 10 V18" stroke="#4A5462" stroke-width="2" stroke-linecap="round"/>',
    ])


def target_blip():
    # The destructible target: an amber diamond with a dot.
    return svg(28, 28, [
        f"<defs>{gradient('face', ['#FFE6A0', '#FFB224', '#B86A00'])}</defs>",
        f'<path d="M14 3 L25 14 L14 25 L3 14 Z" fill="url(#face)" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>',
        f'<circle cx="14" cy="14" r="3.2" fill="{INK}"/>',
    ])


def crate_blip():
    return svg(28, 28, [
        f"<defs>{gradient('box', ['#C8FFD2', '#5AEB78', '#1E8A3A'])}</defs>",
        f'<rect x="5" y="7" width="18" height="15" rx="2.5" fill="url(#box)" stroke="{INK}" stroke-width="1.6"/>',
        '<path d="M14 9.5 V19.5 M9 14.5 H19" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>',
        f'<path d="M5 11 H23" stroke="{INK}" stroke-width="1" opacity="0.5"/>',
    ])


# ---- The sweep: 256 units across, drawn at half size over a radar of radius 64 ----

R = 128


def wedge(spread, steps):
    """Slices of the beam from its leading edge (angle 0, to the right) back over `spread` degrees; the sweep
    turns clockwise on the screen, so the trail lies counterclockwise of the edge, which is up from it."""
    parts = []
    for step in range(steps):
        a0 = math.radians(spread * step / steps)
        a1 = math.radians(spread * (step + 1) / steps + 0.6)
        x0, y0 = R + R * math.cos(a0), R - R * math.sin(a0)
        x1, y1 = R + R * math.cos(a1), R - R * math.sin(a1)
        opacity = 0.55 * (1 - step / steps) ** 1.6
        parts.append(f'<path d="M{R} {R} L{x0:.2f} {y0:.2f} A{R} {R} 0 0 0 {x1:.2f} {y1:.2f} Z" '
                     f'fill="#5AEB78" opacity="{opacity:.3f}"/>')
    return parts


def sweep_disc():
    rings = "".join(f'<circle cx="{R}" cy="{R}" r="{R * share:g}" fill="none" stroke="#5AEB78" '
                    f'stroke-width="2" opacity="0.45"/>' for share in (1 / 3, 2 / 3))
    ticks = "".join(
        f'<path d="M{R + (R - 10) * math.cos(math.radians(a)):.2f} {R - (R - 10) * math.sin(math.radians(a)):.2f} '
        f'L{R + (R - 2) * math.cos(math.radians(a)):.2f} {R - (R - 2) * math.sin(math.radians(a)):.2f}" '
        f'stroke="#5AEB78" stroke-width="2" opacity="0.6"/>' for a in range(0, 360, 30))
    return svg(2 * R, 2 * R, [
        '<defs><radialGradient id="scope" cx="0.5" cy="0.5" r="0.5">'
        '<stop offset="0" stop-color="#17382A"/><stop offset="0.85" stop-color="#0A1C15"/>'
        '<stop offset="1" stop-color="#04100B"/></radialGradient></defs>',
        f'<circle cx="{R}" cy="{R}" r="{R - 1}" fill="url(#scope)"/>',
        rings,
        f'<path d="M{R} 8 V{2 * R - 8} M8 {R} H{2 * R - 8}" stroke="#5AEB78" stroke-width="1.5" opacity="0.3"/>',
        ticks,
        *wedge(70, 28),
        f'<path d="M{R} {R} H{2 * R - 3}" stroke="#A8FFBC" stroke-width="3" stroke-linecap="round"/>',
        f'<circle cx="{R}" cy="{R}" r="{R - 2}" fill="none" stroke="#2E5A46" stroke-width="4"/>',
    ])


def sweep_glow():
    return svg(2 * R, 2 * R, [
        '<defs><linearGradient id="beam" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#5AEB78" stop-opacity="0"/><stop offset="0.35" stop-color="#8CFFA4" stop-opacity="0.7"/>'
        '<stop offset="1" stop-color="#E0FFE6"/></linearGradient>'
        '<filter id="soft" x="-0.1" y="-0.6" width="1.2" height="2.2"><feGaussianBlur stdDeviation="3"/></filter></defs>',
        f'<path d="M{R} {R - 5} L{2 * R - 4} {R - 9} L{2 * R - 4} {R + 3} L{R} {R + 3} Z" fill="url(#beam)" filter="url(#soft)"/>',
        f'<path d="M{R} {R - 1.5} H{2 * R - 4}" stroke="url(#beam)" stroke-width="3" stroke-linecap="round"/>',
        f'<circle cx="{R}" cy="{R}" r="5" fill="#C8FFD4"/>',
    ])


# ---- The clock's plate and the team panels ----

def octagon(left, top, right, bottom, cut):
    return (f"M{left + cut} {top} H{right - cut} L{right} {top + cut} V{bottom - cut} L{right - cut} {bottom} "
            f"H{left + cut} L{left} {bottom - cut} V{top + cut} Z")


def timer_plate():
    w, h = 160, 56
    return svg(w, h, [
        f"<defs>{gradient('plate', ['#2F3A4A', '#1A212C', '#0E131A'])}{gradient('rim', ['#FFE7A0', '#FFC95A', '#A8741C'])}</defs>",
        f'<path d="{octagon(2, 2, w - 2, h - 2, 12)}" fill="url(#plate)" stroke="url(#rim)" stroke-width="3"/>',
        f'<path d="{octagon(7, 7, w - 7, h - 7, 9)}" fill="none" stroke="#FFFFFF" stroke-width="1" opacity="0.12"/>',
        # A small stopwatch at the left.
        '<circle cx="22" cy="30" r="9" fill="none" stroke="#FFC95A" stroke-width="2.5"/>',
        '<path d="M22 30 V24.5 M22 30 L26 32" stroke="#FFC95A" stroke-width="2" stroke-linecap="round"/>',
        '<path d="M19 18.5 H25" stroke="#FFC95A" stroke-width="2.5" stroke-linecap="round"/>',
    ])


def team_panel(colours):
    light, face, dark = colours
    w, h = 238, 56
    return svg(w, h, [
        f"<defs>{gradient('plate', ['#2A3340', '#161C25', '#0C1016'])}{gradient('edge', [light, face, dark])}</defs>",
        f'<path d="{octagon(1.5, 1.5, w - 1.5, h - 1.5, 10)}" fill="url(#plate)" fill-opacity="0.92" '
        f'stroke="url(#edge)" stroke-width="3"/>',
        f'<path d="M12 4 H{w - 12}" stroke="{light}" stroke-width="1.5" opacity="0.35"/>',
        # The bar's trough, under the health bar that the game fills.
        f'<rect x="12" y="{h - 22}" width="{w - 24}" height="14" rx="3" fill="#05080C" stroke="{dark}" stroke-width="1"/>',
        f'<path d="M{w - 14} 10 L{w - 6} 10 L{w - 6} 18" fill="none" stroke="{face}" stroke-width="2"/>',
        f'<path d="M14 10 L6 10 L6 18" fill="none" stroke="{face}" stroke-width="2"/>',
    ])


# ---- The lobby ----

def wingman_silhouette():
    """A jet in profile, nose to the right, in pale steel with a dashed outline: a place still to be filled."""
    body = ("M154 40 L132 34 L104 32 L84 14 L72 14 L80 31 L40 30 L24 12 L12 12 L16 32 L6 34 L6 44 L16 46 L12 56 "
            "L24 56 L40 48 L80 47 L72 64 L84 64 L104 46 L132 44 Z")
    return svg(160, 70, [
        f"<defs>{gradient('steel', ['#E8EEF6', '#AAB6C6', '#6E7C8C'])}</defs>",
        f'<path d="{body}" fill="url(#steel)" stroke="#E8EEF6" stroke-width="2" stroke-dasharray="6 4" '
        'stroke-linejoin="round"/>',
        '<path d="M112 33 Q122 30 132 35 L112 37 Z" fill="#3C4858" opacity="0.8"/>',
    ])


def flag_ir():
    w, h = 60, 36
    emblem = ("M30 13.2 C27.6 14.8 27 18.6 29 21.6 C27.2 20.8 26.4 18.6 27 16.4 C25.2 18.4 25.6 21.8 28.4 23.2 "
              "L30 23.6 L31.6 23.2 C34.4 21.8 34.8 18.4 33 16.4 C33.6 18.6 32.8 20.8 31 21.6 C33 18.6 32.4 14.8 30 13.2 Z")
    border = "".join(f'<rect x="{x}" y="{y}" width="2.2" height="1" fill="#FFFFFF" opacity="0.8"/>'
                     for y in (11.6, 23.4) for x in range(3, 58, 4))
    return svg(w, h, [
        '<rect x="0" y="0" width="60" height="12" fill="#239F40"/>',
        '<rect x="0" y="12" width="60" height="12" fill="#FFFFFF"/>',
        '<rect x="0" y="24" width="60" height="12" fill="#DA0000"/>',
        border,
        f'<path d="{emblem}" fill="#DA0000"/>',
        f'<rect x="0.75" y="0.75" width="{w - 1.5}" height="{h - 1.5}" fill="none" stroke="{INK}" stroke-width="1.5"/>',
    ])


with Family(group="duel_hud", density=2) as family:
    family.sprite("icon_radar_o", [jet_blip(BLUE), jet_blip(RED), missile_blip(), ground_blip(), target_blip(),
                                   crate_blip()], origin=[14, 14])
    family.sprite("radar_part1", [sweep_disc(), sweep_glow()], origin=[R, R], density=1)
    family.sprite("ui_timer_sp", timer_plate(), origin=[80, 28])
    family.sprite("ui_game_sp_on", [team_panel(BLUE), team_panel(RED)], origin="top_left")
    family.sprite("spr_wingman_silhouette", wingman_silhouette(), group="duel_lobby")
    family.sprite("spr_flag_ir", flag_ir(), origin="left", group="duel_lobby")
