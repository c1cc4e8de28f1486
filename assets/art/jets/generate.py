"""The jets: for each of ours a flight sprite and a hangar preview, and the enemy's fighters."""

import math
import random

import aircraft
import older_aircraft
from airframe import Airframe
from family import Family, svg
from insignia import INK
from livery import GOLD_GLASS, Livery, enemy_livery
from model import polygon
from paints import blot
from vista import blend

AZURE, TEAL, AMBER, ORANGE, ICE = "#1f7ae0", "#12b0b8", "#ffb21a", "#ff9412", "#58d0f4"

# Shape, flight sprite, hangar preview, length in units, livery.
FLEET = [
    (aircraft.f7, "f7_b1_sp", "f7_m", 330, Livery("#b4c4d6", ORANGE, ("#27508f", "#3f6fb0"), radome="#1c3666")),
    (aircraft.f5, "f5_b1_sp", "f5_m", 335, Livery("#a9bacb", AMBER, ("#2f4f7e", "#5679a6"), radome="#2c3444")),
    (aircraft.mirage, "miraj_b1_sp", "mj_m", 340, Livery("#b8c6d3", AMBER, ("#2c5898",))),
    (aircraft.f4, "f4_b1_sp", "f4_m", 355, Livery("#98a7b4", AMBER, ("#4f6378", "#71869a"), radome="#262d3a")),
    (aircraft.su24, "su24_b1_sp", "su24_m", 365, Livery("#8497ad", TEAL, ("#536986",), radome="#e4e8ea")),
    (aircraft.mig29, "mig29_b1_sp", "mig29_m", 345, Livery("#b0c0c8", TEAL, ("#2c6484",))),
    (aircraft.f14, "f14_b1_sp", "f14_m", 360, Livery("#b7c2cc", AMBER, ("#35629c", "#60789a"), radome="#d9dcd8")),
    (aircraft.j10, "j10_b1_sp", "j10_m", 345, Livery("#9fb2c7", ICE, ("#46648f",), True, "#3f4d63")),
    (aircraft.f16, "f16_b1_sp", "f16_m", 340, Livery("#a9b6c3", AZURE, ("#435878",), radome="#56647a", glass=GOLD_GLASS)),
    (aircraft.f15, "f15_b1_sp", "f15_m", 360, Livery("#8ba0b8", AMBER, ("#4f6787",), radome="#6d7b8e")),
    (aircraft.su35, "su35_b1_sp", "su35_m", 365, Livery("#c3d5e4", "#16408c", ("#2f5f9e", "#6894c4"), True, "#dfe5ea")),
    (aircraft.j20, "j20_b1_sp", "j20_m", 365, Livery("#6c7f9b", ICE, ("#475874",), True, "#909dae", GOLD_GLASS)),
    (aircraft.su57, "pakfa_b1_sp", "Su57_M", 360, Livery("#bccad8", AZURE, ("#2c4468", "#5f7da3"), True, "#74869c")),
    (aircraft.f35, "f35_b1_sp", "f35_m", 340, Livery("#66758a", AMBER, radome="#8792a1", glass=GOLD_GLASS)),
]
ENEMIES = [
    (aircraft.mig23, "mig23_sp", enemy_livery()),
    (aircraft.mig25, "mig23_sp1", enemy_livery("#8d8f55", ("#c2ab76", "#5f6638"))),
]
# The older showcase: its pictures of aircraft of the fleet, and of those that only it has.
OLDER_PICTURES = {aircraft.f35: "f35_ui_sp", aircraft.f5: "f5_m_ui_sp1", aircraft.f4: "f4_m_ui_sp1", aircraft.mirage: "miraj_m_ui_sp1",
                  aircraft.mig29: "mig29_m_ui_sp1", aircraft.su24: "su24_ui_sp1", aircraft.f14: "f14_ui_sp1", aircraft.f16: "f16_ui_sp1",
                  aircraft.su57: "pakafa57_ui_sp"}
