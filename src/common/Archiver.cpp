#include "Archiver.h"

#include "Log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <limits>

namespace {
constexpr qint64 kMaxSize = std::numeric_limits<qint64>::max();

QString& overriddenProgram()
{
    static QString program;
    return program;
}

// Reads the output as it comes, so that its size stays bounded, until the
// program ends, the deadline passes or the output goes past the limit.
void collect(QProcess& process, const QDeadlineTimer& deadline, qint64 maxOutputBytes, ArchiverResult* result)
{
    for (;;) {
        result->output += process.readAll();
        result->outputOverflow = result->output.size() > maxOutputBytes;
        if (process.state() == QProcess::NotRunning || deadline.hasExpired() || result->outputOverflow)
            return;
        if (!process.waitForReadyRead(int(deadline.remainingTime())) &&
            process.state() != QProcess::NotRunning)
            process.waitForFinished(int(deadline.remainingTime())); // its output was closed early
    }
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

ArchiverResult runArchiver(const QStringList& arguments, const QString& workingDirectory, int timeoutMs,
                           qint64 maxOutputBytes)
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
    const QDeadlineTimer deadline(timeoutMs);
    process.start();
    if (!process.waitForStarted(10000)) {
        result.error = QStringLiteral("cannot start %1: %2").arg(program, process.errorString());
    } else {
        collect(process, deadline, maxOutputBytes, &result);
        const QString overflow =
            QStringLiteral("%1 printed more than %2 bytes").arg(program).arg(maxOutputBytes);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
            result.timedOut = !result.outputOverflow;
            result.error = result.outputOverflow
                               ? overflow
                               : QStringLiteral("%1 did not finish within %2 ms").arg(program).arg(timeoutMs);
        } else if (process.exitStatus() != QProcess::NormalExit) {
            result.error = QStringLiteral("%1 crashed").arg(program);
        } else {
            result.exitCode = process.exitCode();
            result.ok = result.exitCode == 0 && !result.outputOverflow;
            if (result.outputOverflow)
                result.error = overflow;
            else if (!result.ok)
                result.error = QStringLiteral("%1 exited with code %2").arg(program).arg(result.exitCode);
        }
    }
    result.output.truncate(int(qMin<qint64>(result.output.size(), maxOutputBytes)));
    if (!result.ok) {
        qCWarning(lcCommon).noquote()
            << "archiver failed:" << program << arguments.join(QLatin1Char(' ')) << "-" << result.error << "-"
            << QString::fromLocal8Bit(result.output.right(2000)).trimmed();
    }
    return result;
}

ArchiveListing parseListing(const QByteArray& output)
{
    ArchiveListing listing;
    // The archive's own description comes first; after the rule, one block
    // of "Key = Value" lines per entry, each block beginning with its Path.
    bool inEntries = false;
    for (QByteArray line : output.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!inEntries) {
            inEntries = line == "----------";
            continue;
        }
        const int equals = line.indexOf(" = ");
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 3).trimmed();
        if (key == "Path") {
            listing.entries.append(ArchiveEntry());
            listing.entries.last().path = QString::fromLocal8Bit(value);
        } else if (listing.entries.isEmpty()) {
            continue;
        } else if (key == "Size") {
            bool ok = false;
            const qint64 size = value.toLongLong(&ok);
            listing.entries.last().size = ok && size >= 0 ? size : -1;
            // A size that does not read counts as too large, not as nothing
            // (a folder's size is empty).
            const qint64 counted = value.isEmpty() ? 0 : ok && size >= 0 ? size : kMaxSize;
            listing.unpackedBytes =
                counted > kMaxSize - listing.unpackedBytes ? kMaxSize : listing.unpackedBytes + counted;
        } else if (key == "Folder") {
            listing.entries.last().isFolder = value == "+";
        }
    }
    listing.ok = inEntries;
    if (!inEntries)
        listing.error = QStringLiteral("no entries in the listing");
    return listing;
}

ArchiveListing listArchive(const QString& archive, const QStringList& entries, int timeoutMs,
                           qint64 maxOutputBytes)
{
    QStringList args{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-y"), QStringLiteral("--"),
                     QFileInfo(archive).absoluteFilePath()};
    args += entries;
    const ArchiverResult run = runArchiver(args, QString(), timeoutMs, maxOutputBytes);
    if (!run.ok) {
        ArchiveListing listing;
        listing.tooLong = run.outputOverflow;
        listing.error = run.error;
        return listing;
    }
    return parseListing(run.output);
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

ArchiverResult packZip(const QString& zipPath, const QStringList& entries, const QString& workingDirectory,
                       int timeoutMs)
{
    QStringList args{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-y"), QStringLiteral("--"),
                     QFileInfo(zipPath).absoluteFilePath()};
    args += entries;
    return runArchiver(args, workingDirectory, timeoutMs);
}
