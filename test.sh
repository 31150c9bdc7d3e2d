#!/bin/sh
# Installs what is missing, builds every test once with -Werror under
# AddressSanitizer + UBSan and runs them all through ctest, headless.
set -eu
cd "$(dirname "$0")"
tools/ensure-deps.sh
export QT_QPA_PLATFORM=offscreen
. tools/fresh-moc.sh
jobs=$(nproc 2>/dev/null || echo 2)

# Where ccache is installed the build uses it; paths below this folder are
# hashed relative to it, so a fresh clone elsewhere still hits the cache.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"

# Every user text has its translation before anything is built.
tools/check-translations.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVC_WERROR=ON -DVC_SANITIZE=ON -DVC_BUILD_BENCH=OFF -DVC_SHARED_LIBS=ON >/dev/null
fresh_moc build-asan
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

# Every reader of outside input under libFuzzer (clang, AddressSanitizer +
# UBSan), over the program's own libraries built here with clang: each target
# for a bounded time, about two minutes in all, from the tests' fixtures.
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_axml fuzz_listing fuzz_custmenu fuzz_pages fuzz_picture fuzz_manifest fuzz_httpd
tests/fuzz/run.sh
