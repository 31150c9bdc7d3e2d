#pragma once
// Turns the bytes of a binary AndroidManifest.xml into indented XML text.
// Each call has its own parser, so calls on different threads may overlap.
// Values and text are escaped; an element name, attribute name or prefix that
// is no XML name refuses the document ("Error: not valid AXML file.").

#include <cstddef>

// 0: *outXml is newly allocated NUL-terminated UTF-8 text (release it with
// free()) and *outLen its length without the NUL. -1: nothing to release, the
// out parameters untouched, and one or more error lines on stderr. data is
// only read during the call.
int AxmlToXml(char** outXml, size_t* outLen, const char* data, size_t size);
