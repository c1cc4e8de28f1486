"""Buttons, coins and rewards. The tuned ones share the key of D, so they agree when they overlap."""

from catalog import CLICK, RAPID, WEAPON, add, sound
from dsp import (CHIME, COIN, PLATE, WOOD, beep, burst, curve, glide, mix, reverb, ring, scatter,
                 struck, swept_noise, thump, tone)
from score import frequency


def chimes(notes, interval, decay):
    return mix(*((n * interval, ring(frequency(note), decay, CHIME)) for n, note in enumerate(notes.split())))


def coins(rng, count, seconds):
    return scatter(rng, count, seconds, lambda: ring(rng.uniform(2300, 4300), 0.06, COIN))


def whoosh(rng, seconds, start_hz, end_hz):
    air = swept_noise(rng, curve(seconds, (0, start_hz), (seconds, end_hz)), 0.5)
    return air * curve(seconds, (0, 0), (seconds * 0.7, 1), (seconds, 0)) ** 2


def ratchet(rng, teeth, interval, pitch_hz):
    return mix(*((n * interval, ring(pitch_hz * rng.uniform(0.93, 1.07), 0.006, WOOD) * (1 - 0.6 * n / teeth))
                 for n in range(teeth)))


@sound("click_sound", CLICK)
def menu_click(rng):
    """A main-menu button: a round knock."""
    return mix(ring(587, 0.028, WOOD), 0.6 * thump(240, 150, 0.02), 0.1 * burst(rng, 2000, 6000, 0.002))


@sound("click_2_sfx", CLICK)
def rising_tap(rng):
    """A button: a soft tap that rises."""
    return mix(struck(tone(glide(0.12, 620, 990, 0.012), (1, 0.15)), 0.024), 0.12 * burst(rng, 1500, 5000, 0.003))


@sound("click_3_sfx", CLICK)
def double_tap(rng):
    """A button: press and release."""
    return mix(ring(740, 0.016, WOOD), (0.04, 0.7 * ring(1109, 0.02, WOOD)), 0.1 * burst(rng, 800, 4000, 0.003))


@sound("click_speed", CLICK + 2)
def cockpit_switch(rng):
    """A cockpit switch, bright enough to be heard over the engine."""
    return mix(0.3 * burst(rng, 2000, 8000, 0.003), ring(1500, 0.018, PLATE), (0.025, ring(980, 0.024, PLATE)),
               0.6 * thump(320, 180, 0.018))


@sound("scroll_sfx", CLICK - 3)
def carousel(rng):
    """The hangar's strip of jets is grabbed."""
    return mix(0.2 * whoosh(rng, 0.16, 900, 2400), ratchet(rng, 3, 0.045, 1700))


@sound("rail_sound", CLICK - 3)
def rail(rng):
    """A list runs on its rail; started again and again during a drag."""
    return mix(ratchet(rng, 9, 0.05, 1050), 0.06 * whoosh(rng, 0.45, 500, 700))


@sound("disk_rot_sound", CLICK - 3)
def wheel_pawl(rng):
    """The lucky wheel turns: its pawl clicks over the pegs, started again while the disk runs."""
    return mix(ratchet(rng, 6, 0.06, 1400), 0.4 * ratchet(rng, 6, 0.06, 700), 0.05 * whoosh(rng, 0.36, 400, 900))


@sound("no_coin_sfx", RAPID)
def refusal(rng):
    """Not enough coins: two low falling notes."""
    reed = (1, 0.3, 0.45, 0.1, 0.15)
    notes = mix(beep(frequency("Eb4"), 0.11, reed), (0.14, struck(beep(frequency("A3"), 0.3, reed), 0.2)))
    return reverb(rng, notes, 0.3, 0.15)


@sound("buy_sound2_sp", WEAPON)
def purchase(rng):
    """A purchase or a supply crate: the till's drawer, coins and a bell."""
    drawer = mix(thump(220, 110, 0.03), 0.6 * ratchet(rng, 4, 0.022, 1300))
    return reverb(rng, mix(drawer, (0.05, 0.4 * coins(rng, 7, 0.25)), (0.1, chimes("A5 D6", 0.08, 0.2))), 0.6, 0.2)


@sound("coin_many", WEAPON)
def coin_shower(rng):
    """A shower of coins."""
    return reverb(rng, mix(coins(rng, 46, 1.0), 0.5 * chimes("D6 F#6 A6", 0.07, 0.12)), 0.5, 0.2, 7000)


def unlock(rng, bolt_hz, notes, interval):
    bolt = mix(0.6 * ratchet(rng, 3, 0.035, bolt_hz * 3), (0.11, ring(bolt_hz, 0.05, PLATE)),
               (0.11, thump(170, 80, 0.05)))
    return reverb(rng, mix(bolt, (0.2, 0.6 * chimes(notes, interval, 0.25))), 1.0, 0.3, 6000)


for number, (bolt, notes, interval) in enumerate(
        ((420, "D5 F#5 A5 D6", 0.075), (340, "A4 D5 E5 A5 E6", 0.06), (510, "G5 D5 B5 A5 D6", 0.095)), 1):
    add(f"unlok_{number}", "Something is unlocked: a bolt slides, chimes rise.", unlock, WEAPON, bolt_hz=bolt,
        notes=notes, interval=interval)


@sound("star_sound", WEAPON + 2)
def victory_star(rng):
    """A star lands on the victory panel."""
    glitter = scatter(rng, 12, 0.4, lambda: ring(frequency(rng.choice(["D7", "F#7", "A7"])), 0.04, CHIME))
    return reverb(rng, mix(1.2 * thump(200, 90, 0.05), chimes("D5 A5 F#6", 0.015, 0.18), 0.25 * glitter), 0.8, 0.3)


