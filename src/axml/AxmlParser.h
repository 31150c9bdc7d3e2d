#pragma once
// Pull parser over one Android binary XML document (the compiled
// AndroidManifest.xml of an APK) held in memory. A small procedural library:
// a handle, free functions, malloc/free, and one line on stderr per failure.
// It keeps no state outside the handle, so documents may be walked on several
// threads at once (one handle per thread), and it checks every offset, count
// and length against the document, so damaged input ends in a failure, never
// in a read outside the caller's bytes.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

enum AxmlEvent
{
    AE_STARTDOC = 0,
    AE_ENDDOC = 1,
    AE_STARTTAG = 2,
    AE_ENDTAG = 3,
    AE_TEXT = 4,
    AE_ERROR = 5,
};

const uint32_t AXML_NO_INDEX = 0xFFFFFFFFu;

struct AxmlStringTable
{
    uint32_t count;
    uint32_t* offsets; // count entries, into data
    char* data;        // copy of the pool's string data
    uint32_t dataLength;
    char** cache; // count entries of UTF-8 text, filled on first use
    bool utf8;    // the pool stores UTF-8 instead of UTF-16
};

struct AxmlNamespace
{
    uint32_t prefix;
    uint32_t uri;
    AxmlNamespace* next;
};

struct AxmlAttribute
{
    uint32_t ns;
    uint32_t name;
    uint32_t rawValue;
    uint32_t type;
    uint32_t data;
};

struct AxmlAttributeNode
{
    AxmlAttribute* list;
    uint32_t count;
    AxmlAttributeNode* next;
};

// Per namespace URI index: how many of its declarations are open, and the
// prefix of the oldest of them (the one prefix lookups answer with). Kept
// beside the stack so that a lookup costs the same however deep the stack is.
struct AxmlNamespaceUse
{
    uint32_t open;
    uint32_t oldestPrefix;
};

struct AxmlParser
{
    const unsigned char* data; // the caller's bytes, not owned
    size_t size;
    size_t position;
    AxmlStringTable* strings;
    AxmlNamespace* namespaces; // newest first
    std::unordered_map<uint32_t, AxmlNamespaceUse>* namespaceUse;
    int newNamespace;
    uint32_t currentName;
    uint32_t currentNamespace;
    uint32_t currentText;
    AxmlAttributeNode* attributes; // newest first, one per open element
    int lastEvent;                 // -1 until the first AxmlNext
};

// Checks the header, copies the string pool and skips the resource-ID chunk.
// Returns null after one error line on stderr. data must outlive the parser.
AxmlParser* AxmlOpen(const char* data, size_t size);
// One of AxmlEvent. After AE_ENDDOC every call returns AE_ENDDOC, after
// AE_ERROR every call returns AE_ERROR.
int AxmlNext(AxmlParser* parser);
// 0, or -1 for a null parser.
int AxmlClose(AxmlParser* parser);

// The texts below point into the parser (or to a static "") and stay valid
// until AxmlClose.
const char* AxmlGetTagName(AxmlParser* parser);
const char* AxmlGetTagPrefix(AxmlParser* parser);
// 1 (and clears the flag) when a namespace start was read since the last call.
int AxmlNewNamespace(AxmlParser* parser);
const char* AxmlGetNsPrefix(AxmlParser* parser);
const char* AxmlGetNsUri(AxmlParser* parser);
int AxmlGetAttrCount(AxmlParser* parser);
const char* AxmlGetAttrPrefix(AxmlParser* parser, int i);
const char* AxmlGetAttrName(AxmlParser* parser, int i);
// The value of attribute i as text, in memory the caller releases with free();
// null when i is out of range or memory is short.
char* AxmlGetAttrValue(AxmlParser* parser, int i);
const char* AxmlGetText(AxmlParser* parser);
// A string-pool entry as UTF-8; "" for an index out of range or a string that
// cannot be decoded.
const char* AxmlGetString(AxmlParser* parser, uint32_t index);

// Converts count UTF-16LE units (read byte by byte, no alignment needed) into
// out, NUL-terminated. Returns the bytes written including the NUL, or
// (size_t)-1 for a broken surrogate pair. With out null it only measures.
size_t AxmlUtf16ToUtf8(char* out, const uint16_t* in, size_t count);
