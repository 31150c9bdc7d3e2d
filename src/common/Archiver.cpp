#include "Archiver.h"

#include "Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
QString& overriddenProgram()
{
    static QString program;
    return program;
}
} // namespace

QString archiverProgram()
{
    if (!overriddenProgram().isEmpty())
        return overriddenProgram();
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/7z.exe");
#else
    const QString found = QStandardPaths::findExecutable(QStringLiteral("7z"));
    return found.isEmpty() ? QStringLiteral("7z") : found;
#endif
}

void setArchiverProgram(const QString& program)
{
    overriddenProgram() = program;
}

ArchiverResult runArchiver(const QStringList& arguments, const QString& workingDirectory, int timeoutMs)
{
    ArchiverResult result;
    const QString program = archiverProgram();
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted(10000)) {
        result.error = QStringLiteral("cannot start %1: %2").arg(program, process.errorString());
    } else if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        result.timedOut = true;
        result.error = QStringLiteral("%1 did not finish within %2 ms").arg(program).arg(timeoutMs);
    } else if (process.exitStatus() != QProcess::NormalExit) {
        result.error = QStringLiteral("%1 crashed").arg(program);
    } else {
        result.output = process.readAll();
        result.exitCode = process.exitCode();
        result.ok = result.exitCode == 0;
        if (!result.ok)
            result.error = QStringLiteral("%1 exited with code %2").arg(program).arg(result.exitCode);
    }
    if (!result.ok) {
        qCWarning(lcCommon).noquote()
            << "archiver failed:" << program << arguments.join(QLatin1Char(' ')) << "-" << result.error << "-"
            << QString::fromLocal8Bit(result.output + process.readAll()).trimmed().right(2000);
    }
    return result;
}

ArchiverResult extractArchive(const QString& archive, const QString& folder, const QStringList& entries,
                              int timeoutMs)
{
    // "--" ends the switches, so a name beginning with "-" stays a name.
    QStringList args{QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + folder,
                     QStringLiteral("--"), QFileInfo(archive).absoluteFilePath()};
    args += entries;
    return runArchiver(args, QString(), timeoutMs);
}

namespace {
// The entries of a technical listing: after the "----------" line, one block
// of "Key = Value" lines per entry, each block beginning with its Path.
QVector<ArchiveEntry> parseListing(const QByteArray& output)
{
    QVector<ArchiveEntry> entries;
    bool inEntries = false;
    for (const QByteArray& rawLine : output.split('\n')) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
        if (!inEntries) {
            inEntries = line == "----------";
            continue;
        }
        const int equals = line.indexOf(" = ");
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 3);
        if (key == "Path") {
            entries.append(ArchiveEntry());
            entries.last().path = QString::fromLocal8Bit(value);
        } else if (entries.isEmpty()) {
            continue;
        } else if (key == "Size") {
            bool ok = false;
            const qint64 size = value.toLongLong(&ok);
            entries.last().size = ok && size >= 0 ? size : -1;
        } else if (key == "Folder") {
            entries.last().isFolder = value == "+";
        }
    }
    return entries;
}
} // namespace

ArchiverResult listArchive(const QString& archive, QVector<ArchiveEntry>* listing, const QStringList& entries,
                           int timeoutMs)
{
    QStringList args{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-y"), QStringLiteral("--"),
                     QFileInfo(archive).absoluteFilePath()};
    args += entries;
    const ArchiverResult result = runArchiver(args, QString(), timeoutMs);
    if (result.ok)
        *listing = parseListing(result.output);
    return result;
}

ArchiverResult packZip(const QString& zipPath, const QStringList& entries, const QString& workingDirectory,
                       int timeoutMs)
{
    QStringList args{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-y"), QStringLiteral("--"),
                     QFileInfo(zipPath).absoluteFilePath()};
    args += entries;
    return runArchiver(args, workingDirectory, timeoutMs);
}
