"""Persian speech, and the radio that it comes through."""

import subprocess

import numpy as np
from scipy import signal

from dsp import RATE, band, burst, mix, noise, saturate, unit
from mastering import read_wav


def speak(text, variant, pitch, words_per_minute):
    """Where eSpeak guesses a word's vowels wrongly, write them into the text."""
    command = ["espeak-ng", "-v", f"fa+{variant}", "-p", str(pitch), "-s", str(words_per_minute)]
    x, rate = read_wav(subprocess.run([*command, "-a", "70", "--stdout", text], capture_output=True, check=True).stdout)
    spoken = np.flatnonzero(np.abs(x) > 0.004)
    return signal.resample_poly(x[spoken[0] : spoken[-1]], RATE, rate)


def radio(rng, speech, drive=3.0, hiss=0.035):
    """Keys the microphone, squeezes the speech into a radio's band, and closes with squelch."""
    voice = unit(saturate(band(speech, 350, 3400), drive))
    carrier = hiss * noise(rng, len(voice) / RATE + 0.1, 400, 3500)
    squelch = (len(carrier) / RATE - 0.02, 0.6 * burst(rng, 900, 4000, 0.03))
    return band(mix(0.7 * burst(rng, 800, 3000, 0.008), carrier, (0.06, voice), squelch), 280, 3800, order=3)
