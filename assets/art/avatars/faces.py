"""Faces and hair. The eyes are at y -6, the nose ends at 13, the mouth is at 24 and the chin at 44."""

from brush import OUTLINE, darker, lighter, oval
from marks import INK, both_sides, flat, line
from vista import blend

JAWS = {"oval": (27, 12), "square": (34, 20), "round": (33, 14), "slim": (24, 8)}

HAIR = {
    "short": "M-36 -4C-46 -44 -26 -64 2 -63C30 -63 46 -42 36 -4L32 -8Q33 -26 25 -35Q0 -28 -25 -36Q-33 -26 -32 -8Z",
    "quiff": "M-36 -4C-44 -30 -40 -48 -27 -54C-20 -74 18 -76 38 -66Q32 -62 33 -55C44 -42 41 -22 36 -4L32 -8Q33 -28 26 -38"
             "Q4 -29 -23 -39Q-33 -28 -32 -8Z",
    "parted": "M-36 -4C-47 -38 -34 -58 -18 -59C8 -74 52 -56 36 -4L32 -8Q33 -18 29 -25Q0 -24 -18 -43Q-32 -32 -32 -8Z",
    "curly": "M-36 -4a11 11 0 0 1 -6 -20a12 12 0 0 1 3 -21a13 13 0 0 1 16 -15a14 14 0 0 1 23 -5a14 14 0 0 1 23 5a13 13 0 0 1 16 15"
             "a12 12 0 0 1 3 21a11 11 0 0 1 -6 20l-4 -4l-2 -18a9 9 0 0 1 -12 -8a11 11 0 0 1 -18 0a11 11 0 0 1 -18 0a9 9 0 0 1 -12 8l-2 18Z",
}

MOUSTACHE = "M0 16Q-11 11 -18 22Q-20 26 -16 25Q-7 23 0 20.5Q7 23 16 25Q20 26 18 22Q11 11 0 16Z"
BEARD = "M-35 0C-38 30 -22 52 0 53C22 52 38 30 35 0Q31 16 20 17Q10 11 0 15Q-10 11 -20 17Q-31 16 -35 0Z"


def head_outline(pilot):
    jaw, chin = JAWS[pilot.jaw]
    return (f"M-35 -18C-35 -62 35 -62 35 -18C36 0 35 12 {jaw - 3} 26Q{chin + 3} 44 0 44"
            f"Q{-chin - 3} 44 {3 - jaw} 26C-35 12 -36 0 -35 -18Z")


def skin_shade(pilot):
    return blend(pilot.skin, "#6A2C28", 0.38)


def neck(pilot):
    return (f'<path d="M-17 25V58Q0 80 17 58V25Z" fill="{pilot.skin}" {OUTLINE}/>'
            + flat("M-16 25V44Q2 60 16 52V25Z", skin_shade(pilot), 0.8))


def ears(pilot):
    return both_sides(f'<path d="M33 -6Q43 -13 42 0Q41 13 32 14Z" fill="{pilot.skin}" {OUTLINE}/>'
                      + line("M36 -2Q40 -4 37 7", skin_shade(pilot)))


def eye(brush, pilot, side):
    x = 15 * side
    lid = 8.5 if pilot.woman else 7
    almond = f"M{x - 8.5} -4Q{x} {-6 - lid} {x + 8.5} -4Q{x} 2.5 {x - 8.5} -4Z"
    iris = (flat(oval(x, -5, 4.5), pilot.eyes) + flat(oval(x, -5, 2.3), INK) + flat(f"M{x - 9} -12h18v4.5h-18Z", INK, 0.2)
            + flat(oval(x - 1.7, -6.3, 1.3), "#fff"))
    flick = line(f"M{x + 7 * side} -5.5l{4 * side} -2.5", width=1.8) if pilot.woman else ""
    return (flat(oval(x, -7, 11, 7), skin_shade(pilot), 0.2) + flat(almond, "#FBF7F2") + brush.within(almond, iris)
            + line(f"M{x - 8.5} -4Q{x} {-6 - lid} {x + 8.5} -4", width=2) + flick)


def brows(pilot):
    inner = -14 if pilot.mouth in ("firm", "smirk") else -17
    weight = 2.6 if pilot.woman else 5
    return both_sides(flat(f"M6 {inner}Q17 -20.5 27 -14Q19 {-20 - weight * 1.2} 6 {inner - weight}Z", darker(pilot.hair_color, 0.25)))


