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
        result.exitCode = process.exitCode();
        result.ok = result.exitCode == 0;
        if (!result.ok)
            result.error = QStringLiteral("%1 exited with code %2").arg(program).arg(result.exitCode);
    }
    if (!result.ok) {
        qCWarning(lcCommon).noquote() << "archiver failed:" << program << arguments.join(QLatin1Char(' '))
                                      << "-" << result.error << "-"
                                      << QString::fromLocal8Bit(process.readAll()).trimmed().right(2000);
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

ArchiverResult packZip(const QString& zipPath, const QStringList& entries, const QString& workingDirectory,
                       int timeoutMs)
{
    QStringList args{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-y"), QStringLiteral("--"),
                     QFileInfo(zipPath).absoluteFilePath()};
    args += entries;
    return runArchiver(args, workingDirectory, timeoutMs);
}
