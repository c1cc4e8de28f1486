#!/usr/bin/env python3
"""Damages every save file and the built-in server's files in turn, starts the game on each damaged folder, and
checks that it starts and that nothing acknowledged is lost.

Usage: attack_saves.py [--dev build/parvaz-dev] [--work DIR] [--jobs N]

Two folders are played first: one that ends as a game ends, and one killed right after the server acknowledged
its coins, so that they lie only in the database's write-ahead log. Each attack is made on a fresh copy of one of
them: one bit flipped at the start, the middle and the end of a file; a whole page zeroed; the file cut to half
and to nothing; the file deleted; both copies of a save at once; the database and its copy at once; the whole
folder read-only. The game then plays for ten seconds with the server and tells its coins, its stars and what it
has queued. Prints one line per attack and a summary; exits 1 when the game did not start or lost something that
was acknowledged.
"""

import argparse
import concurrent.futures
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PLAY = """spawn obj_net_manager 0 0
until net_synced_once 1 600
set coin1 8000
set level1_esy 3
set level2_esy 2
until coin_events 0 1200
get server_coins
"""
# Earned after the server acknowledged the rest: kept in the saves alone.
LOCAL_ONLY = "set coin1 8300\nwait 60\n"
CHECK = """spawn obj_net_manager 0 0
wait 600
get net_synced_once
get coin1
get coin_events
get level1_esy
get level2_esy
get server_coins
"""
CHECKED = ["synced", "coins", "queued", "level1", "level2", "server_coins"]
PAGE = 4096
# Seconds for the saves, written off the frame thread, to catch up before the kill. The server's database is
# left as a kill leaves it, with its newest writes in the write-ahead log alone.
SAVES_CATCH_UP = 0.5


def run_script(dev, saves, script, timeout=120):
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as file:
        file.write(script)
    try:
        done = subprocess.run([dev, "run", "--saves", str(saves), file.name], capture_output=True, text=True,
                              timeout=timeout)
        return done.returncode, done.stdout, done.stderr
    finally:
        os.unlink(file.name)


def play_and_kill(dev, saves):
    """Plays until the server has acknowledged the coins, then kills the game before it can end cleanly."""
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as file:
        file.write(PLAY + "get coin1\nwait 100000000\n")
    try:
        game = subprocess.Popen([dev, "run", "--saves", str(saves), file.name], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True)
        lines = [game.stdout.readline(), game.stdout.readline()]
        time.sleep(SAVES_CATCH_UP)
        game.send_signal(signal.SIGKILL)
        game.wait()
        return lines
    finally:
        os.unlink(file.name)


