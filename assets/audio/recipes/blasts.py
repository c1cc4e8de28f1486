"""Explosions, hits and splashes."""

from catalog import RAPID, WEAPON, add, sound
from dsp import (PLATE, burst, curve, flutter, glide, mix, noise, reverb, ring, saturate, scatter,
                 struck, swept_noise, thump, tone)


def earth(rng, seconds):
    return scatter(rng, 70, seconds, lambda: burst(rng, 300, rng.uniform(900, 3500), 0.012))


def shrapnel(rng, seconds):
    return scatter(rng, 16, seconds, lambda: ring(rng.uniform(350, 1900), rng.uniform(0.03, 0.1), PLATE))


def embers(rng, seconds):
    return scatter(rng, 110, seconds, lambda: burst(rng, 1500, 8000, 0.003))


def blast(rng, seconds, weight_hz, brightness_hz, debris, secondaries=()):
    """A crack, a thump, a fireball that darkens as it spreads, then rumble and falling debris."""
    crack = burst(rng, 500, brightness_hz * 3, 0.014)
    fireball = swept_noise(rng, glide(seconds, brightness_hz, weight_hz * 3, seconds / 9), 1.3)
    fireball = struck(fireball * flutter(rng, seconds, 35, 0.35), seconds / 7, attack=0.004)
    rumble = struck(noise(rng, seconds, 35, 220) * flutter(rng, seconds, 8, 0.4), seconds / 4, 0.06)
    body = mix(0.9 * crack, 2.6 * thump(weight_hz * 3, weight_hz, seconds / 14), fireball, 0.4 * rumble)
    chain = mix(body, *((delay, 0.6 * body) for delay in secondaries))
    fallout = (0.12, 0.13 * debris(rng, seconds * 0.6))
    return reverb(rng, mix(saturate(chain, 2.6), fallout), seconds * 0.7, 0.3, 1800)


BLASTS = (
    # name, use, seconds, weight, brightness, debris, secondary blasts
    ("s1", "Explosion: a deep one in earth.", 2.3, 46, 1500, earth, ()),
    ("s2", "Explosion: sharp, with shrapnel.", 1.8, 62, 3200, shrapnel, ()),
    ("s3", "Explosion: fuel going up.", 2.6, 52, 900, embers, ()),
    ("s4", "Explosion: a double one.", 2.0, 56, 2300, earth, (0.19,)),
    ("s5", "Explosion: rolling, with embers.", 2.4, 41, 2000, embers, (0.08, 0.37)),
    ("diset_sound", "An armoured vehicle blows up and its ammunition follows.", 2.0, 68, 2600, shrapnel,
     (0.27, 0.46, 0.8)),
    ("big_bomb_sound", "The heavy bomb and the missile rain.", 3.3, 33, 1300, earth, (0.06,)),
    ("racket_sound1", "A rocket bursts: short and hard.", 1.1, 84, 3800, earth, ()),
    ("racket_sound2", "A rocket bursts: duller, with fragments.", 1.3, 72, 2400, shrapnel, ()),
)
for name, use, seconds, weight, brightness, debris, secondaries in BLASTS:
    add(name, use, blast, seconds=seconds, weight_hz=weight, brightness_hz=brightness, debris=debris,
        secondaries=secondaries)


def airframe_hit(rng, hull_hz, groan_to_hz):
    """A blast heard from inside the jet, and the metal that it bends."""
    groan = tone(glide(0.9, hull_hz * 2, groan_to_hz, 0.3) * flutter(rng, 0.9, 40, 0.03), (1, 0.6, 0.5, 0.3))
    return mix(blast(rng, 1.0, hull_hz / 3, 2800, shrapnel), 0.6 * ring(hull_hz, 0.2, PLATE),
               (0.1, 0.2 * struck(groan, 0.3, 0.08)))


for name, hull, groan in (("zadan_sound", 190, 150), ("zadan_sound1", 250, 720), ("zadan_sound11", 310, 240)):
    add(name, "A missile hits the player's jet.", airframe_hit, hull_hz=hull, groan_to_hz=groan)


def bullet_hit(rng, plate_hz, decay, ricochet_hz):
    tear = burst(rng, plate_hz, 7000, decay * 0.7, tilt=2)
    hit = mix(burst(rng, 900, 8000, 0.006), 0.6 * tear, 0.6 * ring(plate_hz, decay, PLATE), thump(260, 120, 0.02))
    if ricochet_hz:
        whine = swept_noise(rng, glide(0.35, ricochet_hz, ricochet_hz / 3, 0.2), 0.04)
        hit = mix(hit, (0.015, 0.25 * struck(whine, 0.12, 0.01)))
    return saturate(hit, 2)


for name, use, plate, decay, ricochet in (
    ("barkhord_ter_sound", "A bullet punches through a panel.", 520, 0.035, None),
    ("barkhord2_ter_sound", "A bullet glances off, high.", 1150, 0.03, 4800),
    ("barkhord3_ter_sound", "A bullet rings on a spar.", 830, 0.07, None),
    ("barkhord4_ter_sound", "A bullet glances off, low.", 390, 0.045, 3000),
):
    add(name, use, bullet_hit, RAPID, plate_hz=plate, decay=decay, ricochet_hz=ricochet)


def splash(rng, seconds, plunge_hz, bubbles):
    """The slap, the cavity closing, the spray coming down, and bubbles, whose pitch rises."""

    def bubble():
        pitch = rng.uniform(350, 1800)
        return struck(tone(glide(0.09, pitch, pitch * 1.9, 0.06)), 0.02)

    spray = swept_noise(rng, curve(seconds, (0, 900), (0.25, 3600), (seconds, 2200)), 0.9)
    spray = struck(spray * flutter(rng, seconds, 60, 0.35), seconds / 4, 0.12)
    return mix(0.8 * burst(rng, 300, 5000, 0.03), (0.03, 2 * thump(plunge_hz * 2.5, plunge_hz, 0.12)),
               0.6 * spray, (0.15, 0.7 * scatter(rng, bubbles, seconds * 0.8, bubble)))


for number, (seconds, plunge, bubbles) in enumerate(((1.3, 70, 25), (1.8, 52, 50), (1.0, 95, 14), (2.1, 44, 36)), 1):
    add(f"water_sound_ex{number}", "A bomb falls into water.", splash, WEAPON, seconds=seconds,
        plunge_hz=plunge, bubbles=bubbles)


@sound("jergh_sound", RAPID - 6)
def sparks(rng):
    """An electric arc spits. Quiet, since it is played at double gain."""
    buzz = tone(100 * flutter(rng, 0.7, 20, 0.02), [1 / n**0.6 for n in range(1, 40)])
    return mix(0.15 * struck(buzz * flutter(rng, 0.7, 25, 0.8), 0.35), embers(rng, 0.7))
