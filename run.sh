#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds the program (Release) and
# starts it, passing the arguments on:
#
#     ./run.sh                 # the open-map dialog, or the maps open last
#     ./run.sh vylet.t         # a route file with its maps
#
# When the maps folder holds no region yet, the sample maps of data/Mapy are
# copied into it first (nothing there is ever overwritten).
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/setup.sh
bl_install_packages
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBL_BUILD_TESTS=OFF -DBL_BUILD_BENCH=OFF
cmake --build build-release -j"$(nproc)" --target bralinovka

# The maps folder: the setting SlozkaMap of section Prostredi, else the default.
nastaveni="${XDG_CONFIG_HOME:-$HOME/.config}/TORVIK Software/Bralinovka.ini"
mapy=""
if [ -f "$nastaveni" ]; then
  mapy="$(awk -F= '/^\[/ { sekce = $0; next } sekce == "[Prostredi]" && $1 == "SlozkaMap" { sub(/^[^=]*=/, ""); print; exit }' "$nastaveni")"
fi
[ -n "$mapy" ] || mapy="${XDG_DATA_HOME:-$HOME/.local/share}/TORVIK Software/Bralinovka/Mapy/"
if ! compgen -G "${mapy%/}/*.obl" >/dev/null; then
  echo "Copying the sample maps into $mapy"
  mkdir -p "$mapy"
  cp -n data/Mapy/* "${mapy%/}/"
fi

exec build-release/src/bralinovka "$@"
