"""Weather and the war on the ground."""

from blasts import blast, earth
from catalog import RAPID, sound
from dsp import band, curve, flutter, mix, noise, peak_unit, reverb, swept_noise, wrap
from speech import speak
from weapons import gunfire


def far_fighting(rng, seconds, bursts, shells):
    """Gunfire and shelling spread over `seconds`, dulled by distance."""

    def moments(count):
        return ((n + rng.uniform(0, 0.7)) * seconds / count for n in range(count))

    guns = ((at, rng.uniform(0.2, 0.6) * gunfire(rng, rng.uniform(90, 190), 0.018, rng.integers(2, 9),
                                                  rng.uniform(0.08, 0.15))) for at in moments(bursts))
    shelling = ((at, 0.6 * blast(rng, 2.2, rng.uniform(40, 60), 900, earth)) for at in moments(shells))
    return reverb(rng, band(mix(*guns, *shelling), 50, 1700), 1.8, 0.9)


@sound("ter_sound_iraq3", RAPID + 2)
def distant_battle(rng):
    """A firefight some way off."""
    return far_fighting(rng, 6, bursts=10, shells=2)


@sound("mouz_mersad", RAPID + 2, loop=True)
def front_line(rng):
    """The front line under the helicopter: wind, shelling and guns."""
    wind = noise(rng, 18, 120, 7000, tilt=3) * flutter(rng, 18, 0.6, 0.3)
    return wrap(far_fighting(rng, 18, bursts=13, shells=9), 18) + 0.04 * wind


@sound("man_war_sound", RAPID)
def battle_cries(rng):
    """Soldiers shouting. Starts at once, since it is often stopped within a second."""
    cries = ("حمله!", "آتش!", "بزنید!", "هواپیما!", "برو برو!", "پناه بگیر!")
    shouts = ((n * 0.13, peak_unit(speak(cries[n % len(cries)], f"m{1 + n % 7}", rng.integers(70, 99),
                                         rng.integers(120, 170))) * rng.uniform(0.4, 1)) for n in range(12))
    return reverb(rng, band(mix(*shouts), 300, 2800), 0.9, 0.6)


@sound("sound_tofan", RAPID + 2)
def sandstorm(rng):
    """A sandstorm rises, howls and passes."""
    seconds = 11
    gusts = flutter(rng, seconds, 0.7, 0.28)
    howl = swept_noise(rng, 480 * gusts, 0.07) + 0.5 * swept_noise(rng, 790 * gusts, 0.05)
    sand = noise(rng, seconds, 2500, 9000) * flutter(rng, seconds, 30, 0.3) * gusts
    storm = swept_noise(rng, 350 * gusts, 1.2) + 0.5 * howl + 0.14 * sand
    return storm * gusts * curve(seconds, (0, 0), (1.5, 1), (7, 1), (seconds, 0))


@sound("thunder_sound", RAPID + 2)
def thunder(rng):
    """Thunder some way off: a crack dulled by distance, then a rumble that rolls and dies away."""
    seconds = 7
    rolls = flutter(rng, seconds, 5, 0.6) * curve(seconds, (0, 0), (0.08, 1), (1.2, 0.8), (2.6, 0.55), (seconds, 0))
    rumble = noise(rng, seconds, 28, 260, tilt=4) * rolls
    crack = curve(seconds, (0, 0), (0.03, 1), (0.5, 0.15), (1.4, 0), (seconds, 0)) * noise(rng, seconds, 200, 2200, tilt=2)
    return reverb(rng, band(rumble + 0.35 * crack, 24, 2400), 2.5, 0.7)


@sound("noise_def_sound", RAPID, loop=True)
def jamming_hiss(rng):
    """A jammer over the radio: a hiss that crackles and swells, with a warble under it."""
    seconds = 4
    hiss = noise(rng, seconds, 400, 9000, tilt=1) * flutter(rng, seconds, 9, 0.5)
    warble = band(noise(rng, seconds, 300, 1200), 500, 900) * flutter(rng, seconds, 3, 0.7)
    return wrap(hiss + 0.6 * warble, seconds)
