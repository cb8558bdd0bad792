#!/usr/bin/env bash
# Fails when the cost of an edit grows with the plan more than its change:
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
"$bench" --benchmark_filter='^(UndoStep/(250|2000)|JournalEntry)' --benchmark_repetitions=5 \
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
small, large = best("UndoStep/250"), best("UndoStep/2000")
ok = large <= 10 * small
print(("ok    " if ok else "FAIL  ") + f"UndoStep: 250 walls {small:.3f} ms, 2000 walls {large:.3f} ms, ratio {large / small:.2f} (limit 10)")
failed |= not ok

entry = [r for r in runs if r["name"] == "JournalEntry"][0]
ratio = entry["entry_bytes"] / entry["snapshot_bytes"]
ok = ratio <= 0.1
print(("ok    " if ok else "FAIL  ") + f"JournalEntry: {entry['entry_bytes']:.0f} bytes for one corner, "
      f"snapshot {entry['snapshot_bytes']:.0f} bytes, ratio {ratio:.3f} (limit 0.1)")
failed |= not ok
sys.exit(1 if failed else 0)
PY
