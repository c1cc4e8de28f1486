"""The scores of the menus and the battle. The notation is explained in score.py."""

from catalog import BATTLE_MUSIC, FOREGROUND, sound
from score import (BRASS, CHOIR, DOUBLE_BASS, ELECTRIC_BASS, FLUTE, HAND_DRUMS, HARP, HORNS, KAMANCHEH,
                   KIT, LOW_STRINGS, NEY, OUD, PLUCKED_BASS, SANTUR, SHIVERING_STRINGS, STRING_PAD,
                   TIMPANI, TRUMPET, VIOLINS, Score)

# The menus play their music at gain 0.2 at most, so it is mastered hot.
MENU_MUSIC = FOREGROUND + 2

FIRST_BAR, LAST_BAR = slice(0, 1), slice(-1, None)


@sound("menu_overture", MENU_MUSIC)
def overture(rng):
    """Menu: a march for orchestra and santur in Chahargah on C."""
    theme_chords = "C C Db C Fm C Db C"
    theme = """G4:.75 Ab4:.25 C5:2 C5:.5 Db5 | E5:1.5 Db5:.5 C5:2 | Db5:1 F5 E5:.5 Db5 C5 Db5 | C5:3 G4:1 |
               Ab4:.75 C5:.25 F5:2 G5:.5 Ab5 | G5:1.5 F5:.5 E5:2 | F5:.5 E5 Db5:1 Ab4 Db5 | C5:4"""
    answer = """E4:4 | G4:2 E4:1 G4 | Ab4:2 F4 | E4:1 F4 G4 E4 | F4:2 Ab4 | C5:2 G4 | Ab4:2 F4 | G4:2 E4"""
    song = """C5:1.5 Ab4:.5 F4:1 C5 | Db5:1.5 C5:.5 Bb4:2 | Bb4:1 Eb5 G5 F5:.5 Eb5 | Eb5:1.5 Db5:.5 C5:2 |
              F5:1.5 Eb5:.5 Db5:1 Ab5 | F5:1.5 Db5:.5 Bb4:1 F5 | Ab5:1 G5:.5 F5 E5 F5 Db5:1 | C5:2 E5:1 G5"""
    s = Score(rng, 100, 4)

    def march():
        s.figure(DOUBLE_BASS, "3--33-2-")
        s.figure(LOW_STRINGS, "0-002-003-002-0-")
        s.figure(TIMPANI, "0-----0-0-------")
        s.drums(KIT, snare="x..ox.o.x..ox.oo", kick="x.......x.......")
        s.drums(KIT, FIRST_BAR, crash="x")

    s.section("C5 C5 Db C", 0.72)
    s.melody(SANTUR, """G4:.5 Ab4 C5:3 | G4:.5 Ab4 C5 Db5 E5:2 | F5:.25 E5 F5 G5 F5:.5 E5 Db5:2 |
                        C5:2 G4:.25 Ab4 B4 C5 Db5 C5 B4 Ab4""")
    s.figure(STRING_PAD, "*")
    s.figure(DOUBLE_BASS, "3")
    s.drums(KIT, LAST_BAR, snare="........ooooxxxX")

    s.section(theme_chords, 0.85)
    s.melody(HORNS, theme, octave=-1)
    march()

    s.section("Fm Bbm Eb Ab Db Bbm Db C", 0.78)
    s.melody(VIOLINS, song)
    s.figure(HARP, "02345432")
    s.figure(STRING_PAD, "*")
    s.figure(DOUBLE_BASS, "3-2-")
    s.drums(HAND_DRUMS, dom="X..x....", bak="..x..oxo", jingles="..o...o.")

    s.section("Fm Db Bbm C", 0.88)  # the theme's opening call, passed about and climbing
    s.melody(HORNS, "C4:.75 Db4:.25 F4:3 | F4:.75 G4:.25 Ab4:3 | F4:.75 Ab4:.25 Bb4:3 | G4:2 C5")
    s.melody(SANTUR, """r:2 F5:.25 G5 Ab5 G5 F5 E5 F5:.5 | r:2 Ab5:.25 Bb5 C6 Bb5 Ab5 G5 Ab5:.5 |
                        r:2 Bb5:.25 C6 Db6 C6 Bb5 Ab5 Bb5:.5 | C6:4""")
    march()
    s.drums(KIT, LAST_BAR, tom="........x.x.....", low_tom="............xxXX")

    s.section(theme_chords, 1.0)
    s.melody(TRUMPET, theme)
    s.melody(VIOLINS, theme)
    s.melody(HORNS, answer)
    s.figure(CHOIR, "*")
    march()

    s.section("Fm Db", 1.0)
    s.melody(TRUMPET, "Ab4:.75 C5:.25 F5:3 | F5:1 Ab5 F5 Db5")
    s.figure(BRASS, "*--**-*-")
    march()

    s.section("C", 1.0)
    s.melody(TRUMPET, "C5:4")
    for instrument, tones in ((BRASS, "*"), (CHOIR, "*"), (DOUBLE_BASS, "3"), (TIMPANI, "0")):
        s.figure(instrument, tones)
    s.drums(KIT, crash="X", kick="X")
    return s.perform()


