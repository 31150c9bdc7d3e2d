// libFuzzer target for the parser of the archiver's technical listing, which
// a hostile package shapes: any output must give a listing whose sums and
// entries agree, never a crash or a hang. The same input, read as names
// separated by NUL bytes, is laid out as the archiver lists a package that
// holds them: every name the package rules take must come back byte for
// byte, so that what a save packs is what Open reads.

#include "Archiver.h"
#include "PackageRules.h"

#include <cstdint>
#include <cstdlib>

namespace {

// One entry's block as "7z l -slt" prints it for a zip.
QByteArray listed(const QByteArray& name, bool folder)
{
    return "Path = " + name + "\nFolder = " + (folder ? "+" : "-") + "\nSize = " + (folder ? "" : "1") +
           "\nPacked Size = 0\nModified = 2026-12-15 06:53:12.2824798\nCreated = \nAccessed = \n"
           "Attributes =  -rw-r--r--\nEncrypted = -\nComment = \nCRC = 00000000\nMethod = Store\n"
           "Characteristics = NTFS\nHost OS = Unix\nVersion = 20\nVolume Index = 0\nOffset = 0\n\n";
}

void namesComeBack(const QByteArray& input)
{
    QByteArray output = "\n7-Zip [64] 26.02\n\nListing archive: p.zip\n\n--\nPath = p.zip\nType = zip\n"
                        "Physical Size = 1\n\n----------\n";
    QByteArrayList taken;
    for (const QByteArray& path : input.split('\0')) {
        PackageRules::Tally tally;
        if (path.isEmpty() || !tally.add(path, 1))
            continue;
        taken << path;
        output += listed(path, taken.size() % 2 == 0);
    }
    const ArchiveListing listing = parseListing(output);
    if (!listing.ok || listing.entries.size() != taken.size())
        std::abort();
    for (int i = 0; i < taken.size(); ++i) {
        if (listing.entries.at(i).name != taken.at(i))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const ArchiveListing listing = parseListing(input);
    if (listing.unpackedBytes < 0)
        std::abort();
    for (const ArchiveEntry& entry : listing.entries) {
        if (entry.size < -1)
            std::abort();
    }
    namesComeBack(input);
    return 0;
}
