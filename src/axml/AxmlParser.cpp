/*
 * Reads Android binary XML from the caller's byte block as a stream of events. AxmlOpen checks the
 * document and string-pool headers, copies the string offsets and string bytes into its own table,
 * and leaves the position just after the resource-id chunk. Each AxmlNext reads chunks from there:
 * namespace chunks are consumed silently, and start tags, end tags, text and the document's end
 * are returned as events. Start and end tags push and pop attribute nodes, namespace chunks push
 * and pop declarations, and the getters read what the last event left. Strings are decoded on
 * first request and cached until AxmlClose.
 */
#include "AxmlParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Each chunk type is compared against the chunk's whole first 32-bit word.
const uint32_t kDocumentType = 0x00080003;
const uint32_t kStringPoolType = 0x001C0001;
const uint32_t kResourceIdType = 0x00080180;
const uint32_t kNamespaceStart = 0x00100100;
const uint32_t kNamespaceEnd = 0x00100101;
const uint32_t kElementStart = 0x00100102;
const uint32_t kElementEnd = 0x00100103;
const uint32_t kCharacterData = 0x00100104;

const uint32_t kUtf8Flag = 0x100;
// AxmlNext requires at least these bytes at every chunk before the chunk's own size check.
const size_t kNodeHeaderSize = 16;
// Layout of an attribute record: namespace, name and raw-value indexes at offsets 0, 4 and 8, the
// type byte at 15 and the data word at 16.
const size_t kAttributeRecordSize = 20;

// Returned instead of null, so every getter's result can be printed or compared directly.
const char kEmpty[] = "";

void report(const char* line)
{
    fputs(line, stderr);
}

// Little-endian reads built from single bytes, so neither host byte order nor alignment matters.
uint32_t u16At(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8);
}

