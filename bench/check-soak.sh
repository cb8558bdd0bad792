#!/usr/bin/env bash
# Fails when ten thousand edits of the 1000-wall plan wear the editor down:
# - the CPU time of an edit, over the last window of the soak, exceeds
#   1.5 x that over its first window;
# - the CPU time of an edit at 10 000 edits exceeds 15.5 ms: half the 31 ms an
#   edit took while every drag step painted the whole view and the recovery
#   copy was written on the user's thread;
# - at any checkpoint, the growth of the peak resident memory since the first
#   edit exceeds the growth of the journal's compressed snapshots by more
#   than 8 MiB, or 10 MiB in all.
# Usage: bench/check-soak.sh [path/to/ostralune-bench]   (default build/bench/ostralune-bench)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$root/build/bench/ostralune-bench}"
# The windows' CPU time per edit moved with the machine's load by up to a
# fifth within one run (25.4, 29.7, 30.8 and 24.6 ms; 33 ms throughout on a
# busier machine); half again leaves room for that, while an edit that slows
# down with the journal's length shows well beyond it.
time_growth=1.5
# The peak resident memory grows by the journal plus about 3 MiB from the
# first edits (buffers, caches) plus the entries' own records and labels
# beside their compressed bytes, about 170 bytes an entry: 4.6 MiB in all
# at 10 000 edits. One plan text (110 kB) kept by every edit would pass the
# limit many times over by the first checkpoint.
slack_mib=8
time_limit_ms=15.5
growth_limit_mib=10

results="$(mktemp)"
trap 'rm -f "$results"' EXIT
"$bench" --benchmark_filter='^Soak/' --benchmark_format=json >"$results"

python3 - "$results" "$time_growth" "$slack_mib" "$time_limit_ms" "$growth_limit_mib" <<'PY'
import json, sys

with open(sys.argv[1]) as f:
    runs = [run for run in json.load(f)["benchmarks"] if run.get("run_type") == "iteration"]
time_growth, slack = float(sys.argv[2]), float(sys.argv[3]) * 2**20
time_limit, growth_limit = float(sys.argv[4]), float(sys.argv[5]) * 2**20
if len(runs) != 1 or runs[0].get("error_occurred"):
    sys.exit("the soak did not run: " + (runs[0].get("error_message", "") if runs else "no run"))
run = runs[0]
edits = sorted(int(key.split("@")[1]) for key in run if key.startswith("cpu_ms_per_edit@"))
mib = lambda value: f"{value / 2**20:.1f} MiB"

failed = False
def report(ok, line):
    global failed
    print(("ok    " if ok else "FAIL  ") + line)
    failed = failed or not ok

first, last = (run[f"cpu_ms_per_edit@{edits[i]}"] for i in (0, -1))
report(last <= time_growth * first,
       f"Soak CPU time per edit: {first:.2f} ms at {edits[0]} edits, {last:.2f} ms at {edits[-1]}, "
       f"ratio {last / first:.2f} (limit {time_growth})")
report(last <= time_limit, f"Soak CPU time per edit at {edits[-1]} edits: {last:.2f} ms (limit {time_limit} ms)")
for n in edits:
    rss, journal = run[f"peak_rss_growth@{n}"], run[f"journal_growth@{n}"]
    report(rss <= journal + slack and rss <= growth_limit,
           f"Soak at {n} edits: {run[f'cpu_ms_per_edit@{n}']:.2f} ms CPU ({run[f'ms_per_edit@{n}']:.2f} ms wall) "
           f"per edit, peak memory {mib(run[f'peak_rss@{n}'])}, grown by {mib(rss)}, journal {mib(journal)} "
           f"(limit journal + {mib(slack)}, {mib(growth_limit)} in all)")
sys.exit(1 if failed else 0)
PY
