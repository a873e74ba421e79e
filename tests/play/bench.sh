#!/usr/bin/env bash
# bench.sh BENCH: the benchmark's short form runs to its end and prints one JSON object that holds every figure. The
# figures themselves are not judged here: timings belong to the benchmark, not to the tests.
set -euo pipefail
bench=$1
output=$("$bench" --quick 2>/dev/null)
python3 - "$output" <<'CHECK'
import json, sys
figures = json.loads(sys.argv[1])
wanted = ["step_ms", "step_p99_ms", "step_400_ms", "floor_ms", "step_floor_ratio", "step_400_ratio", "step_p99_ratio",
          "figures_200_ms", "draw_calls", "triangles", "startup_ms", "battle_load_ms", "peak_rss_mb"]
missing = [name for name in wanted if not isinstance(figures.get(name), (int, float)) or figures[name] <= 0]
if missing:
    sys.exit(f"missing or not positive: {missing} in {figures}")
if not 195 <= figures["troops"] <= 215 or not 395 <= figures["troops_400"] <= 415:
    sys.exit(f"the melees were not kept at 200 and 400 troops: {figures}")
CHECK
