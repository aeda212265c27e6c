#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds with Ninja and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/setup.sh
bl_install_packages
bl_configure_and_build build
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
