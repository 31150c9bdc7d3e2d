// Where the pictures go: hand-kept inputs (the menu catalogues) are read from
// the source tree, everything drawn is written below the target root, and
// every path written is remembered so that a check can compare it with the
// committed file.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace art {

class Output
{
public:
    Output(const QString& sourceRoot, const QString& targetRoot);

    QString sourcePath(const QString& relative) const;
    // quality < 0: the format's default; the format follows the file's suffix.
    bool save(const QImage& image, const QString& relative, int quality = -1);
    bool write(const QString& relative, const QByteArray& text);
    // Prints the message; the run then ends with a failure status.
    void fail(const QString& message);

    bool isOk() const { return m_ok; }
    const QStringList& written() const { return m_written; }

private:
    QString targetPath(const QString& relative) const;

    QString m_source;
    QString m_target;
    QStringList m_written;
    bool m_ok = true;
};

} // namespace art
