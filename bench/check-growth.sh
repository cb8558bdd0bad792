#!/usr/bin/env bash
# Fails when work done at every paint grows too fast with the walls, or when
# the render pass over the largest plan no longer fits a 60 Hz frame:
# - UpdateGeometry (outlines only): time(2000 walls) <= 2.5 x time(1000 walls);
# - the render pass DrawPlan: time(2000) <= 3 x time(500), and time(2000)
#   <= 16.7 ms.
# Usage: bench/check-growth.sh [path/to/ostralune-bench]   (default build/bench/ostralune-bench)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$root/build/bench/ostralune-bench}"
repetitions=5

# Each check: benchmark:smaller size:larger size:growth limit[:limit in ms for the larger size]
checks=(
  "UpdateGeometryOutlines:1000:2000:2.5"
  "DrawPlan:500:2000:3:16.7"
)

filter=""
for check in "${checks[@]}"; do
  IFS=: read -r name small large _ <<<"$check"
  filter+="${filter:+|}$name/($small|$large)"
done

results="$(mktemp)"
trap 'rm -f "$results"' EXIT
# All the sizes in one run, their repetitions interleaved, so that a burst of
# load on the machine falls on every size alike.
"$bench" --benchmark_filter="^($filter)(/process_time)?\$" \
  --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_format=json >"$results"

# The least CPU time of each size's repetitions: other load on the machine
# only ever adds time.
python3 - "$results" "${checks[@]}" <<'PY'
import json, sys

to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]
best = {}
for run in runs:
    if run.get("run_type") != "iteration" or run.get("error_occurred"):
        continue
    name, size = run["name"].split("/")[:2]
    key = (name, int(size))
    best[key] = min(best.get(key, float("inf")), run["cpu_time"] * to_ms[run["time_unit"]])

failed = False
for check in sys.argv[2:]:
    name, small, large, growth, *most = check.split(":")
    small, large, growth = int(small), int(large), float(growth)
    if (name, small) not in best or (name, large) not in best:
        sys.exit(f"{name}/{small} and /{large} did not both run")
    ratio = best[name, large] / best[name, small]
    ok = ratio <= growth
    line = (f"{name} CPU time: {small} walls {best[name, small]:.3f} ms, {large} walls {best[name, large]:.3f} ms, "
            f"ratio {ratio:.2f} (limit {growth})")
    if most:
        ok = ok and best[name, large] <= float(most[0])
        line += f", {large} walls limit {most[0]} ms"
    print(("ok    " if ok else "FAIL  ") + line)
    failed = failed or not ok
sys.exit(1 if failed else 0)
PY
