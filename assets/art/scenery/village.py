"""What people have built and left by the wayside. Each function draws one thing onto a `Sketch`."""

from armour import INTACT, box, ring
from insignia import INK, WHITE

TURQUOISE = "#2fb4b8"


def market_stall(s):
    s.fill(box(-29, -44, 29, -16), "#3a2a2c", 0.55)
    s.rod("M-30 6V-46M30 6V-46", 1.8, "#b98650")
    for x, fruit in ((-18, "#f08a24"), (0, "#5aa040"), (18, "#c82838")):
        for dx, dy in ((0, -8), (-2.6, -4.5), (2.6, -4.5), (-5, -1), (0, -1), (5, -1)):
            s.shape(ring(x + dx, dy - 19, 2.7), fruit, 0.5)
            s.fill(ring(x + dx - 0.8, dy - 20, 0.8), WHITE, 0.6)
    s.plate(box(-32, -19, 32, 6), "wood", "M-32-13H32M-32-6H32M-10-19V6M10-19V6")
    for stripe in range(8):
        top, hem = -28 + stripe * 7, -38 + stripe * 9.5
        s.shape(f"M{top} -56h7L{hem + 9.5} -44v3q-4.75 5 -9.5 0v-3Z", (TURQUOISE, WHITE)[stripe % 2], 0.6)
    s.fill(box(-38, -44, 38, -41), INK, 0.18)
    s.piece("M35 4Q30-8 37-14l-1-3h8l-1 3Q50-8 45 4Z", "clay")


def village_tank(s):
    s.rod("M-19 8L-14-48M19 8L14-48M-18-4L16-25L-14-46M18-4L-16-25L14-46M-16-25H16", 1.1, "#8a7a6c")
    s.rod("M5-48V-10H11v3", 1.4, "#5b8fb0")
    s.plate("M-18-50V-78H18V-50Z", "sky", "M-18-57H18M-18-71H18M-6-78V-50M8-78V-50")
    s.fill(box(8, -77.5, 17.5, -50), INK, 0.2)
    s.fill("M0-70q5 6 3 9a3.6 3.6 0 0 1-6 0q-2-3 3-9Z", WHITE)
    s.piece("M-21-78L0-88L21-78Z", "rust")
    s.piece(box(-22, -51, 22, -47.5), "wood")
    s.line("M-24 6L-21-48M-29 6L-25-48" + "".join(f"M{-28.5 + rung * 0.45:.1f} {-2 - rung * 6}h4.6" for rung in range(8)), 0.8, INK, 0.9)


def nomad_tent(s):
    s.line("M-50-22L-66 4M50-22L66 4", 0.7, INK, 0.9)
    s.shape(box(-48, -26, 48, 6), "#1c1418")
    s.shape("M-16 6V-10H16V6Z", "#a82830", 0.5)
    s.line("M-14-4l4-4l4 4l4-4l4 4l4-4l4 4l4-4", 1.1, "#f0c060", 1)
    for left in (-49, 19):
        s.plate(box(left, -24, left + 30, 6), "sand", "".join(f"M{left + x} -24V6" for x in range(3, 30, 3)), camouflage=False)
        s.line(f"M{left + 1} -9" + "l3.5-4l3.5 4" * 4, 1.6, "#b83030", 1)
    s.rod("M-18 6V-24M18 6V-24", 1.2, "#b98650")
    s.plate("M-54-19Q-40-28-32-42Q-16-35 0-48Q16-35 32-42Q40-28 54-19Q36-24 18-22Q0-27-18-22Q-36-24-54-19Z", "felt", "M-32-42L-36-22M0-48V-25M32-42L36-22")
    s.line("M-47-25Q-30-31-18-28Q0-33 18-28Q30-31 47-25", 1.3, WHITE, 0.8)
    for index, x in enumerate(range(-45, 50, 10)):
        s.shape(ring(x, -19.5 if abs(x) > 12 else -22, 1.4), ("#e84838", "#f0c040", TURQUOISE)[index % 3], 0.4)


def petrol_pump(s):
    s.rod("M-24 0V-52M24 0V-52", 2.2, "#c4c2bc")
    s.plate("M-36-58H36L33-50H-33Z", "white")
    s.fill("M-35-55.5H35l-1 2.6H-34Z", "#2c9a58")
    for x in (-11, 9):
        s.line(f"M{x + 6} -24q7 2 5 12t-4-6", 1.3, INK, 1)
        s.plate(box(x - 6, -33, x + 6, -3, 2.5), "green", f"M{x - 6} -17h12")
        s.shape(box(x - 4, -30, x + 4, -21, 1), WHITE, 0.5)
        s.line(f"M{x - 2.5} -27.5h5M{x - 2.5} -24h5", 1.1, INK, 0.8)
        s.fill(f"M{x} -14q3.4 4 2 6a2.4 2.4 0 0 1-4 0q-1.4-2 2-6Z", WHITE)
    s.plate(box(-32, -4, 32, 7, 1), "concrete")


