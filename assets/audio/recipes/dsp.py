"""Building blocks of the recipes. Times are seconds, frequencies hertz, signals numpy arrays."""

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def unit(x):
    """Scaled to an RMS of 1, so that the gains in a recipe compare."""
    return x / np.sqrt(np.mean(x**2))


def peak_unit(x):
    return x / np.abs(x).max()


def curve(seconds, *points):
    """Straight lines through (time, value) points."""
    return np.interp(timeline(seconds), *zip(*points))


def glide(seconds, start, end, time_constant):
    return end + (start - end) * np.exp(-timeline(seconds) / time_constant)


def struck(x, decay, attack=0.001):
    """Gives x a quick rise and an exponential fall that reaches zero at its end."""
    t = np.arange(len(x)) / RATE
    return x * np.minimum(t / attack, 1) * np.exp(-t / decay) * np.minimum((t[-1] - t) / t[-1] * 5, 1)


def noise(rng, seconds, low, high, tilt=0.0):
    """Noise between two frequencies, falling by `tilt` dB an octave. It loops without a seam."""
    count = samples(seconds)
    f = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    shape = (f / low) ** (-tilt / 6) / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6))
    return unit(np.fft.irfft(np.fft.rfft(rng.standard_normal(count)) * shape, count))


def flutter(rng, seconds, speed, depth):
    """A gain that wanders around 1, about `speed` times a second. It loops too."""
    return np.exp(depth * noise(rng, seconds, speed / 3, speed))


def swept_noise(rng, centre, octaves=1.0):
    """Noise of steady level in a band that follows `centre`, one frequency per sample."""
    f, t, spectrum = signal.stft(rng.standard_normal(len(centre)), RATE, nperseg=1024)
    centres = np.interp(t * RATE, np.arange(len(centre)), centre)
    band = np.exp(-0.5 * (np.log2(np.maximum(f, 1)[:, None] / centres) / octaves) ** 2)
    band /= np.linalg.norm(band, axis=0)
    return unit(signal.istft(spectrum * band, RATE)[1][: len(centre)])


def tone(frequency, harmonics=(1,)):
    """An oscillator that follows `frequency`, one value per sample."""
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(gain * np.sin(number * phase) for number, gain in enumerate(harmonics, 1))


def beep(frequency, seconds, harmonics=(1,)):
    edges = curve(seconds, (0, 0), (0.005, 1), (seconds - 0.012, 1), (seconds, 0))
    return tone(np.full(samples(seconds), frequency), harmonics) * edges


def thump(start, end, decay):
    """A falling sine: the weight under a blast, a shot or a button."""
    return struck(tone(glide(decay * 6, start, end, decay / 2)), decay)


def burst(rng, low, high, decay, tilt=0.0):
    return struck(noise(rng, decay * 7, low, high, tilt), decay, attack=0.0004)


# Partials of struck things, as multiples of the lowest.
PLATE = (1, 1.59, 2.14, 2.65, 3.16, 4.06, 5.4)
CHIME = (1, 2, 3.01, 4.2)
COIN = (1, 1.73, 2.33, 3.9)
WOOD = (1, 2.57, 4.6)


def ring(frequency, decay, partials):
    """A struck object; its higher partials are weaker and die sooner."""
    t = timeline(decay * 6)
    return sum(
        struck(np.sin(2 * np.pi * frequency * ratio * t), decay / ratio**0.7) / ratio
        for ratio in partials
        if frequency * ratio < RATE * 0.45
    )


def mix(*layers):
    """Sums layers of any length. A layer is a signal or (start time, signal)."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    length = max(samples(start) + len(x) for start, x in placed)
    out = np.zeros((length, *placed[0][1].shape[1:]))
    for start, x in placed:
        out[samples(start) : samples(start) + len(x)] += x
    return out


def scatter(rng, count, seconds, grain):
    """Calls `grain()` for each of `count` fragments, which thin out and fade over `seconds`."""
    moments = rng.random(count) ** 1.6
    return mix(*((m * seconds, grain() * rng.uniform(0.3, 1) * (1 - 0.9 * m)) for m in moments))


def band(x, low, high, order=2):
    return signal.sosfilt(signal.butter(order, (low, high), "band", fs=RATE, output="sos"), x, axis=0)


def saturate(x, drive):
    return np.tanh(drive * peak_unit(x))


def reverb(rng, x, seconds, wet, brightness=3000):
    """Adds a tail that falls by 60 dB in `seconds`, its highs first."""
    lows = struck(noise(rng, seconds, 90, brightness / 3), seconds / 7, attack=0.02)
    highs = struck(noise(rng, seconds, brightness / 3, brightness), seconds / 11, attack=0.02)
    response = lows + highs
    return mix(x, wet * signal.fftconvolve(x, response / np.linalg.norm(response)))


def wrap(x, seconds):
    """Makes a loop: whatever rings past `seconds` sounds over the start."""
    length = samples(seconds)
    return mix(np.zeros((length, *x.shape[1:])), *(x[i : i + length] for i in range(0, len(x), length)))