@sound("paly_min_minu_music", MENU_MUSIC)
def dance_in_shur(rng):
    """Menu: a 6/8 dance for santur, ney and hand drums in Shur on D."""
    theme_chords = "Dm Dm Gm Dm Bb F C5 Dm"
    theme = """D5:2 A4:1 D5 Ep5 F5 | G5:1 F5 Ep5 F5:2 D5:1 | G5:2 G5:1 Bb5 A5 G5 | A5:1 G5:.5 F5 Ep5:1 D5:3 |
               F5:2 F5:1 G5 F5 D5 | C5:2 F5:1 A5 G5 F5 | G5:1 F5 Ep5 F5:.5 Ep5 D5:1 C5 | D5:6"""
    ascent = """A5:3 C6:2 A5:1 | G5:4 F5:1 G5 | Bb5:3 A5:1 G5 F5 | A5:6 |
                D6:3 C6:1 Bb5 A5 | Bb5:2 A5:1 G5:3 | G5:2 F5:1 Ep5:2 F5:1 | D5:6"""
    solo = """G4:.5 A4 Bb4:1 D5 G5 D5 Bb4 | G5:.5 A5 Bb5:1 A5 G5 F5 G5 | A4:.5 C5 D5:1 F5 A5 F5 D5 |
              A5:.5 G5 F5:1 G5:.5 F5 Ep5:1 F5:.5 Ep5 D5:1 | Bb4:.5 C5 D5:1 F5 Bb5 F5 D5 |
              C6:.5 Bb5 A5:1 Bb5:.5 A5 G5:1 A5:.5 G5 F5:1 | G5:.5 F5 Ep5 F5 G5 A5 G5 F5 Ep5 D5 C5:1 | G4:1 C5 Ep5 G5:3"""
    s = Score(rng, 216, 6)

    def dance():
        s.figure(OUD, "0-2324")
        s.figure(PLUCKED_BASS, "0--2-0")
        s.drums(HAND_DRUMS, dom="X.....x.....", bak="...ox...x.x.", tap="..o....o...o")
        s.drums(HAND_DRUMS, LAST_BAR, bak=".......x.x.X")

    s.section("D5 D5 C5 D5", 0.72)
    s.melody(NEY, "A4:2 C5:1 D5:3 | F5:2 Ep5:1 D5:3 | Ep5:2 D5:1 C5:3 | D5:6")
    s.figure(STRING_PAD, "*")
    s.figure(OUD, "0-23--")

    s.section(theme_chords, 0.85)
    s.melody(SANTUR, theme)
    dance()

    s.section("F C5 Gm F Bb Gm C5 Dm", 0.85)
    s.melody(NEY, ascent, octave=-1)
    s.figure(STRING_PAD, "*")
    s.figure(HARP, "023432")
    dance()

    s.section("Gm Gm Dm Dm Bb F C5 C5", 0.92)
    s.melody(SANTUR, solo)
    s.drums(HAND_DRUMS, shaker="xooxoo")
    dance()

    s.section(theme_chords, 1.0)
    s.melody(SANTUR, theme)
    s.melody(VIOLINS, theme, octave=-1)
    s.figure(STRING_PAD, "*")
    s.drums(HAND_DRUMS, jingles="x.ox.o")
    dance()

    s.section("Bb F C5 Dm Gm C5", 0.8)
    s.melody(NEY, "|".join(theme.split("|")[4:] + ["G5:3 F5:2 Ep5:1", "F5:2 Ep5:1 C5:3"]), octave=-1)
    s.figure(HARP, "023432")
    dance()

    s.section("D5", 0.8)
    s.melody(SANTUR, "D5:6")
    for instrument, tones in ((STRING_PAD, "*"), (OUD, "*"), (PLUCKED_BASS, "0")):
        s.figure(instrument, tones)
    s.drums(HAND_DRUMS, dom="X")
    return s.perform()


