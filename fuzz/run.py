#!/usr/bin/env python3
"""Builds the fuzz targets with clang's libFuzzer and runs each for a bounded time.

The sources that a target is about are compiled with coverage and the address and undefined-behaviour
sanitizers; the rest of the game comes from the libraries of an existing build (`build` by default, as ./test
leaves it). Each target starts from its corpus in fuzz/corpus/ and exits 1 on the first fault it finds.

    python3 fuzz/run.py [--seconds 20] [--build build] [TARGET...]
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLANG = "clang++-14"
SANITIZE = "-fsanitize=address,undefined"

# Each target: its own file and the sources of the game that it is about.
TARGETS = {
    "picture": ["src/engine/gfx/picture_decoder.cpp"],
    "room": ["src/engine/world/room_file.cpp", "src/engine/world/property.cpp",
             "src/ground/terrain/battle_template.cpp", "src/ground/terrain/battle_room_rules.cpp",
             "src/ground/terrain/battlefield.cpp", "src/ground/terrain/landscape.cpp"],
}


def compile_flags(build, source):
    """The default build's flags for a source, less the warnings, which differ between the compilers."""
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        if os.path.realpath(entry["file"]) == os.path.realpath(os.path.join(ROOT, source)):
            words = shlex.split(entry["command"])
            keep, skip = [], False
            for word in words[1:]:
                if skip:
                    skip = False
                elif word in ("-o", "-c", "-MF", "-MT"):
                    skip = True
                elif not (word.startswith("-W") or word.startswith("-O") or word == "-MD" or word.endswith(".cpp")):
                    keep.append(word)
            return [word.replace("..", os.path.abspath(build) + "/..", 1) if word.startswith("-I..") else word
                    for word in keep]
    sys.exit(f"{source} is not in {build}/compile_commands.json: build the game first")


def link_libraries(build):
    """The libraries that the developers' tool links, but its own."""
    ninja = open(os.path.join(build, "build.ninja")).read()
    found = re.search(r"^build parvaz-dev:.*?\n((?:  .*\n)+)", ninja, re.M)
    line = re.search(r"LINK_LIBRARIES = (.*)", found.group(1)).group(1)
    return [os.path.join(build, word) if not word.startswith("/") and not word.startswith("-") else word
            for word in line.split() if "libparvaz_dev.a" not in word]


def build_target(name, build, out):
    flags = compile_flags(build, TARGETS[name][0])
    sources = [f"fuzz/{name}_fuzz.cpp"] + TARGETS[name]
    objects = []

    def compile_one(source):
        target = os.path.join(out, source.replace("/", "_") + ".o")
        subprocess.run([CLANG, *flags, "-I" + ROOT, "-O1", "-g", SANITIZE, "-fsanitize=fuzzer-no-link",
                        "-c", os.path.join(ROOT, source), "-o", target], check=True)
        return target

    with concurrent.futures.ThreadPoolExecutor() as pool:
        objects = list(pool.map(compile_one, sources))
    program = os.path.join(build, f"fuzz-{name}")  # beside the build's assets, which the room target reads
    subprocess.run([CLANG, SANITIZE, "-fsanitize=fuzzer", *objects, *link_libraries(build), "-o", program],
                   check=True)
    return program


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--seconds", type=int, default=20)
    options.add_argument("--build", default=os.path.join(ROOT, "build"))
    options.add_argument("targets", nargs="*", default=list(TARGETS))
    arguments = options.parse_args()

    failed = []
    with tempfile.TemporaryDirectory() as out:
        for name in arguments.targets:
            program = build_target(name, arguments.build, out)
            found = os.path.join(out, f"{name}-found")  # new inputs go here, not into the repository
            os.makedirs(found)
            run = subprocess.run([program, f"-max_total_time={arguments.seconds}", "-timeout=10",
                                  "-rss_limit_mb=2048", f"-artifact_prefix={out}/", "-print_final_stats=1",
                                  found, os.path.join(ROOT, "fuzz", "corpus", name)],
                                 env={**os.environ, "UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1"},
                                 stderr=subprocess.PIPE, text=True)
            print("\n".join(line for line in run.stderr.splitlines() if line.startswith(("stat::", "#", "=="))
                            and ("DONE" in line or "stat::number_of_executed_units" in line or "ERROR" in line)))
            if run.returncode != 0:
                print(run.stderr[-6000:])
                for artifact in os.listdir(out):
                    if artifact.startswith(("crash-", "leak-", "timeout-", "oom-")):
                        print(f"{name}: {artifact}: {open(os.path.join(out, artifact), 'rb').read()[:400]!r}")
                failed.append(name)
            print(f"{name}: {'FAULT' if run.returncode else 'no fault'} in {arguments.seconds} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
