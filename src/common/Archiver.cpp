/*
 * Runs the 7-Zip archiver as a child process and interprets what it prints. runArchiver starts the
 * program archiverProgram names and lets collect gather its merged output under a deadline, an
 * output cap and an optional watch, then sums the outcome up in an ArchiverResult. listArchive,
 * extractArchive and packZip build argument lists for it. listArchive parses the technical listing
 * with parseListing; extractArchive uses countWritten to watch the bytes and entries written into
 * its target folder.
 */
#include "Archiver.h"

#include "Log.h"
#include "PlainTree.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <limits>
#include <memory>

#include <sys/stat.h>

namespace {
// Ceiling at which summed sizes saturate instead of overflowing.
constexpr qint64 kMaxSize = std::numeric_limits<qint64>::max();

// Empty until setArchiverProgram stores a name; archiverProgram prefers it whenever it is not
// empty.
QString& overriddenProgram()
{
    static QString program;
    return program;
}

// Reads the output as it comes, so that its size stays bounded, until the
// program ends, the deadline passes or the output goes past the limit.
void collect(QProcess& process, const QDeadlineTimer& deadline, qint64 maxOutputBytes, const ArchiverWatch& watch,
             ArchiverResult* result)
{
    for (;;) {
        result->output += process.readAll();
        // Measured on all output so far; the output may grow past the limit here and is cut back
        // in runArchiver.
        result->outputOverflow = result->output.size() > maxOutputBytes;
        // The watch is asked on every round, even the round in which the program has already
        // ended, so a finished extraction still gets one last look.
        if (watch && !watch()) {
            result->stopped = true;
            return;
        }
        if (process.state() == QProcess::NotRunning || deadline.hasExpired() || result->outputOverflow)
            return;
        // With a watch, look again at short intervals even when it prints nothing.
        const int wait = watch ? int(qMin<qint64>(deadline.remainingTime(), kArchiverWatchMs))
                               : int(deadline.remainingTime());
        // When no output arrives but the program still runs, waiting for it to finish keeps the
        // loop from spinning.
        if (!process.waitForReadyRead(wait) && process.state() != QProcess::NotRunning)
            process.waitForFinished(wait); // its output was closed early, or it printed nothing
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
    // When 7z is not on PATH the bare name is returned, so starting it fails with an error that
    // names the program.
    return found.isEmpty() ? QStringLiteral("7z") : found;
#endif
}

void setArchiverProgram(const QString& program)
{
    overriddenProgram() = program;
}

ArchiverResult runArchiver(const QStringList& arguments, const QString& workingDirectory, int timeoutMs,
                           qint64 maxOutputBytes, const ArchiverWatch& watch)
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
    // The deadline starts before the program does, so the wait for it to start is counted in
    // timeoutMs.
    const QDeadlineTimer deadline(timeoutMs);
    process.start();
    if (!process.waitForStarted(10000)) {
        result.error = QStringLiteral("cannot start %1: %2").arg(program, process.errorString());
    } else {
        collect(process, deadline, maxOutputBytes, watch, &result);
        const QString overflow =
            QStringLiteral("%1 printed more than %2 bytes").arg(program).arg(maxOutputBytes);
        // Still running after collect means it stopped for a reason: it is killed, and the reason
        // is chosen in the order watch, output limit, time. timedOut holds only when neither of
        // the first two applies.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
            result.timedOut = !result.outputOverflow && !result.stopped;
            result.error = result.stopped          ? QStringLiteral("%1 wrote past its bounds").arg(program)
                           : result.outputOverflow ? overflow
                                                   : QStringLiteral("%1 did not finish within %2 ms").arg(program).arg(timeoutMs);
        } else if (result.stopped) {
            result.error = QStringLiteral("%1 wrote past its bounds").arg(program);
        } else if (process.exitStatus() != QProcess::NormalExit) {
            result.error = QStringLiteral("%1 crashed").arg(program);
        } else {
            result.exitCode = process.exitCode();
            // A normal exit with code 0 still fails when the output went past the limit.
            result.ok = result.exitCode == 0 && !result.outputOverflow;
            if (result.outputOverflow)
                result.error = overflow;
            else if (!result.ok)
                result.error = QStringLiteral("%1 exited with code %2").arg(program).arg(result.exitCode);
        }
    }
    // Cuts the output back to the limit: with a 1 MiB limit and 1.2 MiB collected, only the first
    // 1 MiB stays.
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
            // Only the exact rule line starts the entries; before it, only the archive's Type line
            // is read.
            inEntries = line == "----------";
            if (line.startsWith("Type = "))
                listing.type = QString::fromLatin1(line.mid(7).trimmed());
            continue;
        }
        // The key is everything before the first " = ", and the value everything after it.
        const int equals = line.indexOf(" = ");
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        if (key == "Path") {
            // Untrimmed: " " and "tail " are names a package may hold, and a
            // trimmed one names another entry, or none.
            listing.entries.append(ArchiveEntry());
            listing.entries.last().name = line.mid(equals + 3);
            listing.entries.last().path = QFile::decodeName(listing.entries.last().name);
            continue;
        }
        const QByteArray value = line.mid(equals + 3).trimmed();
        // Keys that come before the first Path have no entry to go to.
        if (listing.entries.isEmpty()) {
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
    // A listing with the rule and no entries after it is still ok, with no entries.
    listing.ok = inEntries;
    if (!inEntries)
        listing.error = QStringLiteral("no entries in the listing");
    return listing;
}

