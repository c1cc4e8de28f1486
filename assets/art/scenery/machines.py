"""Hulks of an earlier war, civilian cars and the aircraft that only pass by. Each function draws one onto a `Sketch`."""

import math

from armour import box, ring
from insignia import BLUE, INK, WHITE


def drift(s, half_width):
    """Earth and weeds have gathered round what lies here."""
    w = half_width
    s.fill(f"M{-w - 10} 5Q{-w} -7 {-w * 0.55} -4Q{-w * 0.1} 1 {w * 0.35} -2Q{w * 0.9} -8 {w + 10} 5Z", "url(#clay)")
    for x in (-w * 0.8, w * 0.1, w * 0.85):
        s.line(f"M{x} 0q-1-5-5-8M{x} 0q0-6-1-11M{x} 0q1-5 4-9M{x} 0q3-3 7-4", 0.9, "#7c8a3c", 1)


def tank_hull(s):
    s.fill(box(-37, -15, 37, -2, 5), "#2c2020")
    for x in (-30, -18, -6, 18, 30):
        s.piece(ring(x, -6, 5.4), "rust")
        s.fill(ring(x, -6, 1.6), INK, 0.7)
    s.plate("M-43-12L-41-22H28L44-15L41-11H10l-3-3l-4 3Z", "rust", "M-42-17H40M-20-22v10M16-22v10")
    s.grille(-38, -21, 7, 3)


def tank_turret(s, droop):
    with s.moved(14, -6, -droop):
        s.piece("M0-1.6H24l9 3l-1 3l-8.4-2.8H0Z", "rust")
    s.piece("M-9-11l-6-8l2-1.4L-6-12Z", "rust")
    s.plate("M-19 0Q-19-12-3-12.5Q15-12 18 0Z", "rust", "M-18-3H17")


def rusty_tank(s):
    with s.moved(-3, -21):
        tank_turret(s, 9)
    tank_hull(s)
    drift(s, 42)


def beheaded_tank(s):
    with s.moved(-12):
        s.shape("M-18-21l2-6l5 3l4-5l6 5l6-4l3 4l5-2l1 5Z", "#2c2020")
        tank_hull(s)
    with s.moved(38, -6, 38):
        tank_turret(s, -16)
    drift(s, 52)


def sunken_tank(s):
    s.parts.append('<clipPath id="above"><path d="M-70-70H70V3H-70Z"/></clipPath><g clip-path="url(#above)">')
    with s.moved(0, 4, 15):
        with s.moved(-3, -21):
            tank_turret(s, -6)
        tank_hull(s)
    s.parts.append("</g>")
    s.fill("M-54 5Q-44-16-24-9Q0-2 20-6Q38-9 52 5Z", "url(#clay)")
    drift(s, 42)


def lorry(s):
    s.piece(box(-44, -13, 42, -8.5), "felt")
    s.plate("M14-9V-30Q14-33 17-33H27L32-23L43-21Q46-20 46-17V-9Z", "rust", "M17-21V-11M29-22V-11")
    s.shape("M17.5-30H25.5L29-23H17.5Z", "#241c20", 0.6)
    s.piece("M32-23l9-10l1.4 1.2L34.5-22.5Z", "rust")
    s.grille(35, -19, 5)
    for x in (-31, -17, 31):
        s.piece(ring(x, -5, 5.4), "rust")
        s.fill(ring(x, -5, 2), INK, 0.7)


def rusty_truck(s):
    s.rod("M-43-20V-36q0-3 4-3M-28-20V-39h5M-12-20l2-15l6-3M8-20V-31", 0.9, "#9a5834")
    s.plate("M-46-13V-23H-20l3 5l5-3l2-2H11V-13Z", "rust", "M-46-18H11M-31-23v10M-4-23v10")
    lorry(s)
    drift(s, 44)


def rusty_tanker(s):
    s.piece(box(-34, -38, -24, -33, 1), "rust")
    s.plate(box(-46, -35, 11, -13, 8), "rust", "M-36-35V-13M1-35V-13")
    s.shape("M-24-27l5-3l3 3l6-2l-1 5l3 4l-7 1l-3 3l-2-5l-5-1Z", "#1c1418")
    lorry(s)
    drift(s, 44)


