"""The list of all sounds: each name with its recipe, its use and its place in the mix."""

import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

AUDIO_FOLDER = Path(__file__).resolve().parent.parent

# Everything is levelled to this loudness, less the trim of its role.
REFERENCE_LUFS = -16

# Trims in dB. What sounds all the time or many times a second sits under what sounds once.
FOREGROUND = 0
WEAPON = -4
BATTLE_MUSIC = -4
RAPID = -8
BED = -9
CLICK = -12


@dataclass(frozen=True)
class Sound:
    name: str
    use: str
    recipe: Callable  # (random generator) -> samples at dsp.RATE: mono, or (n, 2) for music
    trim: float
    loop: bool
    pitch: float  # the pitch that the game mostly plays it at; loudness is measured there

    @property
    def path(self):
        return AUDIO_FOLDER / f"{self.name}.ogg"

    @property
    def target_lufs(self):
        return REFERENCE_LUFS + self.trim

    def synthesise(self):
        """The name is the seed, so a sound never changes because another one did."""
        return self.recipe(np.random.default_rng(zlib.crc32(self.name.encode())))


SOUNDS = {}


def add(name, use, recipe, trim=FOREGROUND, loop=False, pitch=1.0, **settings):
    """Registers a sound; `settings` go to the recipe, so one recipe can serve a family."""
    if name in SOUNDS:
        raise ValueError(f"two recipes for {name}")
    SOUNDS[name] = Sound(name, use, lambda rng: recipe(rng, **settings), trim, loop, pitch)


def sound(name, trim=FOREGROUND, **options):
    """Decorator form of `add`: the recipe's docstring is the sound's use."""

    def register(recipe):
        add(name, recipe.__doc__, recipe, trim, **options)
        return recipe

    return register
