"""Structures, props, launchers and warships, with their damage frames and wrecks."""

from functools import partial

import base_pieces
import buildings
import industry
import reactor
import stores
import weapons
from damage import DEFINITIONS, broken, charred, gutted, scarred, splinters, toppled
from family import Family, svg
from kit import COLORS, ball, gradients, line, missile, moved, shape
from veil import decoration

MARGIN = 60  # round a thing's own box, for what sticks out of it or falls off it
LIFT = 20  # an origin's height: low enough for blasts on the ground, high enough for its own to be seen


class Sheet:
    """Declares sprites that stand on the ground. A thing's `size` is the half width and height of its bulk."""

    def __init__(self, family, group="targets", decorative=False):
        self.family = family
        self.group = group
        self.decorative = decorative

    def apart(self, group):
        """For what is large and not in every level: a battle loads the group only if it has such a thing."""
        return Sheet(self.family, group)

    def as_decoration(self):
        """For what can be neither destroyed nor flown into."""
        return Sheet(self.family, self.group, decorative=True)

    def add(self, name, frames, size, mask=None, lift=None, below=20, margin=None, span=None, **keys):
        """`margin`: the room left beside the box and above it; `span`, the picture's left and right edges where
        they lie off centre."""
        half_width, height = size
        margin = MARGIN if margin is None else margin
        lift = min(LIFT, height // 2) if lift is None else lift
        left, right = span or (-half_width - margin, half_width + margin)
        pictures = []
        for body in [frames] if isinstance(frames, str) else frames:
            drawing = f'<defs>{DEFINITIONS}{gradients(body)}</defs><g transform="scale(1 -1)">{body}</g>'
            pictures.append(svg(right - left, height + margin + below, drawing, left, -height - margin))
        if self.decorative:
            pictures = [decoration(picture) for picture in pictures]
        outline = mask or [(-half_width, 0), (-half_width, height), (half_width, height), (half_width, 0)]
        self.family.sprite(name, pictures, origin=[0, -lift], mask=[[x, -y] for x, y in outline], group=self.group, **keys)

    def target(self, name, body, size, wreck=None, wear=(0, ), solid=False, **keys):
        """A frame for each level of `wear`, and a sprite of its own for the wreck."""
        self.add(name, [scarred(body, *size, level, solid) for level in wear], size, **keys)
        if wreck:
            self.wreck(name, wreck(body, *size), size)

    def wreck(self, name, body, size):
        self.add(f"{name}_wreck", body, (size[0] + size[1] // 2, size[1]))

    def centred(self, name, frames, half_width, half_height, **keys):
        self.add(name, frames, (half_width, half_height), lift=0, below=half_height + 20, **keys,
                 mask=[(x * half_width, y * half_height) for x, y in ((-1, -1), (-1, 1), (1, 1), (1, -1))])


def tapering(foot, head, height):
    return [(-foot, 0), (-head, height), (head, height), (foot, 0)]


def cycle(draw, poses, hold):
    """One turn of a machine, with each pose held for some frames."""
    return [draw(pose / poses) for pose in range(poses) for _ in range(hold)]


THREE_STAGES = (0, 1, 2)


def add_buildings(sheet):
    sheet.target("barracks", buildings.barracks(), (78, 56), gutted, THREE_STAGES)
    sheet.target("city_block", buildings.city_block(), (56, 170), gutted, THREE_STAGES, solid=True)
    sheet.target("command_bunker", buildings.command_bunker(), (76, 58), gutted, THREE_STAGES, mask=tapering(84, 44, 60))
    sheet.target("headquarters", buildings.headquarters(), (88, 76), gutted, THREE_STAGES)
    # The tower shows frame 3 before frame 2.
    sheet.target("radio_tower", buildings.radio_tower(), (30, 200), toppled, (0, 1, 2, 1), mask=tapering(30, 7, 200))

    sheet.apart("taken_compound").add("taken_compound", [buildings.palace(look) for look in range(3)], (122, 136), margin=40,
                                      span=(-172, 172), mask=[(-122, 0), (-122, 62), (-40, 94), (40, 94), (122, 62), (122, 0)])
    sheet.add("town_house", [buildings.town_house(look) for look in range(3)], (62, 84))
    sheet.wreck("town_house", gutted(buildings.town_house(0), 62, 84), (62, 84))

    hangar, size = buildings.hangar(), (120, 92)
    stages = [scarred(hangar, *size, level, solid=True) for level in THREE_STAGES]
    sheet.add("hangar", [*stages, charred(stages[-1])], size, mask=[(-122, 0), (-100, 56), (-44, 90), (44, 90), (100, 56),
                                                                    (122, 0)])
    sheet.wreck("hangar", gutted(hangar, *size), size)
    # The duel's bases of our side.
    sheet.target("allied_command_bunker", buildings.command_bunker(True), (76, 58), gutted, THREE_STAGES,
                 mask=tapering(84, 44, 60))
    allied_hangar = buildings.hangar(True)
    stages = [scarred(allied_hangar, *size, level, solid=True) for level in THREE_STAGES]
    sheet.add("allied_hangar", [*stages, charred(stages[-1])], size, mask=[(-122, 0), (-100, 56), (-44, 90), (44, 90),
                                                                           (100, 56), (122, 0)])
    sheet.wreck("allied_hangar", gutted(allied_hangar, *size), size)

    sheet.apart("radar_station").as_decoration().add("radar_station", cycle(buildings.radar_station, 32, 4), (48, 108))
    for draw, size in ((buildings.mud_house, (58, 60)), (buildings.factory, (104, 112)), (buildings.pillbox, (38, 34)),
                       (buildings.sandbag_wall, (46, 22)), (buildings.watchtower, (24, 126)), (buildings.pylon, (24, 178)),
                       (buildings.blast_wall, (60, 56)), (buildings.brick_wall, (60, 40))):
        sheet.as_decoration().add(draw.__name__, draw(), size)


def add_industry(sheet):
    sheet.target("fuel_tank", industry.fuel_tank(), (60, 76), partial(gutted, paint="steel"), THREE_STAGES, solid=True)
    sheet.target("oil_derrick", industry.oil_derrick(), (40, 180), wear=THREE_STAGES, mask=tapering(42, 10, 180))
    sheet.target("harbour_crane", industry.harbour_crane(), (50, 150), toppled, mask=[(-40, 0), (-40, 104), (12, 142), (50, 96),
                                                                                      (40, 0)])
    sheet.add("gantry_crane", industry.gantry_crane(), (72, 134))
    sheet.wreck("gantry_crane", industry.fallen_gantry(), (72, 134))
    tank, size = industry.bullet_tank(), (56, 48)
    sheet.add("bullet_tank", [*(scarred(tank, *size, level) for level in THREE_STAGES), broken(tank, *size)], size)
    sheet.apart("pumpjack").as_decoration().add("pumpjack", cycle(industry.pumpjack, 32, 4), (56, 66))
    sheet.add("loading_dock", industry.loading_dock(), (80, 28))
    sheet.add("steel_platform", industry.steel_platform(), (64, 66))

    # A container's origin is just under its mask, where it feels for its support.
    for name, paint in (("green_container", "olive"), ("red_container", "brick"), ("blue_container", "blue")):
        sheet.target(name, industry.container(paint), (50, 42), wear=THREE_STAGES if paint == "brick" else (0, ), lift=0,
                     mask=[(-50, 1), (-50, 42), (50, 42), (50, 1)])
    sheet.add("red_container_wreck", broken(industry.container("brick"), 50, 42), (50, 42), lift=0)


def add_reactor(sheet):
    size = (142, 150)
    looks = [reactor.reactor(look) for look in range(3)]
    sheet.add("reactor", [*looks, *(scarred(body, *size, 2, solid=True) for body in looks)], size,
              mask=[(-134, 0), (-134, 60), (-58, 128), (58, 128), (142, 60), (142, 0)])
    sheet.wreck("reactor", gutted(looks[0], *size), size)


def add_marked_targets(sheet):
    for draw, size, wreck in ((buildings.relay_tower, (48, 118), toppled), (buildings.control_tower, (52, 112), gutted),
                              (industry.gas_spheres, (84, 96), gutted), (industry.refinery, (116, 120), gutted)):
        sheet.add(draw.__name__, [draw(), wreck(draw(), *size)], size, lift=26)
    # Both markers are pale, to be tinted. The first is shown at 0.5 by 0.4.
    arrow = shape("M0-34L40 18H16V46H-16V18H-40Z", "white") + line("M0-34L40 18H16V46H-16V18H-40Z", COLORS["dark"], 4, 1)
    sheet.centred("target_marker", moved(0, 22, arrow), 44, 70)
    dart = "M0 0L11 17L0 13L-11 17Z"
    sheet.centred("target_pointer", line(dart, COLORS["dark"], 6, 1) + line(dart, "#fff4e8", 3.4, 1) + f'<path d="{dart}" fill="#f02418"/>', 14, 20)
    rings = [
        line("M-14 0a14 14 0 1 0 28 0a14 14 0 1 0-28 0M-20 0h10M20 0h-10M0-20v10M0 20v-10", color, 2.6, 1) +
        ball(0, 0, 3, "white") for color in ("#ffc030", "#50e070")
    ]
    sheet.centred("refuelling_marker", rings, 20, 20)


def add_bridges(sheet):
    for name, body in (("viaduct_span", industry.viaduct_span()), ("viaduct_key_span", industry.viaduct_span(key=True)),
                       ("viaduct_span_wreck", industry.fallen_span())):
        sheet.add(name, body, (80, 96), lift=0, below=72)
    sheet.add("road_bridge", [industry.road_bridge(), industry.road_bridge(whole=False)], (220, 56), lift=0, below=142)


def add_stores(sheet):
    sheet.add("transport_helicopter", cycle(stores.transport_helicopter, 6, 1), (80, 52))
    sheet.wreck("transport_helicopter", broken(stores.transport_helicopter(0), 80, 52), (80, 52))
    for draw, size in ((stores.light_helicopter, (60, 40)), (stores.tandem_helicopter, (76, 54)),
                       (stores.parked_fighter, (72, 38)), (stores.fuel_bowser, (52, 42)), (stores.missile_rack, (36, 34))):
        sheet.target(draw.__name__, draw(), size, broken)
    # Their masks take in the guy ropes, so that a neighbour's blast reaches them.
    for draw, size in ((stores.ammunition_dump, (66, 52)), (stores.supply_tent, (58, 46))):
        sheet.target(draw.__name__, draw(), size, partial(gutted, paint="wood"))

    crate = stores.crate
    crates = {
        "crate": (crate(), (14, 28)),
        "crate_pair": (crate(-13) + crate(13, 0, 22), (26, 28)),
        "crate_pile": (crate(-14) + crate(14) + crate(-2, 28, 24), (28, 52)),
        "ammunition_boxes": (stores.ammunition_boxes(), (29, 33)),
        "covered_pallet": (stores.covered_pallet(), (26, 33)),
        "long_crates": (stores.long_crates(), (36, 25)),
        "crate_wreck": (splinters(), (14, 28)),
    }
    for name, (body, size) in crates.items():
        sheet.add(name, body, size, lift=12)
    for paint in ("red", "olive"):
        sheet.add(f"{paint}_barrel", stores.barrel(paint), (8, 23))


def add_howitzer(sheet):
    guns = [weapons.howitzer(elevation) for elevation in (22, 40)]
    sheet.add("howitzer", guns + [scarred(gun, 46, 42, 2) for gun in guns], (46, 42))
    sheet.wreck("howitzer", broken(weapons.howitzer(-6), 46, 42), (46, 42))


def add_rocket_sites(sheet):
    """Each style has a group of its own, with its wreck: a level seldom has two, and each has 32 frames."""
    styles = {"open_rocket_site": ("rocket_sites", {}), "armoured_rocket_site": ("armoured_rocket_sites", {"armoured": True}),
              "allied_rocket_site": ("allied_rocket_sites", {"ours": True})}
    for name, (group, style) in styles.items():
        turns = cycle(partial(weapons.rocket_site, **style), 16, 1)
        apart = sheet.apart(group)
        apart.add(name, turns + [scarred(turn, 40, 54, 2) for turn in turns], (40, 54))
        apart.wreck(name, broken(weapons.rocket_site(0, **style, elevation=-22), 40, 54, sag=14), (40, 54))
    # What the allied sites fire.
    sheet.apart("allied_rocket_sites").centred("allied_sam", missile(52, 2.8, nose="blue", fins="steel"), 26, 3, density=2)


def add_sam_launchers(sheet):
    size = (58, 52)
    sheet.add("sam_launcher", [weapons.sam_launcher(step / 19) for step in range(20)], size)
    sheet.add("zed_havae_us_sp", scarred(weapons.sam_launcher(0.3), *size, 2), size)
    sheet.add("empty_sam_launcher", weapons.sam_launcher(1, loaded=False), size)
    sheet.wreck("sam_launcher", broken(weapons.sam_launcher(0, loaded=False), *size), size)
    sheet.target("sam_battery", weapons.sam_battery(), (60, 64), wear=(0, 2))
    sheet.wreck("sam_battery", broken(weapons.sam_battery(elevation=4), 60, 64), (60, 64))
    for draw, height in ((weapons.rail_site, 74), (weapons.battery_site, 78), (weapons.hunter_site, 88)):
        sheet.apart("missile_sites").add(draw.__name__, draw(), (64, height), lift=weapons.SITE_ORIGIN)
    sheet.centred("heavy_sam", weapons.heavy_sam(), 42, 5, density=2)


def add_warships(sheet):
    afloat = dict(lift=0, below=50)
    boat_mask = [(-104, -12), (-112, 22), (-50, 56), (0, 56), (118, 30), (92, -12)]
    frigate_mask = [(-188, -16), (-202, 32), (-46, 88), (44, 88), (208, 44), (172, -16)]
    for draw, size, mask in ((weapons.patrol_boat, (112, 56), boat_mask), (weapons.frigate, (200, 92), frigate_mask)):
        frames = [*(scarred(draw(), *size, level) for level in THREE_STAGES), broken(draw(), *size, sag=7, heap=False)]
        sheet.add(draw.__name__, frames, size, mask, **afloat)
    holed = scarred(weapons.patrol_boat(), 112, 56, 2)
    ablaze = cycle(lambda phase: holed + weapons.flames(((-82, 20), (-22, 34), (66, 22)), phase), 6, 4)
    sheet.add("patrol_boat_ablaze", ablaze, (112, 56), boat_mask, **afloat)
    # Only the looks of a boat at its moorings: a harbour shows them without the enemy's ships, and the reverse.
    for draw, size in ((weapons.allied_destroyer, (178, 80)), (weapons.allied_transport, (162, 80))):
        sheet.apart("allied_ships").add(draw.__name__, draw(), size, **afloat)
    for name, heavy in (("deck_cannon", True), ("deck_machine_gun", False)):
        sheet.centred(name, [weapons.deck_gun(heavy, firing) for firing in (False, True)], 20, 12)


with Family(density=1.5) as family:
    common = Sheet(family)
    for add in (add_buildings, add_industry, add_marked_targets, add_stores, add_howitzer):
        add(common)
    add_bridges(common.apart("bridges"))
    add_rocket_sites(common)
    add_sam_launchers(common.apart("sam_launchers"))
    add_warships(common.apart("warships"))
    add_reactor(common.apart("reactor"))
    base_pieces.sheet_pieces(common.apart("base_pieces"))
