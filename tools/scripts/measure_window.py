#!/usr/bin/env python3
"""Measures the real game under Xvfb with software GL: the time to its first picture, and its peak memory on
the way from launch through the menus into a battle and back. Fails when a figure is over its budget.

The first picture is read from the screen: the first frame in which anything is brighter than black. When
Endless Sky is installed, its first picture is taken in the same run and printed beside ours, as a
yardstick of what a desktop game shows how soon on this machine.

Needs Xvfb and xdotool. The battle is the newest open level: for a later one, give saves that
`parvaz-dev campaign --saves DIR` has played. When the newest open level is not built yet, as level 11 is after
`campaign --to 10`, the battle is the level before it.
"""

import argparse
import ctypes
import ctypes.util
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

FIRST_PICTURE_SECONDS = 0.27
NOT_BLACK = 16  # the least brightness of a channel, of 255, that counts as a picture
PEER = "endless-sky"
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


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """Reads what the X server shows, through Xlib itself, so that no frame waits for a tool to start."""

    Z_PIXMAP = 2
    ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.libc = ctypes.CDLL(ctypes.util.find_library("c"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.libc.free.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            sys.exit(f"cannot open the display {display}")
        self.root = self.x.XDefaultRootWindow(self.display)

    def shows_picture(self, width, height):
        """Whether any pixel is brighter than black."""
        image = self.x.XGetImage(self.display, self.root, 0, 0, width, height, self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            return False
        try:
            pixels = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
            step = image.contents.bits_per_pixel // 8
            # The colours of every seventh pixel: the fourth byte of a pixel is no colour.
            return any(max(pixels[channel::7 * step]) >= NOT_BLACK for channel in range(3))
        finally:
            self.libc.free(image.contents.data)
            image.contents.data = None
            self.x.XFree(image)


def first_picture(screen, size, process, seconds=10):
    """Seconds from now until the screen is not black, while the process runs."""
    start = time.monotonic()
    while time.monotonic() - start < seconds and process.poll() is None:
        if screen.shows_picture(*size):
            return time.monotonic() - start
        time.sleep(0.002)
    sys.exit("no picture came")


def peer_first_picture(display, size):
    """Endless Sky's first picture on the same screen, or None when it is not installed."""
    if not (program := shutil.which(PEER) or next((p for p in ("/usr/games/endless-sky",) if os.path.exists(p)), None)):
        return None
    screen = Screen(display)
    with tempfile.TemporaryDirectory() as home:
        environment = dict(os.environ, DISPLAY=display, HOME=home, XDG_DATA_HOME=home, XDG_CONFIG_HOME=home,
                           LIBGL_ALWAYS_SOFTWARE="1", ALSOFT_DRIVERS="null")
        start = time.monotonic()
        with running([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as process:
            first_picture(screen, size, process)
            return time.monotonic() - start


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
    window.hold("Return", 0.1)  # ends a new player's lesson, which holds the take-off
    time.sleep(1)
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
def launched(options, display, screen, size):
    """Gives the window and the seconds until its first picture on the screen."""
    with tempfile.TemporaryDirectory() as home:
        if options.saves:
            shutil.copytree(options.saves, f"{home}/parvaz")
        environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=home, LIBGL_ALWAYS_SOFTWARE="1", ALSOFT_DRIVERS="null")
        start = time.monotonic()
        with running([options.program], env=environment, stderr=subprocess.PIPE) as process:
            first_picture(screen, size, process)
            seconds = time.monotonic() - start
            with closing(Window(process, environment, options.height)) as window:
                window.wait_for(r"\w+")
                yield window, seconds
        time.sleep(0.3)  # the window has gone, and the screen is black again


def report(what, figure, unit, budget):
    print(f"{what:14} {figure:7.4g} {unit:3} of {budget}{'' if figure < budget else '  OVER'}", flush=True)
    return figure < budget


def measure(options, display, width):
    screen = Screen(display)
    size = (width, options.height)
    times, peer = [], []
    for _ in range(LAUNCHES):
        with launched(options, display, screen, size) as (_, seconds):
            times.append(round(seconds, 3))
        if (seconds := peer_first_picture(display, size)) is not None:
            peer.append(round(seconds, 3))
            time.sleep(0.3)
    print(f"{width} x {options.height}, load {os.getloadavg()[0]:.1f}, launches {times}")
    median = sorted(times)[LAUNCHES // 2]
    if peer:
        print(f"Endless Sky, launched in turn: {peer}, median {sorted(peer)[len(peer) // 2]:.3f} s")
    else:
        print("Endless Sky is not installed here, so there is no first picture of it to compare with")
    within = [report("first picture", median, "s", FIRST_PICTURE_SECONDS)]
    if options.first_picture_only:
        return all(within)
    with launched(options, display, screen, size) as (window, _):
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
    parser.add_argument("--first-picture-only", action="store_true", help="leave out the tour of the menus")
    options = parser.parse_args()
    width = options.height * 16 // 9
    server = ["Xvfb", "-displayfd", "1", "-noreset", "-br", "-screen", "0", f"{width}x{options.height}x24"]
    with running(server, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as xvfb:
        return 0 if measure(options, ":" + xvfb.stdout.readline().strip(), width) else 1


if __name__ == "__main__":
    sys.exit(main())
