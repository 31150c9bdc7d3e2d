// libFuzzer target for the APK manifest reader after decoding: the input,
// as a binary manifest, goes through the decoder and the text it gives
// through the manifest reader; as text, straight to the reader. Any input
// ends in an import or its refusal, never a crash, a leak or a hang.

#include "ApkManifest.h"
#include "ApkProbe.h"
#include "AxmlToXml.h"
#include "FuzzSupport.h"

#include <cstdint>
#include <cstdlib>

namespace {

void read(const QString& xml)
{
    const ApkProbe probe = ApkProbe::fromManifest(xml);
    if (probe.ok && (probe.packageName.isEmpty() || probe.className.isEmpty()))
        std::abort();
    const ApkManifest manifest = ApkManifest::parse(xml);
    if (manifest.ok != manifest.error.isEmpty() || (manifest.ok && manifest.packageName.isEmpty()))
        std::abort();
    if (!manifest.inputMethodService.isEmpty() &&
        !ApkManifest::componentId(manifest.packageName, manifest.inputMethodService)
             .contains(QLatin1Char('/')))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char* xml = nullptr;
    size_t length = 0;
    if (AxmlToXml(&xml, &length, reinterpret_cast<const char*>(data), size) == 0) {
        read(QString::fromUtf8(xml, int(length)));
        std::free(xml);
    }
    read(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