ArchiveListing listArchive(const QString& archive, const QStringList& entries, int timeoutMs,
                           qint64 maxOutputBytes, const QString& type)
{
    // "l -slt" gives the technical listing that parseListing reads.
    QStringList args{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-y")};
    // Entries are names, never patterns.
    if (!entries.isEmpty())
        args << QStringLiteral("-spd");
    if (!type.isEmpty())
        args << QStringLiteral("-t") + type;
    args << QStringLiteral("--") << QFileInfo(archive).absoluteFilePath();
    args += entries;
    const ArchiverResult run = runArchiver(args, QString(), timeoutMs, maxOutputBytes);
    if (!run.ok) {
        ArchiveListing listing;
        // A run that failed has no listing to parse; tooLong tells an overflowing listing apart
        // from other failures.
        listing.tooLong = run.outputOverflow;
        listing.error = run.error;
        return listing;
    }
    return parseListing(run.output);
}

void countWritten(const QString& folder, qint64* bytes, qint64* entries)
{
    *bytes = 0;
    *entries = 0;
    // Counts every entry it is given and adds only regular files' sizes; it returns true only for
    // folders.
    visitTree(folder, [bytes, entries](const QByteArray&, const struct stat& info) {
        ++*entries;
        if (S_ISREG(info.st_mode))
            *bytes += info.st_size;
        return S_ISDIR(info.st_mode);
    });
}

ArchiverResult extractArchive(const QString& archive, const QString& folder, const QStringList& entries,
                              int timeoutMs, const QString& type, ExtractBounds bounds)
{
    // 7-Zip takes the output folder joined to "-o", with no space between.
    QStringList args{QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + folder};
    // Entries are names, never patterns: "a*.png" is one name.
    if (!entries.isEmpty())
        args << QStringLiteral("-spd");
    if (!type.isEmpty())
        args << QStringLiteral("-t") + type;
    // "--" ends the switches, so a name beginning with "-" stays a name.
    args << QStringLiteral("--") << QFileInfo(archive).absoluteFilePath();
    args += entries;
    // Walks the whole folder on each call; a bound of -1 is never checked.
    const auto within = [folder, bounds] {
        qint64 bytes = 0;
        qint64 count = 0;
        countWritten(folder, &bytes, &count);
        return (bounds.maxBytes < 0 || bytes <= bounds.maxBytes) &&
               (bounds.maxEntries < 0 || count <= bounds.maxEntries);
    };
    ArchiverWatch watch;
    if (bounds.maxBytes >= 0 || bounds.maxEntries >= 0) {
        // A look costs a walk of what was written: with thousands of entries
        // it looks less often, so that watching never costs more than a
        // quarter of the time.
        auto since = std::make_shared<QElapsedTimer>();
        auto cost = std::make_shared<qint64>(0);
        watch = [within, since, cost] {
            // A walk that took 40 ms makes the watch answer true without walking until 120 ms have
            // passed since that walk, so walking takes at most about a quarter of the time.
            if (since->isValid() && since->elapsed() < 3 * *cost)
                return true;
            QElapsedTimer walk;
            walk.start();
            const bool ok = within();
            *cost = walk.elapsed();
            since->start();
            return ok;
        };
    }
    ArchiverResult result = runArchiver(args, QString(), timeoutMs, 1024 * 1024, watch);
    // The last pieces may land between the last look and the end.
    if (result.ok && watch && !within()) {
        result.ok = false;
        result.stopped = true;
        result.error = QStringLiteral("%1 wrote past its bounds").arg(archiverProgram());
    }
    return result;
}

ArchiverResult packZip(const QString& zipPath, const QStringList& entries, const QString& workingDirectory,
                       int timeoutMs)
{
    // "-tzip" forces the zip format whatever the file name's extension; the entries are resolved
    // against workingDirectory.
    QStringList args{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-y"), QStringLiteral("--"),
                     QFileInfo(zipPath).absoluteFilePath()};
    args += entries;
    return runArchiver(args, workingDirectory, timeoutMs);
}
