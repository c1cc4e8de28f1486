#!/usr/bin/python3
"""Renders the game's sounds to Ogg files and checks them."""

import argparse
import importlib
import sys
from fnmatch import fnmatch

import inspection
from catalog import AUDIO_FOLDER, SOUNDS
from mastering import master, write_ogg

RECIPE_MODULES = ("music", "jingles", "interface", "engines", "weapons", "blasts", "ambience", "voices")
README_TABLE_HEAD = "| Name | Use |\n|---|---|\n"


def select(patterns):
    for pattern in patterns:
        if not any(fnmatch(name, pattern) for name in SOUNDS):
            sys.exit(f"no sound is named {pattern}")
    return [s for s in SOUNDS.values() if any(fnmatch(s.name, pattern) for pattern in patterns)]


def update_readme():
    readme = AUDIO_FOLDER / "README.md"
    introduction = readme.read_text().split(README_TABLE_HEAD)[0]
    rows = (f"| `{s.name}`{' (loop)' if s.loop else ''} | {s.use} |\n" for s in SOUNDS.values())
    readme.write_text(introduction + README_TABLE_HEAD + "".join(rows))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", default=["*"], help="names or patterns; all by default")
    parser.add_argument("--check", action="store_true", help="only check the files as they are")
    parser.add_argument("--sheet", metavar="PNG", help="also draw their spectrograms")
    arguments = parser.parse_args()

    for module in RECIPE_MODULES:
        importlib.import_module(module)
    sounds = select(arguments.names)
    if not arguments.check:
        for sound in sounds:
            write_ogg(sound, master(sound))
        update_readme()
    faults = inspection.check(sounds)
    faults += [f"{path.name} has no recipe" for path in AUDIO_FOLDER.glob("*.ogg") if path.stem not in SOUNDS]
    if arguments.sheet:
        inspection.write_sheet(sounds, arguments.sheet)
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
