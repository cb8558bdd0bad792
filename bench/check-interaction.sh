#!/usr/bin/env bash
# Fails when the cost of an edit grows with the plan more than its change:
# - a drag step paints only what it moves: DragStep/2000 <= 1.5 x
#   DragStep/250, and <= 0.3 x a full render pass, DrawPlan/2000, of the
#   same view;
# - an undo reads its state back in linear time: UndoStep/2000 <= 10 x
#   UndoStep/250 (linear is 8);
# - a journal entry keeps about what its edit changed: for one corner moved
#   in the 1000-wall plan, entry_bytes <= 0.1 x snapshot_bytes.
# Usage: bench/check-interaction.sh [path/to/ostralune-bench]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$root/build/bench/ostralune-bench}"

results="$(mktemp)"
trap 'rm -f "$results"' EXIT
"$bench" --benchmark_filter='^(DragStep/(250|2000)|DrawPlan/2000|UndoStep/(250|2000)|JournalEntry)' --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_format=json >"$results"

python3 - "$results" <<'PY'
import json, sys

with open(sys.argv[1]) as f:
    runs = [r for r in json.load(f)["benchmarks"] if r.get("run_type") == "iteration" and not r.get("error_occurred")]

def best(name):
    # The least time of the repetitions: other load only ever adds time.
    times = [r["real_time"] for r in runs if r["name"].startswith(name + "/") or r["name"] == name]
    if not times:
        sys.exit(f"{name} did not run")
    return min(times)

failed = False
def ratio(what, value, reference, limit, line):
    global failed
    ok = value <= limit * reference
    print(("ok    " if ok else "FAIL  ") + f"{what}: {line}, ratio {value / reference:.2f} (limit {limit})")
    failed |= not ok

small, large, full = best("DragStep/250"), best("DragStep/2000"), best("DrawPlan/2000")
ratio("DragStep", large, small, 1.5, f"250 walls {small:.3f} ms, 2000 walls {large:.3f} ms")
ratio("DragStep against a full pass", large, full, 0.3, f"2000 walls {large:.3f} ms, DrawPlan/2000 {full:.3f} ms")
small, large = best("UndoStep/250"), best("UndoStep/2000")
ratio("UndoStep", large, small, 10, f"250 walls {small:.3f} ms, 2000 walls {large:.3f} ms")

entry = [r for r in runs if r["name"] == "JournalEntry"][0]
ratio("JournalEntry", entry["entry_bytes"], entry["snapshot_bytes"], 0.1,
      f"{entry['entry_bytes']:.0f} bytes for one corner, snapshot {entry['snapshot_bytes']:.0f} bytes")
sys.exit(1 if failed else 0)
PY
