/*
 * Copies pictures the user chooses into one icon folder and hands back the name each one lies
 * under there. ship() is the entry point. A picture already in the folder is named as it lies. Any
 * other regular file is looked up in m_copies by its canonical path, and makeCopy copies it under
 * a name that freeName finds. Each record keeps size and modification stamps of both the source
 * and the copy, so later calls can tell whether to reuse the copy, copy again in place, or copy
 * under a new name. keepOnly deletes only copies whose stamps still match, while the static
 * nameInFolder and removeAllBut work on any folder without the records.
 */
#include "IconCopyStore.h"

#include "OutsidePicture.h"
#include "SafeName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

IconCopyStore::IconCopyStore(QString folder) : m_folder(std::move(folder)) {}

// A missing path gives size -1 and a null time. A recorded copy stamp, always taken right after a
// successful copy, therefore never matches a file that has since vanished.
IconCopyStore::Stamp IconCopyStore::stampOf(const QString& path)
{
    const QFileInfo info(path);
    Stamp stamp;
    if (info.exists()) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

bool IconCopyStore::isOwnCopy(const Copy& copy) const
{
    // True only while the name holds a non-link file with the exact size and time this store left.
    // A file an opened package put there, or one changed since, fails, and this store then neither
    // overwrites nor deletes it.
    const QString target = m_folder + QLatin1Char('/') + copy.name;
    return !QFileInfo(target).isSymLink() && stampOf(target) == copy.copy;
}

// For example, "home.png" with n = 3 gives "home_3.png", "a.b.png" with n = 2 gives "a.b_2.png"
// (completeBaseName keeps inner dots), and "readme" with n = 2 gives "readme_2".
QString IconCopyStore::variantName(const QString& name, int n)
{
    if (n <= 1)
        return name;
    const QFileInfo info(name);
    QString variant = info.completeBaseName() + QLatin1Char('_') + QString::number(n);
    if (!info.suffix().isEmpty())
        variant += QLatin1Char('.') + info.suffix();
    return variant;
}

QString IconCopyStore::freeName(const QString& name) const
{
    // Tries name, name_2, name_3 and so on, and returns only when one is free. The isSymLink test
    // also skips a dangling link, which exists() reports as absent because it follows links.
    for (int n = 1;; ++n) {
        const QString candidate = variantName(name, n);
        const QString target = m_folder + QLatin1Char('/') + candidate;
        if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
            return candidate;
    }
}

bool IconCopyStore::makeCopy(const QString& source, const QString& name)
{
    const QString target = m_folder + QLatin1Char('/') + name;
    // QFile::copy refuses to overwrite an existing file, so the old copy is removed first.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        return false;
    // Scaling happens only here, once per copy. If the picture cannot be decoded, the unscaled
    // copy stays and the call still succeeds.
    if (m_scale.isValid()) {
        const QImage image = decodePicture(target);
        if (!image.isNull())
            image.scaled(m_scale, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(target);
    }
    return true;
}

QString IconCopyStore::ship(const QString& source)
{
    if (source.isEmpty())
        return QString();
    const QFileInfo info(source);
    // The canonical path is empty when the folder does not exist yet, which skips the in-folder
    // test. Comparing canonical paths makes a picture reached through a link to the folder count
    // as inside it.
    const QString folder = QFileInfo(m_folder).canonicalFilePath();
    // A picture of the package itself: named where it lies.
    if (!folder.isEmpty() && QFileInfo(info.absolutePath()).canonicalFilePath() == folder)
        return isSafeFileName(info.fileName()) && info.isFile() && !info.isSymLink() ? info.fileName()
                                                                                     : QString();
    if (!info.isFile())
        return QString();
    // Keyed by canonical path, so two paths to the same file share one copy and one name.
    const QString key = info.canonicalFilePath();
    QDir().mkpath(m_folder);

    auto known = m_copies.find(key);
    if (known != m_copies.end()) {
        // Reuse needs both an unchanged source and an untouched copy. For example, a source
        // re-saved with a new size fails the second test and is copied again.
        if (isOwnCopy(*known) && stampOf(key) == known->source)
            return known->name;
        // Changed since, or replaced: copy again, under a new name if the
        // old one now belongs to another picture.
        const QString name = isOwnCopy(*known) ? known->name : freeName(info.fileName());
        if (!makeCopy(key, name))
            return QString();
        *known = Copy{name, stampOf(key), stampOf(m_folder + QLatin1Char('/') + name)};
        return name;
    }
    // Only first-time sources are checked here; a known source passed this check when it was first
    // added.
    if (!isSafeFileName(info.fileName()))
        return QString();
    const QString name = freeName(info.fileName());
    if (!makeCopy(key, name))
        return QString();
    m_copies.insert(key, Copy{name, stampOf(key), stampOf(m_folder + QLatin1Char('/') + name)});
    return name;
}

void IconCopyStore::keepOnly(const QStringList& namesInUse)
{
    // erase hands back the next position, so the loop advances only on kept entries. Records whose
    // file is no longer this store's are forgotten but their file is left on disk.
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        if (namesInUse.contains(it->name)) {
            ++it;
            continue;
        }
        if (isOwnCopy(*it))
            QFile::remove(m_folder + QLatin1Char('/') + it->name);
        it = m_copies.erase(it);
    }
}

QString IconCopyStore::nameInFolder(const QString& folder, const QString& path)
{
    if (path.isEmpty())
        return QString();
    // For example, folder "/pkg/icons" and path "/pkg/icons/a.png" give "a.png". A file named
    // "a.png" elsewhere gives a null string, because its canonical path differs from that of
    // "/pkg/icons/a.png". A missing file also gives a null string, because its canonical path is
    // empty.
    const QString name = path.section(QLatin1Char('/'), -1);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!isSafeFileName(name) || canonical.isEmpty() ||
        canonical != QFileInfo(folder + QLatin1Char('/') + name).canonicalFilePath())
        return QString();
    return name;
}

void IconCopyStore::removeAllBut(const QString& folder, const QSet<QString>& named)
{
    // Hidden and System are added so dot-files and similar entries are listed and removed too.
    // Only files are listed, so subfolders stay.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (!named.contains(file.fileName()))
            QFile::remove(file.filePath());
    }
}
