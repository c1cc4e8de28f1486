"""Runs a family's generator for the build: run_generator.py GENERATOR OUT STAMP.

Empties OUT first. Afterwards lists the shared modules that were imported in STAMP.d, so that a change
to one of them reruns only the generators that use it.
"""

import runpy
import shutil
import sys
from pathlib import Path

generator, out, stamp = map(Path, sys.argv[1:])
shared = generator.parent.parent / "lib"

shutil.rmtree(out, ignore_errors=True)
out.mkdir(parents=True)
sys.path[:0] = [str(generator.parent), str(shared)]
sys.argv = [str(generator), str(out)]
try:
    runpy.run_path(str(generator), run_name="__main__")
except SystemExit as ending:
    if ending.code:
        raise


def escaped(path):
    return str(path).replace(" ", "\\ ")


files = (Path(getattr(module, "__file__", None) or "") for module in list(sys.modules.values()))
imported = [escaped(file) for file in files if shared in file.parents]
Path(f"{stamp}.d").write_text(f"{escaped(stamp)}: {' '.join(imported)}\n")
stamp.touch()
