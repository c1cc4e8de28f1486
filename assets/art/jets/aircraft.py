"""The shape of each aircraft, in hundredths of its length; lib/airframe.py explains the parts.

Bodies are rows of (x, bottom, top, half width), planes rows of (distance from the root, leading edge, trailing edge).
Each function returns where the undercarriage goes: the x of the nose wheel and of the main wheels, and half their track.
"""


def f7(jet):
    """A tube with its intake in the nose, a small delta and a broad swept fin."""
    hull = jet.fuselage([(5, -2.8, 2.8, 2.8), (14, -4.1, 4, 3.8), (28, -4.8, 4.7, 4.4), (55, -4.8, 4.7, 4.5),
                         (80, -4.4, 4.3, 4.2), (93, -3.7, 3.7, 3.7)], radome=7)
    jet.mouth(hull[0])
    jet.cone(0.5, 6, 2.1)
    jet.probe(-1, 13, z=3.9)
    jet.canopy(16, 34, 2.8, tail=1.7, seats=(0.52,), frames=(0.27, 0.82))
    jet.body([(33, 2, 6.5, 1.8), (50, 2, 6.2, 1.8), (80, 2, 5, 1.2)])
    jet.wing([(3, 38, 73), (26, 70.5, 73.5)], z=-1, dihedral=-2)
    jet.tailplane([(3, 79, 92), (15, 95, 100)], z=0.3)
    jet.fin([(0, 58, 92), (3.2, 70, 93), (15.5, 90.5, 99)], z=3.5)
    jet.ventral([(0, 72, 91), (3.6, 80, 90)], z=-3.6)
    jet.nozzle(93, 97.5, 3.5)
    jet.missile(17)
    jet.aerial(40, 6.1)
    return 20, 60, 8


def f5(jet):
    """A needle nose, small cheek intakes, a stubby wing with tip rails and an upright trapezoid fin."""
    jet.fuselage([(0, -1.7, -1.6, 0.05), (8, -3, 0.3, 1.8), (22, -3.8, 2.4, 3), (42, -3.9, 4, 3.4), (62, -3.8, 3.7, 3.6),
                  (82, -2.8, 2.9, 4.1), (93, -1.6, 2.4, 4)], radome=9, lower=3)
    jet.probe(-2, 1, z=-1.65)
    jet.canopy(23, 43, 2.9, tail=1.4, frames=(0.3, 0.8))
    jet.body([(42, 1, 5.5, 1.8), (58, 1, 4.8, 1.7), (78, 1, 3.3, 1)])
    jet.intake([(43, -3, 1.3, 1.4, 4.6), (50, -3.5, 1.9, 2, 4.3), (66, -3.4, 1.8, 1.9, 3.3), (82, -2, 1.6, 1, 2.6)],
               rake=1, upper=2.6, lower=2.6)
    jet.strake([(4, 45, 66), (8.5, 57, 66)], z=-2.6, thickness=1)
    jet.wing([(4, 54, 76), (27, 67.5, 73.5)], z=-2.6)
    jet.tailplane([(3, 81, 93), (15, 89, 93)], z=-1.6, dihedral=-4)
    jet.fin([(0, 71, 92), (17, 84, 89.5)], z=2.2)
    jet.nozzle(93, 100, 1.95, y=2, z=0.4)
    jet.tip_missile()
    jet.aerial(50, 4.9)
    return 22, 64, 10


