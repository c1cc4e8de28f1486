"""The enemy's missiles, nose to the right, and the sites that launch them."""

from dataclasses import dataclass

from family import Family, svg
from ordnance import DEFS, OUTLINE, SEAM, block, part


def fins(x, chord, span):
    """A swept pair whose trailing edge is at `x`."""
    return part(f"M{x + chord} 0L{x + chord * 0.3:.1f} {-span}H{x - 1}L{x + 1} 0L{x - 1} {span}H{x + chord * 0.3:.1f}Z", "olive")


@dataclass
class Missile:
    length: float
    radius: float
    paint: str
    wings: tuple = ()   # (share of the length from the tail, chord, span) for each pair ahead of the tail fins
    booster: float = 0  # the length of its thicker first stage

    def first_stage(self, tail):
        girth = self.radius * 1.35
        return (fins(tail + 1, self.booster * 0.5, girth * 2.3) + block(tail, -girth, self.booster, 2 * girth, "olive", 2)
                + f'<path d="M{tail + self.booster - 4} {-girth}v{2 * girth}" stroke="#e3b93c" stroke-width="1.6"/>')

    def drawing(self, staged=False):
        r, tail, tip = self.radius, -self.length / 2, self.length / 2
        rear, neck = tail + self.booster, tip - r * 3.6
        return "".join([
            fins(rear + 2, r * 2.6, r * 2.3),
            *(fins(tail + share * self.length, chord, span) for share, chord, span in self.wings),
            block(rear - 2, -r * 0.7, 4, r * 1.4, "steel", 0),
            block(rear, -r, neck - rear, 2 * r, self.paint, 0.5),
            part(f"M{neck} {-r}Q{tip - r} {-r * 0.8} {tip} 0Q{tip - r} {r * 0.8} {neck} {r}Z", "red"),
            f'<rect x="{neck - r * 1.6}" y="{-r + 0.5}" width="{r * 0.6}" height="{2 * r - 1}" fill="url(#red)"/>',
            f'<path d="M{(rear + neck) / 2} {-r}v{2 * r}M{rear + 2} 0h{r * 2.6}" {SEAM}/>',
            self.first_stage(tail) if self.booster and not staged else ""])

    def picture(self, body):
        return svg(self.length + 8, self.radius * 8, DEFS + body, -self.length / 2 - 4, -self.radius * 4)


MISSILES = {
    "homing_missile": Missile(50, 3.4, "bone", wings=((0.62, 6, 6.5),)),
    "tank_missile": Missile(54, 3.8, "sand", wings=((0.45, 9, 8),)),
    "rail_missile": Missile(112, 4.4, "bone", wings=((0.52, 18, 12),), booster=28),
    "battery_missile": Missile(84, 4.6, "bone", wings=((0.4, 15, 12),)),
    "hunter_missile": Missile(72, 4.6, "steel", wings=((0.35, 16, 11), (0.68, 5, 8))),
    "ambush_missile": Missile(46, 3.6, "olive"),
    "staged_missile": Missile(70, 3, "bone", booster=30),
    "vertical_rocket": Missile(58, 4.8, "sand"),
}

# A site's origin is where its missile starts: this far above the ground, which would destroy it.
GROUND = 56


def wheel(x, radius):
    y = GROUND - radius - 1
    return (f'<circle cx="{x}" cy="{y}" r="{radius}" fill="#24272c" {OUTLINE}/>'
            f'<circle cx="{x}" cy="{y}" r="{radius * 0.55}" fill="url(#olive)"/><circle cx="{x}" cy="{y}" r="1.3" fill="#1c2535"/>')


def chevron(x, y):
    return f'<path d="M{x} {y}l5 4 5-4v4l-5 4-5-4z" fill="#c8362e"/>'


def strut(path):
    return (f'<path d="{path}" fill="none" stroke="#1c2535" stroke-width="4.4" stroke-linecap="round"/>'
            f'<path d="{path}" fill="none" stroke="#aab2ba" stroke-width="2.2" stroke-linecap="round"/>')


def canister(y, length, girth):
    ribs = "".join(f"M{x} {y}v{girth}" for x in range(-length // 2 + 10, length // 2 - 6, 14))
    return (block(-length / 2, y, length, girth, "olive", 2) + f'<path d="{ribs}" {SEAM}/>'
            + block(length / 2 - 4, y - 0.5, 5, girth + 1, "red"))


def rail_site():
    sandbags = "".join(block(x + 6 * row, GROUND - 7 - 6 * row, 13, 6.5, "sand", 3)
                       for row in range(2) for side in (-66, 28) for x in range(side, side + 36 - 12 * row, 12))
    rail = part("M-52 7H44L38 12H-14L-24 19H-52Z", "olive") + f'<path d="M-44 7v12M-32 7v12M0 7v5M18 7v5" {SEAM}/>'
    return (strut("M12 42L14 4") + f'<g transform="rotate(-33.33)">{rail}</g>' + block(-34, 47, 68, 8, "steel", 2)
            + part("M-26 47L-20 20Q-12 12-4 20L18 40V47Z", "sand") + f'<circle cx="-12" cy="23" r="3.4" fill="url(#steel)" {OUTLINE}/>'
            + chevron(-14, 33) + sandbags)


def battery_site():
    tracks = block(-58, 38, 116, 17, "steel", 8.5) + "".join(wheel(x, 6.5) for x in range(-48, 49, 16))
    hull = (part("M-62 42V27L-56 23H38L62 33V38L56 42Z", "sand") + part("M39 26L52 31.5H39Z", "steel")
            + f'<path d="M-60 36H60M-40 23v13M-14 23v13M30 23v13M-56 27h12m-12 3h12m-12 3h12" {SEAM}/>' + chevron(4, 26))
    launcher = f'<g transform="rotate(-9)">{canister(-14, 92, 11)}{canister(-3, 92, 11)}</g>'
    return tracks + strut("M14 22L24 4") + part("M-30 23L-24 8H-2L8 23Z", "sand") + hull + launcher


def hunter_site():
    truck = (block(-62, 38, 122, 6, "steel") + block(-62, 22, 86, 17, "sand", 2)
             + part("M27 43V17H49L58 29L63 31V43Z", "sand") + part("M38 20H47.5L54 29H38Z", "steel")
             + f'<path d="M-40 22v17M-8 22v17M35 17v26" {SEAM}/>' + chevron(-29, 26))
    radar = strut("M-34 6L-40-18") + part("M-46-34Q-30-24-42-8Q-46-20-46-34Z", "bone")
    return (radar + part("M-36 22L-30 0H-2L6 22Z", "sand") + f'<g transform="rotate(-6)">{canister(-7, 72, 14)}</g>'
            + truck + "".join(wheel(x, 9) for x in (-46, -24, 44)))


with Family(density=2) as family:
    for name, missile in MISSILES.items():
        stages = (False, True) if name == "staged_missile" else (False,)
        family.sprite(name, [missile.picture(missile.drawing(staged)) for staged in stages], origin=[0, 0],
                      mask=[-missile.length / 2, -missile.radius, missile.length / 2, missile.radius])
    staged = MISSILES["staged_missile"]
    family.sprite("spent_stage", staged.picture(staged.first_stage(-staged.booster / 2)), origin=[0, 0])
    for site in (rail_site, battery_site, hunter_site):
        family.sprite(site.__name__, svg(140, 40 + GROUND, DEFS + site(), -70, -40), origin=[0, 0])
