#include "OutsideFile.h"

#include <QFile>
#include <QFileInfo>

OutsideFile OutsideFile::read(const QString& path, qint64 maxBytes, bool text)
{
    OutsideFile result;
    const QFileInfo info(path);
    QFile file(path);
    if (!info.exists() && !info.isSymLink()) {
        result.status = Status::Missing;
        result.error = QStringLiteral("No such file or directory");
    } else if (!info.isFile()) {
        result.error = QStringLiteral("Not a file");
    } else if (!file.open(text ? QIODevice::ReadOnly | QIODevice::Text : QIODevice::ReadOnly)) {
        result.error = file.errorString();
    } else {
        // One byte more than the bound tells a file at the bound from a
        // larger one. The buffer is taken as large as the file is, not as
        // the bound: a file that grew since is read on, up to the bound.
        const qint64 expected = qMin(file.size(), maxBytes) + 1;
        result.bytes = file.read(expected);
        if (file.error() == QFileDevice::NoError && result.bytes.size() == expected && expected <= maxBytes)
            result.bytes += file.read(maxBytes + 1 - expected);
        if (file.error() != QFileDevice::NoError) {
            result.status = Status::ReadFailed;
            result.error = file.errorString();
        } else if (result.bytes.size() > maxBytes) {
            result.status = Status::TooLarge;
            result.error = QStringLiteral("Larger than %1 bytes").arg(maxBytes);
            result.bytes.chop(result.bytes.size() - maxBytes);
        } else {
            result.status = Status::Ok;
        }
    }
    return result;
}
