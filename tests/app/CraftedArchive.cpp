/*
 * Writes zip and tar archives in memory, field by field, from a list of entries, with no
 * compression. For a zip, each entry gets a local header and its data, written one after another,
 * and a matching central record that points back to it; the end record then sums up both parts.
 * Each tar entry gets a 512-byte ustar header with octal fields and a checksum, followed by its
 * data padded to 512 bytes. The archive closes with two zero blocks. Both formats take each
 * entry's Unix mode from its kind.
 */
#include "CraftedArchive.h"

#include <QtGlobal>

namespace {

// Appends the low 16 bits of v, low byte first; any higher bits are dropped.
void le16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
}

// Writes the low half first, so 0x04034b50 becomes the bytes 50 4b 03 04.
void le32(QByteArray& b, quint32 v)
{
    le16(b, v & 0xffff);
    le16(b, v >> 16);
}

// This is the reflected CRC-32 that zip stores, with polynomial 0xedb88320, a starting value of
// all ones and a final inversion.
quint32 crc32(const QByteArray& data)
{
    quint32 c = 0xffffffffu;
    for (unsigned char ch : data) {
        c ^= ch;
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in without a branch.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Returns full st_mode values in octal, the type bits plus the permissions. HardLink falls through
// to the regular-file mode.
quint32 unixMode(CraftedEntry::Kind kind)
{
    switch (kind) {
    case CraftedEntry::Folder:
        return 040755;
    case CraftedEntry::SymLink:
        return 0120777;
    case CraftedEntry::Fifo:
        return 010644;
    default:
        return 0100644;
    }
}

// An octal field of a tar header, NUL-terminated.
void octal(QByteArray& header, int offset, int width, qint64 value)
{
    // Writes width - 1 digits and leaves the field's last byte as the NUL already in the header;
    // for example, value 10 with width 8 gives "0000012".
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(width - 1, '0');
    header.replace(offset, width - 1, digits);
}

} // namespace

QByteArray craftedZip(const QList<CraftedEntry>& entries)
{
    QByteArray local;
    QByteArray central;
    for (const CraftedEntry& e : entries) {
        const quint32 crc = crc32(e.data);
        const quint32 size = quint32(e.data.size());
        // Only the uncompressed-size field takes the stated value. The compressed size stays the
        // real data length, so the entry's data is still placed correctly.
        const quint32 stated = e.statedSize < 0 ? size : quint32(e.statedSize);
        // Records where this local header starts; the central record stores this offset.
        const quint32 offset = quint32(local.size());
        le32(local, 0x04034b50);
        // Writes version 1.0 needed, then zero for the flags, the method (stored), the time and
        // the date. With no UTF-8 flag, names go through as raw bytes.
        le16(local, 10);
        le16(local, 0);
        le16(local, 0);
        le16(local, 0);
        le16(local, 0);
        le32(local, crc);
        le32(local, size);
        le32(local, stated);
        le16(local, quint32(e.name.size()));
        le16(local, 0);
        local += e.name + e.data;

        le32(central, 0x02014b50);
        le16(central, 0x0314); // made on Unix: the high half of the attributes is the mode
        le16(central, 10);
        le16(central, 0);
        le16(central, 0);
        le16(central, 0);
        le16(central, 0);
        le32(central, crc);
        le32(central, size);
        le32(central, stated);
        le16(central, quint32(e.name.size()));
        // Writes zero for the extra-field length, the comment length, the disk number start and
        // the internal attributes.
        le16(central, 0);
        le16(central, 0);
        le16(central, 0);
        le16(central, 0);
        // Puts the Unix mode in the high 16 bits and, for folders only, the DOS directory bit 0x10
        // in the low bits; a folder gives (040755 << 16) | 0x10.
        le32(central, (unixMode(e.kind) << 16) | (e.kind == CraftedEntry::Folder ? 0x10 : 0));
        le32(central, offset);
        central += e.name;
    }
    QByteArray end;
    // Writes the end record: both disk numbers zero, the entry count for this disk and in all, the
    // directory's size, and its offset, which equals the size of the local part.
    le32(end, 0x06054b50);
    le16(end, 0);
    le16(end, 0);
    le16(end, quint32(entries.size()));
    le16(end, quint32(entries.size()));
    le32(end, quint32(central.size()));
    le32(end, quint32(local.size()));
    le16(end, 0);
    return local + central + end;
}

QByteArray craftedTar(const QList<CraftedEntry>& entries)
{
    QByteArray tar;
    for (const CraftedEntry& e : entries) {
        // Names go in the 100-byte name field and link targets in the 100-byte link field at 157,
        // hence both limits; Q_ASSERT checks them only in debug builds.
        Q_ASSERT(e.name.size() < 100 && e.data.size() < 100);
        QByteArray header(512, '\0');
        header.replace(0, e.name.size(), e.name);
        // The mode field keeps only the permission bits; the kind is given by the type flag at
        // 156. The uid, gid and mtime fields are zero.
        octal(header, 100, 8, unixMode(e.kind) & 07777);
        octal(header, 108, 8, 0);
        octal(header, 116, 8, 0);
        const bool hasData = e.kind == CraftedEntry::File;
        // Only regular files carry data; every other kind has a size of zero.
        octal(header, 124, 12, hasData ? e.data.size() : 0);
        octal(header, 136, 12, 0);
        // Indexed by Kind, so this array must follow the enum's order: File '0', Folder '5',
        // SymLink '2', HardLink '1', Fifo '6'.
        const char type[] = {'0', '5', '2', '1', '6'};
        header[156] = type[e.kind];
        if (e.kind == CraftedEntry::SymLink || e.kind == CraftedEntry::HardLink)
            header.replace(157, e.data.size(), e.data);
        // The literal is given with length 8 so that the NUL between "ustar" and "00" is kept.
        header.replace(257, 8,
                       QByteArray("ustar\0"
                                  "00",
                                  8));
        // The checksum is summed with its own field counted as eight spaces.
        header.replace(148, 8, QByteArray(8, ' '));
        int sum = 0;
        for (unsigned char c : header)
            sum += c;
        // The largest possible sum is 512 * 255 = 130560, which is 377000 in octal, so six digits
        // always fit.
        octal(header, 148, 7, sum);
        header[154] = '\0'; // six digits, NUL, space
        tar += header;
        if (hasData) {
            tar += e.data;
            // Pads the data to the next 512-byte boundary: 5 bytes get 507 zeros, and an exact
            // multiple of 512 gets none.
            tar += QByteArray((512 - e.data.size() % 512) % 512, '\0');
        }
    }
    // Two zero blocks mark the end of the archive.
    return tar + QByteArray(1024, '\0');
}
