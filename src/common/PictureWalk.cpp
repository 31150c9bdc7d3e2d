#include "PictureWalk.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

// Reads a device at any position through one window, so that a walk asks
// the device for a block now and then rather than for every few bytes.
class Window
{
public:
    Window(QIODevice& device, qint64 block) : m_device(device), m_size(device.size()), m_block(block) {}

    qint64 size() const { return m_size; }

    // The bytes from pos on that the window holds, at least one; null past
    // the end. Valid until the next call.
    const uchar* from(qint64 pos, qint64* available)
    {
        if ((pos < m_start || pos >= m_start + m_bytes.size()) && !load(pos, m_block))
            return nullptr;
        *available = m_start + m_bytes.size() - pos;
        return bytes(pos);
    }

    // The n bytes at pos; null when they are not all there.
    const uchar* at(qint64 pos, qint64 n)
    {
        if (pos < 0 || n > m_size - pos)
            return nullptr;
        if (pos < m_start || pos + n > m_start + m_bytes.size()) {
            if (!load(pos, qMax(n, m_block)) || m_bytes.size() < n)
                return nullptr;
        }
        return bytes(pos);
    }

    // The first byte at or after from and before end that equals byte; -1 when none.
    qint64 indexOf(uchar byte, qint64 from, qint64 end)
    {
        for (qint64 pos = from; pos < end;) {
            qint64 available = 0;
            const uchar* p = this->from(pos, &available);
            if (!p)
                return -1;
            available = qMin(available, end - pos);
            if (const void* hit = std::memchr(p, byte, size_t(available)))
                return pos + (static_cast<const uchar*>(hit) - p);
            pos += available;
        }
        return -1;
    }

private:
    const uchar* bytes(qint64 pos) const
    {
        return reinterpret_cast<const uchar*>(m_bytes.constData()) + (pos - m_start);
    }

    bool load(qint64 pos, qint64 n)
    {
        m_bytes.clear();
        m_start = pos;
        if (pos < 0 || pos >= m_size || !m_device.seek(pos))
            return false;
        m_bytes = m_device.read(qMin(n, m_size - pos));
        return !m_bytes.isEmpty();
    }

    QIODevice& m_device;
    const qint64 m_size;
    const qint64 m_block;
    QByteArray m_bytes;
    qint64 m_start = 0;
};

// What the zlib stream at [pos, end) inflates to, counted up to a little
// past limit: nothing of it is kept.
qint64 inflatedSize(Window& window, qint64 pos, qint64 end, qint64 limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return 0;
    uchar out[16384];
    qint64 total = 0;
    while (total <= limit) {
        if (stream.avail_in == 0) {
            qint64 available = 0;
            const uchar* in = pos < end ? window.from(pos, &available) : nullptr;
            if (!in)
                break;
            available = std::min<qint64>({available, end - pos, 1 << 20});
            stream.next_in = const_cast<Bytef*>(in);
            stream.avail_in = uInt(available);
            pos += available;
        }
        stream.next_out = out;
        stream.avail_out = sizeof out;
        const int status = inflate(&stream, Z_NO_FLUSH);
        total += qint64(sizeof out - stream.avail_out);
        // Z_BUF_ERROR with input left would mean no progress at all.
        if (status != Z_OK && !(status == Z_BUF_ERROR && stream.avail_in == 0))
            break;
    }
    inflateEnd(&stream);
    return total;
}

