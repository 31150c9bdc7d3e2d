/*
 * Manages the input method APKs in two folders under tmpDir. add copies into input_method and
 * remove deletes from it. park moves a file into IMTmp so that unpark can later restore it, and
 * dropParked discards everything parked. Each call that takes a name first checks it with
 * isSafeFileName and returns false on refusal.
 */
#include "InputMethodStore.h"

#include "AppGlobals.h"
#include "FolderOps.h"
#include "SafeName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// A rename, or a copy that is verified before the source goes.
bool moveFile(const QString& from, const QString& to)
{
    // A rename fails across file systems or when the target exists. The copy fallback compares
    // sizes, so a short copy is deleted and the source kept.
    if (QFile::rename(from, to))
        return true;
    if (!QFile::copy(from, to))
        return false;
    if (QFileInfo(to).size() != QFileInfo(from).size()) {
        QFile::remove(to);
        return false;
    }
    return QFile::remove(from);
}
} // namespace

QString InputMethodStore::folder()
{
    return tmpDir + QStringLiteral("/input_method");
}

QString InputMethodStore::parking()
{
    return tmpDir + QStringLiteral("/IMTmp");
}

QString InputMethodStore::pathOf(const QString& fileName)
{
    return folder() + QLatin1Char('/') + fileName;
}

QStringList InputMethodStore::files()
{
    return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool InputMethodStore::add(const QString& source, const QString& fileName)
{
    if (!isSafeFileName(fileName))
        return false;
    QDir().mkdir(folder());
    const QString target = pathOf(fileName);
    const QFileInfo from(source);
    // Copying a file onto itself would delete it in the removal below, so the same file is
    // reported as already added.
    if (from.exists() && from.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true; // already in place
    // QFile::copy never overwrites, so an existing target, or a dangling link that exists()
    // misses, is removed first.
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
        QFile::remove(target);
    return QFile::copy(source, target);
}

bool InputMethodStore::remove(const QString& fileName)
{
    return isSafeFileName(fileName) && QFile::remove(pathOf(fileName));
}

bool InputMethodStore::park(const QString& fileName)
{
    if (!isSafeFileName(fileName))
        return false;
    QDir().mkdir(parking());
    const QString target = parking() + QLatin1Char('/') + fileName;
    // Clears an older parked copy of the same name so the move, which never overwrites, can
    // succeed.
    QFile::remove(target);
    return moveFile(pathOf(fileName), target);
}

void InputMethodStore::unpark()
{
    QDir().mkdir(folder());
    const QStringList parked = QDir(parking()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : parked) {
        const QString from = parking() + QLatin1Char('/') + name;
        // A file added under the same name since parking wins, and the parked copy is discarded.
        if (QFileInfo::exists(pathOf(name)))
            QFile::remove(from);
        else
            moveFile(from, pathOf(name));
    }
    QDir().rmdir(parking()); // only when nothing stayed behind
}

void InputMethodStore::dropParked()
{
    removeDir(parking());
}
