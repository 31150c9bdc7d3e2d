// libFuzzer target for the picture judge: any bytes end in a verdict, never
// a crash, a leak or a hang, and a picture it takes decodes within what it
// measured. The judge of a file and the judge of the same bytes in memory
// agree.

#include "FuzzSupport.h"
#include "OutsidePicture.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <cstdint>
#include <cstdlib>

namespace {

// The input with every PNG chunk's check sum made to agree, so that the
// decoder does not drop a chunk the fuzzer changed: text it would inflate
// counts only with a sound sum.
QByteArray withSoundSums(QByteArray bytes)
{
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return bytes;
    for (qint64 pos = 8; pos + 12 <= bytes.size();) {
        auto* chunk = reinterpret_cast<uchar*>(bytes.data() + pos);
        const quint32 length = qFromBigEndian<quint32>(chunk);
        if (length > quint32(bytes.size() - pos - 12))
            break;
        qToBigEndian(quint32(crc32(0, chunk + 4, length + 4)), chunk + 8 + length);
        pos += 12 + qint64(length);
    }
    return bytes;
}

void judge(const QByteArray& bytes)
{
    const PictureCheck picture = checkPictureBytes(bytes, QStringLiteral("fuzz"));
    FuzzSupport::writeFile(QStringLiteral("picture"), bytes);
    if (checkPicture(QStringLiteral("picture")).verdict != picture.verdict)
        std::abort();
    if (!picture.ok())
        return;
    if (picture.size.isEmpty() || picture.size.width() > MaxPictureSide ||
        picture.size.height() > MaxPictureSide)
        std::abort();
    // Decoding costs time in proportion to the pixels: small pictures only.
    if (picture.bytes > 4 * 1024 * 1024)
        return;
    const QImage image = decodePictureBytes(bytes, picture);
    if (image.width() > picture.size.width() || image.height() > picture.size.height())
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
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    judge(input);
    const QByteArray sound = withSoundSums(input);
    if (sound != input)
        judge(sound);
    return 0;
}
