"""The aircraft that only the older hangar's roster has. They are described like those of aircraft.py, but never
stand on their wheels: each function returns the number of its rotor's phases.
"""

import math

from airframe import DARK, STEEL
from model import Material, ball, lathe, rod

ROTOR_PHASES = 3


def rotor(jet, x, deck, height, radius, blades):
    """A mast and its blades, which are there once for each phase, under the id "rotor<phase>"."""
    def point(reach, degrees):
        return x + reach * math.cos(math.radians(degrees)), reach * math.sin(math.radians(degrees)), height

    jet.model.add(rod((x, 0, deck), (x, 0, height), 0.7), STEEL)
    jet.model.add(ball(x, 0, height + 0.3, 1.4), DARK)
    for phase in range(ROTOR_PHASES):
        for blade in range(blades):
            turn = 360 * (blade + phase / ROTOR_PHASES) / blades + 20
            outline = [[(px, py, pz + lift) for side, lift in ((-1, 0), (0, 0.2), (1, 0), (0, -0.2))
                        for px, py, pz in [point(reach, turn + side * math.degrees(1.3 / reach))]] for reach in (2, radius)]
            jet.model.add(outline, DARK, id=f"rotor{phase}", mirrored=False)
    return ROTOR_PHASES


def chin_gun(jet, x, z):
    jet.model.add(ball(x, 0, z, 1.8), DARK)
    jet.probe(x - 8, x, z=z - 0.4)


def a10(jet):
    """A straight wing, two engines in pods on its back and a fin at each end of the tailplane."""
    jet.fuselage([(1, -2.4, -0.6, 0.9), (5, -4.4, 1.8, 2.9), (16, -5, 4, 3.9), (40, -5, 4.8, 4.2), (70, -3.6, 3.8, 3.4), (99, -0.4, 1.8, 0.9)],
                 radome=4, upper=2.6, lower=3)
    jet.probe(-3, 3, z=-3)
    jet.canopy(12, 30, 4, half_width=2.7)
    jet.wing([(3, 39, 58), (17, 39, 58), (48, 43, 55)], z=-3.6, crank=(17, 7), thickness=2.6)
    jet.intake([(59, 3.4, 11, 3.8), (64, 2.9, 11.5, 4.3), (74, 3.4, 11, 3.8), (78, 4.6, 9.8, 2.6)], y=7.6, seam=None)
    jet.nozzle(78, 82, 2.2, y=7.6, z=7.2)
    jet.tailplane([(1, 85, 98), (17, 85, 98)], z=1)
    jet.fin([(0, 85, 98), (3, 84, 99), (16, 88, 97)], z=-2, y=17)
    jet.bomb(12)
    jet.missile(26, 16, 1)
    jet.missile(35, 16)
    return 0


def cobra(jet):
    """A narrow gunship with one long canopy, a two-bladed rotor and skids."""
    jet.fuselage([(4, -3, -2.4, 0.3), (10, -5.6, 0.4, 2.6), (24, -7, 2.6, 3.4), (46, -7, 4, 3.6), (60, -3.6, 2.6, 2.2), (97, 0, 2.4, 0.9)],
                 radome=9, lower=3)
    jet.canopy(13, 38, 5.4, half_width=2.9, tail=4, seats=(0.33, 0.7), frames=(0.18, 0.52, 0.88))
    jet.body([(37, 1, 8, 2.4), (42, 1, 11, 2.8), (52, 1, 10, 3), (60, 1, 6.4, 2.2)])
    jet.nozzle(60, 64, 1.8, z=4.8)
    jet.wing([(3, 41, 49), (12, 43, 49)], z=-2)
    jet.tank(9, 12, 1.5)
    jet.tailplane([(1, 75, 80), (8, 77, 80)], z=0.4)
    jet.fin([(0, 87, 97), (13, 96, 100)], z=1)
    jet.model.add(lathe([(25, 0), (26, 0.5), (52, 0.5), (52.2, 0)], 6, -11.5, 8), DARK)
    for x in (31, 47):
        jet.model.add(rod((x, 2.4, -6), (x, 6, -11.5), 0.4), DARK)
    chin_gun(jet, 14, -6.6)
    return rotor(jet, 45, 10, 15, 44, 2)


