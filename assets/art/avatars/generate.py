"""The profile pictures: a frame of `profile_sprite` for each pilot of the roster.

A frame's number is the avatar's id, which saves and the server hold: add pilots at the end only.
"""

import math
import random
from dataclasses import dataclass

import faces
import gear
from brush import Brush, darker, lighter, oval
from family import Family, svg
from marks import flat, line
from presenter import talking_pilot

WHITE, BLACK, NAVY, OLIVE, SAND, GREY = "#E9EEF4", "#2C3240", "#2C4478", "#5C6C3E", "#B8A070", "#8794A6"
RED, BLUE, GREEN, TEAL, ORANGE, VIOLET, GOLD = "#D8423C", "#3484E0", "#34A060", "#24B4B0", "#F08A2C", "#8858D0", gear.GOLD
SILVER_HAIR = "#B9BDC6"

SKINS = ("#F4CBA6", "#E8B48A", "#DCA274", "#F0C09C", "#C58A5C", "#E2AC80", "#A56E48")
HAIR_COLORS = ("#2A2226", "#3E2A20", "#23232E", "#5E3A22", "#7A4824")
EYE_COLORS = ("#6A4020", "#4A2E1C", "#3E7A52", "#8A6428", "#3E6E9E")
SKIES = ("#3E94DC", "#F09A48", "#34A89C", "#7C68C8", "#DC6458", "#5CA864", "#3460A8", "#D4709C")


@dataclass
class Pilot:
    head: str
    clothes: str
    sky: str
    skin: str
    hair: str
    hair_color: str
    eyes: str
    jaw: str
    mouth: str
    beard: str = ""
    woman: bool = False
    shades: bool = False
    cloth: str = OLIVE
    shell: str = WHITE   # of a helmet, a cap or a headscarf
    trim: str = RED
    decal: str = "stripes"
    tint: str = "#34507C"  # of a visor or sunglasses
    halo: bool = False


def officer(**looks):
    return dict(head="cap", clothes="uniform", cloth=NAVY, shell=NAVY) | looks


def flier(head, shell, trim, decal, **looks):
    return dict(head=head, shell=shell, trim=trim, decal=decal) | looks


def veteran(**looks):
    return dict(head="leather", clothes="jacket", trim=WHITE) | looks


