#!/bin/sh
# Fails when a user text of src/ is missing from a language/*.ts file or has
# no translation there, so that no page ships in English under another
# language. tools/update-translations.sh brings the files up to date.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in language/*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    lupdate -silent -no-obsolete -locations none src -ts "$copy"
    python3 - "$copy" "$ts" <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET

fresh, committed = sys.argv[1], sys.argv[2]
missing = []
for context in ET.parse(fresh).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        source = message.findtext("source")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") \
                or not (translation.text or "").strip():
            missing.append("%s: %s" % (name, source))
        # A file dialog's type filter names its files in the user's words;
        # only the patterns stay as they are.
        elif "(*" in source and translation.text == source:
            missing.append("%s: %s (the filter is left in English)" % (name, source))
if missing:
    print("%s: %d texts without a translation:" % (committed, len(missing)))
    for line in missing:
        print("  " + line)
    sys.exit(1)
PY
done
# lupdate sees tr() and QT_TRANSLATE_NOOP, not the shared editors' t(): in a
# product's own class a text given to t() would never reach the translators.
if grep -rnE '(^|[^A-Za-z0-9_])t\("' src/products --include='*.cpp' --include='*.h' \
        | grep -v '^src/products/common/'; then
    echo "use tr() in a product's own classes: lupdate does not see the texts above" >&2
    status=1
fi
[ $status -eq 0 ] && echo "translations: complete"
exit $status