def mirage(jet):
    """A tailless delta with half-cone intakes."""
    jet.fuselage([(0, -1.1, -1, 0.05), (8, -2.9, 1.2, 2.1), (19, -3.7, 3, 3.1), (36, -4, 4.3, 3.6), (60, -4, 4.2, 4.4),
                  (82, -3.6, 4, 4), (93, -3.1, 3.7, 3.4)], radome=14)
    jet.probe(-2, 1, z=-1.05)
    jet.canopy(18, 37, 2.9, tail=1.4, frames=(0.27, 0.8))
    jet.body([(36, 1, 5.8, 1.8), (55, 1, 5.6, 1.7), (90, 1, 4.9, 1.2)])
    jet.intake([(34, -2.7, 2.5, 2.4, 4), (44, -3.4, 3.1, 2.9, 4), (62, -3.4, 3, 2.6, 3.4), (84, -2, 2, 1, 2.2)])
    jet.cone(28.5, 35, 1.8, y=3.8)
    jet.tailplane([(6, 39, 45), (9, 43.5, 45)], z=1.6, dihedral=15)
    jet.wing([(4, 38, 89), (32, 83.5, 87)], z=-2.4, dihedral=-2)
    jet.fin([(0, 60, 93), (3, 69, 93), (18, 89, 95.5)], z=3.8)
    jet.nozzle(93, 100, 3.3, z=0.3)
    jet.tank(13, 30)
    jet.missile(23, 17)
    jet.aerial(43, 5.5)
    return 26, 66, 10


def f4(jet):
    """A drooping nose, upturned wing tips, a downturned tailplane and a tail that overhangs the engines."""
    jet.fuselage([(0, -2.5, -2.3, 0.1), (6, -4, -0.1, 1.9), (16, -4.3, 2.3, 2.8), (36, -4.4, 4.6, 3.3), (58, -4.2, 5, 3.8),
                  (76, -2.2, 4.5, 3.2), (88, 1.2, 4.4, 1.7), (100, 3, 4.2, 0.4)], radome=11, lower=2.6)
    jet.body([(4, -4.3, -4, 0.3), (8, -5.4, -3, 0.9), (20, -5, -3, 1)], seam=None)
    jet.canopy(15, 38, 2.6, tail=1, seats=(0.36, 0.68), frames=(0.2, 0.52, 0.84))
    jet.body([(37, 1, 5.7, 1.8), (52, 1, 5.6, 1.9), (72, 1, 4.6, 1)])
    jet.intake([(29, -3.6, 2.4, 1.6, 4.9), (40, -4.3, 3.2, 2.6, 4.8), (60, -4.7, 2.6, 3, 3.9), (77, -4.7, 1, 2.9, 3)],
               rake=0.8, seam=None, upper=2.7, lower=2.7)
    jet.wing([(4, 38, 70), (20, 56.5, 73), (20.2, 55.5, 73), (31, 68.5, 75.5)], z=-3.2, crank=(20, 11))
    jet.tailplane([(0.5, 85, 96), (15, 96.5, 100)], z=3, dihedral=-23)
    jet.fin([(0, 67, 97), (13, 91, 98)], z=3.8)
    jet.nozzle(77, 84, 2.8, y=3, z=-1.9)
    jet.missile(13, 21, 0.8)
    jet.aerial(47, 5.4)
    return 18, 60, 11


def su24(jet):
    """Long and slab-sided, with a wide cockpit and swinging wings on the shoulders."""
    jet.fuselage([(0, -1.4, -1.3, 0.05), (7, -3.2, 0.7, 2.3), (17, -3.8, 2.4, 3.7), (32, -3.9, 4.2, 4), (60, -3.9, 4.1, 5.4),
                  (82, -3.4, 3.4, 5.6), (94, -2.6, 2.6, 5.2)], radome=13, upper=2.8, lower=3.6)
    jet.probe(-2, 1, z=-1.35)
    jet.canopy(16, 31, 2.3, 3.2, tail=0.7, frames=(0.32, 0.8))
    jet.body([(30, 1, 4.8, 2.4), (50, 1, 5.1, 1.8), (90, 1, 4.2, 1.1), (99, 2.6, 4, 0.6)])
    jet.intake([(33, -3.4, 2.6, 1.4, 5.4), (44, -3.8, 3.2, 2, 5.2), (70, -3.6, 3, 1.4, 4.5)], rake=1.2, upper=4, lower=4)
    jet.strake([(4, 37, 70), (13, 55, 67)], z=3, thickness=2)
    jet.wing([(9, 53, 67), (33, 71, 76)], z=2.7, dihedral=-4, thickness=1.2)
    jet.tailplane([(4, 79, 94), (18, 94, 98.5)], z=0.2)
    jet.fin([(0, 66, 93), (3, 75, 93), (16, 90, 96)], z=3.4)
    jet.ventral([(0, 77, 89), (3, 81, 88)], z=-3, y=4.4, cant=15)
    jet.nozzle(94, 99, 2.6, y=2.7)
    jet.bomb(11.5, 17, 1.4)
    jet.bomb(21)
    jet.aerial(40, 4.7)
    jet.aerial(28, -3.6)
    return 22, 60, 8


