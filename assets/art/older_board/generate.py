"""The older board's pictures: the defence cup and the courage medal in four tiers each, and its tab button.

Both prizes are 96 units square; the tiers run bronze, silver, gold and a blue enamel for the highest. Each
prize keeps a plain plate in its middle, where the board writes the number of medals.
"""

from family import Family, svg
from icon_kit import OUTLINE, icon, solid, star, stroke

TIERS = {
    "bronze": ("#FAD2A0", "#CE8848", "#80481E"),
    "silver": ("#FFFFFF", "#DDE3EC", "#9AA6B8"),
    "gold": ("#FFF2BE", "#FFC84A", "#B97A12"),
    "enamel": ("#9CE0FF", "#3E9CE8", "#174C9A"),
}
PLATE = '<ellipse cx="48" cy="{y}" rx="17" ry="11" fill="#141A26" opacity=".55"/>'


def tiered(body):
    gradients = "".join(
        f'<linearGradient id="t_{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
        f'<stop offset=".5" stop-color="{middle}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
        for name, (top, middle, bottom) in TIERS.items())
    return icon(f"<defs>{gradients}</defs>{body}")


def cup(tier):
    """A two-handled cup on a base; the higher tiers gain laurel and a star over the rim."""
    metal = f"t_{tier}"
    body = (stroke("M27 22 H12 Q11 45 33 50 M69 22 H84 Q85 45 63 50", metal, 5)
            + solid("M42 58 H54 V70 L64 80 H32 L42 70Z", metal)
            + solid("M22 12 H74 V30 Q74 56 48 64 Q22 56 22 30Z", metal)
            + f'<rect x="24" y="79" width="48" height="13" rx="3" fill="#46526A" {OUTLINE}/>'
            + '<path d="M29 17 V30 Q29 44 37 51" fill="none" stroke="#fff" stroke-width="3" opacity=".55"/>'
            + PLATE.format(y=34))
    if tier in ("gold", "enamel"):
        body += "".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="2.6" transform="rotate({a} {x} {y})" fill="#5C9A46" '
                        f'stroke="#1E3A1A" stroke-width="1.2"/>'
                        for x, y, a in ((14, 62, -40), (10, 52, -70), (82, 62, 40), (86, 52, 70)))
    if tier == "enamel":
        body += star(48, 8, 7, "gold", 'stroke="#96640A" stroke-width="1.5"')
    return tiered(body)


def medal(tier):
    """A star medal hanging from a ribbon; the ribbon's stripes grow with the tier."""
    metal = f"t_{tier}"
    stripes = {"bronze": 0, "silver": 1, "gold": 2, "enamel": 3}[tier]
    ribbon = solid("M30 4 H66 L58 40 H38Z", "red")
    for i in range(stripes):
        x = 48 + (i - (stripes - 1) / 2) * 9
        ribbon += f'<path d="M{x - 2} 5 H{x + 2} L{x + 1.5} 38 H{x - 1.5}Z" fill="#FFF2BE" opacity=".85"/>'
    rays = "".join(f'<path d="M48 62 L{48 + 34 * c:.1f} {62 + 34 * s:.1f}" stroke="url(#{metal})" stroke-width="5" '
                   f'stroke-linecap="round"/>'
                   for c, s in ((0.0, -1.0), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
    outer = rays if tier == "enamel" else ""
    return tiered(ribbon + outer + star(48, 62, 32, metal) + PLATE.format(y=63))


def tab(selected):
    """A wide plate; the chosen one lit gold from within."""
    fill = ("#3A2A08", "#8A6210") if selected else ("#1E2636", "#2E3A52")
    edge = "#FFC84A" if selected else "#6C7A94"
    glow = ('<rect x="14" y="10" width="232" height="20" rx="10" fill="#FFF2BE" opacity=".22"/>' if selected else
            '<rect x="14" y="10" width="232" height="20" rx="10" fill="#fff" opacity=".06"/>')
    return svg(260, 80, f'<defs><linearGradient id="face" x2="0" y2="1"><stop stop-color="{fill[1]}"/>'
               f'<stop offset="1" stop-color="{fill[0]}"/></linearGradient></defs>'
               f'<rect x="4" y="4" width="252" height="72" rx="18" fill="url(#face)" stroke="{edge}" stroke-width="4"/>'
               + glow)


with Family(group="older_board", density=1.5) as family:
    family.sprite("cup_def_sp771", [cup(tier) for tier in TIERS])
    family.sprite("attack_mdal_sp", [medal(tier) for tier in TIERS])
    family.sprite("ui_asset_leder", [tab(False), tab(True)])
