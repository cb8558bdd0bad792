#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing, so a fresh machine gets everything and a set
# up one loses no time.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkgconf
  libxml2-dev libssl-dev libpng-dev zlib1g-dev libsqlite3-dev libcpp-httplib-dev libicu-dev
  libpq-dev postgresql
  qt6-base-dev qt6-webengine-dev qt6-svg-dev qt6-translations-l10n fonts-dejavu-core
  poppler-utils appstream desktop-file-utils
  locales
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installation des paquets manquants : ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The program's users work in French: the tests check that numbers in plan
# files do not follow the French decimal comma.
if ! locale -a 2>/dev/null | grep -qix 'fr_FR.utf8'; then
  $sudo localedef -i fr_FR -c -f UTF-8 fr_FR.UTF-8
fi
