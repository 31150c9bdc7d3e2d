/*
 * Joins relative names onto the source and target roots and writes images and text below the
 * target. It keeps two results for the caller: the list of relative paths written, and a flag that
 * any failure clears for the rest of the run.
 */
#include "Output.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace art {

Output::Output(const QString& sourceRoot, const QString& targetRoot)
    : m_source(sourceRoot), m_target(targetRoot)
{
}

QString Output::sourcePath(const QString& relative) const
{
    return m_source + QLatin1Char('/') + relative;
}

QString Output::targetPath(const QString& relative) const
{
    const QString path = m_target + QLatin1Char('/') + relative;
    // Creating the parent folders here lets any write use nested paths, and the folders are
    // created even when the write that follows fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

bool Output::save(const QImage& image, const QString& relative, int quality)
{
    // A null image is reported rather than saved, and nothing is added to written().
    if (image.isNull()) {
        fail(QStringLiteral("nothing drawn for %1").arg(relative));
        return false;
    }
    // With a null format, QImage picks the format from the file's suffix.
    if (!image.save(targetPath(relative), nullptr, quality)) {
        fail(QStringLiteral("cannot write %1").arg(targetPath(relative)));
        return false;
    }
    m_written << relative;
    return true;
}

bool Output::write(const QString& relative, const QByteArray& text)
{
    QSaveFile file(targetPath(relative));
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a short
    // write or a failed commit leaves any earlier file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
        return false;
    }
    m_written << relative;
    return true;
}

void Output::fail(const QString& message)
{
    // m_ok is never set back to true.
    std::fprintf(stderr, "%s\n", qPrintable(message));
    m_ok = false;
}

} // namespace art
