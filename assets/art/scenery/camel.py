"""A dromedary under a woven blanket, facing right."""

import math

from armour import ring
from insignia import INK


def leg(s, x, phase, stride, color):
    swing = stride * math.sin(math.tau * phase)
    lift = 0.5 * stride * max(0, math.cos(math.tau * phase))
    knee, foot = (x + swing * 0.6 + lift * 0.7 + (1 if x > 0 else -2), -14 - lift * 0.6), (x + swing, -1.2 - lift)
    shin = f"M{knee[0]:.1f} {knee[1]:.1f}L{foot[0]:.1f} {foot[1]:.1f}h2"
    s.line(shin, 3.1, INK, 1)
    s.shape(f"M{x - 4.5} -31L{knee[0] - 1.6:.1f} {knee[1]:.1f}q1.6 2.6 3.2 0L{x + 4.5} -31Z", color, 0.7)
    s.line(shin, 1.8, color, 1)


def camel(s, stride):
    """It paces, moving both legs of a side together. With no stride it stands and chews."""
    beat = math.sin(math.tau * s.turn)
    for x in (-11, 9):
        leg(s, x + (0 if stride else 3), s.turn + 0.5, stride, "#8e6a40")
    for x in (-12, 8):
        leg(s, x, s.turn, stride, "#c49c60")
    with s.moved(0, 0.5 * beat if stride else 0):
        s.rod(f"M-18-35q-4 3 {-2.5 + beat:.1f} 12", 0.8, "#8e6a40")
        s.plate("M-18-30Q-20-38-13-41Q-9-50-3-50Q3-50 7-41Q12-39 16-36Q21-35 21-43Q21-51 25-53L26-48Q27-33 20-29Q15-26 11-26Q-2-21-10-26Q-16-25-18-30Z", "hide")
        s.shape("M-11-44Q-8-51-3-51Q2-51 5-44L6-32H-12Z", "#b82c34", 0.7)
        s.line("M-11-35" + "l2-2.6l2 2.6" * 4, 1, "#f4d070", 1)
        s.line("M-10.4-41.5H4.6", 1.4, "#2fb4b8", 1)
        s.line("".join(f"M{x} -31.5v2" for x in range(-11, 7, 4)), 1.2, "#f4d070", 1)
        with s.moved(23.5, -50, 4 * beat):
            s.piece(f"M1 1L10 {2.4 + (0 if stride else abs(beat)):.1f}L9.5 0Z", "hide", 0.6)
            s.piece("M-2 2Q-3-2-1.5-3.5L-2.4-6.4L1-4.4Q5-5 7-3Q12-3 11.4 1Q6 1.4 3 3Z", "hide")
            s.fill(ring(3.4, -2, 0.7), INK)
            s.line("M7.5-2.6v3.6", 0.8, "#b82c34", 1)