def mig29(jet):
    """A humped back over long root extensions, wedge intakes beneath, and fins that grow out of long fences."""
    jet.fuselage([(0, -1.1, -1, 0.05), (7, -2.6, 1.3, 2), (17, -2.7, 3.6, 3), (33, -1.8, 5.6, 3.6), (52, -1.5, 4.6, 5),
                  (76, -1.2, 2.6, 4), (94, -0.3, 0.7, 1.6)], radome=12)
    jet.probe(-2, 1, z=-1.05)
    jet.canopy(15, 34, 2.9, tail=0.9, seats=(0.47,), frames=(0.25, 0.82))
    jet.body([(33, 2, 6.6, 1.8), (48, 2, 5.7, 2), (74, 1, 2.9, 1)])
    jet.strake([(1, 17, 86), (5.5, 28, 86), (9, 39, 86), (12, 50, 86)], z=0.8, thickness=3)
    jet.intake([(41, -5.8, -0.4, 2.2), (52, -6, 0.5, 2.6), (70, -5, 2.4, 3.1), (88, -3.8, 2.4, 3.1)], y=5.6, rake=6,
               seam=None, upper=2.5, lower=3)
    jet.wing([(10, 48, 77), (35, 71, 78.5)], z=0.8, dihedral=-3)
    jet.body([(68, 0, 1, 0.4), (80, -0.6, 1.6, 1.2), (95, -0.2, 0.8, 0.6)], y=10.4)
    jet.tailplane([(10, 81, 95), (24, 95.5, 100)], z=0.2, dihedral=-3)
    jet.fin([(0, 55, 89), (3, 72, 89), (17.5, 86.5, 91.5)], z=1.2, y=10.2, cant=6)
    jet.nozzle(88, 96, 3.1, y=5.6, z=-0.7)
    jet.missile(19, 23, 0.8)
    jet.missile(27, 17)
    jet.sensor(14.5, 0.6)
    jet.aerial(42, 5.8)
    return 30, 61, 9.5


def f14(jet):
    """Two seats, huge raked intakes set wide apart, broad gloves and slender swinging wings."""
    jet.fuselage([(0, -1.7, -1.6, 0.05), (6, -3.3, 0.6, 2), (16, -3.6, 2.8, 3), (36, -2.8, 4.8, 3.4), (56, -1.5, 4.2, 5.5),
                  (80, -0.8, 2.4, 5), (98, 0, 0.8, 2.4)], radome=11, lower=2.6)
    jet.canopy(14, 39, 3.1, tail=0.7, seats=(0.36, 0.63), frames=(0.2, 0.5))
    jet.body([(38, 2, 5.6, 1.7), (52, 2, 5, 2), (76, 1, 2.8, 1)])
    jet.intake([(39, -4.8, 2.2, 2.2), (50, -5.2, 2.6, 2.6), (70, -4.4, 2.8, 3.1), (89, -3.3, 2.8, 3.1)], y=7, rake=8,
               seam=None, upper=3.4, lower=3.2)
    jet.strake([(2, 33, 80), (9.3, 35, 78), (17, 55, 70)], z=2.6, thickness=2)
    jet.wing([(12, 52, 68), (39, 72, 77)], z=2.3, thickness=1.1)
    jet.tailplane([(9, 76, 94), (25, 95, 99.5)], z=-0.2, dihedral=-3)
    jet.fin([(0, 72, 92), (2, 77, 92), (15, 90, 96)], z=2.4, y=7.4, cant=5)
    jet.ventral([(0, 72, 87), (2.8, 77, 86)], z=-3.6, y=7.4, cant=8)
    jet.nozzle(89, 97, 3.1, y=7, z=-0.3)
    jet.missile(14.5, 21, 1.05)
    jet.aerial(47, 5)
    return 20, 60, 11


