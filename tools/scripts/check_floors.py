#!/usr/bin/env python3
"""Fails when an include goes up or across a floor. Usage: check_floors.py [PROJECT_ROOT]"""

import re
import sys
from pathlib import Path

# The folders of src/, lowest floor first. Each includes only itself and the floors below its own.
FLOORS = [
    ["engine"],
    ["core"],
    ["online"],
    ["battle"],
    ["weapons"],
    ["flight", "ground"],
    ["air_ai"],
    ["mission"],
    ["menus", "hangar", "campaign", "duel", "base"],
    ["app"],
]
FLOOR_OF = {folder: floor for floor, folders in enumerate(FLOORS) for folder in folders}
ALLOWED = {
    folder: {folder} | {other for other in FLOOR_OF if FLOOR_OF[other] < floor}
    for folder, floor in FLOOR_OF.items()
}
# The server stands beside the floors; only the application, which starts it, knows of it.
ALLOWED["server"] = {"server", "engine", "core"}
ALLOWED["app"].add("server")
PROJECT_FOLDERS = {*ALLOWED, "src", "tools", "tests", "bench"}

INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')


def include_fault(folder, included):
    """Why a file in `folder` may not include `included`, or None when it may."""
    steps = included.split("/")
    if ".." in steps:
        return "includes are written from src/, without .."
    if len(steps) > 1 and steps[0] in PROJECT_FOLDERS and steps[0] not in ALLOWED[folder]:
        return f"{folder}/ may not include from {steps[0]}/"
    return None


def faults(root):
    for folder in sorted([*root.glob("src/*/"), *root.glob("server/")]):
        if not folder.is_dir():
            continue
        if folder.name not in ALLOWED:
            yield f"{folder.relative_to(root)}: this folder has no floor"
            continue
        for source in sorted(folder.rglob("*.[ch]pp")):
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                if (match := INCLUDE.match(line)) and (fault := include_fault(folder.name, match[1])):
                    yield f"{source.relative_to(root)}:{number}: {match[1]}: {fault}"


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
    found = list(faults(root))
    print("\n".join(found) or "No include goes up or across a floor.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
