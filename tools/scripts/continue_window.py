#!/usr/bin/env python3
"""Plays the free continue in the real window, under Xvfb, as a player on the mouse and keys does: the menu's
coin video, the wheel's extra-spin video, then the newest level of the saves, in which the jet is flown into the
ground again and again (or, with --loss shot, down into the enemy's missiles and guns until it is shot down)
and each time continued by the offer's video. It varies what a player varies: how soon
after the offer the click comes, how long it is held and whether it wanders, which keys are held through the
loss or pressed around the click, and whether the window loses its focus to another one and gets it back.

    python3 tools/scripts/continue_window.py --saves DIR [--width 1280 --height 720] [--trials 20]
        [--difficulty easy|hard] [--loss crash|shot] [--sound] [--focus] [--seed N] [--shots DIR]

The saves are those that `parvaz-dev campaign --to N --saves DIR` leaves. It reads the game's log: every click
on the free video must show the advert card, and every card watched to its end must be followed by the battle,
not by the defeat screen. Needs Xvfb and xdotool (and xlogo for --focus). It exits 1 when either fails.
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

GUI_HEIGHT = 1080
GUI_WIDTH = 1920  # at least; a wider window shows more on both sides
VIDEO_BUTTON = (1151, 622)  # the centre of the offer's video button, with both ways on offer
DEFEAT_RETRY = (1116, 718)
AFTER_SECONDS = 2  # from the card's end to the screenshot of the battle, which a loaded machine draws late
HOLDS = [0, 0.02, 0.06, 0.12, 0.2]  # seconds a click is held
DESCENT = (0.25, 0.2)  # seconds of Down and then of Up that bring the jet from its start into the enemy's reach
DESCENTS = 4
DELAYS = [0.45, 0.5, 0.55, 0.6, 0.8, 1.5, 3]  # seconds from the offer to the click; input opens at 0.5
KEYS = ["none", "space held", "down held late", "enter before", "space after", "enter after", "p after",
        "backspace after", "double click"]


class Game:
    """The game in its window, worked by xdotool and read through its log."""

    def __init__(self, options, display, home):
        self.options, self.display = options, display
        self.environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=home, LIBGL_ALWAYS_SOFTWARE="1")
        if options.sound:
            self.environment.update(ALSOFT_DRIVERS="sdl2", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=f"{home}/mix.raw")
        else:
            self.environment.update(ALSOFT_DRIVERS="null")
        self.log_path = f"{home}/game.log"
        self.log_file = open(self.log_path, "w")
        self.process = subprocess.Popen([options.program], env=self.environment, stdout=self.log_file,
                                        stderr=subprocess.STDOUT)
        self.reading = open(self.log_path, errors="replace")
        self.pending = []
        self.other = None

    def close(self):
        self.process.terminate()
        self.process.wait()
        if self.other:
            self.other.terminate()

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def window(self):
        found = subprocess.run(["xdotool", "search", "--name", "Parvaz"], env=self.environment,
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def pixels(self, x, y):
        """A point of a 1920-unit-wide GUI, centred in what the window shows."""
        width, height = self.options.width, self.options.height
        gui_width = max(GUI_WIDTH, round(width * GUI_HEIGHT / height))
        shown = height if gui_width > GUI_WIDTH else min(height, round(width * GUI_HEIGHT / GUI_WIDTH))
        scale = shown / GUI_HEIGHT
        return int((x + (gui_width - GUI_WIDTH) / 2) * scale), int((height - shown) // 2 + y * scale)

    def click(self, x, y, hold=0.08, wander=0, double=False):
        a, b = self.pixels(x, y)
        words = ["mousemove", a, b, "sleep", 0.03, "mousedown", 1]
        if hold:
            words += ["sleep", hold]
        if wander:
            words += ["mousemove", a + wander, b + wander // 2]
        words += ["mouseup", 1]
        if double:
            words += ["sleep", 0.05, "mousedown", 1, "sleep", 0.05, "mouseup", 1]
        self.xdotool(*words)

    def key(self, name, hold=0.08):
        self.xdotool("keydown", name, "sleep", hold, "keyup", name)

    def shot(self, name):
        if self.options.shots:
            Path(self.options.shots).mkdir(parents=True, exist_ok=True)
            subprocess.run(["import", "-window", "root", f"{self.options.shots}/{name}.png"], env=self.environment)

    def wait(self, pattern, seconds):
        """The first line of the log that matches, within the seconds; the lines after it are kept."""
        end = time.monotonic() + seconds
        while True:
            self.pending += [line.rstrip() for line in self.reading.readlines()]
            while self.pending:
                line = self.pending.pop(0)
                if re.search(pattern, line):
                    return line
            if time.monotonic() >= end:
                return None
            time.sleep(0.01)

    def away_and_back(self, random_choice):
        """Another window takes the focus for a moment."""
        if not self.options.focus:
            return
        if not self.other:
            self.other = subprocess.Popen(["xlogo", "-geometry", f"40x40+0+{self.options.height - 40}"],
                                          env=self.environment)
            time.sleep(1)
        others = subprocess.run(["xdotool", "search", "--class", "xlogo"], env=self.environment,
                                capture_output=True, text=True).stdout.split()
        if others:
            self.xdotool("windowfocus", "--sync", others[0])
            time.sleep(random_choice([0.2, 0.6]))
        self.xdotool("windowfocus", "--sync", self.window())


def tap_and_wait(game, point, pattern, seconds, settle):
    """Taps a point of the GUI and waits for a line of the log, if one is named, then for the screen to settle."""
    game.click(*point)
    line = game.wait(pattern, seconds) if pattern else None
    time.sleep(settle)
    return line


def to_newest_level(game, difficulty_y):
    tap_and_wait(game, (960, 975), r"showing room_network", 15, 2.5)
    tap_and_wait(game, (585, 937), r"showing chapter_choose_room", 15, 2.5)
    tap_and_wait(game, (258, 945), r"showing room_chapter_1_levels", 15, 3.5)
    tap_and_wait(game, (1717, difficulty_y), None, 0, 0.8)
    return tap_and_wait(game, (1714, 910), r"showing level\d+_room", 20, 3)


def watch_video(game, button):
    """Taps an advert button and waits for its card to end; whether a card came."""
    shown = tap_and_wait(game, button, r"\[adverts\] card shown", 5, 0)
    game.wait(r"\[adverts\] card closed", 8)
    time.sleep(2)
    return bool(shown)


def menu_videos(game, tally):
    tally["menu card"] = watch_video(game, (1804, 282))
    tap_and_wait(game, (116, 622), r"showing room59", 10, 2)
    # A stop on "spin again" offers no video, but the spin that it gives may.
    for _ in range(2):
        tap_and_wait(game, (960, 1010), None, 0, 9)
        game.shot("wheel")
        tally["wheel card"] = watch_video(game, (1620, 820))
        if tally["wheel card"]:
            break
    tap_and_wait(game, (150, 76), r"showing room4", 10, 3)


def lose_the_jet(game, keys, shot):
    """Flies the jet into the ground, or down into the enemy's fire to be shot down; the offer's first line of
    the log, and how the jet was lost."""
    held = [] if shot else ["Down"]
    held += ["space"] if keys == "space held" else []
    for key in held:
        game.xdotool("keydown", key)
    lost = None
    # From the height at which a continue puts it, down to where the missiles and guns reach, and down again
    # while nothing has brought it down.
    for _ in range(DESCENTS if shot else 1):
        if shot:
            game.key("Down", DESCENT[0])
            game.key("Up", DESCENT[1])
        if lost := game.wait(r"\[jet\] lost", 30 if shot else 25):
            break
    offer = game.wait(r"\[viseo_obj\] net=|\[viseo_obj\] no continue", 5)
    for key in held:
        if not (key == "Down" and keys == "down held late"):
            game.xdotool("keyup", key)
    if keys == "down held late" and shot:
        game.xdotool("keydown", "Down")
    way = "in the air" if lost and "ejects" in lost else "on the ground" if lost else "not lost"
    if lost:
        way += ", " + ("worn down" if "offer is up" in lost else "in one blow")
    return offer, way


def trial(game, number, choose, shot):
    """One loss and one click on the free video. Gives what came of it, and how the jet was lost."""
    keys = choose(KEYS)
    offer, way = lose_the_jet(game, keys, shot)
    if not offer or "no continue" in offer:
        if keys == "down held late":
            game.xdotool("keyup", "Down")
        return "no offer: " + str(offer), way
    if choose([True, False]):
        game.away_and_back(choose)
    time.sleep(choose(DELAYS))
    if keys == "down held late":
        game.xdotool("keyup", "Down")
    if keys == "enter before":
        game.key("Return", 0.05)
    x, y = VIDEO_BUTTON
    game.click(x + choose(range(-120, 121)), y + choose(range(-30, 31)), hold=choose(HOLDS),
               wander=choose([0, 0, 8]), double=keys == "double click")
    for name, key in [("space after", "space"), ("enter after", "Return"), ("p after", "p"),
                      ("backspace after", "BackSpace")]:
        if keys == name:
            game.key(key, 0.05)
    outcome = game.wait(r"\[adverts\] card shown|\[viseo_obj\] no continue", 2.5)
    early = not outcome
    if early:  # within the offer's first half second: a player clicks again
        time.sleep(0.5)
        game.click(x, y, hold=0.05)
        outcome = game.wait(r"\[adverts\] card shown|\[viseo_obj\] no continue", 2.5)
    if not outcome or "no continue" in outcome:
        game.shot(f"failed_{number}")
        return f"no card ({keys}): {outcome}", way
    time.sleep(1)
    game.shot(f"card_{number}")
    if choose([True, False]):
        game.away_and_back(choose)
    closed = game.wait(r"\[adverts\] card closed", 8)
    after = game.wait(r"\[viseo_obj\] no continue|\[viseo_obj\] continued", 1.5)
    time.sleep(AFTER_SECONDS)
    game.shot(f"after_{number}")
    if not closed or "reward" not in closed or not after or "no continue" in after:
        return f"card, then {closed} / {after}", way
    return ("card, again after an early click" if early else "card"), way


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=Path(__file__).resolve().parents[2] / "build/parvaz")
    parser.add_argument("--saves", required=True, help="a folder of saves, copied before the game starts")
    parser.add_argument("--width", type=int, default=1280)
    parser.add_argument("--height", type=int, default=720)
    parser.add_argument("--trials", type=int, default=20)
    parser.add_argument("--difficulty", choices=["easy", "hard"], default="hard")
    parser.add_argument("--loss", choices=["crash", "shot"], default="crash",
                        help="fly into the ground, or down into the enemy's fire to be shot down")
    parser.add_argument("--sound", action="store_true", help="play through SDL's disk output, not the null one")
    parser.add_argument("--focus", action="store_true", help="let another window take the focus now and then")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--shots", help="a folder for screenshots")
    parser.add_argument("--display", type=int, default=70 + os.getpid() % 30)
    options = parser.parse_args()
    choose = random.Random(options.seed).choice

    if Path(f"/tmp/.X{options.display}-lock").exists():
        sys.exit(f"display :{options.display} is taken; choose another with --display")
    display = f":{options.display}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{options.width}x{options.height}x24"],
                            stderr=subprocess.DEVNULL)
    time.sleep(1)
    with tempfile.TemporaryDirectory() as home:
        shutil.copytree(options.saves, f"{home}/parvaz")
        Path(f"{home}/parvaz/game.lock").unlink(missing_ok=True)
        game = Game(options, display, home)
        tally = {}
        try:
            game.wait(r"showing room4", 40)
            time.sleep(4)
            if window := game.window():
                game.xdotool("windowsize", "--sync", window, options.width, options.height)
                game.xdotool("windowmove", "--sync", window, 0, 0)
            time.sleep(1)
            menu_videos(game, tally)
            tally["level"] = to_newest_level(game, 711 if options.difficulty == "hard" else 645)
            game.key("Return", 0.15)
            time.sleep(5)
            for number in range(options.trials):
                outcome, way = trial(game, number, choose, options.loss == "shot")
                print(number, way, outcome, flush=True)
                tally[outcome] = tally.get(outcome, 0) + 1
                tally[f"lost {way}"] = tally.get(f"lost {way}", 0) + 1
                if not outcome.startswith("card"):
                    game.click(*DEFEAT_RETRY)
                    time.sleep(5)
                    game.key("Return", 0.15)
                    time.sleep(4)
                time.sleep(1)
            if options.sound:
                tally["sound device"] = "no sound device" not in Path(game.log_path).read_text(errors="replace")
        finally:
            game.close()
            xvfb.terminate()
    print(json.dumps(tally, ensure_ascii=False))
    trials = {outcome: count for outcome, count in tally.items()
              if type(count) is int and not outcome.startswith("lost ")}
    failures = sum(count for outcome, count in trials.items() if not outcome.startswith("card"))
    sys.exit(1 if failures or not tally.get("menu card") or not tally.get("wheel card") else 0)


if __name__ == "__main__":
    main()