ROSTER = [
    # Free.
    flier("helmet", WHITE, BLUE, "stripes", mouth="smile"),
    dict(head="bare", clothes="jacket", trim=WHITE, hair="quiff", shades=True, mouth="smirk"),
    flier("helmet", WHITE, RED, "stars", woman=True, cloth=NAVY),
    dict(head="headset", trim=GREEN, beard="full", hair="short", cloth=SAND),
    flier("mask", GREY, WHITE, "chevrons"),
    veteran(beard="moustache", mouth="smile"),
    dict(head="headset", woman=True, shell=NAVY, trim=ORANGE, mouth="grin"),
    dict(head="beret", trim=NAVY, beard="stubble", cloth=GREY),
    flier("visor", OLIVE, SAND, "stripes", beard="moustache"),
    dict(head="bare", hair="curly", mouth="grin", cloth=ORANGE, trim=WHITE),
    flier("helmet", RED, WHITE, "stripes", beard="goatee", cloth=GREY),
    dict(head="bare", woman=True, shell=TEAL, clothes="jacket", trim=TEAL),
    officer(beard="moustache"),
    flier("ace", GREY, NAVY, "stripes"),
    dict(head="bare", hair="parted", beard="moustache", trim=WHITE),
    veteran(woman=True, trim=RED, mouth="grin"),
    flier("helmet", NAVY, GOLD, "stars", beard="full", cloth=SAND),
    dict(head="beret", trim=GREEN, beard="full", shades=True),
    dict(head="headset", hair="quiff", trim=BLUE, cloth=NAVY, mouth="grin"),
    flier("mask", SAND, OLIVE, "stripes", woman=True),
    dict(head="bare", clothes="uniform", cloth=NAVY, hair="parted", hair_color=SILVER_HAIR, beard="full"),
    flier("visor", WHITE, GREEN, "chevrons", mouth="grin"),
    veteran(beard="full", hair_color=SILVER_HAIR, trim=BLUE),
    officer(woman=True, mouth="smile"),
    dict(head="bare", hair="short", beard="stubble", shades=True, cloth=SAND, trim=BLACK),
    # Earned by rank.
    officer(beard="full", halo=True, sky=BLUE),
    officer(beard="moustache", hair_color=SILVER_HAIR, shell=WHITE, halo=True, sky=RED),
    officer(beard="full", hair_color=SILVER_HAIR, shell=WHITE, cloth=WHITE, halo=True, sky=GOLD),
    officer(beard="goatee", shell=OLIVE, cloth=OLIVE, shades=True, halo=True, sky=VIOLET),
    # Free.
    flier("helmet", ORANGE, WHITE, "chevrons", beard="stubble", cloth=NAVY, mouth="grin"),
    dict(head="beret", trim=RED, beard="moustache", cloth=SAND),
    # Sold.
    flier("visor", BLUE, WHITE, "bolts", tint=ORANGE, cloth=NAVY),
    flier("ace", BLACK, RED, "flames", tint=RED, cloth=BLACK),
    flier("helmet", VIOLET, WHITE, "bolts", woman=True, cloth=BLACK, tint=TEAL),
    flier("ace", WHITE, BLACK, "checks", tint=BLUE, cloth=GREY),
    veteran(shades=True, beard="stubble", trim=RED, mouth="grin"),
    flier("ace", GOLD, BLACK, "bolts", tint=BLACK, cloth=BLACK, halo=True, sky=VIOLET),
    flier("mask", RED, GOLD, "flames", cloth=BLACK, tint=GOLD),
    dict(head="headset", woman=True, shell=RED, trim=BLACK, shades=True, cloth=BLACK, tint=VIOLET),
    flier("ace", BLACK, GOLD, "rays", tint=GOLD, cloth=BLACK, halo=True, sky=RED),
    dict(head="bare", clothes="jacket", hair="quiff", beard="full", shades=True, tint=ORANGE, trim=BLACK),
    flier("visor", GREEN, WHITE, "rays", tint=GOLD, beard="full"),
    flier("ace", TEAL, WHITE, "chevrons", tint=VIOLET, cloth=NAVY),
    officer(woman=True, shell=WHITE, cloth=WHITE, shades=True),
    flier("helmet", GOLD, BLACK, "checks", beard="moustache", cloth=BLACK, mouth="grin"),
    flier("ace", ORANGE, BLACK, "bolts", tint=TEAL, cloth=ORANGE),
    dict(head="beret", trim=BLACK, cloth=BLACK, beard="goatee", shades=True, tint=RED),
    flier("visor", WHITE, VIOLET, "flames", woman=True, tint=VIOLET, cloth=GREY, mouth="smirk"),
    flier("mask", NAVY, WHITE, "stars", cloth=BLUE, tint=TEAL),
    veteran(woman=True, shades=True, trim=TEAL, tint=ORANGE),
    flier("ace", RED, WHITE, "stripes", tint=GOLD, cloth=RED),
    dict(head="headset", hair="curly", beard="goatee", shades=True, tint=TEAL, trim=GOLD, cloth=BLACK),
    flier("visor", BLACK, TEAL, "bolts", tint=TEAL, cloth=BLACK, beard="stubble"),
    flier("helmet", TEAL, GOLD, "rays", woman=True, cloth=SAND, tint=ORANGE, mouth="grin"),
    officer(shell=BLACK, cloth=BLACK, beard="stubble", shades=True, tint=GOLD),
    flier("ace", OLIVE, GOLD, "stars", tint=GREEN),
    flier("mask", WHITE, BLUE, "flames", woman=True, cloth=BLUE, tint=BLUE),
    flier("visor", RED, WHITE, "checks", tint=BLUE, cloth=WHITE, mouth="grin"),
    flier("helmet", BLACK, ORANGE, "flames", beard="full", hair_color=SILVER_HAIR, cloth=GREY, tint=ORANGE),
    flier("ace", VIOLET, GOLD, "chevrons", tint=ORANGE, cloth=BLACK),
    flier("ace", WHITE, GOLD, "flames", tint=GOLD, cloth=WHITE, halo=True, sky=NAVY),
]


