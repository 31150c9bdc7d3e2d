#include "ApkManifestReader.h"

#include "Archiver.h"
#include "AxmlToXml.h"
#include "Log.h"
#include "OutsideFile.h"
#include "XmlReport.h"

#include <QTemporaryDir>

#include <cstdlib>

bool ApkManifestReader::readFromApk(const QString& apkPath, QString* xmlText)
{
    QTemporaryDir released;
    if (!released.isValid()) {
        reportLine(QStringLiteral("Error: open input file failed."));
        return false;
    }
    const QString manifest = QStringLiteral("AndroidManifest.xml");
    // An APK is a zip: the archiver reads 7z, tar and many more, and is told
    // to take nothing else. The size the archive lists is checked before
    // anything is unpacked, so a forged manifest of gigabytes never reaches
    // the disk.
    const QString zip = QStringLiteral("zip");
    const ArchiveListing listing = listArchive(apkPath, {manifest}, 60000, 32 * 1024 * 1024, zip);
    if (!listing.ok) {
        reportLine(QStringLiteral("Error: open input file failed."));
        return false;
    }
    qint64 total = 0;
    int manifests = 0;
    for (const ArchiveEntry& entry : listing.entries) {
        if (entry.isFolder)
            continue;
        if (entry.size < 0 || entry.size > MaxManifestSize - total) {
            reportLine(QStringLiteral("Error: init file buffer."));
            return false;
        }
        total += entry.size;
        ++manifests;
    }
    // Of two manifests the archiver would keep the last without a word,
    // while a phone may read the first.
    if (manifests > 1) {
        qCWarning(lcProducts).noquote() << "more than one manifest in" << apkPath;
        reportLine(QStringLiteral("Error: open input file failed."));
        return false;
    }
    // A damaged zip can leave part of the manifest behind with a failure
    // code, so only a clean run counts; the runner logs why it failed.
    if (!extractArchive(apkPath, released.path(), {manifest}, 60000, zip).ok) {
        reportLine(QStringLiteral("Error: open input file failed."));
        return false;
    }
    return decodeFile(released.filePath(manifest), xmlText);
}

bool ApkManifestReader::decodeFile(const QString& manifestPath, QString* xmlText)
{
    const OutsideFile file = OutsideFile::read(manifestPath, MaxManifestSize);
    switch (file.status) {
    case OutsideFile::Status::Ok:
        break;
    case OutsideFile::Status::Missing:
    case OutsideFile::Status::CannotOpen:
        reportLine(QStringLiteral("Error: open input file failed."));
        return false;
    case OutsideFile::Status::TooLarge:
        reportLine(QStringLiteral("Error: init file buffer."));
        return false;
    case OutsideFile::Status::ReadFailed:
        reportLine(QStringLiteral("Error: read file."));
        return false;
    }
    const QByteArray& bytes = file.bytes;
    char* out = nullptr;
    size_t length = 0;
    if (AxmlToXml(&out, &length, bytes.constData(), static_cast<size_t>(bytes.size())) != 0) {
        reportLine(QStringLiteral("Error: axml convert to xml failed."));
        return false;
    }
    *xmlText = QString::fromUtf8(out, static_cast<int>(length));
    std::free(out);
    return true;
}
