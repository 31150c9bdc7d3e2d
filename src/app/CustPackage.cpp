#include "CustPackage.h"

#include "Archiver.h"
#include "FolderOps.h"
#include "Log.h"
#include "PlainTree.h"
#include "SafeName.h"
#include "SystemReason.h"
#include "XmlReport.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace CustPackage {

namespace {
constexpr qint64 kChunk = 64 * 1024;

// Copies one file by its raw names; false when it could not be copied whole.
bool copyRaw(const QByteArray& from, const QByteArray& to)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return false;
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool ok = out >= 0;
    char buffer[64 * 1024];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = ::write(out, buffer, size_t(got)) == got;
    }
    ::close(in);
    if (out >= 0)
        ok = ::close(out) == 0 && ok;
    return ok;
}

// The staging copy that is packed: the working tree's files and folders,
// whatever their names (a leading dot hides nothing from a phone), links and
// special files left out. Names are taken as the file system holds them, so
// that what cannot travel reaches the rules below and is refused there, never
// dropped on the way. Files are hard-linked where the
// file system allows (nothing writes to the staging copy, and a copy of every
// file would cost more than the packing itself), else copied. False, with
// the entry in error, when one could not be staged.
bool stageTree(const QString& src, const QString& dst, QString* error)
{
    const QByteArray from = QFile::encodeName(src) + '/';
    const QByteArray to = QFile::encodeName(dst) + '/';
    QByteArray failed;
    const bool listed = visitTree(src, [&](const QByteArray& path, const struct stat& info) {
        if (!failed.isNull())
            return false;
        if (S_ISDIR(info.st_mode)) {
            if (::mkdir((to + path).constData(), 0777) != 0)
                failed = path;
            return failed.isNull();
        }
        if (S_ISREG(info.st_mode) && ::link((from + path).constData(), (to + path).constData()) != 0 &&
            !copyRaw(from + path, to + path))
            failed = path;
        return false;
    });
    if (failed.isNull() && listed)
        return true;
    *error =
        failed.isNull()
            ? QStringLiteral("%1 cannot be read whole").arg(src)
            : QStringLiteral("%1 cannot be staged").arg(QString::fromLatin1(failed.toPercentEncoding("/")));
    return false;
}