def j10(jet):
    """Canards ahead of a delta, a box intake under the chin and a tall fin."""
    jet.fuselage([(0, -0.3, -0.2, 0.05), (8, -2, 1.9, 2.1), (18, -2.3, 3.6, 3), (36, -2.8, 4.8, 3.8), (60, -3.9, 4.4, 4.8),
                  (82, -3.6, 3.9, 4.2), (93, -3.2, 3.4, 3.4)], radome=13)
    jet.probe(-2, 1, z=-0.25)
    jet.canopy(16, 35, 3.1, tail=1.3, frames=(0.25,))
    jet.body([(34, 1, 6.1, 1.8), (54, 1, 5.8, 1.8), (88, 1, 4.8, 1.2), (97, 3.6, 4.9, 0.6)])
    jet.intake([(27, -6.4, -2.6, 3.1), (38, -6.3, -1, 3.5), (58, -5.2, 0, 3.6), (78, -3.6, 0, 2.6)], rake=3, upper=4, lower=4)
    jet.tailplane([(3, 31, 43), (15, 42.5, 46)], z=2.4, dihedral=8)
    jet.wing([(4, 45, 85), (30, 79, 83.5)], z=-1.8, dihedral=-1)
    jet.fin([(0, 62, 91), (3.4, 72, 91), (19, 90, 96)], z=3.8)
    jet.ventral([(0, 81, 92), (4.4, 87, 93)], z=-2.4, y=3.6, cant=20)
    jet.nozzle(93, 100, 3.3, z=0.1)
    jet.tank(12, 25, 1.5)
    jet.missile(22, 18)
    jet.sensor(15.5, 0.6)
    jet.aerial(44, 5.7)
    return 34, 64, 7


def f16(jet):
    """A bubble canopy, a smiling chin intake, a blended wing with tip missiles and one tall fin."""
    jet.fuselage([(0, -0.5, -0.4, 0.05), (7, -1.8, 1.4, 2.1), (17, -1.9, 3.1, 3.2), (35, -2.2, 4.6, 3.8), (58, -3.6, 4.1, 4.8),
                  (80, -3.6, 3.8, 4.2), (92, -3.4, 3.4, 3.5)], radome=12)
    jet.probe(-2, 1, z=-0.45)
    jet.canopy(14, 36, 3.7, 2.5, tail=0.6, seats=(0.46,), frames=(0.72,))
    jet.body([(35, 1, 5.3, 1.7), (50, 1, 4.8, 1.8), (66, 1, 4.2, 1.2)])
    jet.intake([(27, -6.3, -2.3, 3.3), (38, -6.5, -1, 3.6), (58, -5.7, 0, 3.7), (80, -3.7, 0, 2.6)], rake=1.2, upper=3, waist=0.65)
    jet.strake([(2, 20, 92), (5.4, 35, 95), (8, 49, 95)], z=0.4, thickness=2.2)
    jet.wing([(7, 48, 75), (31, 68, 75)], z=0.4)
    jet.tailplane([(7, 82, 98), (19, 93, 98.5)], z=0.3, dihedral=-10)
    jet.fin([(0, 60, 94), (3.6, 75, 93), (19, 91.5, 99)], z=3.4)
    jet.ventral([(0, 71, 81), (4.2, 75, 81)], z=-3.3, y=2.8, cant=15)
    jet.nozzle(92, 99, 3.4)
    jet.tip_missile()
    jet.tank(13, 27, 1.6)
    jet.aerial(44, 4.7)
    return 33, 61, 7


