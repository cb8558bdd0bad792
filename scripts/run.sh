#!/usr/bin/env bash
# Starts the program. Unless the user's settings name another service, the
# local reference service runs beside it on loopback, its database in the
# program's data folder, and stops when the program ends.
set -euo pipefail
build="$1"
shift
data="${XDG_DATA_HOME:-$HOME/.local/share}/Ostralune"
mkdir -p "$data"
if ! grep -qiE '^(UrlService|UrlSite)=.' "$data/parametres.ini" 2>/dev/null; then
  "$build/service/ostralune-service" --port 8765 --database "$data/service.db" &
  service=$!
  trap 'kill "$service" 2>/dev/null || true' EXIT
  trap 'exit 143' INT TERM
fi
"$build/tools/ostralune/ostralune" "$@"
