#!/usr/bin/env python3
"""Measures the real game under Xvfb with software GL: the time to its first picture, and its peak memory on
the way from launch through the menus into a battle and back. Fails when a figure is over its budget.

Needs Xvfb and xdotool. The battle is the newest open level: for a later one, give saves that
`parvaz-dev campaign --saves DIR` has played. When the newest open level is not built yet, as level 11 is after
`campaign --to 10`, the battle is the level before it.
"""

import argparse
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from contextlib import closing, contextmanager
from pathlib import Path

FIRST_PICTURE_SECONDS = 0.4
MENU_MIB = 210
BATTLE_MIB = 300
GUI_HEIGHT = 1080
LAUNCHES = 5


@contextmanager
def running(command, **options):
    with subprocess.Popen(command, text=True, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class Window:
    """The running game, worked through X and followed by its log."""

    def __init__(self, process, environment, height):
        self.process, self.environment, self.height = process, environment, height
        self.rooms = queue.Queue()
        self.reader = threading.Thread(target=self.read_log)
        self.reader.start()

    def close(self):
        self.process.terminate()
        self.reader.join()

    def read_log(self):
        for line in self.process.stderr:
            if shown := re.search(r"\[window\] showing (\w+)", line):
                self.rooms.put(shown[1])

    def wait_for(self, room_pattern, seconds=30):
        if not (room := self.shows(room_pattern, seconds)):
            sys.exit(f"the game never showed {room_pattern}")
        return room

    def shows(self, room_pattern, seconds):
        """The room, if the game goes to one of the pattern within the seconds."""
        end = time.monotonic() + seconds
        try:
            while not re.fullmatch(room_pattern, room := self.rooms.get(timeout=max(0, end - time.monotonic()))):
                pass
            return room
        except queue.Empty:
            return None

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def resize(self, width):
        self.xdotool("search", "--name", "Parvaz", "windowsize", width, self.height, "windowmove", 0, 0, "windowfocus")

    def tap(self, x, y, after=1.5):
        """At a point of the GUI, some seconds from now."""
        self.xdotool("sleep", after, "mousemove", *(n * self.height // GUI_HEIGHT for n in (x, y)), "click", 1)

    def hold(self, key, seconds):
        self.xdotool("keydown", key, "sleep", seconds, "keyup", key)

    def take_peak_mib(self):
        """The most that was resident since the last call."""
        folder = Path(f"/proc/{self.process.pid}")
        peak = int(re.search(r"VmHWM:\s*(\d+)", (folder / "status").read_text())[1]) / 1024
        (folder / "clear_refs").write_text("5")
        return peak


def start_up(window):
    window.wait_for("room4")
    time.sleep(3)


def hangar(window):
    window.tap(480, 962, after=0)
    window.wait_for("buy_jet_room")
    for _ in range(6):
        window.tap(1128, 460, after=0.4)
    window.tap(140, 56)
    window.wait_for("room4")


def mode_select(window):
    window.tap(960, 976, after=2)
    window.wait_for("room_network")
    for _ in range(2):  # sees the guide off
        window.tap(960, 1060)
    window.tap(586, 560)
    window.wait_for("chapter_choose_room")


def level_map(window):
    window.tap(260, 400)
    window.wait_for("room_chapter_1_levels")
    time.sleep(3)


def battle(window):
    window.tap(1716, 912, after=0)
    if not (room := window.shows(r"level\d+_room", 5)):  # the game says that the level is not built yet
        window.tap(426, 484, after=0)  # the level before it, west of it on the map
        window.tap(1716, 912)
        room = window.wait_for(r"level\d+_room")
    print(f"battle in {room}", flush=True)
    time.sleep(1.5)
    window.hold("Return", 0.1)
    time.sleep(3.5)
    window.hold("Left", 2)
    for key in ["space", "z", "x", "c", "v"] * 4:
        window.hold(key, 0.6)
    window.hold("Down", 4)
    for y in (740, 740, 740, 790, 840, 890):  # declines to continue; the way out lies lower the more was killed
        window.tap(820, y)
    window.wait_for("room_chapter_1_levels")
    time.sleep(1)


def map_again(_):
    time.sleep(3)


STAGES = [(start_up, MENU_MIB), (hangar, MENU_MIB), (mode_select, MENU_MIB), (level_map, MENU_MIB), (battle, BATTLE_MIB),
          (map_again, MENU_MIB)]


@contextmanager
def launched(options, display):
    """Gives the window and the seconds until its first picture."""
    with tempfile.TemporaryDirectory() as home:
        if options.saves:
            shutil.copytree(options.saves, f"{home}/parvaz")
        environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=home, LIBGL_ALWAYS_SOFTWARE="1", ALSOFT_DRIVERS="null")
        start = time.monotonic()
        with running([options.program], env=environment, stderr=subprocess.PIPE) as process:
            with closing(Window(process, environment, options.height)) as window:
                window.wait_for(r"\w+")
                yield window, time.monotonic() - start


def report(what, figure, unit, budget):
    print(f"{what:14} {figure:7.4g} {unit:3} of {budget}{'' if figure < budget else '  OVER'}", flush=True)
    return figure < budget


def measure(options, display, width):
    times = []
    for _ in range(LAUNCHES):
        with launched(options, display) as (_, seconds):
            times.append(round(seconds, 3))
    print(f"{width} x {options.height}, load {os.getloadavg()[0]:.1f}, launches {times}")
    within = [report("first picture", sorted(times)[LAUNCHES // 2], "s", FIRST_PICTURE_SECONDS)]
    with launched(options, display) as (window, _):
        window.resize(width)
        for stage, budget in STAGES:
            stage(window)
            within.append(report(stage.__name__.replace("_", " "), window.take_peak_mib(), "MiB", budget))
    return all(within)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", default=Path(__file__).resolve().parents[2] / "build/parvaz")
    parser.add_argument("--height", type=int, default=720, help="of the window, which is 16:9")
    parser.add_argument("--saves", help="a folder of saves to start from; it is not changed")
    options = parser.parse_args()
    width = options.height * 16 // 9
    server = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{width}x{options.height}x24"]
    with running(server, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as xvfb:
        return 0 if measure(options, ":" + xvfb.stdout.readline().strip(), width) else 1


if __name__ == "__main__":
    sys.exit(main())
