"""Short cues for the end of a battle and for a promotion, in the key of the interface's chimes."""

from catalog import FOREGROUND, WEAPON, sound
from score import (BRASS, CHOIR, DOUBLE_BASS, HAND_DRUMS, HARP, HORNS, KIT, NEY, SANTUR, STRING_PAD,
                   TIMPANI, TRUMPET, Score)

VICTORY_TEMPO = 150


@sound("win_sound", FOREGROUND - 2)
def victory(rng):
    """Victory: a fanfare, over before ground control speaks."""
    s = Score(rng, VICTORY_TEMPO, 2)
    s.section("A D", 1.0)
    s.melody(TRUMPET, "A4:.5 A4:.25 A4 C#5:.5 E5 | F#5:.5 A5:1.5")
    s.melody(HORNS, "E4:.5 E4:.25 E4 A4:.5 A4 | D5:2")
    s.figure(BRASS, "*")
    s.figure(TIMPANI, "0-00")
    s.drums(KIT, slice(0, 1), snare="x.xxx.xX")
    s.drums(KIT, slice(1, 2), crash="X", kick="X")
    return s.perform()


@sound("win_sound_online", WEAPON)
def base_taken(rng):
    """A base is taken: festive drums and santur, played over `win_sound`."""
    s = Score(rng, VICTORY_TEMPO, 2)
    s.section("A D D D", 1.0)
    s.melody(SANTUR, "A4:.25 C#5 E5 A5 E5 A5 C#6 E6 | D6:2 | A5:.25 F#5 A5 D6 F#5 A5 D6 F#6 | D6:2")
    s.drums(HAND_DRUMS, dom="X..x..x.", bak=".ox.xo.x", jingles="x.x.x.x.")
    return s.perform()


@sound("lose_sound", FOREGROUND - 2)
def defeat(rng):
    """Defeat: the horns sink to a minor chord."""
    s = Score(rng, 92, 2)
    s.section("Gm Eb Dm", 0.85)
    s.melody(HORNS, "Bb4:1 A4:.5 G4 | G4:1 F4:.5 Eb4 | D4:2")
    s.figure(STRING_PAD, "*")
    s.figure(DOUBLE_BASS, "3")
    s.figure(TIMPANI, "0")
    return s.perform()


@sound("snd_rankup", FOREGROUND - 2)
def promotion(rng):
    """A new rank: a drum roll and a bugle call."""
    s = Score(rng, 132, 2)
    s.section("D G D", 0.95)
    s.melody(TRUMPET, "D4:.5 F#4:.25 A4 D5:.75 A4:.25 | B4:.5 D5 G5 E5 | F#5:2")
    s.figure(HARP, "01234567")
    s.figure(BRASS, "*")
    s.drums(KIT, slice(0, 2), snare="xoooxoxx")
    s.drums(KIT, slice(2, 3), crash="X", kick="X")
    return s.perform()


@sound("doran_sound", FOREGROUND - 9)
def elegy(rng):
    """After the Baghdad operation: a ney's elegy in Dashti. Quiet, since it is played at gain 3."""
    s = Score(rng, 66, 4)
    s.section("Dm Gm F C5 D5", 0.8)
    s.melody(NEY, """F4:.5 G4 A4:2 C5:.5 Bb4 | Bb4:1.5 A4:.25 Bb4 G4:2 | A4:1 C5 A4:.5 G4 F4:1 |
                     G4:1.5 F4:.5 Ep4:1 F4:.5 Ep4 | D4:4""")
    s.figure(CHOIR, "*")
    s.figure(HARP, "0234----")
    s.figure(DOUBLE_BASS, "3")
    return s.perform(hall_seconds=3)
