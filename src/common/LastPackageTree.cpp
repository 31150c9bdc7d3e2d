#include "LastPackageTree.h"

#include "FolderOps.h"
#include "Log.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QDir::Filters kEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Copies the files and folders of src into dst, hidden ones too, links left
// out; false when one could not be copied.
bool copyWhole(const QString& src, const QString& dst)
{
    if (!QDir().mkpath(dst))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(src).entryInfoList(kEntries);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString to = dst + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            ok = copyWhole(entry.filePath(), to) && ok;
        else
            ok = QFile::copy(entry.filePath(), to) && ok;
    }
    return ok;
}

bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return removeDir(path);
    return QFile::remove(path) || !(info.exists() || info.isSymLink());
}

int depth(const QString& path)
{
    return path.count(QLatin1Char('/'));
}

} // namespace

LastPackageTree::LastPackageTree(QString tree, QString copy)
    : m_tree(std::move(tree)), m_copy(std::move(copy))
{
}

bool LastPackageTree::keep()
{
    if (m_kept)
        return true;
    // A copy left by a run that ended during a save is stale.
    removeDir(m_copy);
    if (!copyWhole(m_tree, m_copy)) {
        qCWarning(lcCommon) << "cannot keep a copy of" << m_tree << "in" << m_copy;
        removeDir(m_copy);
        return false;
    }
    m_kept = true;
    return true;
}

void LastPackageTree::drop()
{
    // Only a copy of its own: a page deleted late must not take its
    // successor's.
    if (!m_kept)
        return;
    if (!removeDir(m_copy))
        qCWarning(lcCommon) << "cannot remove" << m_copy;
    m_kept = false;
}

LastPackageTree::Listing LastPackageTree::list() const
{
    Listing out;
    const QString root = QDir::cleanPath(QFileInfo(m_tree).absoluteFilePath()) + QLatin1Char('/');
    QDirIterator it(root, kEntries, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        Stamp stamp;
        stamp.folder = info.isDir();
        if (!stamp.folder) {
            stamp.size = info.size();
            stamp.modified = info.lastModified().toMSecsSinceEpoch();
            stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
        }
        out.insert(info.filePath().mid(root.size()), stamp);
    }
    return out;
}

QString LastPackageTree::pathInTree(const QString& path) const
{
    const QString root = QDir::cleanPath(QFileInfo(m_tree).absoluteFilePath());
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!full.startsWith(root + QLatin1Char('/')))
        return QString();
    return full.mid(root.size() + 1);
}

QSet<QString> LastPackageTree::changedPaths(const Listing& before, const Listing& after)
{
    QSet<QString> out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const auto now = after.constFind(it.key());
        if (now == after.cend() || *now != *it)
            out.insert(it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            out.insert(it.key());
    }
    return out;
}

bool LastPackageTree::putBack(const QSet<QString>& paths) const
{
    if (!m_kept)
        return false;
    QStringList ordered(paths.cbegin(), paths.cend());
    // Parents before their entries; what leaves goes deepest first.
    std::sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) {
        return depth(a) != depth(b) ? depth(a) < depth(b) : a < b;
    });
    bool ok = true;
    for (auto it = ordered.crbegin(); it != ordered.crend(); ++it) {
        const QFileInfo kept(m_copy + QLatin1Char('/') + *it);
        if (!kept.exists() && !kept.isSymLink())
            ok = removeEntry(m_tree + QLatin1Char('/') + *it) && ok;
    }
    for (const QString& path : qAsConst(ordered)) {
        const QFileInfo kept(m_copy + QLatin1Char('/') + path);
        const QString target = m_tree + QLatin1Char('/') + path;
        if (kept.isSymLink() || !kept.exists())
            continue;
        const QFileInfo now(target);
        if (kept.isDir()) {
            if ((now.exists() || now.isSymLink()) && (!now.isDir() || now.isSymLink()))
                ok = removeEntry(target) && ok;
            ok = QDir().mkpath(target) && ok;
            continue;
        }
        if (now.exists() || now.isSymLink())
            ok = removeEntry(target) && ok;
        ok = QFile::copy(kept.filePath(), target) && ok;
    }
    if (!ok)
        qCWarning(lcCommon) << "cannot put back all of" << paths << "from" << m_copy;
    return ok;
}
