"""The floor check must be able to fail. Usage: floors_test.py CHECKER"""

import subprocess
import sys
import tempfile
from pathlib import Path

# The including file, its include, and whether that is allowed.
CASES = [
    ("src/flight/jet.cpp", '"weapons/blast.hpp"', True),
    ("src/base/editor/bar.hpp", '"base/battle/rival.hpp"', True),
    ("src/app/main.cpp", '"server/server.hpp"', True),
    ("src/engine/log.cpp", "<fmt/core.h>", True),
    ("src/engine/world/room.cpp", '"core/kinds.hpp"', False),
    ("src/flight/jet.hpp", '"ground/tank.hpp"', False),
    ("src/core/saves.cpp", "<online/account.hpp>", False),
    ("src/core/saves.cpp", '"core/../online/account.hpp"', False),
    ("src/online/client.cpp", '"server/server.hpp"', False),
    ("server/routes.cpp", '"online/account.hpp"', False),
    ("src/attic/box.cpp", '"engine/log.hpp"', False),
]

failures = []
for file, include, allowed in CASES:
    with tempfile.TemporaryDirectory() as root:
        source = Path(root, file)
        source.parent.mkdir(parents=True)
        source.write_text(f"#include {include}\n")
        run = subprocess.run([sys.executable, sys.argv[1], root], capture_output=True, text=True)
    if run.stderr or (run.returncode == 0) != allowed:
        failures.append(f"{file} including {include}: exit {run.returncode}: {run.stdout}{run.stderr}")
sys.exit("\n".join(failures) or 0)
