#include "OutsideFile.h"

#include <QFile>
#include <QFileInfo>

namespace {
thread_local OutsideFileWatch* t_watch = nullptr;
} // namespace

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
    if (result.status != Status::Ok && result.status != Status::Missing)
        OutsideFileWatch::note(path, result.error);
    return result;
}

OutsideFileWatch::OutsideFileWatch() : m_outer(t_watch)
{
    t_watch = this;
}

OutsideFileWatch::~OutsideFileWatch()
{
    t_watch = m_outer;
}

void OutsideFileWatch::note(const QString& path, const QString& reason)
{
    if (!t_watch || path.isEmpty())
        return;
    for (const QString& known : qAsConst(t_watch->m_failures)) {
        if (known.startsWith(path + QLatin1Char(':')))
            return;
    }
    t_watch->m_failures.append(path + QStringLiteral(": ") + reason);
}
