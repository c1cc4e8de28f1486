"""A small notation for music, and its performance by FluidSynth.

A melody is bars of notes, "D5:1.5 Ep5:.5 F5:2 | r:1 A4 D5:2". The number is a length in beats and
holds until the next one; "r" rests. Beside "#" and "b" there is "p", the koron, which lowers a
note by a quarter tone. Chords are one to a bar: "Dm Bb C5".

A figure is one bar in equal steps, repeated under the chords: a digit plays that tone of the chord
(0 the root, 1 the third, 2 the fifth, 3 the octave...), "*" the whole chord, "-" holds, "." rests.
In a drum pattern "X" is an accent, "x" a stroke and "o" a ghost note.
"""

import re
import struct
import subprocess
import tempfile
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from dsp import RATE, band, decibels, mix, reverb, wrap
from mastering import loudness

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RELEASE_SECONDS = 3
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1, "p": -0.5}
CHORD_TONES = {"": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7, 7)}
STROKES = {"X": 1.0, "x": 0.78, "o": 0.5}
PLAIN_CHANNEL, KORON_CHANNEL, DRUM_CHANNEL = 0, 1, 9


@dataclass(frozen=True)
class Instrument:
    """Each is recorded alone and set to `level` dB by measurement, whatever its samples' volume."""

    program: int | None  # General MIDI, from 0; None is the drum kit
    level: float
    pan: float = 0.0
    lowest: str = "C3"  # figures put a chord's root in the octave from this note up
    tremolo: float = 0.0  # seconds between the strokes with which it sustains a long note


SANTUR = Instrument(15, -1, 0.25, "G3", tremolo=0.085)
NEY = Instrument(77, 0, -0.15)
FLUTE = Instrument(73, -1, -0.2)
KAMANCHEH = Instrument(40, -1, -0.2)
OUD = Instrument(24, -6, -0.4, "A2")
HARP = Instrument(46, -8, 0.45, "F3")
HORNS = Instrument(60, 0, -0.2)
TRUMPET = Instrument(56, -1, 0.15)
BRASS = Instrument(61, -6, 0.3, "E3")
VIOLINS = Instrument(48, -1, -0.3)
LOW_STRINGS = Instrument(48, -5, 0.35, "A2")
STRING_PAD = Instrument(49, -8, 0.0, "F3")
SHIVERING_STRINGS = Instrument(44, -4, -0.2, "A3")
CHOIR = Instrument(52, -8, 0.1, "G3")
DOUBLE_BASS = Instrument(43, -7, 0.0, "E1")
PLUCKED_BASS = Instrument(32, -6, 0.0, "G1")
ELECTRIC_BASS = Instrument(34, -5, 0.0, "D1")
TIMPANI = Instrument(47, -6, 0.1, "F2")
HAND_DRUMS = Instrument(None, -6, 0.1)
KIT = Instrument(None, -3)

DRUM_KEYS = {"kick": 36, "snare": 38, "low_tom": 41, "hat": 42, "tom": 45, "crash": 49, "jingles": 54,
             "bak": 60, "tap": 62, "dom": 64, "shaker": 70}