// Writes all of data; a write may take only part of it (Qt then sets no
// error), and only a second try tells why it stopped.
bool writeAll(QIODevice& out, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = out.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Writes the cust file at target from its header and zip, atomically: a
// failure leaves any previous file intact. False, with why in error (for the
// user), when it is not written whole; digest, when given, is that of the
// bytes written.
bool writeCust(const QByteArray& header, const QString& zipPath, const QString& target, QString* error,
               FileDigest* digest = nullptr)
{
    QFile zip(zipPath);
    if (!zip.open(QIODevice::ReadOnly)) {
        *error = zip.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    if (!writeAll(out, header)) {
        *error = writeReason(out);
        out.cancelWriting();
        return false;
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(header);
    qint64 size = header.size();
    QByteArray chunk;
    while (!zip.atEnd()) {
        chunk = zip.read(kChunk);
        if (chunk.isEmpty() || !writeAll(out, chunk)) {
            *error = chunk.isEmpty() ? zip.errorString() : writeReason(out);
            out.cancelWriting();
            return false;
        }
        md5.addData(chunk);
        size += chunk.size();
    }
    // QSaveFile's commit does not see a failure of the last buffered write
    // (a full disk, a size limit), and flush reports one only in error():
    // check first.
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        *error = writeReason(out);
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    if (digest) {
        digest->size = size;
        digest->md5 = md5.result();
    }
    return true;
}

// True when the disk of folder has less room than needed: why a write
// there that failed, failed.
bool isFull(const QString& folder, qint64 needed)
{
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.bytesAvailable() < needed;
}

// Every rule an Open applies, applied to what is about to be packed, so that
// no package the program writes is one it refuses to open.
bool opensAgain(const QString& stagingDir, PackResult* result, qint64* bytes)
{
    PackageRules::Tally tally;
    const TreeVerdict verdict = walkTree(stagingDir, TreeWalk::Staged, tally);
    *bytes = tally.bytes();
    if (verdict.ok())
        return true;
    result->status = PackStatus::BeyondOpen;
    result->error = verdict.reason;
    result->breach = tally.breach();
    result->breachText = explainVerdict(verdict, tally);
    return false;
}

QString expectedCustName(const QString& version)
{
    static const char* const names[] = {"askelcust",  "brenitv2cust", "delmorcust", "fenziccust",
                                        "esquincust", "gorvidcust",   "halviccust"};
    bool ok = false;
    const int v = version.toInt(&ok);
    if (!ok || v < 1 || v > 7 || version != QString::number(v))
        return QString();
    return QLatin1String(names[v - 1]);
}
} // namespace

bool hasSizeLimit(const QString& custName)
{
    return custName == QLatin1String("brenitv2cust") || custName == QLatin1String("askelcust") ||
           custName == QLatin1String("imbrelcust");
}

QString zipPathFor(const QString& custPath)
{
    return custPath.endsWith(QLatin1String(".zip")) ? custPath : custPath + QStringLiteral(".zip");
}

QString custFilePathFor(const QString& zipPath)
{
    return zipPath.endsWith(QLatin1String(".zip")) ? zipPath.chopped(4) : zipPath;
}

QByteArray headerFor(const QString& zipPath, QString* error)
{
    QFile zip(zipPath);
    if (!zip.open(QIODevice::ReadOnly)) {
        if (error)
            *error = zip.errorString();
        return QByteArray();
    }
    const qint64 size = zip.size();
    if (size > qint64(0xFFFFFFFFu)) {
        if (error)
            *error = QStringLiteral("the zip is too large for a cust file");
        return QByteArray();
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (!md5.addData(&zip)) {
        if (error)
            *error = zip.errorString();
        return QByteArray();
    }
    QByteArray header(kHeaderSize, '\0');
    qToLittleEndian<quint32>(quint32(size), header.data());
    const QByteArray digest = md5.result();
    std::copy(digest.cbegin(), digest.cend(), header.begin() + 4);
    qCDebug(lcApp) << "zip size" << size;
    return header;
}

PackResult pack(const QString& workTree, const QString& stagingDir, const QString& custFilePath,
                bool limitSize, const QString& keptCopy)
{
    PackResult result;
    result.custFilePath = custFilePath;

    const auto noFolder = [&result](const QString& folder, const QString& why) {
        result.status = PackStatus::NoFolder;
        result.folder = QFileInfo(folder).absoluteFilePath();
        result.error = why;
        return result;
    };
    QString why;
    if (!makeOwnFolder(stagingDir, OwnFolder::Empty, &why))
        return noFolder(stagingDir, why);
    if (!stageTree(workTree, stagingDir, &result.error)) {
        removeDir(stagingDir);
        result.status = PackStatus::PackFailed;
        return result;
    }
    qint64 stagedBytes = 0;
    if (!opensAgain(stagingDir, &result, &stagedBytes)) {
        removeDir(stagingDir);
        return result;
    }
    const QStringList entries =
        QDir(stagingDir)
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                       QDir::Name | QDir::IgnoreCase);

    // A fresh zip every time: the archiver adds to an existing archive, so
    // packing at a user's path would merge into (and then delete) their file.
    QTemporaryDir zipDir;
    if (!zipDir.isValid()) {
        removeDir(stagingDir);
        return noFolder(QDir::tempPath(), zipDir.errorString());
    }
    const QString zipPath = zipDir.filePath(QStringLiteral("cust.zip"));
    const ArchiverResult run = packZip(zipPath, entries, QFileInfo(stagingDir).absoluteFilePath());
    removeDir(stagingDir);
    if (!run.ok || !QFileInfo::exists(zipPath)) {
        if (isFull(zipDir.path(), stagedBytes))
            return noFolder(QDir::tempPath(), systemReason(ENOSPC));
        result.status = PackStatus::PackFailed;
        result.error = run.error.isEmpty() ? QStringLiteral("the archiver wrote no zip") : run.error;
        return result;
    }

    result.zipSize = QFileInfo(zipPath).size();
    if (limitSize && result.zipSize > kSizeLimit) {
        result.status = PackStatus::TooLarge;
        return result;
    }

    const QByteArray header = headerFor(zipPath, &result.error);
    if (header.isEmpty()) {
        result.status = PackStatus::PackFailed;
        return result;
    }
    if (!writeCust(header, zipPath, custFilePath, &result.error)) {
        result.status = PackStatus::WriteFailed;
        return result;
    }
    // The same bytes again, for whoever must know what was written whatever
    // becomes of the user's file.
    QString keptError;
    result.kept = !keptCopy.isEmpty() && writeCust(header, zipPath, keptCopy, &keptError, &result.keptDigest);
    if (!keptCopy.isEmpty() && !result.kept)
        qCWarning(lcApp).noquote() << "cannot write" << keptCopy << keptError;
    result.status = PackStatus::Ok;
    return result;
}

namespace {

UnpackResult unpackInto(const QString& custFilePath, const QString& targetDir)
{
    UnpackResult result;
    // A cust file is a zip: no other format reaches the archiver, whatever
    // it would take the file for.
    const QString zip = QStringLiteral("zip");
    const ArchiveListing listing =
        listArchive(custFilePath, QStringList(), kUnpackTimeoutMs, 32 * 1024 * 1024, zip);
    if (listing.tooLong) {
        result.status = UnpackStatus::TooLarge;
        result.error = listing.error;
        return result;
    }
    if (!listing.ok || listing.type != zip) {
        result.error = listing.ok ? QStringLiteral("not a zip but %1").arg(listing.type) : listing.error;
        return result;
    }
    // The rules of a package, before anything is unpacked. The archiver
    // decides where an entry lands: an entry that names a place outside the
    // target (a "..", a root, a drive, a backslash) breaks the name rule and
    // never reaches it.
    PackageRules::Tally tally;
    for (const ArchiveEntry& entry : listing.entries) {
        if (!tally.add(entry.name, entry.isFolder ? 0 : entry.size)) {
            const PackageRules::Breach breach = tally.breach();
            result.status = breach == PackageRules::Breach::Entries || breach == PackageRules::Breach::Bytes
                                ? UnpackStatus::TooLarge
                                : UnpackStatus::NotPlain;
            result.error = tally.reason();
            return result;
        }
    }
    // The listing's sizes are what the archive claims; what the archiver
    // writes is counted as it writes.
    const ArchiverResult run = extractArchive(custFilePath, targetDir, QStringList(), kUnpackTimeoutMs, zip,
                                              {kMaxUnpackedBytes, kMaxEntries});
    if (run.stopped) {
        result.status = UnpackStatus::TooLarge;
        result.error = run.error;
        return result;
    }
    if (!run.ok) {
        // Whose fault: a package that breaks, or our folder that is full.
        const bool full = isFull(targetDir, tally.bytes());
        result.status = full ? UnpackStatus::NoFolder : UnpackStatus::Failed;
        result.error = full ? systemReason(ENOSPC) : run.error;
        return result;
    }
    switch (treeFault(targetDir, &result.error)) {
    case TreeFault::None:
        break;
    case TreeFault::NotPlain:
    case TreeFault::Beyond: // the listing kept to the bounds; a name, path or depth does not
        result.status = UnpackStatus::NotPlain;
        return result;
    case TreeFault::Unreadable:
        result.status = UnpackStatus::Unreadable;
        return result;
    }
    result.status = UnpackStatus::Ok;
    return result;
}

} // namespace

UnpackResult unpack(const QString& custFilePath, const QString& targetDir)
{
    QString why;
    if (!makeOwnFolder(targetDir, OwnFolder::Empty, &why)) {
        UnpackResult result;
        result.status = UnpackStatus::NoFolder;
        result.error = why;
        return result;
    }
    const UnpackResult result = unpackInto(custFilePath, targetDir);
    if (result.status != UnpackStatus::Ok && !removeDir(targetDir))
        qCWarning(lcApp) << "cannot remove" << targetDir;
    return result;
}

bool replaceTree(const QString& fresh, const QString& tree, const QString& backup, QString* error,
                 bool keepBackup)
{
    auto fail = [error](const QString& text) {
        qCWarning(lcApp).noquote() << text;
        if (error)
            *error = text;
        return false;
    };
    auto exists = [](const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); };

    if (exists(backup)) {
        if (!exists(tree)) {
            if (!QDir().rename(backup, tree))
                return fail(QStringLiteral("cannot move %1 back to %2").arg(backup, tree));
        } else if (!removeDir(backup)) {
            return fail(QStringLiteral("cannot remove the stale %1").arg(backup));
        }
    }
    const bool parked = exists(tree);
    if (parked && !QDir().rename(tree, backup))
        return fail(QStringLiteral("cannot set %1 aside as %2").arg(tree, backup));
    if (!QDir().rename(fresh, tree)) {
        if (parked && !QDir().rename(backup, tree))
            return fail(QStringLiteral("cannot put %1 in place, and the previous tree stays at %2")
                            .arg(fresh, backup));
        return fail(QStringLiteral("cannot put %1 in place of %2").arg(fresh, tree));
    }
    // The swap happened; a backup that cannot be removed now goes at the next swap.
    if (parked && !keepBackup)
        dropBackup(backup);
    return true;
}

bool putBackTree(const QString& tree, const QString& backup, QString* error)
{
    // No tree was there before: none comes back.
    const bool none = !QFileInfo::exists(backup) && !QFileInfo(backup).isSymLink();
    if (!removeDir(tree) || (!none && !QDir().rename(backup, tree))) {
        const QString text = QStringLiteral("cannot put %1 back in place of %2").arg(backup, tree);
        qCWarning(lcApp).noquote() << text;
        if (error)
            *error = text;
        return false;
    }
    return true;
}

void dropBackup(const QString& backup)
{
    if (!removeDir(backup))
        qCWarning(lcApp) << "cannot remove" << backup;
}

int checkMenu(const QString& menuXmlPath, const QString& currentCustName, QString* damage)
{
    const OutsideXml file = OutsideXml::load(menuXmlPath);
    if (file.status() == OutsideXml::Status::Missing)
        return 1;
    if (!file.ok()) {
        if (damage)
            *damage = menuXmlPath + QStringLiteral(": ") + file.error().message;
        return 3;
    }
    QXmlStreamReader reader(file.bytes());
    QString version;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("menu")) {
                version = reader.attributes().value(QLatin1String("version")).toString();
                if (version.isEmpty())
                    version = QStringLiteral("1");
            }
            break;
        }
    }
    qDebug() << "version = " << version << "defName = " << currentCustName;
    const QString expected = expectedCustName(version);
    return !expected.isEmpty() && expected == currentCustName ? 0 : 2;
}

} // namespace CustPackage
