/*
 * Converts a binary manifest into indented XML text by pulling events from the AXML parser and
 * appending markup to a growing buffer. AxmlToXml drives the loop and tracks element depth for
 * indentation, while the helpers write start tags with their namespace declaration and attributes,
 * end tags and text, checking every name and escaping every value. Any helper failure or parser
 * error closes the parser and releases the buffer; at the end of the document the buffer's memory
 * passes to the caller instead.
 */
#include "AxmlToXml.h"

#include "AxmlBuffer.h"
#include "AxmlName.h"
#include "AxmlParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Text placed in attribute values and element content: &, <, > and " as
// entities, so that the result parses as XML whatever the strings hold.
// Returns the text itself when nothing needs escaping, else a new allocation
// (null when memory is short) that the caller releases.
const char* escapeText(const char* text, char** owned)
{
    *owned = nullptr;
    // The first pass sizes the result: each entity is longer than its character by 4 ("&amp;"), 3
    // ("&lt;", "&gt;") or 5 ("&quot;"). For "a<b", extra is 3, so 3 + 3 + 1 = 7 bytes hold
    // "a&lt;b" and its NUL.
    size_t extra = 0;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '&':
            extra += 4;
            break;
        case '<':
        case '>':
            extra += 3;
            break;
        case '"':
            extra += 5;
            break;
        default:
            break;
        }
    }
    // With nothing to escape, *owned stays null, so the caller's free of it does nothing.
    if (extra == 0)
        return text;
    // Exactly the size the second pass writes, NUL included.
    char* out = static_cast<char*>(malloc(strlen(text) + extra + 1));
    if (!out)
        return nullptr;
    char* w = out;
    for (const char* p = text; *p; ++p) {
        const char* entity = nullptr;
        switch (*p) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '"':
            entity = "&quot;";
            break;
        default:
            *w++ = *p;
            continue;
        }
        const size_t n = strlen(entity);
        memcpy(w, entity, n);
        w += n;
    }
    *w = '\0';
    *owned = out;
    return out;
}

// Names and prefixes go into the markup as they are, so anything but an XML
// name refuses the file. An empty prefix means no namespace.
bool isWritableName(const char* prefix, const char* name)
{
    // Only the prefix may be empty; the name must always pass.
    if ((*prefix && !AxmlIsName(prefix)) || !AxmlIsName(name)) {
        fputs("Error: not valid AXML file.\n", stderr);
        return false;
    }
    return true;
}

// Four spaces per level, written as "%*s" with an empty string. The size passed to
// AxmlBufferPrintf counts the NUL: depth 2 gives width 8 and size 9.
int appendIndent(AxmlBuffer* buffer, int depth)
{
    // An end without a start would take the depth below 0: indent it as the root.
    const int width = depth > 0 ? depth * 4 : 0;
    return AxmlBufferPrintf(buffer, size_t(width) + 1, "%*s", width, "");
}

// Writes one attribute as name="value" or prefix:name="value" followed by a space, so the next
// attribute or the closing ">" can follow directly. The sizes passed are at least the written
// characters plus the NUL.
int appendAttribute(AxmlParser* parser, AxmlBuffer* buffer, int i)
{
    char* value = AxmlGetAttrValue(parser, i);
    if (!value) {
        fputs("Error: init attribute value.\n", stderr);
        return -1;
    }
    char* escapedCopy = nullptr;
    const char* escaped = escapeText(value, &escapedCopy);
    int rc = -1;
    if (!escaped) {
        fputs("Error: init attribute value.\n", stderr);
    } else {
        const char* prefix = AxmlGetAttrPrefix(parser, i);
        const char* name = AxmlGetAttrName(parser, i);
        if (!isWritableName(prefix, name))
            rc = -1;
        else if (*prefix)
            rc = AxmlBufferPrintf(buffer, strlen(prefix) + strlen(name) + strlen(escaped) + 8,
                                  "%s:%s=\"%s\" ", prefix, name, escaped);
        else
            rc = AxmlBufferPrintf(buffer, strlen(name) + strlen(escaped) + 6, "%s=\"%s\" ", name, escaped);
    }
    // Both frees run on every path; escapedCopy is null when the value needed no escaping or
    // escaping failed, and value is always a fresh allocation here.
    free(escapedCopy);
    free(value);
    return rc;
}