OLDER_ONLY = [
    (older_aircraft.a10, "a10_ui_sp1", Livery("#9aa9b6", AMBER, ("#667a8e",), radome="#39424f")),
    (older_aircraft.cobra, "cobra_sp_ui", Livery("#93a6b8", TEAL, ("#4f6a86",), radome="#39424f")),
    (older_aircraft.mi24, "mig24_sp_ui", Livery("#a4b4c4", AZURE, ("#52708f", "#7b90a8"), radome="#39424f")),
]
ENEMY_LENGTH = 132  # units; enemies are drawn at scale 1
# The older enemy fighters, which rock their wings as those do.
OLDER_ENEMIES = [
    (aircraft.mig23, "mig23_challenge", Livery("#b8a983", "#d2342a", ("#5f6a45", "#a07a4c"), True, "#3d3a34", hostile=True)),
    (aircraft.f7, "mig21_sp", enemy_livery("#cdb98a", ("#80794a", "#6a5a3a"))),
]
# The player's helicopters: the narrow gunship and the heavy one, whole, hit, and with the rotor shot away.
PLAYER_HELICOPTERS = [
    (older_aircraft.cobra, ("hile_idle", "hile_hit", "hile_ro"), Livery("#93a6b8", TEAL, ("#4f6a86",), radome="#39424f"), None),
    (older_aircraft.mi24, ("hile_mil_idle", "hile_mil_hit", "hile_mil_rot"), Livery("#a4b4c4", AZURE, ("#52708f", "#7b90a8"), radome="#39424f"),
     (14, 47, 9, -12.5)),
]
# The enemy's gunship and drone, and how long each is drawn in battle, in units.
HELICOPTER_LENGTH = 158
DRONE_LENGTH = 74
ESCORT_LENGTH = 150

# A pose's roll is the angle, in degrees, from which we look down on the aircraft.
LEVEL = 19
PARKED = 9
BANK = 11
WHEELS = 44  # units from the origin down to the runway, the same for every jet


def scorch(model, wear, seed):
    """Soot over every painted part, with embers in it once the aircraft burns (`wear` 2)."""
    chance = random.Random(seed)
    marks = []
    for _ in range(7 * wear):
        x, z, radius = chance.uniform(8, 85), chance.uniform(-5, 6), chance.uniform(2.5, 5.5) * (0.8 + 0.2 * wear)
        marks.append(polygon(blot(chance, x, z, radius), fill="#1a1410", fill_opacity=0.55 + 0.15 * wear))
        if wear > 1 and chance.random() < 0.5:
            marks.append(polygon(blot(chance, x, z, radius * 0.35), fill="#f27a1c", fill_opacity=0.85))
    for _ in range(4 * wear):
        x, z = chance.uniform(20, 80), chance.uniform(-4, 5)
        marks.append(polygon(blot(chance, x, z, 1.3, corners=7, roughness=0.6), fill=INK, fill_opacity=0.9))
    paint = model.paint(marks, -12, 14)
    for index, part in enumerate(model.parts):
        if part["paints"]:
            model.repaint(index, paint)


def charred(livery):
    """The same paint, blackened by fire."""
    return Livery(blend(livery.base, "#2a231e", 0.5), livery.accent, tuple(blend(color, "#2a231e", 0.5) for color in livery.camouflage),
                  livery.angular, livery.radome, livery.glass, livery.hostile)


def aim_marker():
    """The reticle that the challenge fighter points at, ahead of its nose."""
    ticks = "".join(f'<path d="M{x1} {y1}L{x2} {y2}" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
                    for x1, y1, x2, y2 in ((20, 1, 20, 10), (20, 30, 20, 39), (1, 20, 10, 20), (30, 20, 39, 20)))
    return svg(40, 40, [f'<circle cx="20" cy="20" r="13" fill="none" stroke="{INK}" stroke-width="5"/>',
                        '<circle cx="20" cy="20" r="13" fill="none" stroke="#e8402e" stroke-width="2.6"/>',
                        f'<g stroke="{INK}" stroke-width="6" stroke-linecap="round" opacity="0.6">'
                        '<path d="M20 1L20 10M20 30L20 39M1 20L10 20M30 20L39 20"/></g>', ticks,
                        '<circle cx="20" cy="20" r="2.4" fill="#ffffff"/>'])


