#pragma once
// The one way the program runs the external 7-Zip archiver: an argument list
// (never a shell), standard input closed so that a prompt cannot hang it,
// "-y", a time limit, and the exit status and code checked.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct ArchiverResult
{
    bool ok = false;      // started, exited normally with code 0, in time
    bool timedOut = false;
    int exitCode = -1;
    QString error;        // why it failed, for the log and message boxes
    QByteArray output;    // standard output and error together, at most the run's output limit
    bool outputOverflow = false; // stopped because it printed more than the limit
    bool stopped = false;        // stopped because its watch said so (it wrote past a bound)
};

// Looked at about every kArchiverWatchMs while the archiver runs; returning
// false stops it at once.
using ArchiverWatch = std::function<bool()>;
constexpr int kArchiverWatchMs = 50;

// What an extraction may write at most; -1: no bound.
struct ExtractBounds
{
    qint64 maxBytes = -1;
    qint64 maxEntries = -1;
};

// One entry of an archive's technical listing.
struct ArchiveEntry
{
    QByteArray name;  // the path exactly as the archiver prints it: a name may begin or end with spaces
    QString path;     // the same, decoded
    qint64 size = -1; // unpacked bytes as the archive lists them; -1 when it lists none
    bool isFolder = false;
};

// An archive's listing: its entries (files and folders) and the sum of their
// unpacked sizes as the archive states them.
struct ArchiveListing
{
    bool ok = false;
    bool tooLong = false; // the listing itself went past the output limit
    QString type; // the format the archiver took it for ("zip", "bzip2", ...)
    QVector<ArchiveEntry> entries;
    qint64 unpackedBytes = 0; // a size that does not read counts as the largest there is
    QString error;
};

// "7z.exe" beside the program on Windows, "7z" on PATH elsewhere, unless
// overridden (tests put a stub here).
QString archiverProgram();
void setArchiverProgram(const QString& program);

// The archiver is killed when it runs longer than timeoutMs or prints more
// than maxOutputBytes.
ArchiverResult runArchiver(const QStringList& arguments, const QString& workingDirectory = QString(),
                           int timeoutMs = 30000, qint64 maxOutputBytes = 1024 * 1024,
                           const ArchiverWatch& watch = ArchiverWatch());

// Unpacks one archive (a cust file or an APK) into folder. entries limits the
// extraction to those names, taken literally, a folder's with what it holds
// (empty: everything); type, when given, is the
// only format the archiver may take it for ("zip"). The archiver is stopped
// as soon as what it wrote into folder passes bounds (result.stopped): the
// sizes an archive states can lie, and some formats state none.
ArchiverResult extractArchive(const QString& archive, const QString& folder,
                              const QStringList& entries = QStringList(), int timeoutMs = 60000,
                              const QString& type = QString(), ExtractBounds bounds = ExtractBounds());
// What is below folder: files and folders, and the files' bytes. Links are
// not followed.
void countWritten(const QString& folder, qint64* bytes, qint64* entries);
// Lists what extractArchive would unpack with the same entries ("7z l -slt"),
// without unpacking anything; maxOutputBytes bounds what a hostile archive
// with very many entries can make the listing cost.
ArchiveListing listArchive(const QString& archive, const QStringList& entries = QStringList(),
                           int timeoutMs = 60000, qint64 maxOutputBytes = 32 * 1024 * 1024,
                           const QString& type = QString());
// The entries and sizes of "7z l -slt" output.
ArchiveListing parseListing(const QByteArray& output);
// Packs the named entries of workingDirectory into a new zip at zipPath.
ArchiverResult packZip(const QString& zipPath, const QStringList& entries, const QString& workingDirectory,
                       int timeoutMs = 30000);
