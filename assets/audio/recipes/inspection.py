"""Judges the Ogg files as the game will decode them: by measurement, and as pictures."""

import numpy as np
from scipy import linalg, signal

from dsp import RATE, decibels, samples
from mastering import loudness, read_ogg

CLIPPING = decibels(-0.1)
SILENCE = decibels(-50)
LOUDNESS_TOLERANCE = 1.0  # LU
LONGEST_GAP_SECONDS = 1.0
SEAM_CLICK_RATIO = 2.0  # the sharpest corner at the seam, against the sharpest near it
SEAM_STEP_DB = 12
SEAM_PREDICTION_ORDER = 24
SEAM_SURPRISE = 1.0  # the error of predicting the samples after the seam, against the worst near it


def mono(x):
    return x.reshape(len(x), -1).mean(axis=1)


def longest_gap(x):
    """Seconds of the longest silence before the last audible sample."""
    audible = np.flatnonzero(np.abs(mono(x)) > SILENCE)
    return np.diff(audible, prepend=0).max() / RATE if len(audible) else np.inf


def seam_surprise(x):
    """How much less the samples after a loop's seam follow from those before it than the others near it do.

    A cut in a tone or a chord is plain to the ear however smooth the waveform is, and a linear prediction of the
    next sample, fitted round the seam, misses there by far more than anywhere else. A seamless loop scores well below 1.
    """
    reach, order = samples(0.25), SEAM_PREDICTION_ORDER
    joined = np.concatenate([mono(x[-reach:]), mono(x[:reach])])
    correlation = np.correlate(joined, joined, "full")[len(joined) - 1:len(joined) + order]
    if correlation[0] <= 0:
        return 0.0
    weights = linalg.solve_toeplitz(correlation[:order], correlation[1:order + 1])
    error = np.abs(joined - np.convolve(joined, np.concatenate([[0], weights]))[:len(joined)])
    near = np.delete(error, np.r_[0:order, reach - 2:reach + order])
    return error[reach:reach + 4].max() / (np.percentile(near, 99.9) + 1e-12)


def seam_faults(x):
    if seam_surprise(x) > SEAM_SURPRISE:
        yield "breaks off at the loop's seam"
    reach = samples(0.05)
    end, start = mono(x[-reach:]), mono(x[:reach])
    corners = np.abs(np.diff(np.concatenate([end, start]), 2))
    seam = slice(reach - 4, reach + 2)
    if corners[seam].max() > SEAM_CLICK_RATIO * np.delete(corners, seam).max():
        yield "clicks at the loop's seam"
    if end.std() > start.std() * decibels(SEAM_STEP_DB) or end.std() < SILENCE:
        yield "drops out at the loop's seam"


def faults(sound, x):
    if np.abs(x).max() >= CLIPPING:
        yield "clips"
    if longest_gap(x) > LONGEST_GAP_SECONDS:
        yield "is silent, or has a long gap"
    error = loudness(x, sound.pitch) - sound.target_lufs
    if abs(error) > LOUDNESS_TOLERANCE:
        yield f"is {error:+.1f} LU off its level"
    if sound.loop:
        yield from seam_faults(x)
    elif np.abs(x[-16:]).max() > decibels(-40):
        yield "is cut off at its end"


def check(sounds):
    """Prints each sound's figures and returns all faults."""
    found = []
    for sound in sounds:
        if not sound.path.exists():
            found.append(f"{sound.name} is not rendered")
            continue
        x = read_ogg(sound.path)
        peak = 20 * np.log10(np.abs(x).max() + 1e-9)
        print(f"{sound.name:26}{len(x) / RATE:7.2f} s{peak:7.1f} dBFS{loudness(x, sound.pitch):7.1f} LUFS")
        found += [f"{sound.name} {fault}" for fault in faults(sound, x)]
    return found


def spectrogram(x, width, height):
    """RGB pixels: 40 Hz to 16 kHz on a log scale, over 70 dB."""
    size = 4096 if len(x) > samples(10) else 1024
    padded = np.pad(mono(x), size // 2)
    starts = np.linspace(0, len(x) - 1, width).astype(int)
    frames = padded[starts[:, None] + np.arange(size)] * signal.windows.hann(size)
    rows = np.round(np.geomspace(16000, 40, height) * size / RATE).astype(int)
    level = 20 * np.log10(np.abs(np.fft.rfft(frames))[:, rows].T + 1e-9)
    heat = np.clip((level - level.max()) / 70 + 1, 0, 1)
    colours = [(0, 0, 10), (50, 15, 100), (190, 50, 90), (250, 150, 30), (255, 255, 210)]
    channels = [np.interp(heat, np.linspace(0, 1, len(colours)), stops) for stops in zip(*colours)]
    return np.dstack(channels).astype(np.uint8)


def write_sheet(sounds, path, width=1800):
    """One picture with the labelled spectrogram of every sound."""
    from PIL import Image, ImageDraw  # nothing else needs Pillow

    columns = min(9, (len(sounds) + 5) // 6)
    cell_width, cell_height = width // columns, 130 if columns > 2 else 260
    sheet = Image.new("RGB", (width, cell_height * -(-len(sounds) // columns)))
    for index, sound in enumerate(sounds):
        x = read_ogg(sound.path)
        left, top = index % columns * cell_width, index // columns * cell_height
        sheet.paste(Image.fromarray(spectrogram(x, cell_width - 4, cell_height - 16)), (left, top + 14))
        ImageDraw.Draw(sheet).text((left, top + 2), f"{sound.name} {len(x) / RATE:.2f}s")
    sheet.save(path)