def flying(roll):
    return {"roll": round(roll, 2), "hide": ["gear"]}


def flight_poses():
    """Frame 0 stands on its wheels, 1 to 20 are the turn and 16 to 39 the idle sway, which rests on 39.

    A jet that changes its facing is mirrored top to bottom at once, so frame 1 is the mirror image of level flight: upside
    down. It rolls upright showing its back, slows so that the frames it shares with the sway are gentle, and swings a
    little past level before it settles. The way back repeats the frames of the way out, which then cost no texture.
    """
    def easing(share):
        return 0.72 * (1 + math.cos(math.pi * share)) / 2 + 0.28 * (1 - share)

    turn = [LEVEL + (180 - 2 * LEVEL) * easing(frame / 19) for frame in range(19)]
    sway = [LEVEL - BANK * math.sin(math.pi * frame / 19) for frame in range(19)]
    return [{"roll": PARKED}, *map(flying, [*turn, *sway, LEVEL])]


def build(shape, livery, length):
    jet = Airframe(livery, seed=sum(map(ord, shape.__name__)))
    nose, main, track = shape(jet)
    parked = math.radians(PARKED)
    jet.gear(nose, main, track, ground=(track * math.sin(parked) - WHEELS * 100 / length) / math.cos(parked))
    return jet.model.text()


