#!/usr/bin/env python3
"""Records what the speakers play during a base battle in the real window, under Xvfb, and tells each block of
100 ms in which the mix is silent. On the way P, Escape and the pause button are each pressed twice: a base battle
cannot be paused, so none of them may stop its sound. The speakers are SDL's disk output, which writes the mix
as it is played (32-bit float stereo at 44.1 kHz), so the recording is what a player would hear.

    python3 tools/scripts/record_mix.py [--room attack|practice] [--height 720] [--keep mix.f32]

Needs Xvfb and xdotool. It exits 1 when a block of the battle is silent.
"""

import argparse
import array
import math
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from measure_window import GUI_HEIGHT, Screen, base_battle_over, launched, mode_select, running, session_saves  # noqa: E402

RATE = 44100
CHANNELS = 2
BLOCK_SECONDS = 0.1
PAUSE_BUTTON = (-96, 78)  # from the GUI's top right
SECONDS_BETWEEN_PRESSES = 6
EDGE_SECONDS = 1  # of the battle's start and end, left out: the room's sound sets in and fades


def seconds_written(path):
    return os.path.getsize(path) / (4 * CHANNELS * RATE)


def press(window, what, width):
    if what == "button":
        x, y = ((width * GUI_HEIGHT // window.height + PAUSE_BUTTON[0]), PAUSE_BUTTON[1])
        pixels = [n * window.height // GUI_HEIGHT for n in (x, y)]
        window.xdotool("mousemove", *pixels, "sleep", 0.05, "mousedown", 1, "sleep", 0.12, "mouseup", 1)
    else:
        window.hold(what, 0.1)


def into_battle(window, room):
    mode_select(window, first_visit=True)
    window.tap(1365, 560)
    window.wait_for("room_network_online")
    if room == "attack":
        window.tap(400, 600, after=2)
        window.wait_for("room_serch_online")
        window.tap(960, 772)
        window.tap(960, 772, after=6)
        return window.wait_for("desghi_room_attack")
    window.tap(1520, 600, after=3)
    return window.wait_for("desghi_room_attack2")


def blocks(path, start, end):
    """(peak, RMS) of each block of the span, in seconds of the recording."""
    samples = array.array("f")
    with open(path, "rb") as recording:
        recording.seek(int(start * RATE) * CHANNELS * 4)
        samples.frombytes(recording.read(int((end - start) * RATE) * CHANNELS * 4))
    size = int(BLOCK_SECONDS * RATE) * CHANNELS
    for first in range(0, len(samples) - size + 1, size):
        block = samples[first:first + size]
        yield max(map(abs, block)), math.sqrt(sum(x * x for x in block) / size)


def record(options, display, width, mix):
    os.environ.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=mix)
    with tempfile.TemporaryDirectory() as saves:
        session_saves(options, saves)
        options.saves = saves
        with launched(options, display, Screen(display), (width, options.height)) as (window, _):
            window.resize(width)
            window.wait_for("room4")
            time.sleep(4)
            room = into_battle(window, options.room)
            start = seconds_written(mix)
            print(f"{room} from {start:.1f} s of the recording", flush=True)
            time.sleep(8)
            for what in ["p", "Escape", "button"] * 2:
                press(window, what, width)
                print(f"pressed {what} at {seconds_written(mix):.1f} s", flush=True)
                time.sleep(SECONDS_BETWEEN_PRESSES)
            base_battle_over(window)
            end = seconds_written(mix)
    return start + EDGE_SECONDS, end - 5 - EDGE_SECONDS  # the last moments are on the way to the menu


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=Path(__file__).resolve().parents[2] / "build/parvaz")
    parser.add_argument("--height", type=int, default=720, help="of the window, which is 16:9")
    parser.add_argument("--room", choices=["attack", "practice"], default="attack",
                        help="an attack on a rival's base, or the practice over one's own")
    parser.add_argument("--keep", help="where to keep the recording")
    parser.add_argument("--display", type=int, help="an X display number of one's own; the first free one if not given")
    options = parser.parse_args()
    width = options.height * 16 // 9
    if options.display is not None and Path(f"/tmp/.X{options.display}-lock").exists():
        sys.exit(f"display :{options.display} is taken; choose another with --display")
    where = [f":{options.display}"] if options.display is not None else ["-displayfd", "1"]
    server = ["Xvfb", *where, "-noreset", "-br", "-screen", "0", f"{width}x{options.height}x24"]
    with tempfile.TemporaryDirectory() as folder, \
            running(server, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as xvfb:
        if options.display is not None:
            time.sleep(1)  # for the server to take its display
        display = f":{options.display}" if options.display is not None else ":" + xvfb.stdout.readline().strip()
        mix = options.keep or f"{folder}/mix.f32"
        start, end = record(options, display, width, mix)
        measured = list(blocks(mix, start, end))
    silent = [start + i * BLOCK_SECONDS for i, (peak, _) in enumerate(measured) if peak == 0]
    quietest = min(range(len(measured)), key=lambda i: measured[i][1])
    rms = measured[quietest][1]
    print(f"{start:.1f} to {end:.1f} s: {len(measured)} blocks of {BLOCK_SECONDS * 1000:.0f} ms, {len(silent)} silent; "
          f"the quietest at {start + quietest * BLOCK_SECONDS:.1f} s, RMS {rms:.4f} "
          f"({20 * math.log10(max(rms, 1e-12)):.1f} dBFS)", flush=True)
    if silent:
        print("silent from (s):", ", ".join(f"{moment:.1f}" for moment in silent[:40]), flush=True)
    return 1 if silent or not measured else 0


if __name__ == "__main__":
    sys.exit(main())
