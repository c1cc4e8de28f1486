"""The pilot who presents the jets in the hangar: a loop in which he talks, nods, blinks and gives a thumbs-up."""

import math

import faces
import gear
from brush import Brush, darker, lighter, oval
from family import svg
from marks import INK, both_sides, flat, line

# How far the mouth is open in each pose.
SPEECH = (0.1, 0.7, 1, 0.3, 0.8, 0.2, 0, 0.6, 0.9, 0.4, 1, 0.5, 0.1, 0.8, 0.4, 0)
BLINK = 6
GLOVE = "#D2AE78"
TORSO = "M-24 52Q0 76 24 52C50 58 66 64 70 84L58 150L60 190H-60L-58 150L-70 84C-66 64 -50 58 -24 52Z"


def open_mouth(brush, opening):
    if not opening:
        return ""
    wide, deep = 11 - 2.5 * opening, 27 + 14 * opening
    lips = f"M{-wide} 23.5Q0 25 {wide} 23.5Q{wide - 2} {deep - 3} 0 {deep - 3}Q{2 - wide} {deep - 3} {-wide} 23.5Z"
    inside = flat(oval(0, deep - 2, 6, 4), "#D8646A") + flat("M-12 22H12V27H-12Z", "#fff")
    return flat(lips, "#5A1E24") + brush.within(lips, inside)


def closed_eyes(pilot):
    return both_sides(flat(oval(15, -5.5, 10.5, 6.8), darker(pilot.skin, 0.05)) + line("M6.5 -4Q15 0 23.5 -4", width=2))


def head(brush, pilot, pose):
    behind, helmet = gear.helmet(brush, pilot)
    face = (faces.face(brush, pilot) + open_mouth(brush, SPEECH[pose]) + flat(faces.MOUSTACHE, pilot.hair_color)
            + (closed_eyes(pilot) if pose == BLINK else ""))
    return behind, face + helmet


def torso(brush, pilot):
    webbing = darker(pilot.cloth, 0.5)
    harness = brush.solid("M36 56L50 61L40 166H27Z", webbing) + brush.solid("M30 106l17 2l-1 12l-17 -2Z", gear.STEEL, 0.6)
    collar = brush.solid("M19 46L33 55L25 76L2 72Q16 62 19 46Z", lighter(pilot.cloth, 0.12))
    belt = brush.solid("M-59 162H59L60 177H-60Z", webbing) + brush.solid("M-11 159H11V180H-11Z", gear.STEEL, 0.6)
    pockets = both_sides(line("M8 130H25V152H8ZM8 136H25", INK, 1.2, 0.45))
    return (flat("M-20 54Q0 68 20 54V80H-20Z", pilot.trim) + brush.solid(TORSO, pilot.cloth) + line("M0 72V162", gear.STEEL, 2.5)
            + pockets + both_sides(harness + collar) + brush.solid("M-30 110H30V117H-30Z", webbing) + belt
            + gear.winged_badge(17, 92, 0.75))


def resting_arm(brush, pilot):
    """The hand is on the hip."""
    return (brush.solid("M56 64Q74 66 80 88L93 128Q94 136 88 143L66 168L50 154L69 130L56 104Z", pilot.cloth)
            + brush.solid("M66 168Q56 180 42 174Q36 162 50 154Z", GLOVE)
            + brush.solid(oval(72, 96, 7, 9), pilot.trim) + flat(gear.star(72, 96, 5), "#fff"))


def showing_arm(brush, pilot, swing):
    """The forearm turns about the elbow, thumb up."""
    fist = (brush.solid("M-3 -52Q-7 -70 1 -71Q7 -70 6 -55Q14 -55 14 -48L12 -34Q0 -28 -11 -34L-13 -48Q-12 -53 -3 -52Z", GLOVE, 0.4)
            + line("M3 -48H13M2 -43H12M2 -38H11", INK, 1.2, 0.7))
    forearm = brush.solid("M-11 -32H11L14 0A14 14 0 0 1 -14 0Z", lighter(pilot.cloth, 0.08)) + line("M-11 -26H11", INK, 1.2, 0.5)
    return (brush.solid("M-56 64Q-74 66 -78 88L-84 140L-58 146L-54 104Z", pilot.cloth)
            + f'<g transform="translate(-71 143) rotate({-4 + 7 * swing:.1f})">{forearm}{fist}</g>')


def talking_pilot(pilot):
    """The frames of the loop."""
    frames = []
    for pose in range(len(SPEECH)):
        brush = Brush()
        turn = math.tau * pose / len(SPEECH)
        nod = f'transform="translate(0 {1.2 * math.sin(2 * turn):.1f}) rotate({3 * math.sin(turn):.1f} 0 40)"'
        behind, face = head(brush, pilot, pose)
        figure = (f"<g {nod}>{behind}</g>" + faces.neck(pilot) + torso(brush, pilot) + resting_arm(brush, pilot)
                  + showing_arm(brush, pilot, math.cos(turn)) + f"<g {nod}>{face}</g>")
        frames.append(svg(208, 268, brush.defs() + figure, -104, -80))
    return frames
