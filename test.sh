#!/bin/sh
# Installs what is missing, builds every test twice (plain with -Werror, and
# under AddressSanitizer + UBSan) and runs them all through ctest, headless.
set -eu
cd "$(dirname "$0")"
tools/ensure-deps.sh
export QT_QPA_PLATFORM=offscreen
. tools/fresh-moc.sh
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVC_WERROR=ON >/dev/null
fresh_moc build-test
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVC_WERROR=ON -DVC_SANITIZE=ON -DVC_BUILD_BENCH=OFF >/dev/null
fresh_moc build-asan
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