def f15(jet):
    """A high canopy, square raked intakes, a broad shoulder wing and two tall upright fins."""
    jet.fuselage([(0, -0.9, -0.8, 0.05), (7, -2.7, 1.3, 2.1), (17, -3.2, 3.3, 2.9), (34, -3.2, 5.2, 3.2), (54, -3.2, 4.6, 5),
                  (76, -2.8, 2.8, 5.5), (90, -1.6, 1.6, 4)], radome=13, lower=2.6)
    jet.canopy(15, 37, 3.3, 2.4, tail=0.8, seats=(0.44,), frames=(0.24, 0.74))
    jet.body([(36, 2, 6.1, 1.7), (50, 2, 5.4, 2), (72, 1, 3.2, 1)])
    jet.intake([(34, -3.4, 2.8, 2.2, 5.6), (46, -3.9, 3.1, 2.5, 5.6), (68, -3.8, 3, 3.1, 4.6), (88, -3.1, 2.8, 3, 3.4)],
               rake=7, seam=None, upper=4, lower=4)
    jet.strake([(5, 34, 78), (9, 38, 78), (11, 47, 78)], z=2.2, thickness=2)
    jet.wing([(9, 45, 77), (21, 58, 77), (33, 71.5, 80)], z=2.2, dihedral=-1)
    jet.body([(66, 0, 2, 0.6), (80, -1, 2.2, 1.4), (96, -0.2, 1.2, 0.7)], y=8.4)
    jet.tailplane([(8.5, 81, 96), (22, 94.5, 100)], z=0.1)
    jet.fin([(0, 76, 93), (17.5, 88.5, 94.5)], z=1.6, y=8.4, cant=1)
    jet.nozzle(88, 96, 3, y=3.3, z=-0.2)
    jet.missile(15, 20, 0.75)
    jet.missile(23, 17)
    jet.aerial(45, 5.4)
    jet.aerial(19, -3)
    return 24, 61, 7.5


def su35(jet):
    """A swan's neck, a flat back, engines slung far apart, tall fins and a sting between the nozzles."""
    jet.fuselage([(0, -2, -1.9, 0.05), (6, -3.2, 0.5, 2), (15, -2.7, 3.3, 2.8), (29, -1.2, 5.6, 3.1), (48, -1, 4.6, 4),
                  (72, -1, 2.4, 3), (92, -0.7, 1.3, 1.3), (100, -0.1, 0.6, 0.4)], radome=12)
    jet.canopy(14, 30, 2.7, 2.1, tail=0.7, seats=(0.48,), frames=(0.26,))
    jet.body([(29, 2, 6.3, 1.6), (42, 2, 5.7, 1.8), (66, 1, 3, 1)])
    jet.strake([(1, 19, 84), (4.4, 31, 84), (7.5, 42, 84), (11, 49, 84)], z=0.8, thickness=2.6)
    jet.intake([(44, -5.6, -0.6, 2), (54, -5.7, 0.3, 2.3), (70, -4.5, 2.1, 2.8), (85, -3.5, 2.1, 2.8)], y=5.4, rake=5,
               seam=None, upper=2.5, lower=3)
    jet.wing([(9, 47, 72), (33, 69, 76.5)], z=0.8, dihedral=-2)
    jet.body([(64, 0, 1, 0.4), (78, -0.9, 1.5, 1.2), (92, -0.4, 0.6, 0.6)], y=9.6)
    jet.tailplane([(9, 78, 92), (22, 91, 95)], z=-0.4)
    jet.fin([(0, 67, 86), (15.5, 81, 87), (17.5, 85.5, 87.3)], z=1.2, y=9.6)
    jet.ventral([(0, 75, 85), (4.4, 78, 84)], z=-0.6, y=9.6)
    jet.nozzle(85, 93, 2.8, y=5.4, z=-0.7)
    jet.tip_pod()
    jet.missile(17, 20, 0.75)
    jet.missile(25, 16)
    jet.sensor(13.5, 0.6)
    jet.aerial(36, 5.8)
    return 27, 60, 9.5


