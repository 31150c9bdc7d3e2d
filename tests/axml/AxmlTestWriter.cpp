/*
 * Serializes test documents in the chunked little-endian layout of Android binary XML. The node
 * methods append finished chunks to m_nodes at once and intern every name through str(), while the
 * string pool is encoded only when document() or nodesOffset() runs. This lets strings added by
 * later nodes still land in the pool. Each chunk's first word packs the chunk type in its low 16
 * bits and its header size in the high 16 bits; for example, 0x00100102 is type 0x0102 with a
 * 16-byte header.
 */
#include "AxmlTestWriter.h"

// Writes the low byte first and drops any bits above 16.
void putU16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// For example, 0x01020304 becomes the bytes 04 03 02 01.
void putU32(QByteArray& b, quint32 v)
{
    putU16(b, v & 0xFFFF);
    putU16(b, v >> 16);
}

// Overwrites the four bytes from at onward in place, in the same little-endian order that putU32
// uses.
void setU32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Reads from the highest byte down, so it inverts setU32 and putU32 at the same offset.
quint32 getU32(const QByteArray& b, int at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

// A linear search that reuses the index of an equal text entry. Raw entries are never matched, so
// they always stay separate.
quint32 AxmlTestWriter::str(const QString& s)
{
    for (int i = 0; i < m_strings.size(); ++i) {
        if (!m_strings[i].raw && m_strings[i].text == s)
            return quint32(i);
    }
    Entry e;
    e.text = s;
    m_strings.append(e);
    return quint32(m_strings.size() - 1);
}

// Always appends, with no reuse. encode() reads units only in UTF-16 pools, so in a UTF-8 pool
// this entry is written as an empty string.
quint32 AxmlTestWriter::rawUnits(const QVector<quint16>& units)
{
    Entry e;
    e.units = units;
    e.raw = true;
    m_strings.append(e);
    return quint32(m_strings.size() - 1);
}

// Always appends. encode() reads bytes only in UTF-8 pools, so in a UTF-16 pool this entry is
// written as an empty string.
quint32 AxmlTestWriter::rawBytes(const QByteArray& bytes)
{
    Entry e;
    e.bytes = bytes;
    e.raw = true;
    m_strings.append(e);
    return quint32(m_strings.size() - 1);
}

AxmlTestAttr AxmlTestWriter::stringAttr(quint32 ns, const QString& name, const QString& value)
{
    // The value is interned before the name, so when both are new the value gets the lower index.
    // Type 0x03 is a string value whose data is that same pool index.
    const quint32 v = str(value);
    return {ns, str(name), v, 0x03, v};
}

AxmlTestAttr AxmlTestWriter::typedAttr(quint32 ns, const QString& name, quint8 type, quint32 data)
{
    return {ns, str(name), None, type, data};
}

static void nodeHeader(QByteArray& b, quint32 type, quint32 size)
{
    putU32(b, type);
    putU32(b, size);
    putU32(b, 1);           // line
    putU32(b, 0xFFFFFFFFu); // comment
}

void AxmlTestWriter::namespaceStart(const QString& prefix, const QString& uri)
{
    nodeHeader(m_nodes, 0x00100100, 24);
    putU32(m_nodes, str(prefix));
    putU32(m_nodes, str(uri));
}

void AxmlTestWriter::namespaceEnd(const QString& prefix, const QString& uri)
{
    nodeHeader(m_nodes, 0x00100101, 24);
    putU32(m_nodes, str(prefix));
    putU32(m_nodes, str(uri));
}

void AxmlTestWriter::elementStart(quint32 ns, const QString& name, const QVector<AxmlTestAttr>& attrs)
{
    // The size is the 16-byte header plus 20 bytes of element fields plus 20 bytes per attribute;
    // for example, two attributes give 76. The two 20s are the attribute start and the attribute
    // size, and the zeros are the id, class and style attribute indices.
    nodeHeader(m_nodes, 0x00100102, quint32(36 + 20 * attrs.size()));
    putU32(m_nodes, ns);
    putU32(m_nodes, str(name));
    putU16(m_nodes, 20);
    putU16(m_nodes, 20);
    putU16(m_nodes, quint32(attrs.size()));
    putU16(m_nodes, 0);
    putU16(m_nodes, 0);
    putU16(m_nodes, 0);
    for (const AxmlTestAttr& a : attrs) {
        putU32(m_nodes, a.ns);
        putU32(m_nodes, a.name);
        putU32(m_nodes, a.rawValue);
        // A typed value of 8 bytes: size 8, a zero byte, then the type and the data.
        putU16(m_nodes, 8);
        m_nodes.append(char(0));
        m_nodes.append(char(a.type));
        putU32(m_nodes, a.data);
    }
}

void AxmlTestWriter::elementEnd(quint32 ns, const QString& name)
{
    nodeHeader(m_nodes, 0x00100103, 24);
    putU32(m_nodes, ns);
    putU32(m_nodes, str(name));
}

void AxmlTestWriter::text(const QString& text)
{
    nodeHeader(m_nodes, 0x00100104, 28);
    putU32(m_nodes, str(text));
    // The header plus a string index plus an empty typed value of size 8 and type 0 gives 28
    // bytes.
    putU32(m_nodes, 8);
    putU32(m_nodes, 0);
}

void AxmlTestWriter::rawChunk(const QByteArray& bytes)
{
    // Appended verbatim with no header added, so the caller supplies a complete, possibly forged,
    // chunk.
    m_nodes.append(bytes);
}

QByteArray AxmlTestWriter::encode(const Entry& e) const
{
    QByteArray b;
    if (utf8) {
        const QByteArray bytes = e.raw ? e.bytes : e.text.toUtf8();
        const int units = e.raw ? bytes.size() : e.text.size();
        // Writes the character count, then the byte count. Each takes one byte below 0x80, or two
        // bytes with the high bit set on the first. For example, 200 becomes 0x80 0xC8. Raw
        // entries use the byte count for both.
        for (int len : {units, bytes.size()}) {
            if (len >= 0x80)
                b.append(char(0x80 | (len >> 8)));
            b.append(char(len & 0xFF));
        }
        b.append(bytes);
        b.append(char(0));
        return b;
    }
    QVector<quint16> units = e.units;
    if (!e.raw) {
        for (QChar c : e.text)
            units.append(c.unicode());
    }
    const int len = units.size();
    // The UTF-16 length is one unit below 0x8000; otherwise two units, with the high bit set on
    // the first.
    if (len >= 0x8000) {
        putU16(b, 0x8000 | (len >> 16));
        putU16(b, len & 0xFFFF);
    } else {
        putU16(b, len);
    }
    for (quint16 u : units)
        putU16(b, u);
    putU16(b, 0);
    return b;
}

QByteArray AxmlTestWriter::pool() const
{
    QByteArray offsets;
    QByteArray data;
    for (const Entry& e : m_strings) {
        // Offsets are relative to the start of the string data, not to the chunk.
        putU32(offsets, quint32(data.size()));
        data.append(encode(e));
    }
    // The string data is padded to a multiple of four so the style data stays word-aligned.
    while (data.size() % 4)
        data.append(char(0));
    QByteArray styleOffsets;
    QByteArray styleData;
    for (int i = 0; i < styleCount; ++i) {
        putU32(styleOffsets, quint32(styleData.size()));
        putU32(styleData, 0);           // first span's name index
        putU32(styleData, 0);           // first char
        putU32(styleData, 1);           // last char
        putU32(styleData, 0xFFFFFFFFu); // end of spans
    }
    // A final 0xFFFFFFFF follows the last style's own end marker.
    if (styleCount)
        putU32(styleData, 0xFFFFFFFFu);
    const quint32 headerSize = 0x1C;
    // For example, two strings and no styles give 28 + 8 = 36. stylesStart is 0 when there are no
    // styles.
    const quint32 stringsStart = headerSize + quint32(offsets.size() + styleOffsets.size());
    const quint32 stylesStart = styleCount ? stringsStart + quint32(data.size()) : 0;
    const quint32 chunkSize = stringsStart + quint32(data.size() + styleData.size());

    QByteArray b;
    putU32(b, 0x001C0001);
    putU32(b, chunkSize);
    putU32(b, quint32(m_strings.size()));
    putU32(b, quint32(styleCount));
    // 0x100 is the flag that marks the pool as UTF-8.
    putU32(b, utf8 ? 0x100 : 0);
    putU32(b, stringsStart);
    putU32(b, stylesStart);
    b.append(offsets);
    b.append(styleOffsets);
    b.append(data);
    b.append(styleData);
    return b;
}

QByteArray AxmlTestWriter::document() const
{
    QByteArray body = pool();
    if (resourceChunk) {
        // A resource-map chunk with an 8-byte header and one word per id, numbered up from
        // 0x01010000.
        putU32(body, 0x00080180);
        putU32(body, quint32(8 + 4 * resourceIds));
        for (int i = 0; i < resourceIds; ++i)
            putU32(body, quint32(0x01010000 + i));
    }
    body.append(m_nodes);
    QByteArray doc;
    putU32(doc, 0x00080003);
    // The outer XML chunk's size covers its own 8-byte header and everything that follows.
    putU32(doc, quint32(8 + body.size()));
    doc.append(body);
    return doc;
}

int AxmlTestWriter::nodesOffset() const
{
    // Recomputes the pool, so the offset matches document() only while no string is added between
    // the two calls.
    return 8 + pool().size() + (resourceChunk ? 8 + 4 * resourceIds : 0);
}
