"""Guns, launches and the falling bomb."""

from catalog import RAPID, WEAPON, add, sound
from dsp import (PLATE, burst, curve, flutter, glide, mix, noise, reverb, ring, saturate, struck,
                 swept_noise, thump, tone)


def shot(rng, bore_hz, decay):
    """The muzzle's crack and boom, then the action closing."""
    report = mix(burst(rng, 1200, 9000, 0.004), burst(rng, bore_hz * 2, bore_hz * 45, decay, tilt=2),
                 1.6 * thump(bore_hz * 3, bore_hz, decay))
    return mix(saturate(report, 3.5), (decay * 1.6, 0.1 * ring(bore_hz * 13, 0.015, PLATE)))


def gunfire(rng, bore_hz, decay, rounds=1, interval=0.0, echo=0.45):
    shots = ((n * interval * rng.uniform(0.98, 1.02), shot(rng, bore_hz, decay) * rng.uniform(0.8, 1))
             for n in range(rounds))
    return reverb(rng, mix(*shots), echo, 0.28)


add("ter1_zed_sound", "One cannon round, heavy: the jet's gun and flak.", gunfire, RAPID, bore_hz=78, decay=0.034)
add("ter2_zed_sound", "One cannon round, lighter.", gunfire, RAPID, bore_hz=108, decay=0.025)
add("ak47_sound", "A single rifle shot.", gunfire, RAPID, bore_hz=165, decay=0.018, echo=0.8)
add("ak47_sound2", "Three rifle rounds.", gunfire, RAPID, bore_hz=190, decay=0.014, rounds=3, interval=0.1)
add("ter_sound_iraq", "A rifleman's long burst.", gunfire, RAPID, bore_hz=145, decay=0.016, rounds=7,
    interval=0.095, echo=0.9)
add("ter_sound_iraq2", "A rifleman's aimed shots.", gunfire, RAPID, bore_hz=125, decay=0.022, rounds=4,
    interval=0.24, echo=1.1)


def launch(rng, seconds, motor_hz, kick_hz, ignition, crackle):
    """A kick, then after `ignition` seconds a motor that darkens as it draws away."""
    centre = curve(seconds, (0, motor_hz / 2), (seconds * 0.12, motor_hz), (seconds, motor_hz / 4))
    motor = swept_noise(rng, centre, 1.1) * flutter(rng, seconds, 140, crackle)
    motor += 0.3 * swept_noise(rng, centre * 1.7, 0.08) + 0.45 * noise(rng, seconds, 60, 300)
    kick = mix(2.5 * thump(kick_hz * 2.5, kick_hz, 0.05), burst(rng, 400, 6000, 0.012),
               0.5 * ring(kick_hz * 6, 0.04, PLATE))
    flight = struck(motor, seconds / 3.2, attack=seconds / 25)
    return reverb(rng, saturate(mix(kick, (ignition, flight)), 1.8), 0.7, 0.2)


# The enemy's launches are played at any pitch up to 4, so they are long and dark.
LAUNCHES = (
    # name, use, seconds, motor, kick, ignition, crackle
    ("miss_shot_sound", "A guided missile drops off its rail and lights.", 1.7, 2400, 95, 0.13, 0.25),
    ("miss_racket_shot_sound", "A rocket leaves its pod.", 0.8, 3400, 140, 0.0, 0.2),
    ("shlek_raket1_sound", "An enemy missile flies off; any pitch up to 4.", 2.6, 900, 60, 0.02, 0.45),
    ("lounch_aket_sound1", "An enemy tank or fighter launches; pitch 0.5 to 4.", 1.8, 1250, 78, 0.05, 0.3),
    ("raket_sound3", "A heavy SAM leaves its launcher; any pitch up to 4.", 3.2, 560, 44, 0.22, 0.55),
)
for name, use, seconds, motor, kick, ignition, crackle in LAUNCHES:
    add(name, use, launch, WEAPON, seconds=seconds, motor_hz=motor, kick_hz=kick, ignition=ignition,
        crackle=crackle)


@sound("hdaet_missle_sound", RAPID)
def guided_flight(rng):
    """A guided missile in flight, its seeker growling."""
    seeker = tone(620 * flutter(rng, 2.5, 30, 0.05), (1, 0.4, 0.2))
    motor = noise(rng, 2.5, 300, 4000, tilt=3) * flutter(rng, 2.5, 90, 0.3)
    return (motor + 0.5 * seeker) * curve(2.5, (0, 0), (0.15, 1), (1.6, 0.7), (2.5, 0))


@sound("missle_sfx3", WEAPON)
def incoming_missile(rng):
    """A missile of the rain screams down."""
    pitch = curve(1.5, (0, 3000), (0.5, 2500), (0.9, 1000), (1.5, 600))
    rush = swept_noise(rng, pitch * 0.7, 1.0) + 0.8 * swept_noise(rng, pitch, 0.04)
    return rush * curve(1.5, (0, 0), (0.2, 0.5), (0.65, 1), (1.5, 0)) ** 2


@sound("drup_bobm_sound", RAPID, pitch=0.6)
def bomb_whistle(rng):
    """A bomb's falling whistle. Pitched high, since it is played at 0.2 to 1."""
    pitch = glide(3.2, 3300, 1100, 2.4) * flutter(rng, 3.2, 9, 0.004)
    whistle = tone(pitch, (1, 0.18, 0.06)) + 0.5 * swept_noise(rng, pitch, 0.05) + 0.2 * swept_noise(rng, pitch)
    swell = curve(3.2, (0, 0), (0.15, 0.45), (2.2, 1), (3.2, 0))
    return mix(0.9 * ring(700, 0.02, PLATE), 0.5 * whistle * swell)