def cast(number, looks):
    """Fills in whatever the roster leaves to chance."""
    dice = random.Random(number)
    pilot = Pilot(**dict(clothes="suit", sky=SKIES[number * 3 % len(SKIES)], skin=SKINS[(number + 1) % len(SKINS)],
                         hair=dice.choice(list(faces.HAIR)), hair_color=dice.choice(HAIR_COLORS), eyes=dice.choice(EYE_COLORS),
                         jaw=dice.choice(("oval", "square", "round")), mouth=dice.choice(("smile", "smirk", "firm", "smile"))) | looks)
    if pilot.woman:
        pilot.jaw = "slim"
    return pilot


def backdrop(brush, pilot, number):
    sky = flat("M-100 -100H100V100H-100Z", brush.gradient(darker(pilot.sky, 0.35), pilot.sky, lighter(pilot.sky, 0.5), slant=0))
    if pilot.halo:
        tips = [f"{150 * math.cos(math.radians(10 * i)):.0f} {150 * math.sin(math.radians(10 * i)):.0f}" for i in range(36)]
        rays = "".join(f"M0 0L{tips[i]}L{tips[i + 1]}Z" for i in range(0, 36, 2))
        return sky + flat(rays, "#FFE9A8", 0.35) + line(oval(0, 0, 86), "#FFE28C", 2.5, 0.8)
    clouds = flat(oval(-78, 44, 30, 18) + oval(-98, 26, 22, 18) + oval(76, 38, 24, 16) + oval(98, 46, 30, 26), "#fff", 0.35)
    motifs = (line("M-100 10Q-70 -10 -60 -74M-100 30Q-56 0 -48 -82M100 0L62 -44", "#fff", 2.5, 0.35),
              flat(oval(64, -38, 20), "#FFF4D0", 0.55),
              line(oval(0, -6, 70) + oval(0, -6, 86), "#fff", 1.5, 0.25))
    return sky + motifs[number % len(motifs)] + clouds


def head_covering(brush, pilot):
    if pilot.head not in ("bare", "headset", "beret", "cap"):
        return ""
    if pilot.woman:
        return faces.headscarf(brush, pilot.shell)
    return (faces.hair if pilot.head in ("bare", "headset") else faces.sideburns)(brush, pilot)


def portrait(number, pilot):
    brush = Brush()
    behind, in_front = gear.HEADGEAR[pilot.head](brush, pilot)
    neck = brush.solid("M-24 20V58Q0 78 24 58V20Z", lighter(pilot.cloth, 0.25)) if pilot.woman else faces.neck(pilot)
    head = (("" if pilot.woman else faces.ears(pilot)) + faces.face(brush, pilot) + head_covering(brush, pilot)
            + (faces.sunglasses(brush, pilot.tint) if pilot.shades else "") + in_front)
    tilt = f'transform="rotate({(-3, 0, 3, -2, 2)[number % 5]} 0 40)"'
    figure = f"<g {tilt}>{behind}</g>{neck}{gear.CLOTHES[pilot.clothes](brush, pilot)}<g {tilt}>{head}</g>"
    body = backdrop(brush, pilot, number) + f'<g transform="translate(0 1) scale(1.08)">{figure}</g>'
    return svg(200, 200, brush.defs() + body, -100, -100)


with Family(group="avatars", density=1.1) as family:
    portraits = [family.write(f"portrait.{number}.svg", portrait(number, cast(number, looks))) for number, looks in enumerate(ROSTER)]
    family.declare("profile_sprite", svg=portraits, mask="full")
    # The main menu shows one of them, 116 pixels wide at 1080p, and should not hold all at full size for that.
    family.declare("small_avatar", svg=portraits, group="small_avatars", density=0.6, mask="full")
    presenter = cast(0, flier("helmet", WHITE, BLUE, "chevrons", mouth="smile", jaw="square", hair_color=HAIR_COLORS[1]))
    family.sprite("character_m", talking_pilot(presenter), group="hangar_pilot", density=1.25, mask="full")
