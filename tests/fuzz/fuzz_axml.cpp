// libFuzzer target for the binary XML decoder: any input must end in a
// converted text or in -1, never a crash, a leak or a hang.

#include "AxmlToXml.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Also try the input with its size field made to agree, so that the
    // fuzzer gets past the header check and reaches the chunk walk.
    std::vector<char> bytes(data, data + size);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            if (size < 8)
                break;
            const uint32_t n = uint32_t(size);
            std::memcpy(bytes.data() + 4, &n, 4);
        }
        char* xml = nullptr;
        size_t len = 0;
        if (AxmlToXml(&xml, &len, bytes.data(), bytes.size()) == 0) {
            if (std::strlen(xml) != len)
                std::abort();
            std::free(xml);
        }
    }
    return 0;
}