def j20(jet):
    """A long chined dart: canards, a delta far aft and small fins leaning out."""
    jet.fuselage([(0, -0.3, -0.2, 0.05), (7, -2, 1.3, 2.2), (17, -3.1, 2.9, 3.4), (34, -3.6, 4.1, 4.4), (58, -3.7, 3.8, 7),
                  (80, -3.2, 3, 6.6), (92, -2.4, 2.2, 5.4)], radome=11, stealthy=True, upper=1.6, lower=1.7, waist=0.55)
    jet.canopy(13, 31, 2.8, 2.1, tail=0.5, seats=(0.46,), frames=(0.74,))
    jet.body([(30, 1, 4.6, 1.6), (46, 1, 4.5, 2.2), (76, 1, 3.1, 1)])
    jet.intake([(28, -3.4, 1.7, 1.9, 5), (40, -3.7, 2.2, 2.6, 5.2), (66, -3.6, 2.4, 3, 4.6), (92, -2.8, 2.4, 2.7, 2.9)],
               rake=2.5, sweep=2, upper=4, lower=2.4, waist=0.75)
    jet.tailplane([(6, 31, 43), (18, 44.5, 48)], z=1.7, dihedral=9)
    jet.strake([(5, 42, 90), (9.6, 56, 90)], z=1.4)
    jet.wing([(8, 54, 87), (32, 79.5, 84)], z=1.4, dihedral=-3)
    jet.body([(74, 0, 1, 0.4), (84, -0.8, 1.8, 1.2), (99, 0, 0.6, 0.4)], y=7.4, upper=1.4)
    jet.fin([(0, 81, 94), (13.5, 93, 98)], z=1.4, y=7, cant=26)
    jet.ventral([(0, 83, 96), (5.4, 91, 96.5)], z=-0.4, y=7.4, cant=26)
    jet.nozzle(92, 98.5, 2.7, y=2.9, z=-0.2)
    return 25, 66, 8.5


def su57(jet):
    """Flat and wide like a ray, with small canted fins and a long sting."""
    jet.fuselage([(0, -0.7, -0.6, 0.05), (7, -2.1, 1.2, 2.3), (17, -2.4, 3, 3.4), (32, -1.8, 4.5, 4.4), (54, -1.5, 3.4, 6),
                  (78, -1.1, 2, 3.6), (94, -0.6, 1.2, 1.6), (100, 0, 0.5, 0.4)], radome=11, stealthy=True, upper=1.7, lower=1.6)
    jet.canopy(14, 31, 2.7, 2.1, tail=0.6, seats=(0.48,), frames=(0.28,))
    jet.body([(30, 1, 5.1, 1.6), (44, 1, 4.4, 2), (66, 1, 2.8, 1)])
    jet.strake([(2, 25, 86), (6, 30, 86), (11, 36, 86), (13.5, 49, 86)], z=0.7, thickness=2.4)
    jet.intake([(39, -4.6, -0.2, 2.4), (50, -4.9, 0.6, 2.7), (70, -4, 2.7, 3), (86, -3, 2.6, 2.9)], y=6.8, rake=4.5, sweep=-2,
               upper=2.3, lower=3)
    jet.wing([(12, 47, 82), (35, 72.5, 78)], z=0.7, dihedral=-2)
    jet.tailplane([(10, 80, 97), (14, 82.5, 98), (25, 93.5, 96.5)], z=0.3)
    jet.fin([(0, 69, 88), (13, 82, 87)], z=1.4, y=10.4, cant=26)
    jet.nozzle(86, 94, 2.9, y=6.8, z=-0.2)
    jet.sensor(13.5, 0.6)
    return 26, 62, 11


def f35(jet):
    """Short and deep, with one big nozzle between tail booms, and intakes whose lips sweep forwards."""
    jet.fuselage([(0, -0.5, -0.4, 0.05), (7, -2.6, 1.6, 2.6), (17, -3.9, 3.3, 4), (36, -5, 5.4, 5.4), (58, -5.2, 5.5, 8),
                  (76, -4.6, 4.6, 6.6), (87, -3.9, 3.9, 4.2)], radome=10, stealthy=True,
                 upper=1.8, lower=2, waist=0.55)
    jet.canopy(12, 33, 3.3, 2.7, tail=0.5, seats=(0.5,), frames=(0.26,))
    jet.body([(32, 1, 5.7, 2), (46, 1, 6.1, 3), (74, 1, 4.7, 1.5)])
    jet.intake([(30, -4, 2, 2.2, 6.2), (42, -5.2, 3.2, 3.3, 6.6), (64, -5, 3.3, 3.4, 6.4), (84, -1.6, 2.2, 2, 6)],
               rake=2.5, sweep=4, upper=3, lower=2.6, waist=0.72)
    jet.strake([(7, 33, 84), (12, 49, 82)], z=1.6)
    jet.wing([(10.5, 48, 77), (34, 63.5, 72)], z=1.6, dihedral=-2)
    jet.body([(70, 0, 2, 1), (82, -0.8, 2.6, 2), (96, 0.6, 1.4, 0.8)], y=7.2, upper=1.5)
    jet.tailplane([(6.5, 80, 100), (23, 91.5, 96)], z=1)
    jet.fin([(0, 71, 88), (16, 84, 92.5)], z=2.2, y=7.2, cant=22)
    jet.nozzle(87, 94, 3.9)
    return 22, 62, 11


