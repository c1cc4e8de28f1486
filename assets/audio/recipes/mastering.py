"""Measures loudness, brings a raw sound to its level, and writes and reads the Ogg files."""

import io
import subprocess
import wave

import numpy as np
from scipy import ndimage, signal

from dsp import RATE, decibels, samples

CEILING = decibels(-2.5)  # leaves room for the encoder's overshoot
QUALITY = 4
LOOP_QUALITY = 6  # the encoder errs differently at the two ends, which would tick at the seam
MOMENT_SECONDS = 0.4
LONG_SECONDS = 4  # longer sounds are judged by their average, shorter by their loudest moment


def k_weighted(x):
    """The ear's weighting of ITU-R BS.1770, with its coefficients for 44.1 kHz."""
    shelf = [1.53084123, -2.65097999, 1.16907908, 1, -1.66365511, 0.71259543]
    low_cut = [1, -2, 1, 1, -1.98916967, 0.98919904]
    return signal.sosfilt([shelf, low_cut], x, axis=0)


def loudness(x, pitch=1.0):
    """In LUFS, as heard at `pitch`. Pauses do not count."""
    if pitch != 1:
        x = signal.resample_poly(x, 10, round(10 * pitch), axis=0)
    power = (k_weighted(x) ** 2).reshape(len(x), -1).sum(axis=1)
    window = samples(MOMENT_SECONDS)
    energy = np.cumsum(np.pad(power, window))[:: window // 8]
    moments = (energy[8:] - energy[:-8]) / window + 1e-12
    is_long = len(x) > samples(LONG_SECONDS)
    level = moments[moments >= moments.mean() / 10].mean() if is_long else moments.max()
    return 10 * np.log10(level) - 0.691


def limit(x):
    """A look-ahead limiter. Its window wraps round, so a loop's gain has no step at the seam."""
    peaks = np.abs(x).reshape(len(x), -1).max(axis=1)
    window = samples(0.008) | 1
    gain = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), window, mode="wrap")
    return (x.T * ndimage.uniform_filter1d(gain, window, mode="wrap")).T


def trim_tail(x):
    """Drops the inaudible end of a one-shot and closes it without a click."""
    x = signal.sosfilt(signal.butter(2, 25, "high", fs=RATE, output="sos"), x, axis=0)
    peaks = np.abs(x).reshape(len(x), -1).max(axis=1)
    length = np.flatnonzero(peaks > peaks.max() * decibels(-56))[-1]
    fade = np.minimum(np.arange(length)[::-1] / samples(0.01), 1)
    return (x[:length].T * fade).T


def master(sound):
    x = sound.synthesise()
    x = x - x.mean(axis=0) if sound.loop else trim_tail(x)
    for _ in range(4):  # limiting costs loudness, which the next round makes up
        x = limit(x * decibels(sound.target_lufs - loudness(x, sound.pitch)))
    return x


def write_ogg(sound, x):
    quality = LOOP_QUALITY if sound.loop else QUALITY
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={x.ndim}", f"--raw-rate={RATE}"]
    command += [f"--quality={quality}", "--serial=1", f"--output={sound.path}", "-"]
    subprocess.run(command, input=np.round(x * 32767).astype("<i2").tobytes(), check=True)


def read_wav(data):
    """Samples and rate of 16-bit WAV bytes."""
    with wave.open(io.BytesIO(data)) as wav:
        x = np.frombuffer(wav.readframes(wav.getnframes()), "<i2") / 32768
        return x.reshape(-1, wav.getnchannels()).squeeze(), wav.getframerate()


def read_ogg(path):
    command = ["oggdec", "--quiet", "--output", "-", str(path)]
    return read_wav(subprocess.run(command, capture_output=True, check=True).stdout)[0]
