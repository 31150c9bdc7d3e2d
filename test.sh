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

# The binary XML decoder under libFuzzer (clang, AddressSanitizer + UBSan),
# for a bounded time, starting from the real manifests of its tests.
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz
rm -rf build-fuzz/corpus && mkdir -p build-fuzz/corpus && cp tests/axml/testdata/*.axml build-fuzz/corpus/
if ! build-fuzz/fuzz_axml -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/ build-fuzz/corpus >build-fuzz/fuzz.log 2>&1; then
    tail -n 40 build-fuzz/fuzz.log
    echo "fuzz_axml found a failing input (see build-fuzz/)" >&2
    exit 1
fi
tail -n 3 build-fuzz/fuzz.log