@sound("paly_min_minu_music11", MENU_MUSIC)
def night_flight(rng):
    """Menu: a calm song in 7/8 for kamancheh, flute and harp in Esfahan on G."""
    theme_chords = "Gm Gm D Gm C5 Gm D Gm"
    theme = """D5:3 G5:2 A5 | Bb5:3 A5:1 G5 A5:2 | F#5:2 G5:1 A5:2 F#5:1 Ep5 | D5:7 |
               C5:2 D5:1 Ep5:2 G5 | D5:3 C5:1 Bb4 C5 D5 | A4:2 Bb4:1 C5:2 Bb4:1 A4 | G4:7"""
    second = """F5:3 Bb5:2 D6 | C6:3 A5:2 F5 | G5:2 Bb5:1 Eb6:2 D6:1 C6 | D6:7 |
                C6:3 Eb6:1 D6 C6:2 | Bb5:3 D6:1 C6 Bb5:2 | G5:3 Bb5:2 G5 | A5:5 F#5:2"""
    descant = "Bb5:7 | D6:3 Bb5:4 | A5:3 D6:4 | Bb5:3 A5:2 G5 | G5:7 | Bb5:3 G5:4 | F#5:3 A5:4 | G5:7"
    s = Score(rng, 196, 7)

    def sway():
        s.figure(HARP, "0234323")
        s.figure(PLUCKED_BASS, "0--2-3-")
        s.drums(HAND_DRUMS, dom="x..o...", tap="..o..xo", shaker="o..o.o.")

    s.section("Gm Eb Cm D", 0.7)
    s.figure(HARP, "0234543")
    s.figure(STRING_PAD, "*")

    s.section(theme_chords, 0.8)
    s.melody(KAMANCHEH, theme)
    sway()

    s.section("Bb F Eb Bb Cm Gm Eb D", 0.88)
    s.melody(FLUTE, second)
    s.figure(STRING_PAD, "*")
    sway()

    s.section("Cm Gm Eb D", 0.8)  # the theme's first bars in sequence, on the santur
    s.melody(SANTUR, """G4:3 C5:2 D5:1 Eb5 | D5:2 Bb4:1 G4 A4 Bb4 D5 | Bb4:3 Eb5:2 F5:1 G5 |
                        A5:1 G5 F#5 G5:.5 F#5 Ep5:1 D5:2""")
    s.figure(OUD, "0-23-2-")
    sway()

    s.section(theme_chords, 0.95)
    s.melody(VIOLINS, theme)
    s.melody(FLUTE, descant)
    s.figure(OUD, "0-23-2-")
    s.figure(STRING_PAD, "*")
    s.drums(HAND_DRUMS, jingles="...o.o.", bak=".o..o..")
    sway()

    s.section("Cm D Gm", 0.7)
    s.melody(KAMANCHEH, "C5:3 Bb4:2 G4 | A4:3 Bb4:1 A4 F#4:2 | G4:7")
    s.figure(HARP, "02346--")
    s.figure(STRING_PAD, "*")
    s.figure(PLUCKED_BASS, "0")
    return s.perform(hall_seconds=2.8)


