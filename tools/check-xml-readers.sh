#!/bin/sh
# Every reader of outside XML takes its document from OutsideXml, which bounds
# it first: no DOM is built, and no stream reader opened on a file, anywhere
# else, and no element text is taken recursively.
set -eu
src=${1:-"$(dirname "$0")/../src"}
entry='common/OutsideXml\.cpp'
found=$(grep -rnE --include='*.cpp' --include='*.h' \
    -e '\bsetContent[[:space:]]*\([^)]' \
    -e 'QXmlStreamReader[[:space:]]+[A-Za-z_]+[[:space:]]*[({][[:space:]]*&' \
    -e '\bsetDevice[[:space:]]*\(' \
    -e 'readElementText[[:space:]]*\([[:space:]]*QXmlStreamReader::IncludeChildElements' \
    "$src" | grep -vE "^[^:]*/$entry:" || true)
if [ -n "$found" ]; then
    echo "XML read past OutsideXml (use OutsideXml::load / document() / bytes(), readAllElementText):" >&2
    echo "$found" >&2
    exit 1
fi
echo "XML readers: all through OutsideXml"
