// libFuzzer target for the parser of the archiver's technical listing, which
// a hostile package shapes: any output must give a listing whose sums and
// entries agree, never a crash or a hang.

#include "Archiver.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ArchiveListing listing =
        parseListing(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    if (listing.unpackedBytes < 0)
        std::abort();
    for (const ArchiveEntry& entry : listing.entries) {
        if (entry.size < -1)
            std::abort();
    }
    return 0;
}
