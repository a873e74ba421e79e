#!/usr/bin/env python3
"""The campaign calibration on two long battles of its own: a level whose raiders already stand at the raider table's
top keeps its crowd, since fewer of them could not be made stronger; one whose raiders can still grow brings fewer,
stronger ones."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CALIBRATE = ROOT / "tools/tuning/calibrate.py"
GENERATORS = ROOT / "tools/generators/campaign"

levels = json.loads((GENERATORS / "raider_levels.json").read_text())
crowds = json.loads((GENERATORS / "raider_crowds.json").read_text())
AT_TOP, BELOW = 9, 10  # 2-9 and 2-10 Hard, measured at these raider levels
levels["2"]["Hard"][AT_TOP - 1] = 200
levels["2"]["Hard"][BELOW - 1] = 60

with tempfile.TemporaryDirectory() as work:
    measured_at, log = Path(work) / "levels.json", Path(work) / "run.log"
    measured_at.write_text(json.dumps(levels))
    log.write_text("".join(f"2-{level} Hard: lineup 30 in 262 s, untouched -, 5 battles, hung at None\n"
                           for level in (AT_TOP, BELOW)))
    done = subprocess.run([sys.executable, CALIBRATE, f"{log}={measured_at}", "--chapters", "2", "--difficulties",
                           "Hard"], capture_output=True, text=True)
if done.returncode != 0:
    sys.exit(done.stderr)
rows = {line.split()[0]: line.split() for line in done.stdout.splitlines()[1:]}
problems = []
top, below = rows[f"2-{AT_TOP}"], rows[f"2-{BELOW}"]
if float(top[6]) != crowds["2"]["Hard"][AT_TOP - 1] or "top" not in top:
    problems.append(f"a level at the raider table's top changed its crowd or was not marked: {' '.join(top)}")
if not float(below[6]) < crowds["2"]["Hard"][BELOW - 1] or not 60 < int(below[5]) < 200:
    problems.append(f"a long level below the top did not bring fewer, stronger raiders: {' '.join(below)}")
if problems:
    sys.exit("\n".join(problems))
print("calibration keeps a crowd at the raider table's top and shrinks one below it")
