#!/usr/bin/env bash
# Fails when password guessing slows honest users of the service down, or
# when a login takes too long:
# - the median latency of "test_connexion" and of "charger" while eight
#   threads guess a password <= 3 x its median at rest;
# - a login with the right password at the configured scrypt cost <= 100 ms.
# Usage: bench/check-service.sh [path/to/ostralune-bench]   (default build/bench/ostralune-bench)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$root/build/bench/ostralune-bench}"

results="$(mktemp)"
trap 'rm -f "$results"' EXIT
"$bench" --benchmark_filter='^(HonestRequest|Login)/' --benchmark_format=json >"$results"

python3 - "$results" <<'PY'
import json, sys

to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
with open(sys.argv[1]) as f:
    runs = [r for r in json.load(f)["benchmarks"] if r.get("run_type") == "iteration"]
if any(r.get("error_occurred") for r in runs):
    sys.exit("a service benchmark failed: " + ", ".join(r["name"] for r in runs if r.get("error_occurred")))
median = {}
login = None
for run in runs:
    if run["name"].startswith("HonestRequest/"):
        parts = dict(p.split(":") for p in run["name"].split("/")[1:3])
        median[parts["action"], parts["devineurs"]] = run["mediane_ms"]
    elif run["name"].startswith("Login/"):
        login = run["real_time"] * to_ms[run["time_unit"]]

failed = False
for action, name in (("0", "test_connexion"), ("1", "charger")):
    if (action, "0") not in median or (action, "1") not in median:
        sys.exit(f"{name}: the runs at rest and under guessing did not both run")
    rest, guessed = median[action, "0"], median[action, "1"]
    ok = guessed <= 3 * rest
    print(("ok    " if ok else "FAIL  ") +
          f"{name} median: at rest {rest:.3f} ms, while 8 threads guess {guessed:.3f} ms "
          f"(ratio {guessed / rest:.2f}, limit 3)")
    failed = failed or not ok
if login is None:
    sys.exit("Login did not run")
ok = login <= 100
print(("ok    " if ok else "FAIL  ") + f"login at the configured scrypt cost: {login:.1f} ms (limit 100)")
sys.exit(1 if failed or not ok else 0)
PY