def mig23(jet):
    """Box intakes, swinging wings on the shoulders and a fin with a very long fillet."""
    jet.fuselage([(0, -1.2, -1.1, 0.05), (8, -3.1, 1.2, 2.2), (19, -3.8, 3, 3), (36, -4, 4.6, 3.4), (60, -4.4, 4.5, 4.8),
                  (82, -4, 4, 4.3), (93, -3.5, 3.5, 3.6)], radome=13, lower=2.6)
    jet.probe(-2, 1, z=-1.15)
    jet.canopy(18, 34, 2.6, tail=1.3, frames=(0.3, 0.8))
    jet.body([(33, 1, 5.8, 1.8), (50, 1, 5.6, 1.8), (84, 1, 4.6, 1.2)])
    jet.intake([(33, -3.3, 2.8, 1.5, 4.9), (44, -3.9, 3.3, 2.1, 4.7), (72, -3.2, 3, 1.2, 3.4)], rake=1, upper=4, lower=4)
    jet.strake([(4, 36, 70), (11.5, 53, 67)], z=3.1)
    jet.wing([(8, 50, 67), (32, 72, 78)], z=2.8, dihedral=-4, thickness=1.2)
    jet.tailplane([(3, 79, 95), (17, 95, 100)], z=1)
    jet.fin([(0, 54, 93), (4.5, 76, 93), (16, 92, 98)], z=3.6)
    jet.ventral([(0, 76, 91), (5.5, 85, 91)], z=-3.4)
    jet.nozzle(93, 99, 3.5)
    jet.missile(10.5, 23, 0.85)
    return 22, 62, 8


def mig25(jet):
    """Two enormous engines behind knife-edged intakes, a tiny cockpit and two fins."""
    jet.fuselage([(0, -0.6, -0.5, 0.05), (9, -2.2, 1.4, 1.9), (20, -2.8, 2.8, 2.5), (36, -3, 3.8, 2.8), (60, -3.4, 3.8, 4.5),
                  (90, -2, 2.8, 3)], radome=14)
    jet.probe(-2, 1, z=-0.55)
    jet.canopy(19, 32, 2.2, 1.9, tail=1, frames=(0.3, 0.8))
    jet.body([(31, 1, 4.6, 1.5), (50, 1, 4.6, 1.6), (92, 1, 3.8, 1)])
    jet.intake([(39, -4.2, 3, 2.3, 5.2), (50, -4.6, 3.2, 2.6, 5.2), (72, -4.6, 3.2, 3.4, 4.3), (90, -4.2, 3, 3.6, 3.7)],
               rake=11, seam=None, upper=4.5, lower=4)
    jet.wing([(6, 47, 77), (31, 69, 79)], z=2.7, dihedral=-5)
    jet.tailplane([(6, 81, 95), (20, 95, 99.5)], z=-0.4)
    jet.fin([(0, 70, 92), (14, 87, 94), (16, 92, 94.4)], z=2.6, y=6, cant=8)
    jet.ventral([(0, 76, 90), (3.6, 81, 89)], z=-3.8, y=6, cant=8)
    jet.nozzle(90, 98, 3.6, y=3.7, z=-0.6)
    jet.tip_pod(13)
    jet.missile(17, 26, 0.95)
    return 26, 62, 9
