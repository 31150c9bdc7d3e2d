#pragma once
// The one way the program runs the external 7-Zip archiver: an argument list
// (never a shell), standard input closed so that a prompt cannot hang it,
// "-y", a time limit, and the exit status and code checked.

#include <QString>
#include <QStringList>
#include <QVector>

struct ArchiverResult
{
    bool ok = false;      // started, exited normally with code 0, in time
    bool timedOut = false;
    int exitCode = -1;
    QString error;        // why it failed, for the log and message boxes
    QByteArray output;    // what the archiver printed (standard output and error)
};

// One entry of an archive's technical listing.
struct ArchiveEntry
{
    QString path;
    qint64 size = -1; // unpacked bytes as the archive lists them; -1 when it lists none
    bool isFolder = false;
};

// "7z.exe" beside the program on Windows, "7z" on PATH elsewhere, unless
// overridden (tests put a stub here).
QString archiverProgram();
void setArchiverProgram(const QString& program);

ArchiverResult runArchiver(const QStringList& arguments, const QString& workingDirectory = QString(),
                           int timeoutMs = 30000);

// Unpacks one archive (a cust file or an APK) into folder. entries limits the
// extraction to those names (empty: everything).
ArchiverResult extractArchive(const QString& archive, const QString& folder,
                              const QStringList& entries = QStringList(), int timeoutMs = 60000);
// Lists what extractArchive would unpack with the same entries ("7z l -slt"),
// without unpacking anything. listing is filled only when the run succeeds.
ArchiverResult listArchive(const QString& archive, QVector<ArchiveEntry>* listing,
                           const QStringList& entries = QStringList(), int timeoutMs = 60000);
// Packs the named entries of workingDirectory into a new zip at zipPath.
ArchiverResult packZip(const QString& zipPath, const QStringList& entries, const QString& workingDirectory,
                       int timeoutMs = 30000);