bool isLetter(uchar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The ancillary chunks the decoder reads into memory; it skips any other
// unread, as it skips the pixels' own bytes until it decodes them.
bool isKept(const char* type)
{
    static const char* const kept[] = {"bKGD", "cHRM", "eXIf", "gAMA", "hIST", "iCCP", "iTXt",
                                       "oFFs", "pCAL", "pHYs", "sBIT", "sCAL", "sPLT", "sRGB",
                                       "sTER", "tEXt", "tIME", "tRNS", "zTXt"};
    for (const char* name : kept) {
        if (std::memcmp(type, name, 4) == 0)
            return true;
    }
    return false;
}

// Where the compressed part of a kept chunk at [data, end) begins, or -1
// when it holds none: text and profile names end in a zero byte.
qint64 compressedStart(Window& window, const char* type, qint64 data, qint64 end)
{
    const bool profile = std::memcmp(type, "iCCP", 4) == 0;
    if (profile || std::memcmp(type, "zTXt", 4) == 0) {
        const qint64 name = window.indexOf(0, data, end);
        return name < 0 ? -1 : name + 2; // past the compression method
    }
    if (std::memcmp(type, "iTXt", 4) != 0)
        return -1;
    // keyword, flag and method, language, translated keyword, text
    const qint64 keyword = window.indexOf(0, data, end);
    const uchar* flag = keyword < 0 ? nullptr : window.at(keyword + 1, 1);
    if (!flag || *flag == 0)
        return -1;
    const qint64 language = window.indexOf(0, keyword + 3, end);
    const qint64 translated = language < 0 ? -1 : window.indexOf(0, language + 1, end);
    return translated < 0 ? -1 : translated + 1;
}

// The bit depths PNG allows for each colour type.
bool isSoundDepth(uchar colour, uchar depth)
{
    switch (colour) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// Reads IHDR (its type, 13 bytes and its check sum) at header into walk;
// false when the decoder would refuse them.
bool readHeader(const uchar* header, PictureWalk* walk)
{
    const uchar* fields = header + 4; // past the type
    if (crc32(0, header, 17) != qFromBigEndian<quint32>(fields + 13))
        return false;
    const quint32 width = qFromBigEndian<quint32>(fields);
    const quint32 height = qFromBigEndian<quint32>(fields + 4);
    const uchar depth = fields[8];
    const uchar colour = fields[9];
    if (!isSoundDepth(colour, depth) || fields[10] != 0 || fields[11] != 0 || fields[12] > 1)
        return false;
    if (width > 0 && height > 0 && width <= 0x7FFFFFFFu && height <= 0x7FFFFFFFu)
        walk->size = QSize(int(width), int(height));
    walk->bytesPerPixel = depth == 16 ? 8 : 4;
    return true;
}

} // namespace

PictureWalk PictureWalk::png(QIODevice& device)
{
    PictureWalk walk;
    Window window(device, 4096);
    const uchar* signature = window.at(0, 8);
    if (!signature || std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) != 0)
        return walk;
    for (qint64 pos = 8;;) {
        const uchar* head = window.at(pos, 8);
        if (!head)
            return walk; // cut off
        const quint32 length = qFromBigEndian<quint32>(head);
        char type[4];
        std::memcpy(type, head + 4, 4);
        if (length > 0x7FFFFFFFu || !std::all_of(head + 4, head + 8, isLetter))
            return walk;
        const qint64 data = pos + 8;
        const qint64 end = data + length;
        if (end + 4 > window.size())
            return walk; // cut off
        const bool critical = !(type[0] & 0x20);
        if (pos == 8) {
            const uchar* header =
                std::memcmp(type, "IHDR", 4) == 0 && length == 13 ? window.at(pos + 4, 21) : nullptr;
            if (!header || !readHeader(header, &walk))
                return walk;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            walk.readable = true;
            return walk;
        } else if (critical) {
            if (std::memcmp(type, "PLTE", 4) != 0 && std::memcmp(type, "IDAT", 4) != 0)
                return walk; // a second IHDR, or one the decoder does not know
        } else if (isKept(type)) {
            ++walk.metadataChunks;
            walk.metadataBytes += length;
            const qint64 compressed = compressedStart(window, type, data, end);
            if (compressed >= 0 && compressed < end && !walk.hasTooMuchMetadata())
                walk.metadataBytes +=
                    inflatedSize(window, compressed, end, MaxPictureMetadataBytes - walk.metadataBytes);
            if (walk.hasTooMuchMetadata())
                return walk;
        }
        pos = end + 4; // past the check sum
    }
}

PictureWalk PictureWalk::jpeg(QIODevice& device)
{
    PictureWalk walk;
    walk.readable = true;
    Window window(device, 65536);
    const qint64 n = window.size();
    const auto byteAt = [&window](qint64 pos) {
        const uchar* b = window.at(pos, 1);
        return b ? int(*b) : -1;
    };
    const auto nextFF = [&window, n](qint64 from) {
        const qint64 found = window.indexOf(0xFF, from, n);
        return found < 0 ? n : found;
    };
    // Bytes between segments are skipped, and a scan's data runs to the next
    // marker that is no restart, as the decoder finds them.
    qint64 pos = 2; // past the start of image
    while (pos < n) {
        pos = nextFF(pos);
        while (pos < n && byteAt(pos) == 0xFF)
            ++pos;
        if (pos >= n)
            break;
        const int marker = byteAt(pos++);
        if (marker == 0xD9) // end of image
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // no segment follows
        const uchar* size = window.at(pos, 2);
        if (!size)
            break;
        const int length = qFromBigEndian<quint16>(size);
        if (length < 2)
            break;
        // The comments, EXIF and ICC segments are what the reader keeps.
        if (marker == 0xFE || marker == 0xE1 || marker == 0xE2) {
            ++walk.metadataChunks;
            walk.metadataBytes += length - 2;
            if (walk.hasTooMuchMetadata())
                break;
        }
        pos += length;
        if (marker != 0xDA) // start of scan
            continue;
        if (++walk.scans > MaxJpegScans)
            break;
        for (pos = nextFF(pos); pos + 1 < n; pos = nextFF(pos + 1)) {
            const int next = byteAt(pos + 1);
            if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
                break;
        }
    }
    return walk;
}
