#!/usr/bin/env bash
# Runs each fuzzer in turn, on one core, for the given seconds over a copy of
# its seeds (BUILD/corpus/<name>; fuzz/corpus stays as committed), then
# prints its speed and executions from libFuzzer's final stats. Inputs that
# show a fault land in BUILD/artefacts/<name>/.
#   fuzz/run.sh BUILD SECONDS [NAME...]
set -uo pipefail

build=$(realpath "${1:?usage: $0 BUILD SECONDS [NAME...]}")
seconds=${2:?usage: $0 BUILD SECONDS [NAME...]}
shift 2
source_dir=$(dirname "$(realpath "$0")")

# Longest input per target: a plan text of some hundred elements, short
# answers and typed texts. Longer ones only make each run slower.
max_len() {
  case $1 in
    lire_xml | charger_fichier) echo 32768 ;;
    lire_ancien | texte_liste | service) echo 8192 ;;
    unite_saisie) echo 256 ;;
    *) echo 4096 ;;
  esac
}

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$source_dir"/fuzz_*.cpp; do
    n=$(basename "$f" .cpp)
    names+=("${n#fuzz_}")
  done
fi

status=0
summary=()
for name in "${names[@]}"; do
  corpus="$build/corpus/$name"
  logs="$build/fuzz-logs/$name"
  artefacts="$build/artefacts/$name"
  mkdir -p "$corpus" "$logs" "$artefacts"
  cp -n "$source_dir/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  before=$(find "$corpus" -type f | wc -l)
  dict=()
  [ -f "$source_dir/$name.dict" ] && dict=(-dict="$source_dir/$name.dict")
  echo "== fuzz_$name: ${seconds} s, $before inputs"
  (cd "$logs" && rm -f fuzz-0.log &&
    "$build/fuzz/fuzz_$name" "$corpus" "${dict[@]}" -max_len="$(max_len "$name")" -timeout=10 -rss_limit_mb=2048 \
      -max_total_time="$seconds" -jobs=1 -workers=1 -print_final_stats=1 -artifact_prefix="$artefacts/" \
      >/dev/null 2>&1)
  log="$logs/fuzz-0.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  after=$(find "$corpus" -type f | wc -l)
  found=$(find "$artefacts" -type f | wc -l)
  if grep -qE '^==[0-9]+==ERROR|^SUMMARY|deadly signal|Propriété non tenue|timeout after' "$log" || [ "$found" -gt 0 ]; then
    status=1
    echo "   FAULT: see $log and $artefacts"
  fi
  line="fuzz_$name: ${speed:-?} exec/s, ${execs:-?} executions, corpus $before -> $after, $found artefacts"
  echo "   $line"
  summary+=("$line")
done
echo "== Summary"
printf '%s\n' "${summary[@]}"
exit $status