def civilian_car(s, pickup):
    axles = (-18, 18)
    with s.sprung():
        if pickup:
            for x in (-25, -18, -11, -21.5, -14.5):
                s.piece(ring(x, -17.5 if x % 1 == 0 else -22.5, 3.6), "green", 0.6)
            s.plate("M-30-5V-17H-5V-25Q-5-27-3-27H8L14-18L28-16.5Q30-16 30-14V-5Z", seams="M-5-17V-6M12-17V-6M-30-13H-5")
            s.window("M-2.5-24.8H7L11.3-18H-2.5Z")
        else:
            s.plate("M-30-5V-14Q-30-16-27-16H-19L-13-24.5Q-3-26 7-24.5L14-16.5L28-15.5Q30-15 30-13V-5Z", seams="M-2-16V-6M12-16V-6M-29-12.5H29")
            s.window("M-12-22.8H-3V-16.5H-16.3ZM-1.2-22.8H6L11.3-16.5H-1.2Z")
        s.arches(axles, 5)
        s.piece(box(27, -8, 32, -5.5, 1) + box(-32, -8, -27, -5.5, 1), "white", 0.6)
        s.lamp(28.8, -12.5)
    paint, s.paint = s.paint, "white"
    s.wheels(axles, 5)
    s.paint = paint


def patrol_helicopter(s):
    s.rod("M-14 10l-2 8M14 10l2 8M-26 18H26q5 0 7-4", 1.1)
    s.piece(box(-1.5, -27, 1.5, -16), "steel")
    s.plate(box(-22, -21, 10, -10, 4), camouflage=False)
    s.grille(-16, -19, 7)
    s.plate("M40 4Q39-2 31-5Q26-14 14-14H-20L-30-8L-68-7L-76-24H-81L-77-1L-28 5Q-22 11-12 11H28Q40 10 40 4Z", seams="M-16-12V9H6V-12M9-12V9M-30-8V5")
    s.window("M13-11.5Q24-11.5 28.5-4L24 0H13Z")
    s.window(box(-13, -9.5, -6, -2.5, 1) + box(-3.5, -9.5, 3.5, -2.5, 1))
    s.stripe("M-75-20H-79.7l.7 4H-73.2Z")
    s.piece("M-60-4.5h13l-2 2.4h-12Z")
    s.emblem(-24, -1.5, 3.4)
    s.fill(ring(-78, -20, 11), WHITE, 0.22)
    with s.moved(-78, -20, 180 * s.turn):
        s.line("M-11 0H11", 1.3, INK, 0.7)
    s.fill("M-70-27Q0-33 70-27Q0-22-70-27Z", INK, 0.2)
    blade = 70 * math.cos(math.pi * s.turn * 0.9)
    s.line(f"M{-blade:.1f} -27H{blade:.1f}", 1.6, INK, 0.8)


def tanker_engine(s, x, y, paint):
    s.piece(f"M{x - 26} {y - 9}l14-4L{x + 2} {y - 6}Z", paint)
    s.piece(f"M{x - 16} {y - 4}l-10 4l10 4Z", "steel")
    s.plate(f"M{x + 14} {y - 7}Q{x} {y - 9} {x - 17} {y - 5}V{y + 5}Q{x} {y + 9} {x + 14} {y + 7}Z", paint, f"M{x} {y - 8}v16", camouflage=False)
    s.piece(box(x + 12, y - 7, x + 16, y + 7, 2), "steel")


def tanker_aircraft(s):
    """A humped airliner. The origin is under its rear fuselage, where the boom hinges."""
    with s.moved(110, -16):
        s.plate("M50-12L-40-50H-58L-22-12Z", "steel")
        s.plate("M-172-14L-206-34H-219L-204-14Z", "steel")
        s.plate("M-140-19L-158-27L-206-92H-230L-208-17Z", "grey", "M-222-92L-196-19", camouflage=False)
        s.fill("M-205.5-91H-229l3 10H-198Z", BLUE)
        s.emblem(-196, -52, 10)
        hull = "M220 5Q219-3 204-12L192-24Q184-32 160-32H128Q104-31 76-22H-150L-222-17V-10Q-160 20-100 20H176Q216 18 220 5Z"
        s.plate(hull, "white", "".join(f"M{x} -32q3 26 0 52" for x in (-150, -96, -40, 70, 130, 204)))
        s.parts.append(f'<g clip-path="url(#plate{s.plates})">')
        s.fill("M-222-10Q-150 8-100 8H222V22H-222Z", "#5d7594", 0.65)
        s.fill("M-222-14Q-150-4-100-4H186Q204-3 214 3H-100Q-150 3-222-11Z", BLUE)
        s.parts.append("</g>")
        for x in range(-132, 184, 8):
            s.fill(box(x, -12, x + 3, -7.5, 1.4), "#1c3050")
        for x in range(132, 168, 8):
            s.fill(box(x, -26, x + 3, -22.5, 1.4), "#1c3050")
        s.window("M176-27H186L193-21H176Z")
        s.plate("M-160-8L-204 12H-222L-202-9Z", "grey", camouflage=False)
        tanker_engine(s, 54, 27, "white")
        tanker_engine(s, 4, 48, "white")
        s.plate("M76 7Q30 1-24 9L-30 26L-76 62H-56Z", "grey", "M-12 10L-19 27L-69 61M-30 26l12 1M-52 43l10 1", camouflage=False)
        s.emblem(-30, 39, 5)