def flip(path, where):
    data = bytearray(path.read_bytes())
    if not data:
        return False
    at = {"start": 0, "middle": len(data) // 2, "end": len(data) - 1}[where]
    data[at] ^= 0x10
    path.write_bytes(bytes(data))
    return True


def zero_page(path):
    data = bytearray(path.read_bytes())
    if not data:
        return False
    start = (len(data) // 2) // PAGE * PAGE if len(data) > PAGE else 0
    end = min(len(data), start + PAGE)
    data[start:end] = bytes(end - start)
    path.write_bytes(bytes(data))
    return True


def truncate(path, fraction):
    data = path.read_bytes()
    path.write_bytes(data[: int(len(data) * fraction)])
    return True


def delete(path):
    path.unlink()
    return True


HARMS = {
    "flip start": lambda p: flip(p, "start"),
    "flip middle": lambda p: flip(p, "middle"),
    "flip end": lambda p: flip(p, "end"),
    "zero a page": zero_page,
    "cut to half": lambda p: truncate(p, 0.5),
    "cut to nothing": lambda p: truncate(p, 0),
    "delete": delete,
}


def attacks_on(folder):
    """(description, the files, the harm) for every attack on one played folder."""
    names = sorted(p.name for p in folder.iterdir() if p.name != "game.lock")
    found = []
    for name in names:
        for harm in HARMS:
            found.append((f"{name}: {harm}", [name], harm))
    for name in names:
        if name + ".last" in names:
            for harm in ("flip middle", "delete"):
                found.append((f"{name} and its .last: {harm}", [name, name + ".last"], harm))
    database = [n for n in ("server.db", "server.db-wal", "server.db.last") if n in names]
    for harm in ("flip middle", "delete"):
        found.append((f"{' and '.join(database)}: {harm}", database, harm))
    return found


class ReadOnlyFolder:
    """A small file system of its own, made read-only; needs the right to mount."""

    def __init__(self, source):
        self.path = Path(tempfile.mkdtemp(prefix="attack-ro-"))
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=8m", "tmpfs", str(self.path)], check=True)
        for item in source.iterdir():
            shutil.copy2(item, self.path / item.name)
        subprocess.run(["mount", "-o", "remount,ro", str(self.path)], check=True)

    def close(self):
        subprocess.run(["umount", str(self.path)], check=False)
        self.path.rmdir()


def read_values(stdout):
    values = stdout.split()
    return dict(zip(CHECKED, values)) if len(values) == len(CHECKED) else None


def judge(values, expected, code):
    """What was lost, or why the run does not count as a start."""
    if code not in (0, 1):
        return f"did not start (exit {code})"
    if values is None:
        return "did not finish its check"
    lost = [f"{key} {values[key]} < {want}" for key, want in expected.items() if float(values[key]) < want]
    return "; ".join(lost)


def attack(dev, source, description, files, harm, expected, work):
    folder = Path(tempfile.mkdtemp(prefix="attack-", dir=work))
    try:
        shutil.copytree(source, folder, dirs_exist_ok=True)
        (folder / "game.lock").unlink(missing_ok=True)
        if not all(HARMS[harm](folder / name) for name in files):
            return description, "skipped (empty file)", None
        if len(files) == 2 and files[1] == files[0] + ".last" and files[0].endswith(".dat"):
            # Both copies of a save are gone: what the saves alone held goes with them, and only what the server
            # acknowledged must come back.
            expected = dict(expected, coins=min(expected["coins"], expected["server_coins"]))
        code, stdout, _ = run_script(dev, folder, CHECK)
        values = read_values(stdout)
        return description, judge(values, expected, code), values
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    options = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    options.add_argument("--dev", default="build/parvaz-dev")
    options.add_argument("--work", default=None)
    options.add_argument("--jobs", type=int, default=4)
    args = options.parse_args()
    work = Path(args.work or tempfile.mkdtemp(prefix="attack-saves-"))
    work.mkdir(parents=True, exist_ok=True)

    clean, killed = work / "clean", work / "killed"
    for played in (clean, killed):
        shutil.rmtree(played, ignore_errors=True)
    code, stdout, stderr = run_script(args.dev, clean, PLAY + LOCAL_ONLY)
    if code != 0:
        sys.exit(f"the game did not play its first folder:\n{stdout}{stderr}")
    play_and_kill(args.dev, killed)
    # What each folder holds that the server or the saves acknowledged. The killed game's last coins lie in the
    # server's write-ahead log alone.
    expected = {
        clean: {"synced": 1, "coins": 8300, "server_coins": 8000, "level1": 3, "level2": 2},
        killed: {"synced": 1, "coins": 8000, "server_coins": 8000, "level1": 3, "level2": 2},
    }

    jobs = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for played in (clean, killed):
            for description, files, harm in attacks_on(played):
                jobs.append(pool.submit(attack, args.dev, played, f"{played.name}: {description}", files, harm,
                                        expected[played], work))
        results = [job.result() for job in jobs]

    for played in (clean, killed):
        try:
            read_only = ReadOnlyFolder(played)
        except (subprocess.CalledProcessError, FileNotFoundError):
            results.append((f"{played.name}: read-only folder", "skipped (cannot mount)", None))
            continue
        try:
            code, stdout, _ = run_script(args.dev, read_only.path, CHECK)
            # Nothing can be written there, not even by the server: the game plays offline on what it has.
            offline = dict(expected[played], synced=0, server_coins=0)
            results.append((f"{played.name}: read-only folder", judge(read_values(stdout), offline, code),
                            read_values(stdout)))
        finally:
            read_only.close()

    failures = both = 0
    for description, verdict, values in results:
        failed = bool(verdict) and not verdict.startswith("skipped")
        failures += failed
        both += failed and " and " in description
        shown = " ".join(f"{k}={v}" for k, v in (values or {}).items())
        print(f"{'LOST ' if verdict and not verdict.startswith('skipped') else 'ok   '}{description}"
              f"{' - ' + verdict if verdict else ''}  [{shown}]")
    print(f"{len(results)} attacks, {failures} with something lost or no start, {both} of them on two files at once")
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
