"""Turbines and rotors."""

import numpy as np

from catalog import BED, WEAPON, sound
from dsp import (beep, burst, curve, flutter, glide, mix, noise, saturate, struck, swept_noise, thump,
                 timeline, tone, wrap)


def steady_whine(rng, seconds, frequency):
    """A wavering tone that loops, given a whole number of cycles in `seconds`."""
    waver = 1.5 * noise(rng, seconds, 1, 6)
    return np.sin(2 * np.pi * frequency * timeline(seconds) + waver) * flutter(rng, seconds, 3, 0.2)


@sound("jet_fly_sound", BED, loop=True, pitch=0.4)
def turbine(rng):
    """The jet's engine. Played at pitch 0.2 to 1, and voiced to sound natural at 0.4."""
    seconds = 5
    roar = noise(rng, seconds, 170, 9000, tilt=4.5) * flutter(rng, seconds, 45, 0.12)
    exhaust = noise(rng, seconds, 700, 2200) * flutter(rng, seconds, 2, 0.1)
    air = noise(rng, seconds, 5000, 15000, tilt=3)
    spools = ((310, 0.3), (620, 0.2), (1860, 0.16), (3410, 0.2), (3447, 0.09), (6820, 0.1))
    whine = sum(gain * steady_whine(rng, seconds, frequency) for frequency, gain in spools)
    return roar + 0.45 * exhaust + 0.12 * air + whine


@sound("tikup_sound", WEAPON)
def take_off(rng):
    """The take-off run: the turbine spools up and the burner lights."""
    seconds = 5.5
    spool = glide(seconds, 500, 2900, 1.5) * flutter(rng, seconds, 7, 0.002)
    whine = tone(spool / 2, (0.5, 1, 0.2, 0.25)) * curve(seconds, (0, 0.3), (2, 0.45), (seconds, 0.12))
    roar = swept_noise(rng, curve(seconds, (0, 180), (2.6, 800), (seconds, 260)), 1.5)
    roar = roar * flutter(rng, seconds, 70, 0.22) + 0.6 * noise(rng, seconds, 40, 160)
    run = (whine + roar * curve(seconds, (0, 0.3), (1.3, 0.55), (1.6, 1), (seconds, 1)))
    return mix(run * curve(seconds, (0, 0), (0.2, 1), (3.4, 1), (seconds, 0)), (1.4, 2 * thump(110, 45, 0.15)))


@sound("spped_sound", WEAPON + 2)
def afterburner(rng):
    """The turbo: the afterburner kicks in."""
    seconds = 2.8
    flame = swept_noise(rng, curve(seconds, (0, 250), (0.35, 1500), (seconds, 350)), 1.3)
    flame = flame * flutter(rng, seconds, 110, 0.35) + 0.8 * noise(rng, seconds, 40, 180)
    shriek = swept_noise(rng, glide(seconds, 1400, 4200, 0.5), 0.04)
    return saturate(mix(3 * thump(130, 42, 0.13), struck(flame + 0.25 * shriek, 1.3, 0.15)), 1.6)


@sound("hilicopter_sound", WEAPON, loop=True)
def rotor(rng):
    """The helicopter's rotor and turbine; pitch 0.3 to 1.1."""
    seconds, blades = 4, 52
    slaps = ((0.03 + n * seconds / blades,
              mix(burst(rng, 120, 1300, 0.016, tilt=3), 1.6 * thump(130, 65, 0.02)) * (1 if n % 2 else 0.8))
             for n in range(blades))
    whine = 0.04 * steady_whine(rng, seconds, 2750) + 0.05 * steady_whine(rng, seconds, 416)
    return wrap(mix(*slaps), seconds) + 0.2 * noise(rng, seconds, 90, 5000, tilt=4) + whine


@sound("sokht_rsan_sound", WEAPON - 2)
def refuelling_contact(rng):
    """The tanker's boom is in reach: two cockpit tones, the nozzle latching, and fuel rushing in."""
    tones = mix(struck(beep(880, 0.16, (1, 0.25)), 0.3), (0.2, struck(beep(1320, 0.22, (1, 0.25)), 0.35)))
    latch = mix(thump(260, 120, 0.03), 0.5 * burst(rng, 1800, 6000, 0.012))
    seconds = 1.6
    rush = noise(rng, seconds, 300, 2400, tilt=2) * flutter(rng, seconds, 9, 0.25)
    rush = rush * curve(seconds, (0, 0), (0.25, 1), (1.1, 0.8), (seconds, 0))
    return mix(0.7 * tones, (0.5, latch), (0.55, 0.45 * rush))


@sound("up_speed_sound", WEAPON)
def radar_lock(rng):
    """Seen by radar: the warning receiver's fast chirps over a steady tone."""
    chirps = mix(*((n * 0.09, struck(beep(1900 if n % 2 else 1500, 0.06, (1, 0.4)), 0.08)) for n in range(10)))
    seconds = 0.95
    steady = tone(glide(seconds, 980, 1040, 0.3), (1, 0.3)) * curve(seconds, (0, 0), (0.02, 0.35), (0.85, 0.35), (seconds, 0))
    return mix(chirps, 0.5 * steady)
