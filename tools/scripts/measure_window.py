#!/usr/bin/env python3
"""Measures the real game under Xvfb with software GL: the time to its first picture, and its peak memory on
the way from launch through the menus into a battle and back. Fails when a figure is over its budget.

The first picture is read from the screen: the first frame in which anything is brighter than black. When
Endless Sky is installed, its first picture is taken in the same run and printed beside ours, as a
yardstick of what a desktop game shows how soon on this machine.

Needs Xvfb and xdotool. The battle is the newest open level: for a later one, give saves that
`parvaz-dev campaign --saves DIR` has played. When the newest open level is not built yet, as level 11 is after
`campaign --to 10`, the battle is the level before it.

With --session it makes saves in which every mode is open and tours them all in one launch, by taps and keys:
the campaign's last and first levels, a helicopter level, the three operations, the convoy, the endless battle,
a duel, the base editor, an attack and a manoeuvre, and the boards. For every change of room it prints the
longest frame, read from the screen, from the tap or key that asked for the change until its room has come in
whole from behind the loading cover and a little after; then the longest frame between changes, which has no
budget. It ends with one JSON line of the longest change, the peak memory and the main menu's memory at the
first visit and after the tour. It exits 1 over a budget, when a stage does not reach its room, when a change
showed too few pictures to be measured, or when a room never came in whole. The machine's load sways these
figures: repeat it.
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from contextlib import closing, contextmanager
from pathlib import Path

FIRST_PICTURE_SECONDS = 0.27
NOT_BLACK = 16  # the least brightness of a channel, of 255, that counts as a picture
PEER = "endless-sky"
MENU_MIB = 210
BATTLE_MIB = 300
GUI_HEIGHT = 1080
LAUNCHES = 5
CAMPAIGN_LEVELS = 77
BASE_BATTLE_SECONDS = 200  # of a base battle's hundred and more, and of its closing panel
DUEL_SCORE = 1500  # the duel opens at a best score of 1200
CHANGE_MS = 100  # the longest that a frame may stand on a change of room
# The frames that belong to a change: those on the screen from the tap or key that asked for it (at most
# CHANGE_WAIT before the log tells of the new room, and at least CHANGE_EARLY: its first picture reaches the
# screen about then), through the loading cover, until CHANGE_LATE after the room has come in whole.
CHANGE_EARLY, CHANGE_WAIT, CHANGE_LATE = 0.1, 1.0, 2.0
LEAST_PICTURES = 10  # that a change must show: fewer, and its frames were not seen
MENU_NOISE_MIB = 4  # what the allocator's pages alone may add to the main menu between two visits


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
        self.changes = []  # (seconds on the monotonic clock, room) at which the log said that a room was shown
        self.whole = {}  # the index of a change: when its room came in whole from behind the loading cover
        self.never_whole = []  # the rooms that showed what they had when the cover gave up on them
        self.inputs = []  # seconds at which a tap or a key had reached the game
        self.reader = threading.Thread(target=self.read_log)
        self.reader.start()

    def close(self):
        self.process.terminate()
        self.reader.join()

    def read_log(self):
        for line in self.process.stderr:
            if shown := re.search(r"\[window\] showing (\w+)", line):
                self.changes.append((time.monotonic(), shown[1]))
                self.rooms.put(shown[1])
            elif re.search(r"\[window\] \w+ came in whole", line) and self.changes:
                self.whole[len(self.changes) - 1] = time.monotonic()
            elif lacking := re.search(r"\[window\] (\w+) shows what it has", line):
                self.never_whole.append(lacking[1])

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
        self.inputs.append(time.monotonic())

    def change_span(self, index):
        """The seconds on the monotonic clock over which the screen shows the change of room."""
        at = self.changes[index][0]
        asked = max((moment for moment in self.inputs if moment <= at), default=at)
        since = min(at - CHANGE_EARLY, asked) if asked >= at - CHANGE_WAIT else at - CHANGE_EARLY
        return since, max(at, self.whole.get(index, at)) + CHANGE_LATE

    def resize(self, width):
        self.xdotool("search", "--name", "Parvaz", "windowsize", width, self.height, "windowmove", 0, 0, "windowfocus")

    def tap(self, x, y, after=1.5):
        """At a point of the GUI, some seconds from now."""
        self.xdotool("sleep", after, "mousemove", *(n * self.height // GUI_HEIGHT for n in (x, y)), "click", 1)

    def drag(self, points):
        """A press at the first point of the GUI, moved through the others and let go at the last."""
        pixels = [[n * self.height // GUI_HEIGHT for n in point] for point in points]
        words = ["mousemove", *pixels[0], "mousedown", 1]
        for point in pixels[1:]:
            words += ["sleep", 0.05, "mousemove", *point]
        self.xdotool(*words, "mouseup", 1)

    def hold(self, key, seconds):
        self.xdotool("keydown", key, "sleep", seconds, "keyup", key)

    def resident_mib(self, field="VmRSS"):
        return int(re.search(field + r":\s*(\d+)", Path(f"/proc/{self.process.pid}/status").read_text())[1]) / 1024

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

    def digest(self, width, height):
        """A checksum of what the screen shows, or None when it cannot be read."""
        image = self.x.XGetImage(self.display, self.root, 0, 0, width, height, self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            return None
        try:
            size = image.contents.bytes_per_line * image.contents.height
            return zlib.crc32((ctypes.c_char * size).from_address(image.contents.data))
        finally:
            self.libc.free(image.contents.data)
            image.contents.data = None
            self.x.XFree(image)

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


class FrameWatch:
    """Reads the screen as often as it can on a thread of its own, and keeps the moments at which its picture
    changed: the time between two of them is how long a frame stood on the screen. A screen that does not
    move shows no frames, so only the frames around a change of room are taken, where the picture moves."""

    def __init__(self, display, size):
        self.screen, self.size = Screen(display), size
        self.moments = []
        self.stopping = False
        self.closed_at = None
        self.thread = threading.Thread(target=self.run)
        self.thread.start()

    def close(self):
        self.stopping = True
        self.thread.join()
        self.closed_at = time.monotonic()

    def run(self):
        last = None
        while not self.stopping:
            if (digest := self.screen.digest(*self.size)) is not None and digest != last:
                self.moments.append(time.monotonic())
                last = digest

    def frames(self, since, until):
        """The seconds of every frame that stood on the screen within the time span: one that began before it or
        outlasted it too, and one still standing when the watch closed."""
        moments = self.moments + ([self.closed_at] if self.closed_at else [])
        return [b - a for a, b in zip(moments, moments[1:]) if b >= since and a <= until]

    def longest_frame_outside(self, spans):
        moments = self.moments[:]
        return max((b - a for a, b in zip(moments, moments[1:])
                    if not any(b >= since and a <= until for since, until in spans)), default=0)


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


def session_saves(options, folder):
    """Saves in which every mode is open: all the stars of the campaign, and coins for a jet and the shops."""
    lines = ["until room room4", "until count:load_obj_splash 0"]
    for level in range(1, CAMPAIGN_LEVELS + 1):
        lines += [f"set level{level}_{difficulty} 3" for difficulty in ("esy", "hard", "vary_hard")]
        lines += [f"set level{level}_sub_score 9", f"set level{level}_sub_score0 0"]
    # A won battle stores the levels, the stars and the coins.
    # An endless battle stores its best score, by which the duel opens.
    lines += ["room benhaet_room_1", "wait 5", f"set score_anime {DUEL_SCORE}", "wait 5"]
    lines += [f"set sub_score {9 * CAMPAIGN_LEVELS}", "set tuto 7", "set coin1 100000", "room level1_room", "fly 3000"]
    dev = Path(options.program).with_name("parvaz-dev")
    subprocess.run([dev, "run", "--saves", folder, "-"], input="\n".join(lines) + "\n", text=True, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def out_of_battle(window, key="p", settle=4):
    """Pauses the battle and leaves it for the main menu."""
    time.sleep(settle)
    window.hold("Return", 0.1)  # ends a lesson, which would hold the pause off
    time.sleep(1)
    window.hold(key, 0.1)
    window.tap(1215, 648)
    window.wait_for("room4")


def mode_select(window, first_visit=False):
    window.tap(960, 976)
    window.wait_for("room_network")
    for _ in range(2 if first_visit else 0):  # sees the guide off
        window.tap(960, 1060, after=1.2)


def campaign_map(window, first_visit=False):
    mode_select(window, first_visit)
    window.tap(586, 560)
    window.wait_for("chapter_choose_room")
    window.tap(260, 400)
    window.wait_for("room_chapter_1_levels")


def session_start(window):
    window.wait_for("room4")
    time.sleep(4)


def session_hangar(window):
    """Buys the F-5M, with which the operations open."""
    window.tap(480, 962, after=0)
    window.wait_for("buy_jet_room")
    window.tap(375, 960)
    window.tap(555, 684)
    window.tap(150, 76)
    window.wait_for("room4")


def last_level(window):
    campaign_map(window, first_visit=True)
    window.tap(1716, 912, after=3)  # the map opens at the newest level
    window.wait_for("level77_room")
    out_of_battle(window)


def first_level(window):
    campaign_map(window)
    window.tap(25, 852, after=3)  # the corner of the minimap where the first level lies
    window.tap(1296, 885)
    window.tap(1716, 912)
    window.wait_for("level1_room")
    out_of_battle(window)


def battle_from_tab(window, tab, menu, taps, battle):
    """Opens a mode's tab on the mode select, taps its way to the battle and leaves it again."""
    mode_select(window)
    window.tap(*tab)
    window.wait_for(menu)
    for tap in taps:
        window.tap(*tap)
    window.wait_for(battle)
    out_of_battle(window)