def outline_mask(length, bottom):
    """Round the fuselage and the root of the fin, and down to `bottom`."""
    corners = [(0.5, 0), (0.27, -0.065), (-0.44, -0.11), (-0.49, 0.03)]
    wheels = [[-length // 7, bottom], [length // 5, bottom]]
    return [[round(x * length, 1), round(y * length, 1)] for x, y in corners] + wheels


def declare_older_picture(family, name, model, gear=(), rotor_phases=0):
    """One rock of the wings, in which a rotor turns. There are few different frames, so it costs little texture."""
    rocking = [{"roll": 20 + 2 * tilt, "yaw": 20, "hide": [*gear, *(f"rotor{phase}" for phase in range(rotor_phases) if phase != tilt % rotor_phases)]}
               for tilt in (0, 0, 1, 2, 2, 2, 1, 0, -1, -2, -2, -2, -1) for _ in range(2)]
    family.declare(name, model=model, group=name, zoom=1.6, outline=0.55, density=3, poses=rocking, view=[-100, -64, 200, 120])


with Family() as family:
    for shape, flight, preview, length, livery in FLEET:
        model = family.write(f"{shape.__name__}.model", build(shape, livery, length))
        family.declare(flight, model=model, group=flight, zoom=length / 100, outline=1.9, scale=0.4, poses=flight_poses(),
                       view=[-length / 2 - 9, -145, length + 18, 290], mask=outline_mask(length, WHEELS))
        parked = dict(model=model, zoom=4.55, poses=[{"roll": 17, "yaw": 23}], view=[-264, -132, 500, 222])
        family.declare(preview, group=preview, outline=1.15, density=2.5, **parked)
        family.declare(f"{preview}_card", group="jet_cards", outline=2.2, density=0.5, **parked)
        if shape in OLDER_PICTURES:
            declare_older_picture(family, OLDER_PICTURES[shape], model, gear=["gear"])

    for shape, name, livery in OLDER_ONLY:
        craft = Airframe(livery, seed=len(name))
        phases = shape(craft)
        declare_older_picture(family, name, family.write(f"{shape.__name__}.model", craft.model.text()), rotor_phases=phases)

    for shape, name, livery in ENEMIES:
        model = family.write(f"{shape.__name__}.model", build(shape, livery, 350))
        rocking = [flying(LEVEL + 16 * (1 - math.cos(math.tau * frame / 30))) for frame in range(30)]
        family.declare(name, model=model, group="enemy_fighters", zoom=ENEMY_LENGTH / 100, outline=0.75, density=1.75,
                       poses=rocking, view=[-70, -44, 140, 88], mask=outline_mask(ENEMY_LENGTH, 10))

    rocking = [flying(LEVEL + 16 * (1 - math.cos(math.tau * frame / 30))) for frame in range(30)]
    for shape, name, livery in OLDER_ENEMIES:
        model = family.write(f"{name}.model", build(shape, livery, 350))
        family.declare(name, model=model, group="enemy_fighters", zoom=ENEMY_LENGTH / 100, outline=0.75, density=1.75,
                       poses=rocking, view=[-70, -44, 140, 88], mask=outline_mask(ENEMY_LENGTH, 10))
    family.sprite("aim_marker", aim_marker(), group="enemy_fighters")

    enemy = enemy_livery("#b7a276", ("#6f7445", "#8c6a44"))
    for wear, name in enumerate(("enemy_helicopter", "enemy_helicopter_hit", "enemy_helicopter_burning")):
        craft = Airframe(charred(enemy) if wear == 2 else enemy, seed=31)
        phases = older_aircraft.mi24(craft)
        craft.gear(14, 47, 9, -12.5)
        scorch(craft.model, wear, 40 + wear)
        poses = [{"roll": 14, "hide": [f"rotor{other}" for other in range(phases) if other != phase]} for phase in range(phases)]
        family.declare(name, model=family.write(f"{name}.model", craft.model.text()), group="enemy_aircraft",
                       zoom=HELICOPTER_LENGTH / 100, outline=0.8, density=1.5, poses=poses, view=[-88, -56, 176, 112],
                       mask=[[-76, -14], [-20, -22], [70, -14], [80, 6], [-10, 24], [-66, 14]])

    # The transport that an escort mission takes across the field, in our colours.
    ours = Livery("#a8b8c8", AMBER, ("#4f6a86", "#7b90a8"), radome="#39424f")
    for wear, name in enumerate(("escort_helicopter", "escort_helicopter_hit", "escort_helicopter_burning")):
        craft = Airframe(charred(ours) if wear == 2 else ours, seed=43)
        phases = older_aircraft.utility(craft)
        scorch(craft.model, wear, 50 + wear)
        poses = [{"roll": 14, "hide": [f"rotor{other}" for other in range(phases) if other != phase]} for phase in range(phases)]
        family.declare(name, model=family.write(f"{name}.model", craft.model.text()), group="enemy_aircraft",
                       zoom=ESCORT_LENGTH / 100, outline=0.8, density=1.5, poses=poses, view=[-84, -54, 168, 108],
                       origin=[0, 24], mask=[[-70, -16], [-10, -24], [66, -8], [70, 4], [-10, 24], [-60, 12]])

    for shape, names, livery, gear in PLAYER_HELICOPTERS:
        for wear, name in enumerate(names):
            craft = Airframe(charred(livery) if wear == 2 else livery, seed=23)
            phases = shape(craft)
            if gear:
                craft.gear(*gear)
            scorch(craft.model, wear, 60 + wear)
            spinning = [{"roll": 14, "hide": [f"rotor{other}" for other in range(phases) if other != phase]} for phase in range(phases)]
            shot_away = [{"roll": 14, "hide": [f"rotor{other}" for other in range(phases)]}]
            family.declare(name, model=family.write(f"{name}.model", craft.model.text()), group="player_helicopter",
                           zoom=HELICOPTER_LENGTH / 100, outline=0.8, density=1.5, poses=shot_away if wear == 2 else spinning,
                           view=[-88, -56, 176, 112], mask=[[-76, -14], [-20, -22], [70, -14], [80, 6], [-10, 24], [-66, 14]])

    craft = Airframe(enemy_livery("#c2b088", ("#7a7a50",)), seed=57)
    phases = older_aircraft.drone(craft)
    model = family.write("drone.model", craft.model.text())
    poses = [{"roll": LEVEL + 14 * (1 - math.cos(math.tau * frame / 12)), "hide": [f"prop{other}" for other in range(phases) if other != frame % phases]}
             for frame in range(12)]
    family.declare("uav_isis_sp", model=model, group="enemy_aircraft", zoom=DRONE_LENGTH / 100, outline=0.6, density=2,
                   poses=poses, view=[-44, -36, 88, 72], mask=[[-30, -5], [28, -6], [34, 3], [-28, 5]])
