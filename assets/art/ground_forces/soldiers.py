"""Foot soldiers: one jointed figure, posed for each frame."""

import math

from armour import box, ring
from emplacements import muzzle_flash

THIGH = SHIN = 7.2
HELMET = {"grey": "steel"}
SKIN = "#d9a070"
CLOTH = {"sand": ("#c9a868", "#8d7242"), "olive": ("#7c8848", "#4e5830"), "white": ("#e8e8e0", "#a4a4a4"),
         "grey": ("#8c9cb0", "#56667c")}  # near, far


def _joint(start, length, angle):
    """The end of a limb that hangs from `start`, swung forward by `angle` degrees."""
    return start[0] + length * math.sin(math.radians(angle)), start[1] + length * math.cos(math.radians(angle))


def _leg(s, thigh, shin, color):
    knee = _joint((0, 0), THIGH, thigh)
    ankle = _joint(knee, SHIN, shin)
    s.rod(f"M0 0L{knee[0]:.1f} {knee[1]:.1f}L{ankle[0]:.1f} {ankle[1]:.1f}", 3, color)
    with s.moved(*ankle, shin * 0.6):
        s.shape("M-1.6-2H1.5V-.6L3.8.4V1.4H-1.6Z", "#33302e", 0.6)


def figure(s, legs, lean, weapon, aim):
    """`legs` are the far and near leg's angles at hip and knee; the lower foot stands on the ground."""
    near, far = CLOTH[s.paint]
    hip_height = 1.4 + max(_joint(_joint((0, 0), THIGH, thigh), SHIN, shin)[1] for thigh, shin in legs)
    with s.moved(0, -hip_height):
        _leg(s, *legs[0], far)
        _leg(s, *legs[1], near)
        with s.moved(0, 0, -lean):
            s.piece(box(-7, -10.5, -2, -3, 1.4), "canvas")
            s.piece("M-3 1.5L-3.6-9Q-3-12 0-12T3.8-9L3 1.5Z")
            s.line("M-3-1H3M-2-11L2.5-2", 1.1, opacity=0.6)
            s.shape(ring(0.8, -14.4, 2.8), SKIN, 0.7)
            s.shape(box(-2.4, -12.6, 3, -10.8, 0.9), s.accent, 0.5)
            s.piece("M-3.4-13.4Q-3.8-19 .6-19Q4.2-19 4.4-15.6L5.2-15H0L-1-13.4Z", HELMET.get(s.paint, "olive"), 0.7)
            with s.moved(0, -9.4, aim + lean):
                weapon(s)
                s.rod("M0 0L3.2 3.6L7.4 1.4", 2.1, near)
                s.shape(ring(7.8, 1.1, 1.2), SKIN, 0.5)


def rifle(s):
    s.rod("M8-.4H17", 0.5, "#484e58")
    s.shape("M7 .5q.2 3 2 4.4l1.4-1q-1.4-1.4-1.4-3.4Z", "#30343c", 0.5)
    s.piece("M-1-1H13V.8H3L-1 2Z", "wood", 0.6)


def firing_rifle(s):
    rifle(s)
    muzzle_flash(s, 17, 8)


def launcher(s):
    s.piece("M-13-3.8L-9-2.8H11V0H-9L-13 1Z", "steel", 0.7)
    s.piece("M11-2.4L14-4L21-1.4L14 1.2L11-.4Z", "red", 0.7)


def our_launcher(s):
    """The same tube in our grey, with a pale warhead."""
    s.piece("M-13-3.8L-9-2.8H11V0H-9L-13 1Z", "grey", 0.7)
    s.piece("M11-2.4L14-4L21-1.4L14 1.2L11-.4Z", "white", 0.7)


def stride(turn, swing):
    """The legs at `turn`, from 0 to 1, of a pair of steps."""
    def leg(phase):
        thigh = swing * math.sin(math.tau * phase) + swing * 0.2
        return thigh, thigh - 8 - 1.7 * swing * max(0, math.cos(math.tau * (phase + 0.08)))
    return leg(turn + 0.5), leg(turn)


KNEELING = ((-8, -92), (88, 4))
BRACED = ((-14, -22), (22, 6))

# The picture's name: its paint and the poses of its frames. The game tints the pale runner green.
SOLDIERS = {
    "normal_soljer1": ("sand", [(stride(i / 8, 28), 5, launcher, 10) for i in range(8)]),
    "partab_raket": ("sand", [(KNEELING, -6, launcher, 38)]),
    "soljer_run_kh_sp1": ("white", [(stride(i / 8, 36), 12, rifle, 22) for i in range(8)]),
    "soljer_iraq_ap0": ("olive", [(BRACED, 0, rifle, -25)]),
    "soljer_iraq_ap1": ("olive", [(BRACED, -9, firing_rifle, 43), (BRACED, -5, rifle, 39)]),
    # Ours, in three ways of carrying the rifle that share one stride: at the hip, levelled, and raised.
    "soljer_run_kh_sp": ("grey", [(stride(i / 8, 30), 8, rifle, 10) for i in range(8)]),
    "soljer_run_kh_sp2": ("grey", [(stride(i / 8, 30), 12, rifle, 2) for i in range(8)]),
    "soljer_run_kh_sp3": ("grey", [(stride(i / 8, 30), 4, rifle, 40) for i in range(8)]),
}

# The soldier who guards a player's base, and walks on its editor's card: ours, with the rocket tube.
BASE_SOLDIERS = {
    "base_soljer_sp": ("grey", [(stride(i / 8, 28), 5, our_launcher, 10) for i in range(8)]),
    "base_partab_raket": ("grey", [(KNEELING, -6, our_launcher, 38)]),
}