def helicopter_level(window):
    battle_from_tab(window, (1117, 76), "map_room_hava", [(345, 585), (960, 912)], r"level1_room_h")


def operation(card, briefing, battle, drag=False):
    def fly(window):
        mode_select(window)
        window.tap(1246, 76)
        window.wait_for("room_missile")
        if drag:  # the third card lies beyond the strip's edge, where the strip stops however far it is dragged
            for _ in range(2):
                time.sleep(1.5)
                window.drag([(1700, 700), (1500, 700), (1300, 700), (900, 700), (500, 700)])
        window.tap(*card, after=4)
        window.wait_for(briefing)  # and not another operation's, which would leave this one out
        window.tap(1702, 990, after=6)
        window.wait_for(battle)
        out_of_battle(window)

    fly.__name__ = f"operation {battle}"
    return fly


def convoy(window):
    mode_select(window)
    window.tap(896, 76)
    window.wait_for("background_loding_grap")
    window.tap(960, 880)  # the start, under what the challenge asks
    window.wait_for("benhaet_room_grap", 60)
    # A jet left alone climbs into the convoy fighters' lane and is shot down within 3.5 s on some seeds.
    out_of_battle(window, settle=1)


def endless_battle(window):
    # The first tap buys a rocket, without which the start stays shut.
    battle_from_tab(window, (1530, 76), "room_network1", [(1440, 810), (960, 966)], r"benhaet_room_\d")


