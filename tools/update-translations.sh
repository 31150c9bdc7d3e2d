#!/bin/sh
# Refreshes language/*.ts from the sources (lupdate), then fills in the
# translations kept in tools/<locale>-*.tsv (context, source, translation).
set -eu
cd "$(dirname "$0")/.."
for ts in language/*.ts; do
    locale=$(basename "$ts" .ts)
    lupdate -silent -no-obsolete -locations none src -ts "$ts"
    python3 tools/fill-ts.py "$ts" tools/"$locale"-*.tsv
done
