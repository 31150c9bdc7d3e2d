#!/bin/sh
# Runs every fuzz target of build-fuzz/ for a bounded time (about two minutes
# in all), each from a fresh seed corpus made of the tests' fixtures. A
# failing input is left as build-fuzz/<target>-crash-... (or -timeout-,
# -oom-, -leak-): make it a case of the ordinary tests.
set -eu
cd "$(dirname "$0")/../.."
# Absolute paths: the targets work in a scratch folder of their own.
out=$PWD/build-fuzz
corpus=$out/corpus
rm -rf "$corpus" "$out"/*-crash-* "$out"/*-timeout-* "$out"/*-oom-* "$out"/*-leak-* "$out"/*-slow-unit-*
mkdir -p "$corpus/axml" "$corpus/listing" "$corpus/custmenu" "$corpus/pages" "$corpus/picture" "$corpus/manifest" "$corpus/httpd"

# Decoder: the real manifests of its tests.
cp tests/axml/testdata/*.axml "$corpus/axml/"
# Listing: what the archiver says about a package of the fixtures.
fixtures=$(find "$PWD/tests" -path '*/testdata/*' -name '*.xml' -type f | sort)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck disable=SC2086 # one argument per fixture
7z a -tzip "$scratch/seed.zip" $fixtures >/dev/null
7z l -slt "$scratch/seed.zip" >"$corpus/listing/zip" 2>&1
7z l -slt tests/products/common/apk/testdata/*.apk >"$corpus/listing/apk" 2>&1 || true
# ... and names a package may hold, NUL-separated, as the target also reads it.
printf ' \000   /x\000  lead.png\000tail.png  \000tail..\000 ..\000e\314\201t\303\251\000Case\000case\000Path = x\000a = b\000d/ /e \000.nomedia\000.keep/x\000...' \
    >"$corpus/listing/names"
# The menu check: every menu the tests read.
for file in $fixtures; do
    case $(basename "$file") in
    *menu*) cp "$file" "$corpus/custmenu/$(basename "$(dirname "$(dirname "$file")")")_$(basename "$file")" ;;
    esac
done
# Pages: every product's saved files, and each fixture in place of the files
# with its root element.
echo "$fixtures" >"$scratch/fixtures"
VC_FUZZ_WRITE_SEEDS="$corpus/pages" VC_FUZZ_FIXTURES="$scratch/fixtures" LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp" \
    "$out/fuzz_pages" >"$out/seeds.log" 2>&1

# Picture judge: small pictures of each format the phone shows.
cp tests/fuzz/picture/* "$corpus/picture/"
# Manifest reader: the real binary manifests, and the text ones of the tests.
cp tests/axml/testdata/*.axml "$corpus/manifest/"
find tests -path '*/testdata/*' -name '*.manifest.xml' -type f -exec cp {} "$corpus/manifest/" \;
# HTTP requests: what a connection sends in the request parser's test table.
grep -o 'QByteArray("[^"]*")' tests/httpd/tst_HttpdRequest.cpp | sed 's/^QByteArray("//; s/")$//' | sort -u |
    while IFS= read -r request; do
        printf '%b' "$request" >"$corpus/httpd/$(printf '%s' "$request" | md5sum | cut -c1-16)"
    done

export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp"
status=0
run() { # target seconds [one more libFuzzer option]
    if "$out/fuzz_$1" -max_total_time="$2" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 ${3:+"$3"} \
            -artifact_prefix="$out/$1-" "$corpus/$1" >"$out/$1.log" 2>&1; then
        echo "fuzz_$1: $(grep -m1 'stat::number_of_executed_units' "$out/$1.log" | tr -s ' ') in $2 s"
    else
        tail -n 40 "$out/$1.log"
        echo "fuzz_$1 found a failing input (see $out/$1-*)" >&2
        status=1
    fi
}
run axml 30
run listing 15
run custmenu 15
run pages 50
run picture 10 -dict="$PWD/tests/fuzz/picture.dict"
run manifest 8
run httpd 10
exit $status