def duel(window):
    mode_select(window)
    window.tap(212, 564)
    window.wait_for("online_jet_room")
    window.tap(1297, 132)
    for x, y in ((1300, 630), (520, 330), (1700, 630), (520, 330)):  # wingmen
        window.tap(x, y, after=3)
    window.tap(960, 944)
    window.wait_for("level1_room_online", 60)
    out_of_battle(window, "Escape")


def base_battle_over(window, seconds=BASE_BATTLE_SECONDS):
    """Waits out a base battle, which cannot be paused, and goes on from its panel to the main menu."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        window.tap(960, 720, after=0)  # the panel's button, once the battle's time is over
        if window.shows("room4", 5):
            return
    sys.exit("the base battle never ended")


def online_hub(window):
    mode_select(window)
    window.tap(1365, 560)
    window.wait_for("room_network_online")


def base_modes(window):
    """The editor, an attack on a rival's base and a manoeuvre over one's own; the two battles run their time."""
    online_hub(window)
    window.tap(960, 600)
    window.wait_for("desghi_room2")
    window.tap(150, 76, after=4)
    window.wait_for("room_network_online")
    window.tap(400, 600)
    window.wait_for("room_serch_online")
    window.tap(960, 772)
    window.tap(960, 772, after=6)
    window.wait_for("desghi_room_attack")
    base_battle_over(window)
    online_hub(window)
    window.tap(1520, 600, after=3)
    window.wait_for("desghi_room_attack2")
    base_battle_over(window)


def boards(window):
    window.tap(1440, 962)
    window.wait_for("scor_oline1")
    window.tap(150, 76, after=3)
    window.wait_for("room4")


SESSION = [session_start, session_hangar, last_level, first_level, helicopter_level,
           operation((441, 684), "story_room_alvand", "benhaet_room_alvand"),
           operation((1431, 684), "story_room_baqdad", "benhaet_room_baqdad"),
           operation((1095, 684), "story_room_oserak", "benhaet_room_h3", drag=True), convoy, endless_battle, duel,
           base_modes, boards]


def tour(options, display, width):
    """The whole session in one launch: the longest frame of every change of room, and the memory."""
    size = (width, options.height)
    with tempfile.TemporaryDirectory() as saves:
        session_saves(options, saves)
        options.saves = saves
        with launched(options, display, Screen(display), size) as (window, _):
            watch = FrameWatch(display, size)
            try:
                window.resize(width)
                menu_first, whole = None, True
                for stage in SESSION:
                    print(f"{stage.__name__.replace('_', ' ')}", flush=True)
                    try:
                        stage(window)
                    except SystemExit as failure:  # the figures so far are still worth having
                        print(failure, flush=True)
                        whole = False
                        break
                    if menu_first is None:
                        menu_first = window.resident_mib()
                time.sleep(4)
                menu_after, peak = window.resident_mib(), window.resident_mib("VmHWM")
                menu_first = menu_first or menu_after
            finally:
                watch.close()
            spans = [window.change_span(index) for index in range(len(window.changes))]
            changes = [(room, watch.frames(*span)) for (_, room), span in zip(window.changes, spans)]
            elsewhere = watch.longest_frame_outside(spans)
            never_whole = window.never_whole
    unseen = [room for room, frames in changes[1:] if len(frames) < LEAST_PICTURES]
    for room, frames in changes:
        print(f"{room:28} {max(frames, default=0) * 1000:6.0f} ms{'  NOT SEEN' if len(frames) < LEAST_PICTURES else ''}",
              flush=True)
    for room in never_whole:
        print(f"{room} never came in whole", flush=True)
    print(f"longest frame between changes {elsewhere * 1000:.0f} ms (not a change of room: no budget)", flush=True)
    # The first picture has no frame before it.
    room, longest = max(((room, max(frames, default=0)) for room, frames in changes[1:]), key=lambda change: change[1])
    figures = {"longest_change_ms": round(longest * 1000), "longest_change_room": room, "peak_mib": round(peak, 1),
               "menu_first_mib": round(menu_first, 1), "menu_after_mib": round(menu_after, 1)}
    print(f"load {os.getloadavg()[0]:.1f}", flush=True)
    print(json.dumps(figures), flush=True)
    return (whole and not unseen and not never_whole and longest * 1000 <= CHANGE_MS and peak < BATTLE_MIB and
            menu_after <= menu_first + MENU_NOISE_MIB)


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
    parser.add_argument("--session", action="store_true",
                        help="only the tour through every mode: the longest frame of each change of room, and memory")
    parser.add_argument("--first-picture-only", action="store_true", help="leave out the tour of the menus")
    options = parser.parse_args()
    width = options.height * 16 // 9
    server = ["Xvfb", "-displayfd", "1", "-noreset", "-br", "-screen", "0", f"{width}x{options.height}x24"]
    with running(server, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as xvfb:
        display = ":" + xvfb.stdout.readline().strip()
        if options.session:
            return 0 if tour(options, display, width) else 1
        return 0 if measure(options, display, width) else 1


if __name__ == "__main__":
    sys.exit(main())
