"""The buttons that offer a video for a reward, and the empty purse of the no-coins notice."""

import math

from family import Family
from icon_kit import OUTLINE, SHIELD, disc, icon, solid, star, stroke

LOOP_FRAMES = 30


def coin(x, y, radius):
    return disc(x, y, radius, "gold") + star(x, y + 0.5, radius * 0.62, "gold", 'stroke="#96640A" stroke-width="1.2"')


def coins(_):
    return coin(-13, 5, 15) + coin(6, -2, 20)


def base(_):
    return f'<g transform="scale(.52) translate(-48 -48)">{solid(SHIELD, "green")}{star(48, 47, 24, "silver")}</g>'


def wheel(phase):
    sectors = "".join(f'<path d="M0 0V-19A19 19 0 0 1 16.5 -9.5Z" transform="rotate({60 * i + 180 * phase:.0f})" fill="url(#{metal})"/>'
                      for i, metal in enumerate(("red", "silver", "green") * 2))
    return disc(0, 0, 23, "gold") + sectors + disc(0, 0, 5, "gold")


def video_button(reward, phase):
    """A screen whose play sign beats, with the reward bobbing at its corner."""
    beat = math.sin(2 * math.pi * phase)
    return icon(solid("M16 8H88L100 20V68L88 80H16L4 68V20Z", "steel")
                + f'<rect x="13" y="17" width="78" height="54" rx="7" fill="url(#blue)" {OUTLINE}/>'
                + '<path d="M16 20H88V28Q50 34 16 52Z" fill="#fff" opacity=".18"/>'
                + f'<g transform="translate(50 44) scale({1 + 0.08 * beat:.3f})">{solid("M-12 -18L19 0L-12 18Z", "silver")}</g>'
                + f'<g transform="translate(90 {76 - 2.5 * beat:.1f})">{reward(phase)}</g>', 120, 106)


def empty_purse():
    bag = "M78 52Q30 84 34 126Q36 152 100 152Q164 152 166 126Q170 84 122 52L138 18Q120 26 112 16Q100 26 88 16Q80 26 62 18Z"
    leather = ('<linearGradient id="leather" x2=".3" y2="1"><stop stop-color="#DCA468"/><stop offset=".5" stop-color="#A86C38"/>'
               '<stop offset="1" stop-color="#643A1C"/></linearGradient>')
    creases = ('<path d="M86 62Q66 82 62 104M116 62Q134 80 138 100M90 46L84 28M110 46L117 28" fill="none" stroke="#50280E" '
               'stroke-width="3" stroke-linecap="round" opacity=".5"/>')
    warning = disc(164, 52, 24, "red") + '<path d="M160 37h8l-1.5 20h-5Z" fill="#fff"/><circle cx="164" cy="65" r="4" fill="#fff"/>'
    return icon(f"<defs>{leather}</defs>" + solid(bag, "leather") + creases + stroke("M76 52Q100 60 124 52", "gold", 5)
                + '<circle cx="100" cy="110" r="25" fill="#321A08" fill-opacity=".4" stroke="#FFE28C" stroke-width="3" stroke-dasharray="7 6.1"/>'
                + coin(36, 138, 19) + warning, 200, 162)


with Family(density=1.25) as family:
    for name, reward in (("advert_coins_sp", coins), ("advert_base_sp", base), ("advert_spin_sp", wheel)):
        family.sprite(name, [video_button(reward, frame / LOOP_FRAMES) for frame in range(LOOP_FRAMES)], mask="full", group=name)
    family.sprite("empty_purse_sp", empty_purse(), group="empty_purse")
