"""The helicopter's base: its pad, the ammunition depot beside it and the truck that carries rounds from one to the
other. Ours, in grey; each function draws onto a `Sketch`, facing right with the ground at y = 0."""

from armour import box, ring
from insignia import BLUE


def ammunition_truck(s, loaded=True):
    """A short flatbed with a crane post; loaded, it carries two rows of rocket crates and a belt box."""
    s.accent = BLUE
    axles = (-22, 22)
    with s.sprung():
        s.piece(box(-38, -15, 36, -10), "steel")
        s.plate(box(-40, -21, 12, -14), seams="M-40-17.5H12M-27-21v7M-14-21v7M-1-21v7")
        s.rod("M-40-21V-31M12-21V-31", 1.0)
        s.rod("M-40-28H-30", 0.8)
        if loaded:
            for x in (-37, -24, -11):
                s.plate(box(x, -31, x + 12, -21, 1), "olive", f"M{x}-26h12M{x + 6}-31v10", camouflage=False)
                s.fill(box(x + 1.5, -29.6, x + 4.5, -27.6), "#f2c84a")
            s.plate(box(-33, -39, -17, -31, 1), "olive", "M-25-39v8", camouflage=False)
            s.piece(box(-14, -37, 2, -31, 1), "steel")
            s.fill(box(-12, -35.5, -6, -33.5), "#f2c84a")
        s.plate("M14-10V-33Q14-35 16-35H29Q31-35 32-33L37-23V-10Z", seams="M17-23V-13M31-23V-13M19-21h3")
        s.window("M17-32.5H28.8L32.6-24.5H17Z")
        s.arches(axles[1:], 7.5)
        s.stripe("M14-16H37V-14H14Z")
        s.emblem(24, -19.5, 2.4)
        s.piece(box(35, -12, 41, -8.5, 1), "steel")
        s.lamp(36, -16.5)
        s.aerial(15, -35, 12)
    s.wheels(axles, 7.5)


def helipad(s):
    """A concrete slab seen a little from above: its yellow circle and letter, edge lights and a windsock."""
    s.shape("M-118 0L-108-12H108L118 0Z", "url(#concrete)", 0.9)
    s.shape("M-118 0H118V5H-118Z", "url(#steel)", 0.8)
    s.line("M-60-12L-64 0M0-12V0M60-12L64 0", 0.6)
    s.parts.append('<ellipse cx="0" cy="-6" rx="64" ry="4.2" fill="none" stroke="#f2c84a" stroke-width="2"/>')
    s.parts.append('<path d="M-17-8.5L-19-3.5M17-8.5L19-3.5M-18-6H18" fill="none" stroke="#ffffff" stroke-width="2.2"/>')
    for x in (-112, -56, 56, 112):
        s.shape(ring(x, -1.5, 2.2), "#ffd36a" if x % 112 == 0 else "#7fd0ff", 0.6)
    s.rod("M132 2V-44", 1.1)
    s.shape("M133-44L157-41L155-34L133-36Z", "#f08a3a", 0.6)
    s.line("M141-43L140-35M149-42L148-35", 1.6, "#ffffff", 0.9)


def ammunition_depot(s):
    """A bank of sandbags in front of stacked crates and shells, under a net on poles."""
    s.rod("M-56 0V-58M48 0V-54", 1.2)
    s.shape("M-66-56Q-30-66 0-60T58-54L52-44Q20-52-10-46T-62-46Z", "url(#olive)", 0.7)
    s.line("M-58-52q8 4 18 0t18 0t18 0t18 0t18 0t18 0", 0.8, "#2c3320", 0.7)
    for x, y, paint in ((-50, -30, "olive"), (-30, -30, "olive"), (-40, -44, "olive"), (-8, -26, "steel"), (12, -30, "olive")):
        s.plate(box(x, y, x + 19, y + 14 if y > -40 else y + 14, 1), paint, f"M{x}{y + 7:+}h19", camouflage=False)
        s.fill(box(x + 2, y + 2, x + 6, y + 4.5), "#f2c84a")
    for x in (34, 40, 46):
        s.piece(f"M{x - 2.6} 0V-20Q{x - 2.6}-27 {x}-29Q{x + 2.6}-27 {x + 2.6}-20V0Z", "steel", 0.6)
    s.piece(box(-4, -14, 14, 0, 2), "red")
    s.line("M-4-9H14M-4-5H14", 0.8, "#ffffff", 0.6)
    bags = "".join(f"M{x} 0q0-9 8-9t8 9Z" for x in range(-70, 62, 14))
    s.shape("M-72 0q2-7 8-7H56q6 0 8 7Z", "url(#canvas)", 0.8)
    s.shape(bags, "url(#canvas)", 0.6)
    s.emblem(-20, -50, 3.4)
