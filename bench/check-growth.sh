#!/usr/bin/env bash
# Fails when UpdateGeometry (outlines only, as at every paint) takes more
# than 2.5 times as long for 2000 walls as for 1000: it must stay near-linear.
# Usage: bench/check-growth.sh [path/to/ostralune-bench]   (default build/bench/ostralune-bench)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$root/build/bench/ostralune-bench}"
limit=2.5
repetitions=5

results="$(mktemp)"
trap 'rm -f "$results"' EXIT
"$bench" --benchmark_filter='^UpdateGeometryOutlines/(1000|2000)$' \
  --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_format=json >"$results"

# The least CPU time of each size's repetitions, interleaved: other load on
# the machine only ever adds time.
python3 - "$results" "$limit" <<'PY'
import json, sys

path, limit = sys.argv[1], float(sys.argv[2])
with open(path) as f:
    runs = json.load(f)["benchmarks"]
best = {}
for run in runs:
    if run.get("run_type") != "iteration" or run.get("error_occurred"):
        continue
    walls = int(run["name"].split("/")[1])
    best[walls] = min(best.get(walls, float("inf")), run["cpu_time"])
if 1000 not in best or 2000 not in best:
    sys.exit("UpdateGeometryOutlines/1000 and /2000 did not both run")
ratio = best[2000] / best[1000]
unit = runs[0].get("time_unit", "")
print(f"UpdateGeometry CPU time: 1000 walls {best[1000]:.0f} {unit}, 2000 walls {best[2000]:.0f} {unit}, "
      f"ratio {ratio:.2f} (limit {limit})")
sys.exit(0 if ratio <= limit else 1)
PY