def key_number(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#bp]?)(\d)", note).groups()
    return 12 * (int(octave) + 1) + STEPS[letter] + ACCIDENTALS[accidental]


def frequency(note):
    return 440 * 2 ** ((key_number(note) - 69) / 12)


def chord_keys(chord, lowest):
    """Three octaves of the chord's tones, from its first root at or above `lowest`."""
    root, quality = re.fullmatch(r"([A-G][#b]?)(m|5|)", chord).groups()
    base = key_number(lowest) + (key_number(root + "0") - key_number(lowest)) % 12
    return [base + 12 * octave + tone for octave in range(3) for tone in CHORD_TONES[quality]]


class Score:
    """A piece, written section by section: `section` sets the chords, the other calls fill it."""

    def __init__(self, rng, beats_per_minute, beats_per_bar):
        self.rng = rng
        self.beat_seconds = 60 / beats_per_minute
        self.beats_per_bar = beats_per_bar
        self.notes = defaultdict(list)  # instrument -> (start, length, key, velocity)
        self.first_bar, self.chords, self.dynamic = 0, [], 1.0

    def section(self, chords, dynamic):
        self.first_bar += len(self.chords)
        self.chords, self.dynamic = chords.split(), dynamic

    def melody(self, instrument, text, octave=0):
        bars = text.split("|")
        if len(bars) > len(self.chords):
            raise ValueError(f"more bars than chords: {text}")
        length = 1.0
        for bar, notes in enumerate(bars):
            beat = 0.0
            for token in notes.split():
                note, _, written = token.partition(":")
                length = float(written or length)
                if note != "r":
                    self._sustain(instrument, bar, beat, length, key_number(note) + 12 * octave)
                beat += length
            if abs(beat - self.beats_per_bar) > 1e-6:
                raise ValueError(f"{beat} beats in the bar '{notes}'")

    def figure(self, instrument, pattern):
        step = self.beats_per_bar / len(pattern)
        for bar, chord in enumerate(self.chords):
            keys = chord_keys(chord, instrument.lowest)
            for note in re.finditer(r"([\d*])-*", pattern):
                for key in sorted(set(keys[:4])) if note[1] == "*" else [keys[int(note[1])]]:
                    force = 0.95 if note.start() == 0 else 0.82
                    self._strike(instrument, bar, note.start() * step, len(note[0]) * step * 0.95, key, force)

    def drums(self, instrument, bars=slice(None), **patterns):
        for drum, pattern in patterns.items():
            step = self.beats_per_bar / len(pattern)
            for bar in range(len(self.chords))[bars]:
                for hit in re.finditer("[Xxo]", pattern):
                    self._strike(instrument, bar, hit.start() * step, step, DRUM_KEYS[drum], STROKES[hit[0]])

    def perform(self, loop=False, hall_seconds=2.2):
        """The stereo mix: to the end of its last echo, or exactly its bars long for a loop."""
        dry = mix(*(self._stem(instrument) for instrument in self.notes))
        hall = np.column_stack([reverb(self.rng, side, hall_seconds, 0.33, 6000) for side in dry.T])
        bars = self.first_bar + len(self.chords)
        return wrap(hall, bars * self.beats_per_bar * self.beat_seconds) if loop else hall

    def _sustain(self, instrument, bar, beat, length, key):
        seconds = length * self.beat_seconds
        strokes = int(seconds / instrument.tremolo) if instrument.tremolo and seconds > 0.7 else 1
        for n in range(strokes):
            force = 1.0 if n == 0 else 0.66 - 0.2 * n / strokes
            self._strike(instrument, bar, beat + n * length / strokes, length / strokes * 0.97, key, force)

    def _strike(self, instrument, bar, beat, length, key, force):
        """Adds a note, a little off in time and force, as a player would be."""
        start = ((self.first_bar + bar) * self.beats_per_bar + beat) * self.beat_seconds
        velocity = round(min(127, 118 * force * self.dynamic * self.rng.uniform(0.94, 1.04)))
        late = self.rng.uniform(0, 0.006)
        self.notes[instrument].append((start + late, length * self.beat_seconds - 0.007, key, velocity))

    def _stem(self, instrument):
        x = band(synthesise(midi_file(instrument, self.notes[instrument])), 32, 16000)
        x *= decibels(instrument.level - loudness(x))
        return x * np.sqrt([1 - instrument.pan, 1 + instrument.pan])


def midi_file(instrument, notes):
    """One track in millisecond ticks. Koron notes go to a channel that is bent a quarter tone down."""
    events = [(0, bytes([0xC0 | channel, instrument.program or 0])) for channel in (PLAIN_CHANNEL, KORON_CHANNEL)]
    events.append((0, bytes([0xE0 | KORON_CHANNEL, 0, 48])))
    for start, length, key, velocity in notes:
        channel = DRUM_CHANNEL if instrument.program is None else KORON_CHANNEL if key % 1 else PLAIN_CHANNEL
        key = int(np.ceil(key))
        events.append((start, bytes([0x90 | channel, key, velocity])))
        events.append((start + length, bytes([0x80 | channel, key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RELEASE_SECONDS, b"\xff\x2f\x00"))

    track, now = bytearray(), 0
    for seconds, message in events:
        wait = round(seconds * 1000) - now
        now += wait
        track += bytes(0x80 | wait >> shift & 0x7F for shift in (14, 7) if wait >> shift)
        track += bytes([wait & 0x7F]) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def synthesise(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "part.mid"), Path(folder, "part.raw")
        source.write_bytes(midi)
        command = ["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-Traw", "-Ofloat", "-F", result]
        command += ["-o", "synth.dynamic-sample-loading=1", SOUND_FONT, source]
        subprocess.run(command, check=True, capture_output=True)
        return np.fromfile(result, "<f4").reshape(-1, 2).astype(float)
