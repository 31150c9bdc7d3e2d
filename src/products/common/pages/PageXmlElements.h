#pragma once
// Page files read element by element with a stream reader: each element is
// taken wherever it stands, as the Gorvid pages' files are read.

#include "PageXml.h"

#include <functional>

class QXmlStreamReader;

namespace PageXml {

using ElementHandler = std::function<void(QXmlStreamReader&)>;

// Walks the file at path and hands every start element, at any depth, to
// onElement, which may read it to its end. A document that OutsideXml
// refuses is handed over not at all (ParseError). A
// file that cannot be opened writes the debug trace "Can't open:" with the
// quoted path. onOpened, when given, runs once the file is open, before the
// first element.
ReadStatus readElements(const QString& path, const ElementHandler& onElement,
                        const std::function<void()>& onOpened = {});

} // namespace PageXml