def mouth(pilot):
    lip = "#B8504E" if pilot.woman else skin_shade(pilot)
    if pilot.mouth == "grin":
        return (f'<path d="M-12 22Q0 25 12 22Q9 33 0 33Q-9 33 -12 22Z" fill="#6A2428" stroke="{lip}" stroke-width="1.6" stroke-linejoin="round"/>'
                + flat("M-11 22.8Q0 25.5 11 22.8L9 27Q0 30 -9 27Z", "#fff"))
    left, middle, right = {"smile": (23, 30, 23), "smirk": (25.5, 28.5, 22), "firm": (25.5, 26.5, 25.5)}[pilot.mouth]
    lips = flat(f"M-10 {left}Q-3 21.5 0 23Q3 21.5 10 {right}Q0 {middle + 7} -10 {left}Z", lip, 0.9 if pilot.woman else 0.4)
    return lips + line(f"M-11 {left}Q0 {middle} 11 {right}", "#5A2622", 1.7)


def whiskers(brush, pilot):
    if pilot.beard == "stubble":
        return brush.within(head_outline(pilot), flat(BEARD, pilot.hair_color, 0.26))
    if pilot.beard == "full":
        return brush.solid(BEARD, pilot.hair_color, 0.1) + flat(oval(0, 26.5, 12.5, 6), pilot.skin)
    if pilot.beard == "goatee":
        return flat("M-17 22Q-18 47 0 48Q18 47 17 22L13 23Q12 35 0 34Q-12 35 -13 23Z", pilot.hair_color)
    return ""


def face(brush, pilot):
    outline = head_outline(pilot)
    shade = skin_shade(pilot)
    modelling = (flat("M22 -60Q34 -10 25 14Q18 36 -2 46H50V-60Z", shade, 0.35) + flat("M-40 -60H40V-24Q0 -36 -40 -24Z", shade, 0.3)
                 + both_sides(flat(oval(21, 10, 8, 5), "#E8605A", 0.2 if pilot.woman else 0.1)))
    nose = flat("M3 -8Q4 3 7.5 10Q4 15 -3 14Q4 10 3 -8Z", shade, 0.55) + line("M-6 11.5Q0 16 6 11.5", darker(shade, 0.2), 1.4)
    moustache = flat(MOUSTACHE, pilot.hair_color) if pilot.beard in ("moustache", "goatee", "full") else ""
    skin = brush.gradient(lighter(pilot.skin, 0.16), pilot.skin)
    return (f'<path d="{outline}" fill="{skin}" {OUTLINE}/>' + brush.within(outline, modelling) + whiskers(brush, pilot)
            + eye(brush, pilot, -1) + eye(brush, pilot, 1) + brows(pilot) + nose + mouth(pilot) + moustache)


def hair(brush, pilot):
    strands = line("M-24 -48Q-8 -59 14 -56M-12 -44Q4 -52 24 -47", lighter(pilot.hair_color, 0.4), 2.2, 0.55)
    return brush.solid(HAIR[pilot.hair], pilot.hair_color, 0.14) + strands


def sideburns(brush, pilot):
    return both_sides(brush.solid("M37 -32Q40 -16 36 -2L32 -6Q33 -20 28 -32Z", pilot.hair_color, 0.1))


def headscarf(brush, color):
    cloth = ("M0 -60C32 -60 46 -36 45 -4C45 22 40 38 36 48Q46 62 30 72Q0 90 -30 72Q-46 62 -36 48C-40 38 -45 22 -45 -4C-46 -36 -32 -60 0 -60Z"
             "M0 -39C-20 -36 -32 -22 -32 -4C-32 22 -16 43 0 43C16 43 32 22 32 -4C32 -22 20 -36 0 -39Z")
    folds = line("M-32 44Q-4 70 34 42M-28 60Q2 80 32 57M-38 -14Q-32 -42 0 -47Q32 -42 38 -14", darker(color, 0.45), 1.5, 0.7)
    return brush.solid(cloth, color) + folds


def sunglasses(brush, tint):
    lenses = "M4 -12Q17 -16 30 -12Q33 5 20 7Q6 6 4 -12ZM-4 -12Q-17 -16 -30 -12Q-33 5 -20 7Q-6 6 -4 -12Z"
    return brush.glass(lenses, tint, -15, 8) + line(lenses + "M-4 -8Q0 -11 4 -8M-12 -14H12M30 -11L36 -9M-30 -11L-36 -9", "#F0CC70", 1.4)
