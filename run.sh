#!/bin/sh
# Installs what is missing, builds the program and starts it.
set -eu
cd "$(dirname "$0")"
tools/ensure-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVC_BUILD_TESTS=OFF -DVC_BUILD_BENCH=OFF >/dev/null
. tools/fresh-moc.sh
fresh_moc build
cmake --build build --target veltrona-custrina
exec build/bin/veltrona-custrina "$@"