def cistern(s):
    for x in (-46, 46):
        s.plate(box(x - 8, -76, x + 8, 8), "clay", f"M{x - 8} -46h16")
        for slot in (-5.5, -1.2, 3.1):
            s.fill(box(x + slot, -70, x + slot + 2.4, -51, 1.2), "#3a2420")
        s.piece(box(x - 10, -79, x + 10, -74.5), "clay")
        s.line(f"M{x - 12} -60h4M{x + 8} -60h4", 1.1, INK, 0.9)
    courses = "".join(f"M-40 {y}Q0 {y + 4} 40 {y}" for y in range(-64, -20, 6))
    s.plate("M-37-20C-37-46-14-58 0-70C14-58 37-46 37-20Z", "clay", courses)
    s.fill("M0-70C14-58 37-46 37-20H20C22-40 10-56 0-70Z", "#5a3040", 0.22)
    s.plate(box(-41, -22, 41, 8), "clay", "M-41-16H41")
    s.line("M-39-19H39", 2, TURQUOISE, 1)
    s.plate(box(-13, -32, 13, 8), "clay")
    s.line("M-8 8V-14Q-8-21 0-26Q8-21 8-14V8", 3, TURQUOISE, 1)
    s.shape("M-7 8V-14Q-7-20 0-24.5Q7-20 7-14V8Z", "#2c1c20", 0.6)
    if s.state != INTACT:
        s.line("M-12-59l4 10l-6 7l5 9l-3 9M20-52l-5 9l6 8", 1.2, INK, 0.9)


def ancient_columns(s):
    for x, height, whole in ((-36, 112, True), (2, 58, False), (36, 88, False)):
        top = "h12" if whole else "l4-5l3 3l5-7"
        s.plate(f"M{x - 7} -16L{x - 6} {-height}{top}L{x + 7} -16Z", "concrete", "".join(f"M{x + flute} -16V{-height - 8}" for flute in (-3.6, -1.2, 1.2, 3.6)))
        s.fill(box(x + 2.5, -height, x + 6, -16), "#483850", 0.25)
        s.piece(f"M{x - 11} -8Q{x - 11} -16 {x - 7} -18H{x + 7}Q{x + 11} -16 {x + 11} -8Z", "concrete")
    with s.moved(-36, -112):
        s.piece("M-8 0V-7H8V0Z", "concrete")
        s.piece("M-17-7l1-6l-5-1l2-7l-1-5l4 3q6-1 8 6H8q2-7 8-6l4-3l-1 5l2 7l-5 1l1 6Z", "concrete")
        s.line(ring(-6, -3.5, 2) + ring(6, -3.5, 2) + "M-17-19h.5M17-19h-.5", 0.8, INK, 0.7)
    s.plate("M-58 8V-3H-52V-9H52V-3H58V8Z", "concrete", "M-52-3H52M-20-9V-3M18-9V-3M-36-3V8M0-3V8M34-3V8")


def village_well(s):
    s.rod("M-15-14V-42M15-14V-42M-18-33H21v6h4", 1.8, "#b98650")
    s.piece(box(-6, -36, 6, -30, 1), "sand")
    s.line("M0-30v6", 0.8, INK, 1)
    s.piece("M-4-25h8l-1 7h-6Z", "grey")
    s.plate("M-25-40L-16-52H16L25-40Z", "rust", "".join(f"M{x * 0.7} -52L{x} -40" for x in range(-18, 24, 6)))
    s.plate(box(-19, -15, 19, 7, 1), "concrete", "M-19-9H19M-19-3H19M-8-15v6M6-15v6M-13-9v6M0-9v6M12-9v6M-7-3v9M7-3v9")


def railing(s):
    for y in (-19, -10):
        s.piece(box(-33, y, 33, y + 3.6), "wood")
    for x in (-28, -14, 0, 14, 28):
        s.piece(f"M{x - 2.2} 3V-23l2.2-3.4l2.2 3.4V3Z", "wood")
        s.line(f"M{x} -17.2h.1M{x} -8.2h.1", 1, INK, 0.8)


def road_sign(s):
    s.rod("M0 3V-40", 1.4)
    s.shape("M0-54L14-30H-14Z", "#d9382b")
    s.fill("M0-49L9.6-32.5H-9.6Z", WHITE)
    s.line("M-3.6-34v-4q1.6-4.6 3.6-1q2.4 1 2.6-2.6h1.6M-3.6-37.4H1v3.4", 1.2, INK, 1)


def fishing_boat(s):
    s.rod("M10-14V-84", 1.6, "#b98650")
    s.line("M10-82L72-34M10-82L-30-40", 0.5, INK, 0.8)
    s.plate("M52-38Q16-72-22-98Q-6-62-12-28Q20-34 52-38Z", "white", "M-10-90Q4-60 0-30M4-80Q14-56 13-32M18-68Q26-52 26-34")
    s.rod("M58-33Q16-73-26-101", 1.1, "#b98650")
    s.plate(box(-54, -38, -24, -18), "sky")
    for x in (-50, -41, -32):
        s.window(box(x, -34, x + 5.5, -28, 1))
    s.piece(box(-58, -41, -20, -37.5, 1), "white")
    s.plate("M-64-26L-30-19Q20-12 52-23L74-38Q62-10 44 3H-50Q-58-8-64-26Z", "wood", "M-60-12Q10 2 62-14M-56-5Q10 8 56-7")
    s.line("M-61-21.5L-30-15.5Q20-8.5 53-19.5L68-30", 2.4, TURQUOISE, 1)
    for x in (-22, 4, 30):
        s.line(ring(x, -8, 2.8), 1.8, "#24242c", 1)
    s.line("M-58 3q8-3 16 0t16 0t16 0t16 0t16 0t16 0t14 0", 1.6, WHITE, 0.85)


def rubble(s, half_width):
    """What is left of any of them: a charred heap with beams in it."""
    w = half_width
    s.rod(f"M{-w * 0.6} 0l-3-24M{-w * 0.1} -4l{w * 0.5} -17M{w * 0.65} 0l2-15", 1.8)
    s.plate(f"M{-w} 6l{w * 0.1} -10l{w * 0.3} -3l{w * 0.2} -7l{w * 0.3} 4l{w * 0.3} -5l{w * 0.3} 7l{w * 0.35} 3L{w} 6Z")