@sound("playe_room_music", BATTLE_MUSIC, loop=True)
def battle(rng):
    """The battle: brass over driving strings and drums, in Homayoun on E."""
    theme_chords = "E E F E Am Dm F E"
    theme = """E4:1.5 B4 A4:.5 G#4 | A4:.5 B4:2.5 E4:1 | F4:1.5 C5 B4:.5 A4 | B4:3 G#4:.5 B4 |
               C5:1.5 E5 D5:.5 C5 | D5:1.5 F5 E5:.5 D5 | C5:1 B4:.5 A4 C5:1 F4 | G#4:.5 F4 E4:3"""
    soaring_chords = "Am F G C Dm Am F E"
    soaring = """E5:2 A5 | A5:1.5 G5:.5 F5:1 C5 | D5:2 G5 | G5:1.5 F5:.5 E5:2 |
                 F5:1 A5 D6:1.5 C6:.5 | C6:1.5 B5:.5 A5:2 | A5:1 C6 B5 A5 | G#5:2 B5"""
    runs = """E5:.5 E5:.25 F5 G#5:.5 E5 B5 G#5 F5 E5 | B4:.5 D5 E5 F5 E5:2 |
              F5:.5 F5:.25 G#5 A5:.5 F5 C6 A5 G#5 F5 | G#5:.25 A5 G#5 F5 E5:.5 D5 E5:2 |
              D5:.5 D5:.25 E5 F5:.5 D5 A5 F5 E5 D5 | F5:.5 A5 D6 C6 A5:2 |
              C6:.25 B5 A5:.5 B5:.25 A5 G#5:.5 A5:.25 G#5 F5:.5 A5 C6 | B5:4"""
    s = Score(rng, 140, 4)

    def drive():
        s.figure(LOW_STRINGS, "0.00.0300.00.020")
        s.figure(ELECTRIC_BASS, "00300302")
        s.drums(KIT, kick="X..x..x.X.....x.", snare="....X.......X..o", hat="x.o.x.o.x.o.x.o.")
        s.drums(KIT, FIRST_BAR, crash="x")
        s.drums(KIT, LAST_BAR, tom="........xx.x....", low_tom=".............xXX")

    def stalk():
        s.figure(ELECTRIC_BASS, "0--0--0-")
        s.drums(KIT, low_tom="X..x..x.", kick="x...x...")
        s.drums(HAND_DRUMS, dom="X.....x.....x...", bak="..xo.o..xoxo..xo", jingles="..o...o...o...o.")

    s.section("E5 E5 F5 E5", 0.85)
    s.figure(LOW_STRINGS, "0.00.0300.00.020")
    s.figure(TIMPANI, "0--0--0-")
    s.drums(KIT, FIRST_BAR, crash="x")
    stalk()

    s.section(theme_chords, 0.9)
    s.melody(HORNS, theme)
    drive()

    s.section(theme_chords, 0.95)
    s.melody(TRUMPET, theme)
    s.melody(HORNS, theme, octave=-1)
    s.figure(BRASS, "*..*..*.")
    drive()

    s.section(soaring_chords, 0.95)
    s.melody(VIOLINS, soaring)
    s.figure(CHOIR, "*")
    drive()

    s.section("E E F E Dm Dm F E", 0.85)
    s.melody(SANTUR, runs)
    s.figure(STRING_PAD, "*")
    stalk()

    s.section("Am Bb Dm E", 0.9)  # the theme's leap, a step higher each bar
    s.melody(HORNS, "A3:1.5 E4 D4:.5 C4 | Bb3:1.5 F4 E4:.5 D4 | D4:1.5 A4 G#4:.5 F4 | E4:1.5 B4:2.5")
    s.figure(SHIVERING_STRINGS, "*")
    s.drums(KIT, LAST_BAR, snare="ooooooooxxxxXXXX")
    stalk()

    s.section(soaring_chords, 1.0)
    s.melody(VIOLINS, soaring)
    s.melody(HORNS, soaring, octave=-1)
    s.figure(HARP, "02343234")
    s.figure(CHOIR, "*")
    drive()

    s.section(theme_chords, 1.0)
    s.melody(TRUMPET, theme)
    s.melody(VIOLINS, theme, octave=1)
    s.figure(BRASS, "*..*..*.")
    s.figure(TIMPANI, "0--0--0-")
    drive()
    return s.perform(loop=True, hall_seconds=1.6)


@sound("paly_min_minu_music1", BATTLE_MUSIC - 1, loop=True)
def last_legs(rng):
    """Low health: a heartbeat under shivering strings. A drone on E, as it lies over the battle music."""
    s = Score(rng, 168, 4)
    s.section("E5 " * 8, 0.9)
    s.melody(SHIVERING_STRINGS, "E5:4 | F5 | E5 | F5:2 E5 | B5:4 | C6 | B5 | F5")
    s.figure(DOUBLE_BASS, "3")
    s.drums(KIT, kick="Xx..Xx..")
    return s.perform(loop=True)