def mi24(jet):
    """A heavy gunship with two bubbles in tandem, twin engines on its roof and drooping stub wings."""
    jet.fuselage([(3, -4.6, -3.4, 0.5), (8, -7, -0.6, 3), (22, -8, 3, 4.4), (44, -8, 5, 5), (58, -4, 4.6, 3.4), (68, -0.4, 4, 1.9), (96, 1.6, 4, 0.9)],
                 radome=6, lower=2.8)
    jet.canopy(7, 18, 3, half_width=2.7, frames=(0.4,))
    jet.canopy(17, 30, 4, half_width=2.9, tail=1.5, frames=(0.4,))
    jet.intake([(29, 4.4, 8.6, 2), (34, 3.6, 9.4, 2.6), (50, 3.4, 9.4, 2.6), (62, 3, 5.4, 0.8)], y=2.2)
    jet.wing([(4, 43, 53), (19, 46, 52)], z=0.5, dihedral=-14)
    jet.tank(9, 12, 1.5)
    jet.tank(14, 12, 1.5)
    jet.tailplane([(1, 86, 91), (9, 87.5, 91)], z=2.6)
    jet.fin([(0, 88, 96), (13, 96, 100)], z=2.6)
    chin_gun(jet, 8, -7.4)
    return rotor(jet, 44, 9, 13.5, 44, 5)


def drone(jet):
    """A slim pod with a camera ball under its chin, a long straight wing, an inverted V tail and a pusher
    propeller, which is there once for each phase under the id "prop<phase>"."""
    jet.fuselage([(2, -3.4, 1.6, 2.2), (8, -5, 3.6, 4.2), (24, -5.6, 5.4, 5), (48, -4.6, 4.8, 4.4), (72, -2.4, 2.6, 2.4),
                  (90, -1.4, 1.5, 1.4)], radome=5, lower=2.6)
    jet.model.add(ball(10, 0, -5.6, 2.6), DARK)
    jet.sensor(18)
    jet.wing([(3, 30, 44), (46, 33, 42)], z=3.4, dihedral=2, thickness=1.4)
    jet.tailplane([(1, 78, 90), (15, 85, 91)], z=0.6, dihedral=-36)
    jet.nozzle(90, 93, 1.2)
    for phase in range(ROTOR_PHASES):
        for blade in range(2):
            turn = math.radians(180 * blade + 60 * phase + 15)
            tip = (94.5, 11 * math.cos(turn), 11 * math.sin(turn))
            jet.model.add(rod((94.5, 0, 0), tip, 0.55), DARK, id=f"prop{phase}", mirrored=False)
    jet.model.add(lathe([(94, 0), (94.2, 11.5), (94.8, 11.5), (95, 0)], points=24), Material("#39424f", gloss=0, opacity=0.18))
    return ROTOR_PHASES


def utility(jet):
    """A roomy transport with a deep cabin, one engine under a hump, a slim tail boom, a two-bladed
    rotor and skids."""
    jet.fuselage([(3, -5.4, -0.8, 1.2), (8, -9.4, 2.6, 4.6), (18, -10.4, 5.6, 6), (40, -10.4, 6.4, 6), (50, -7.6, 6, 4.6),
                  (58, -1.2, 4, 1.9), (96, 1.6, 3.6, 0.9)], radome=5, lower=3)
    jet.canopy(6, 17, 3.6, half_width=4.2, frames=(0.5,))
    jet.body([(24, 1, 8.4, 2.8), (30, 1, 10.2, 3.4), (44, 1, 9.8, 3.2), (52, 1, 7, 2.2)])
    jet.nozzle(52, 56, 1.8, z=7)
    jet.tailplane([(1, 76, 81), (8, 78, 81)], z=2.2)
    jet.fin([(0, 88, 97), (12, 95, 100)], z=2.4)
    jet.model.add(lathe([(12, 0), (13, 0.6), (46, 0.6), (46.3, 0)], 6.6, -14, 8), DARK)
    for x in (19, 39):
        jet.model.add(rod((x, 3, -9.6), (x, 6.6, -14), 0.45), DARK)
    return rotor(jet, 40, 10.6, 14.6, 42, 2)