// Writes the indent, "<name " or "<prefix:name ", at most one namespace declaration, every
// attribute, then ">" and a newline. Because each part ends in a space, a tag reads like <manifest
// xmlns:android="..." >.
int appendStartTag(AxmlParser* parser, AxmlBuffer* buffer, int depth)
{
    if (appendIndent(buffer, depth) != 0)
        return -1;
    const char* prefix = AxmlGetTagPrefix(parser);
    const char* name = AxmlGetTagName(parser);
    if (!isWritableName(prefix, name))
        return -1;
    const int rc = *prefix
                       ? AxmlBufferPrintf(buffer, strlen(prefix) + strlen(name) + 5, "<%s:%s ", prefix, name)
                       : AxmlBufferPrintf(buffer, strlen(name) + 3, "<%s ", name);
    if (rc != 0)
        return -1;
    // AxmlNewNamespace clears its flag, so a namespace start read since the previous start tag is
    // declared once, on the first start tag that follows it.
    if (AxmlNewNamespace(parser)) {
        const char* nsPrefix = AxmlGetNsPrefix(parser);
        // Passed as the name with an empty prefix, so the namespace prefix itself must be an XML
        // name.
        if (!isWritableName("", nsPrefix))
            return -1;
        char* uriCopy = nullptr;
        const char* uri = escapeText(AxmlGetNsUri(parser), &uriCopy);
        if (!uri) {
            fputs("Error: init attribute value.\n", stderr);
            return -1;
        }
        const int nsRc =
            AxmlBufferPrintf(buffer, strlen(nsPrefix) + strlen(uri) + 12, "xmlns:%s=\"%s\" ", nsPrefix, uri);
        free(uriCopy);
        if (nsRc != 0)
            return -1;
    }
    // Attributes are written in the parser's order, indexes 0 to count - 1.
    const int count = AxmlGetAttrCount(parser);
    for (int i = 0; i < count; ++i) {
        if (appendAttribute(parser, buffer, i) != 0)
            return -1;
    }
    // Two characters plus the NUL.
    return AxmlBufferPrintf(buffer, 3, ">\n");
}

// The name and prefix come from the parser at the end event; no stack of open names is kept here.
int appendEndTag(AxmlParser* parser, AxmlBuffer* buffer, int depth)
{
    if (appendIndent(buffer, depth) != 0)
        return -1;
    const char* prefix = AxmlGetTagPrefix(parser);
    const char* name = AxmlGetTagName(parser);
    if (!isWritableName(prefix, name))
        return -1;
    if (*prefix)
        return AxmlBufferPrintf(buffer, strlen(prefix) + strlen(name) + 7, "</%s:%s>\n", prefix, name);
    return AxmlBufferPrintf(buffer, strlen(name) + 5, "</%s>\n", name);
}

// Text goes out on its own line without indentation, escaped like attribute values.
int appendText(AxmlParser* parser, AxmlBuffer* buffer)
{
    char* textCopy = nullptr;
    const char* text = escapeText(AxmlGetText(parser), &textCopy);
    if (!text) {
        fputs("Error: init attribute value.\n", stderr);
        return -1;
    }
    // The escaped text, the newline and the NUL.
    const int rc = AxmlBufferPrintf(buffer, strlen(text) + 2, "%s\n", text);
    free(textCopy);
    return rc;
}

} // namespace

// The buffer is set up before the parser, so both failure paths below have only the buffer to
// release.
int AxmlToXml(char** outXml, size_t* outLen, const char* data, size_t size)
{
    AxmlBuffer buffer;
    if (AxmlBufferInit(&buffer) != 0)
        return -1;
    AxmlParser* parser = AxmlOpen(data, size);
    if (!parser) {
        AxmlBufferRelease(&buffer);
        return -1;
    }

    // Incremented after a start tag is written and decremented before an end tag, so children sit
    // one level deeper and an end tag lines up with its start: the root opens at 0, a child opens
    // at 1 (4 spaces), and the child's end returns depth to 1.
    int depth = 0;
    for (;;) {
        int rc = 0;
        switch (AxmlNext(parser)) {
        case AE_STARTDOC:
            // 50 leaves room for the 39 characters of the declaration line and its NUL.
            rc = AxmlBufferPrintf(&buffer, 50, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
            break;
        case AE_STARTTAG:
            rc = appendStartTag(parser, &buffer, depth);
            ++depth;
            break;
        case AE_ENDTAG:
            --depth;
            rc = appendEndTag(parser, &buffer, depth);
            break;
        case AE_TEXT:
            rc = appendText(parser, &buffer);
            break;
        case AE_ENDDOC:
            // The buffer is not released here: its data and used length become the caller's
            // result.
            AxmlClose(parser);
            *outXml = buffer.data;
            *outLen = buffer.used;
            return 0;
        // AE_ERROR and any value outside the known events both end the conversion.
        default:
            fputs("Error: AxmlNext() returns a AE_ERROR event.\n", stderr);
            rc = -1;
            break;
        }
        // The first failing step stops the loop; no partial text is returned.
        if (rc != 0) {
            AxmlClose(parser);
            AxmlBufferRelease(&buffer);
            return -1;
        }
    }
}