@sound("tut_sound", RAPID)
def guide(rng):
    """The tutorial's guide appears."""
    return reverb(rng, mix(0.15 * whoosh(rng, 0.15, 500, 2000), (0.1, chimes("F#5 B5", 0.14, 0.16))), 0.7, 0.25)


@sound("open_menou", CLICK + 2)
def card_opens(rng):
    """The older hangar brings in a large card: a rush of air and two chimes."""
    return reverb(rng, mix(0.3 * whoosh(rng, 0.25, 400, 2600), (0.12, chimes("D5 A5", 0.06, 0.2))), 0.7, 0.25)


@sound("snd_map_select", CLICK + 2)
def map_ping(rng):
    """A level is picked on the map: a radar ping."""
    ping = struck(tone(glide(0.25, 1080, frequency("D6"), 0.01), (1, 0, 0.08)), 0.045)
    return mix(ping, (0.11, 0.25 * ping), 0.4 * thump(300, 200, 0.012))


@sound("snd_map_unlock", WEAPON)
def map_reveal(rng):
    """A new level opens on the map."""
    reveal = mix(0.3 * whoosh(rng, 0.3, 300, 3000), (0.24, thump(150, 73, 0.1)),
                 (0.24, 0.5 * chimes("D4 A4 D5 E5 F#5 A5 D6", 0.04, 0.32)))
    return reverb(rng, reveal, 1.3, 0.35, 6000)


@sound("snd_map_star", RAPID - 2)
def map_star(rng):
    """One star is counted on the map; short, as they come in quick runs."""
    return reverb(rng, chimes("A6 D7", 0.03, 0.04), 0.3, 0.2, 8000)


@sound("piece_pick_sfx", CLICK - 2)
def piece_pick(rng):
    """A piece of the base is lifted from its card: a short lift of air and a latch."""
    return mix(0.25 * whoosh(rng, 0.12, 700, 2200), (0.05, ring(880, 0.02, PLATE)), 0.4 * thump(300, 200, 0.015))


@sound("piece_drop_sfx", CLICK - 4)
def piece_drop(rng):
    """A piece of the base comes down on the ground: a dull thud and a little grit."""
    return mix(thump(140, 70, 0.06), 0.25 * burst(rng, 300, 2500, 0.03), (0.01, 0.3 * ring(220, 0.04, WOOD)))


@sound("piece_trash_sfx", CLICK)
def piece_trash(rng):
    """A piece of the base goes into the trash: a lid claps and what was built crumbles."""
    return mix(ring(520, 0.05, PLATE), 0.6 * thump(180, 90, 0.05), (0.04, 0.5 * burst(rng, 400, 3000, 0.18)),
               (0.05, 0.35 * whoosh(rng, 0.2, 1800, 500)))



@sound("paper_sound", CLICK)
def paper_slide(rng):
    """A briefing sheet slides across the board."""
    rustle = scatter(rng, 18, 0.32, lambda: burst(rng, 1800, 9000, rng.uniform(0.004, 0.012)))
    return mix(0.5 * whoosh(rng, 0.36, 2500, 5200), 0.7 * rustle)


@sound("type_sound", CLICK)
def typewriter(rng):
    """A typewriter writes a line of the briefing, then its bell rings."""
    keys = mix(*((n * rng.uniform(0.07, 0.11) + n * 0.02, mix(ring(rng.uniform(900, 1300), 0.012, WOOD), 0.4 * burst(rng, 3000, 8000, 0.004)))
                 for n in range(9)))
    return mix(keys, (1.05, 0.5 * ring(frequency("A6"), 0.3, CHIME)))


@sound("mohr_sound", CLICK + 2)
def rubber_stamp(rng):
    """A rubber stamp comes down hard on the paper."""
    return reverb(rng, mix(thump(160, 60, 0.06), 0.5 * ring(210, 0.04, WOOD), 0.3 * burst(rng, 600, 3000, 0.02)), 0.25, 0.15)


@sound("pictur_sound", CLICK)
def photo_drop(rng):
    """A photograph is dropped onto the board."""
    return mix(0.4 * whoosh(rng, 0.14, 1500, 3500), (0.12, mix(0.6 * burst(rng, 1200, 6000, 0.01), 0.3 * ring(480, 0.02, WOOD))))


@sound("intro_metal", WEAPON)
def intro_metal(rng):
    """The face-off of an attack opens or closes: heavy steel shutters slam and ring."""
    slam = mix(thump(120, 55, 0.12), 0.6 * burst(rng, 200, 5000, 0.05), 0.5 * ring(233, 0.35, PLATE),
               (0.03, 0.3 * ring(311, 0.25, PLATE)))
    return reverb(rng, mix(0.3 * whoosh(rng, 0.18, 400, 2500), (0.16, slam)), 1.0, 0.3, 5000)


@sound("intro_spring", WEAPON - 2)
def intro_spring(rng):
    """The shutters of the face-off lock: a latch, and a spring that quivers."""
    quiver = struck(tone(glide(0.5, 180, 140, 0.2), (1, 0.5, 0.25)), 0.18)
    return mix(ring(1320, 0.03, PLATE), 0.6 * thump(260, 160, 0.03), (0.02, 0.5 * quiver))


@sound("time_beeb_sound", RAPID)
def countdown_beep(rng):
    """A second of the countdown before an attack: a short, bright beep."""
    return mix(beep(frequency("A5"), 0.12, (1, 0.3)), 0.05 * burst(rng, 3000, 8000, 0.004))
