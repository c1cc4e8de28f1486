"""The enemy's missiles, nose to the right."""

from dataclasses import dataclass

from family import Family, svg
from ordnance import DEFS, SEAM, block, nose_cone, part, swept_fins


def fins(x, chord, span):
    return part(swept_fins(x, chord, span), "olive")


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
            part(nose_cone(neck, tip, r), "red"),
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

with Family(density=2) as family:
    for name, missile in MISSILES.items():
        stages = (False, True) if name == "staged_missile" else (False,)
        family.sprite(name, [missile.picture(missile.drawing(staged)) for staged in stages], origin=[0, 0],
                      mask=[-missile.length / 2, -missile.radius, missile.length / 2, missile.radius])
    staged = MISSILES["staged_missile"]
    family.sprite("spent_stage", staged.picture(staged.first_stage(-staged.booster / 2)), origin=[0, 0])
