#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds with Ninja and runs every test,
# then builds again with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/) and runs every test under them: any report fails the run.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/setup.sh
bl_install_packages

SECONDS=0
bl_configure_and_build build
echo "== build: ${SECONDS} s"
SECONDS=0
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 300)
echo "== tests: ${SECONDS} s"

SECONDS=0
bl_configure_and_build build-asan -DBL_SANITIZE=ON -DBL_BUILD_BENCH=OFF
echo "== sanitizer build: ${SECONDS} s"
SECONDS=0
# intercept_tls_get_addr=0: GCC 12's leak checker guesses where a library's
# dynamic TLS block starts from the block's address, and a malloc'd block
# that lies 16 bytes into a page passes for a header it then reads. Its
# tracer crashes at exit, depending only on where the heap put the block.
# The blocks stay reachable from the thread's DTV, which it still scans.
(cd build-asan &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j"$(nproc)" --timeout 300)
echo "== sanitizer tests: ${SECONDS} s"