uint32_t u32At(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// True when length bytes from offset lie inside the document.
bool fits(const AxmlParser* parser, uint64_t offset, uint64_t length)
{
    // Checking offset against size first, then length against what remains, never adds the two, so
    // a huge offset cannot wrap around and pass.
    return offset <= parser->size && length <= parser->size - offset;
}

bool readU32(const AxmlParser* parser, uint64_t offset, uint32_t* value)
{
    if (!fits(parser, offset, 4))
        return false;
    *value = u32At(parser->data + offset);
    return true;
}

// Accepts a table whose arrays are still null, as left by a failed AxmlOpen. The cache loop relies
// on cache having count entries.
void releaseStrings(AxmlStringTable* table)
{
    if (!table)
        return;
    if (table->cache) {
        for (uint32_t i = 0; i < table->count; ++i)
            free(table->cache[i]);
        free(table->cache);
    }
    free(table->offsets);
    free(table->data);
    free(table);
}

void releaseAttributeNode(AxmlAttributeNode* node)
{
    free(node->list);
    free(node);
}

// Works on a parser that AxmlOpen only partly built, because calloc left every pointer null.
void releaseParser(AxmlParser* parser)
{
    releaseStrings(parser->strings);
    while (AxmlNamespace* ns = parser->namespaces) {
        parser->namespaces = ns->next;
        free(ns);
    }
    while (AxmlAttributeNode* node = parser->attributes) {
        parser->attributes = node->next;
        releaseAttributeNode(node);
    }
    delete parser->namespaceUse;
    free(parser);
}

AxmlParser* failOpen(AxmlParser* parser, const char* line)
{
    report(line);
    releaseParser(parser);
    return nullptr;
}

// Android writes a length below 0x80 (UTF-8) or 0x8000 (UTF-16) in one unit,
// longer ones in two with the high bit of the first set.
bool readUtf16Length(const AxmlStringTable* table, uint64_t* at, uint32_t* length)
{
    const unsigned char* d = reinterpret_cast<const unsigned char*>(table->data);
    if (*at + 2 > table->dataLength)
        return false;
    uint32_t first = u16At(d + *at);
    *at += 2;
    if (first & 0x8000) {
        if (*at + 2 > table->dataLength)
            return false;
        // Units 0x8001 0x0002 give (1 << 16) | 2 = 65538.
        first = ((first & 0x7FFF) << 16) | u16At(d + *at);
        *at += 2;
    }
    *length = first;
    return true;
}

bool readUtf8Length(const AxmlStringTable* table, uint64_t* at, uint32_t* length)
{
    const unsigned char* d = reinterpret_cast<const unsigned char*>(table->data);
    if (*at + 1 > table->dataLength)
        return false;
    uint32_t first = d[*at];
    *at += 1;
    if (first & 0x80) {
        if (*at + 1 > table->dataLength)
            return false;
        // Bytes 0x81 0x05 give (1 << 8) | 5 = 261.
        first = ((first & 0x7F) << 8) | d[*at];
        *at += 1;
    }
    *length = first;
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const unsigned char* s, size_t length)
{
    size_t i = 0;
    while (i < length) {
        const unsigned char c = s[i];
        size_t extra;
        uint32_t min;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            min = 0x80;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            min = 0x800;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            min = 0x10000;
            cp = c & 0x07;
        } else {
            return false;
        }
        // This is checked before any continuation byte is read, so a sequence cut off at the end
        // is refused without reading past length. For example, E2 82 as the last two bytes leaves
        // 1 < 2.
        if (length - i - 1 < extra)
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Decodes entry index into newly allocated UTF-8, or null.
char* decodeString(const AxmlStringTable* table, uint32_t index)
{
    // Offsets count from the start of the copied string data, so every bound here is dataLength.
    // Because at is 64-bit, the sums below cannot wrap.
    uint64_t at = table->offsets[index];
    uint32_t length = 0;
    if (table->utf8) {
        uint32_t units = 0;
        // A UTF-8 entry holds two lengths. The first is read only to step over it; the byte length
        // after it is the one used.
        if (!readUtf8Length(table, &at, &units) || !readUtf8Length(table, &at, &length))
            return nullptr;
        if (at + length > table->dataLength)
            return nullptr;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(table->data) + at;
        if (!isValidUtf8(bytes, length))
            return nullptr;
        char* text = static_cast<char*>(malloc(size_t(length) + 1));
        if (!text)
            return nullptr;
        memcpy(text, bytes, length);
        text[length] = '\0';
        return text;
    }
    if (!readUtf16Length(table, &at, &length))
        return nullptr;
    if (at + uint64_t(length) * 2 > table->dataLength)
        return nullptr;
    const uint16_t* units = reinterpret_cast<const uint16_t*>(table->data + at);
    // Two passes: the first, with no output, measures the bytes including the NUL and rejects bad
    // surrogates. The second writes into a block of exactly that size.
    const size_t needed = AxmlUtf16ToUtf8(nullptr, units, length);
    if (needed == size_t(-1))
        return nullptr;
    char* text = static_cast<char*>(malloc(needed));
    if (!text)
        return nullptr;
    AxmlUtf16ToUtf8(text, units, length);
    return text;
}

// The prefix of the oldest open declaration of uri, or AXML_NO_INDEX.
uint32_t prefixFor(const AxmlParser* parser, uint32_t uri)
{
    // Null until the first namespace start.
    if (!parser->namespaceUse)
        return AXML_NO_INDEX;
    auto it = parser->namespaceUse->find(uri);
    return it == parser->namespaceUse->end() ? AXML_NO_INDEX : it->second.oldestPrefix;
}

const AxmlAttribute* attributeAt(const AxmlParser* parser, int i)
{
    // Only the innermost attribute node is reachable. After a start tag it is that tag's node;
    // after an end tag it belongs to the enclosing open element.
    const AxmlAttributeNode* node = parser ? parser->attributes : nullptr;
    if (!node || i < 0 || uint32_t(i) >= node->count)
        return nullptr;
    return &node->list[i];
}

int fail(AxmlParser* parser)
{
    // AE_ERROR is latched, so every later AxmlNext returns it without reading.
    parser->lastEvent = AE_ERROR;
    return AE_ERROR;
}

int readElementStart(AxmlParser* parser, size_t at)
{
    // The fixed part is 36 bytes: namespace at 16, name at 20 and a 16-bit attribute count at 28.
    // Records start at 36, and the next chunk is taken to follow the last record.
    if (!fits(parser, at, 36))
        return fail(parser);
    const unsigned char* p = parser->data + at;
    const uint32_t count = u16At(p + 28);
    // There are at most 65535 records, so this product stays small.
    if (!fits(parser, at + 36, uint64_t(count) * kAttributeRecordSize))
        return fail(parser);

    AxmlAttributeNode* node = static_cast<AxmlAttributeNode*>(malloc(sizeof(AxmlAttributeNode)));
    if (!node) {
        report("Error: init attribute.\n");
        return fail(parser);
    }
    node->count = count;
    // A tag without attributes still gets a one-entry list, so a null list always means a failed
    // allocation.
    node->list = static_cast<AxmlAttribute*>(malloc(sizeof(AxmlAttribute) * (count ? count : 1)));
    if (!node->list) {
        free(node);
        report("Error: init attribute list.\n");
        return fail(parser);
    }
    parser->currentNamespace = u32At(p + 16);
    parser->currentName = u32At(p + 20);
    const unsigned char* record = p + 36;
    for (uint32_t i = 0; i < count; ++i, record += kAttributeRecordSize) {
        AxmlAttribute& a = node->list[i];
        a.ns = u32At(record);
        a.name = u32At(record + 4);
        a.rawValue = u32At(record + 8);
        a.type = record[15];
        a.data = u32At(record + 16);
    }
    // Pushed here so that the matching end tag pops it.
    node->next = parser->attributes;
    parser->attributes = node;
    parser->position = at + 36 + size_t(count) * kAttributeRecordSize;
    parser->lastEvent = AE_STARTTAG;
    return AE_STARTTAG;
}

int readElementEnd(AxmlParser* parser, size_t at)
{
    if (!fits(parser, at, 24))
        return fail(parser);
    parser->currentNamespace = u32At(parser->data + at + 16);
    parser->currentName = u32At(parser->data + at + 20);
    parser->position = at + 24;
    // Pops the node pushed by the matching start tag; if none is left, nothing is popped.
    if (AxmlAttributeNode* node = parser->attributes) {
        parser->attributes = node->next;
        releaseAttributeNode(node);
    }
    parser->lastEvent = AE_ENDTAG;
    return AE_ENDTAG;
}

// Returns false (after any message) when the walk must stop with AE_ERROR.
bool readNamespaceStart(AxmlParser* parser, size_t at)
{
    if (!fits(parser, at, 24))
        return false;
    AxmlNamespace* ns = static_cast<AxmlNamespace*>(malloc(sizeof(AxmlNamespace)));
    if (!ns) {
        report("Error: init namespace.\n");
        return false;
    }
    ns->prefix = u32At(parser->data + at + 16);
    ns->uri = u32At(parser->data + at + 20);
    try {
        if (!parser->namespaceUse)
            parser->namespaceUse = new std::unordered_map<uint32_t, AxmlNamespaceUse>();
        // operator[] creates the entry the first time. Only the first open declaration of a uri
        // sets its prefix, so if uri U is declared as a and then, inside it, as b, both use a
        // until both have ended.
        AxmlNamespaceUse& use = (*parser->namespaceUse)[ns->uri];
        if (use.open++ == 0)
            use.oldestPrefix = ns->prefix;
    } catch (const std::bad_alloc&) {
        free(ns);
        report("Error: init namespace.\n");
        return false;
    }
    ns->next = parser->namespaces;
    parser->namespaces = ns;
    // Raised for AxmlNewNamespace. AxmlNext then goes on to the next chunk instead of returning an
    // event.
    parser->newNamespace = 1;
    parser->position = at + 24;
    return true;
}

bool readNamespaceEnd(AxmlParser* parser, size_t at)
{
    // Closes the innermost open declaration, whatever the chunk itself names.
    AxmlNamespace* ns = parser->namespaces;
    if (!ns) {
        report("Error: end a namespace.\n");
        return false;
    }
    if (!fits(parser, at, 24))
        return false;
    // namespaceUse exists here, because a declaration is pushed only after the map was made.
    auto it = parser->namespaceUse->find(ns->uri);
    // When the last open declaration of a uri ends, its entry is removed, so a later declaration
    // sets a fresh oldest prefix.
    if (it != parser->namespaceUse->end() && --it->second.open == 0)
        parser->namespaceUse->erase(it);
    parser->namespaces = ns->next;
    free(ns);
    parser->position = at + 24;
    return true;
}

} // namespace

AxmlParser* AxmlOpen(const char* data, size_t size)
{
    if (!data) {
        report("Error: AxmlOpen get an invalid parameter.\n");
        return nullptr;
    }
    AxmlParser* parser = static_cast<AxmlParser*>(calloc(1, sizeof(AxmlParser)));
    if (!parser) {
        report("Error: init parser.\n");
        return nullptr;
    }
    parser->data = reinterpret_cast<const unsigned char*>(data);
    parser->size = size;
    parser->currentName = AXML_NO_INDEX;
    parser->currentNamespace = AXML_NO_INDEX;
    parser->currentText = AXML_NO_INDEX;
    // -1 makes the first AxmlNext return AE_STARTDOC before any chunk is read.
    parser->lastEvent = -1;
    AxmlStringTable* table = static_cast<AxmlStringTable*>(calloc(1, sizeof(AxmlStringTable)));
    if (!table)
        return failOpen(parser, "Error: init string table struct.\n");
    parser->strings = table;

    uint32_t word = 0;
    // An empty or short block fails here, since the first word cannot be read.
    if (!readU32(parser, 0, &word) || word != kDocumentType)
        return failOpen(parser, "Error: not valid AXML file.\n");
    // The recorded size must equal the block's size exactly, so trailing bytes are refused too.
    if (!readU32(parser, 4, &word) || word != size)
        return failOpen(parser, "Error: not complete file.\n");
    // The pool header is 28 bytes at offset 8, hence the check for 36 bytes.
    if (!readU32(parser, 8, &word) || word != kStringPoolType || !fits(parser, 0, 36))
        return failOpen(parser, "Error: not valid string chunk.\n");

    const unsigned char* pool = parser->data + 8;
    const uint32_t poolSize = u32At(pool + 4);
    const uint32_t stringCount = u32At(pool + 8);
    const uint32_t styleCount = u32At(pool + 12);
    const uint32_t flags = u32At(pool + 16);
    const uint32_t stringsStart = u32At(pool + 20);
    const uint32_t stylesStart = u32At(pool + 24);

    // The string data is taken to follow the style offsets directly, and the
    // style data to follow the string data; all of it must lie in the document.
    const uint64_t offsetsAt = 36;
    const uint64_t stringDataAt = offsetsAt + 4 * (uint64_t(stringCount) + styleCount);
    // Without styles, the strings run to the end of the pool: poolSize 0x400 and stringsStart
    // 0x100 give 0x300 bytes of string data.
    const uint32_t stringsEnd = stylesStart ? stylesStart : poolSize;
    if (stringsEnd < stringsStart || (stylesStart && stylesStart > poolSize))
        return failOpen(parser, "Error: not valid string chunk.\n");
    const uint32_t stringDataLength = stringsEnd - stringsStart;
    // Style data is rounded down to whole 4-byte words.
    const uint32_t styleDataLength = stylesStart ? ((poolSize - stylesStart) & ~3u) : 0;
    // The offset array ends at stringDataAt, so passing this check also keeps the offset reads
    // below inside the document and bounds stringCount by the document size.
    if (!fits(parser, stringDataAt, uint64_t(stringDataLength) + styleDataLength))
        return failOpen(parser, "Error: not valid string chunk.\n");

    table->count = stringCount;
    table->utf8 = (flags & kUtf8Flag) != 0;
    // Zero strings still get one slot, so a null pointer here always means a failed allocation.
    table->offsets = static_cast<uint32_t*>(malloc(sizeof(uint32_t) * (stringCount ? stringCount : 1)));
    if (!table->offsets)
        return failOpen(parser, "Error: init strings' offsets table.\n");
    for (uint32_t i = 0; i < stringCount; ++i)
        table->offsets[i] = u32At(parser->data + offsetsAt + 4 * uint64_t(i));
    table->cache = static_cast<char**>(calloc(stringCount ? stringCount : 1, sizeof(char*)));
    if (!table->cache)
        return failOpen(parser, "Error: init string table.\n");

    table->data = static_cast<char*>(malloc(stringDataLength ? stringDataLength : 1));
    if (!table->data)
        return failOpen(parser, "Error: init string raw data.\n");
    memcpy(table->data, parser->data + stringDataAt, stringDataLength);
    table->dataLength = stringDataLength;

    const uint64_t resourceAt = stringDataAt + stringDataLength + styleDataLength;
    uint32_t resourceSize = 0;
    // The resource-id chunk must follow the style data directly, have a size that is a multiple of
    // 4 and at least its 8-byte header. The event walk starts right after it.
    if (!readU32(parser, resourceAt, &word) || word != kResourceIdType ||
        !readU32(parser, resourceAt + 4, &resourceSize) || resourceSize % 4 != 0 || resourceSize < 8 ||
        !fits(parser, resourceAt, resourceSize))
        return failOpen(parser, "Error: not valid resource chunk.\n");
    parser->position = size_t(resourceAt + resourceSize);
    return parser;
}

int AxmlNext(AxmlParser* parser)
{
    if (!parser)
        return AE_ERROR;
    if (parser->lastEvent == -1) {
        parser->lastEvent = AE_STARTDOC;
        return AE_STARTDOC;
    }
    if (parser->lastEvent == AE_ERROR)
        return AE_ERROR;
    // Only namespace chunks loop; every other accepted chunk returns an event.
    for (;;) {
        // Once past the end, every further call returns AE_ENDDOC.
        if (parser->position >= parser->size) {
            parser->lastEvent = AE_ENDDOC;
            return AE_ENDDOC;
        }
        const size_t at = parser->position;
        uint32_t type = 0;
        if (!readU32(parser, at, &type) || !fits(parser, at, kNodeHeaderSize))
            return fail(parser);
        switch (type) {
        case kElementStart:
            return readElementStart(parser, at);
        case kElementEnd:
            return readElementEnd(parser, at);
        case kNamespaceStart:
            if (!readNamespaceStart(parser, at))
                return fail(parser);
            break;
        case kNamespaceEnd:
            if (!readNamespaceEnd(parser, at))
                return fail(parser);
            break;
        case kCharacterData:
            // A text chunk is 28 bytes, with its string index at 16.
            if (!fits(parser, at, 28))
                return fail(parser);
            parser->currentText = u32At(parser->data + at + 16);
            parser->position = at + 28;
            parser->lastEvent = AE_TEXT;
            return AE_TEXT;
        // An unknown chunk type stops the walk with AE_ERROR.
        default:
            return fail(parser);
        }
    }
}

int AxmlClose(AxmlParser* parser)
{
    if (!parser) {
        report("Error: AxmlClose get an invalid parameter.\n");
        return -1;
    }
    releaseParser(parser);
    return 0;
}

const char* AxmlGetString(AxmlParser* parser, uint32_t index)
{
    // Strings stay owned by the parser and remain valid until AxmlClose. An index outside the pool
    // gives the empty string.
    AxmlStringTable* table = parser ? parser->strings : nullptr;
    if (!table || index >= table->count)
        return kEmpty;
    if (!table->cache[index])
        table->cache[index] = decodeString(table, index); // stays null on failure: retried next time
    return table->cache[index] ? table->cache[index] : kEmpty;
}

const char* AxmlGetTagName(AxmlParser* parser)
{
    return parser ? AxmlGetString(parser, parser->currentName) : kEmpty;
}

const char* AxmlGetTagPrefix(AxmlParser* parser)
{
    return parser ? AxmlGetString(parser, prefixFor(parser, parser->currentNamespace)) : kEmpty;
}

int AxmlNewNamespace(AxmlParser* parser)
{
    // Reports 1 once after one or more namespace starts, then clears the flag. AxmlGetNsPrefix and
    // AxmlGetNsUri then give the innermost declaration.
    if (!parser || !parser->newNamespace)
        return 0;
    parser->newNamespace = 0;
    return 1;
}

const char* AxmlGetNsPrefix(AxmlParser* parser)
{
    return parser && parser->namespaces ? AxmlGetString(parser, parser->namespaces->prefix) : kEmpty;
}

const char* AxmlGetNsUri(AxmlParser* parser)
{
    return parser && parser->namespaces ? AxmlGetString(parser, parser->namespaces->uri) : kEmpty;
}

int AxmlGetAttrCount(AxmlParser* parser)
{
    // Counts the innermost attribute node, the same node attributeAt reads.
    return parser && parser->attributes ? int(parser->attributes->count) : 0;
}

const char* AxmlGetAttrPrefix(AxmlParser* parser, int i)
{
    const AxmlAttribute* a = attributeAt(parser, i);
    return a ? AxmlGetString(parser, prefixFor(parser, a->ns)) : kEmpty;
}

const char* AxmlGetAttrName(AxmlParser* parser, int i)
{
    const AxmlAttribute* a = attributeAt(parser, i);
    return a ? AxmlGetString(parser, a->name) : kEmpty;
}

const char* AxmlGetText(AxmlParser* parser)
{
    return parser ? AxmlGetString(parser, parser->currentText) : kEmpty;
}

// Reads the units byte by byte in little-endian order. With out null it only measures. It returns
// the bytes written plus one for the NUL, or size_t(-1) for an unpaired surrogate.
size_t AxmlUtf16ToUtf8(char* out, const uint16_t* in, size_t count)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(in);
    size_t written = 0;
    for (size_t i = 0; i < count; ++i) {
        uint32_t cp = u16At(bytes + 2 * i);
        // A low surrogate is valid only right after a high one, which consumes it below.
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            return size_t(-1);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= count)
                return size_t(-1);
            const uint32_t low = u16At(bytes + 2 * (i + 1));
            if (low < 0xDC00 || low > 0xDFFF)
                return size_t(-1);
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is written as four
            // bytes.
            cp = 0x10000 + ((cp & 0x3FF) << 10) + (low & 0x3FF);
            ++i;
        }
        unsigned char seq[4];
        size_t n;
        if (cp < 0x80) {
            seq[0] = static_cast<unsigned char>(cp);
            n = 1;
        } else if (cp < 0x800) {
            seq[0] = static_cast<unsigned char>(0xC0 | (cp >> 6));
            seq[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            n = 2;
        } else if (cp < 0x10000) {
            seq[0] = static_cast<unsigned char>(0xE0 | (cp >> 12));
            seq[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            seq[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            n = 3;
        } else {
            seq[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
            seq[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
            seq[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            seq[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            n = 4;
        }
        if (out)
            memcpy(out + written, seq, n);
        written += n;
    }
    if (out)
        out[written] = '\0';
    return written + 1;
}
