/*
 * Walks the tree below root by directory descriptors and never follows a link, after walkTree
 * turns a TreeWalk use into WalkRules. Walker opens each folder relative to its parent's
 * descriptor, examines each entry as itself, and counts it in the caller's tally. It records only
 * the first fault in a shared TreeVerdict and unwinds at once. isPlainTree and treeFault run it
 * with a fresh tally. visitTree is a separate walk that never stops on a fault and reports through
 * its callback; countPacked is built on it. Off Unix, walk returns an ok verdict and visitTree
 * returns false.
 */
#include "PlainTree.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#endif

namespace {

// What one kind of walk takes, passes over and refuses.
struct WalkRules
{
    bool skipHidden = false;      // names beginning with "." are not looked at
    bool passOverOdd = false;     // links and special files are passed over, not refused
    bool refuseHardLinks = false; // a regular file of more than one link is refused
    // Sets which check readable() makes. Unchecked lets every entry pass, and it makes a folder
    // that cannot be opened or listed NotPlain rather than Unreadable (see unlistable).
    enum class Read
    {
        Unchecked,
        OwnerModes, // the owner's mode bits, as the user who saves later has them
        Access      // what this process may do
    } read = Read::Unchecked;
};

// Staged differs from Unpacked only in accepting hard links. Chosen alone passes over hidden
// names, links and special files, and it checks access for this process rather than the owner's
// mode bits.
WalkRules rulesFor(TreeWalk use)
{
    WalkRules rules;
    switch (use) {
    case TreeWalk::Unpacked:
        rules.refuseHardLinks = true;
        rules.read = WalkRules::Read::OwnerModes;
        break;
    case TreeWalk::Staged:
        // The archive keeps the modes: a file its owner cannot read would be
        // refused when the package is opened.
        rules.read = WalkRules::Read::OwnerModes;
        break;
    case TreeWalk::Chosen:
        rules.skipHidden = true;
        rules.passOverOdd = true;
        rules.read = WalkRules::Read::Access;
        break;
    }
    return rules;
}

#ifdef Q_OS_UNIX

// Goes down one open folder at a time. The depth rule of the tally stops it
// long before descriptors or paths run out, and every entry is counted as it
// is read, so that the walk ends as soon as a bound is passed, however many
// names a folder holds.
class Walker
{
public:
    // Rules, tally and verdict are held by reference and must outlive the Walker; files may be
    // null when no list is wanted.
    Walker(const WalkRules& rules, PackageRules::Tally& tally, TreeVerdict& verdict, QStringList* files,
           const QString& root)
        : m_rules(rules), m_tally(tally), m_verdict(verdict), m_files(files), m_root(root)
    {
    }

    // Walks the folder open at fd (and closes it); relative is its path.
    TreeFault folder(int fd, const QByteArray& relative)
    {
        // On success the DIR owns fd and closedir releases it; on failure fd is closed here, so
        // the descriptor passed in is always consumed.
        DIR* listing = ::fdopendir(fd);
        if (!listing) {
            ::close(fd);
            return fault(unlistable(), relative, "cannot be listed");
        }
        TreeFault result = TreeFault::None;
        // Entries come in the order readdir gives them; the first fault ends the listing, so
        // entries after it are neither tallied nor checked.
        while (const dirent* entry = ::readdir(listing)) {
            // The folder's own descriptor is passed so that fstatat and openat resolve the name
            // inside this folder rather than through a path string.
            result = take(::dirfd(listing), relative, entry->d_name);
            if (result != TreeFault::None)
                break;
        }
        ::closedir(listing);
        return result;
    }

private:
    TreeFault unlistable() const
    {
        return m_rules.read == WalkRules::Read::Unchecked ? TreeFault::NotPlain : TreeFault::Unreadable;
    }

    // Fills the shared verdict and returns kind, so callers can return the call directly.
    // Percent-encoding every byte but "/" keeps names the locale cannot decode in the reason, so a
    // raw byte 0xE9 shows as %E9.
    TreeFault fault(TreeFault kind, const QByteArray& path, const char* why)
    {
        m_verdict.fault = kind;
        m_verdict.path = path;
        m_verdict.reason =
            QString::fromLatin1(path.toPercentEncoding("/")) + QStringLiteral(": ") + QLatin1String(why);
        return kind;
    }

    // For OwnerModes a folder needs all three owner bits: a folder of mode 0555 fails for lack of
    // write, and a file of mode 0200 fails for lack of read. For Access, faccessat with flag 0
    // checks against the process's real user and group.
    bool readable(int parent, const char* name, const struct stat& info) const
    {
        const bool folder = S_ISDIR(info.st_mode);
        switch (m_rules.read) {
        case WalkRules::Read::Unchecked:
            return true;
        case WalkRules::Read::OwnerModes: {
            // Modes, not access(): as root every file reads, for the user who
            // saves later it may not.
            const mode_t needed = folder ? (S_IRUSR | S_IWUSR | S_IXUSR) : S_IRUSR;
            return (info.st_mode & needed) == needed;
        }
        case WalkRules::Read::Access:
            return ::faccessat(parent, name, folder ? (R_OK | X_OK) : R_OK, 0) == 0;
        }
        return true;
    }

    TreeFault take(int parent, const QByteArray& relative, const char* name)
    {
        // Hidden names are skipped before they are examined or tallied, so under Chosen they cost
        // nothing and are never counted.
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 ||
            (m_rules.skipHidden && name[0] == '.'))
            return TreeFault::None;
        const QByteArray path = relative.isEmpty() ? QByteArray(name) : relative + '/' + name;
        struct stat info;
        // AT_SYMLINK_NOFOLLOW examines a link as itself, so it reaches the non-regular branch
        // below instead of its target being checked.
        if (::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return fault(TreeFault::NotPlain, path, "cannot be examined");
        const bool folder = S_ISDIR(info.st_mode);
        // Entries passed over here return before the tally, so a link or special file never counts
        // toward the package's rules.
        if (!folder && !S_ISREG(info.st_mode)) {
            if (m_rules.passOverOdd)
                return TreeFault::None;
            return fault(TreeFault::NotPlain, path, S_ISLNK(info.st_mode) ? "symbolic link" : "special file");
        }
        // Tallying comes before the readability and hard-link checks, so an entry refused below
        // has already been counted. A folder adds no bytes. This fault takes the tally's own
        // reason rather than going through fault().
        if (!m_tally.add(path, folder ? 0 : qint64(info.st_size))) {
            m_verdict.fault = TreeFault::Beyond;
            m_verdict.path = path;
            m_verdict.reason = m_tally.reason();
            return TreeFault::Beyond;
        }
        if (!readable(parent, name, info))
            return fault(TreeFault::Unreadable, path, "cannot be read");
        if (folder) {
            // O_NOFOLLOW with O_DIRECTORY makes the open fail, rather than follow, if the entry
            // became a link or a file after fstatat.
            const int child = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0)
                return fault(unlistable(), path, "cannot be listed");
            return this->folder(child, path);
        }
        // Only regular files reach this check; folders have returned above.
        if (m_rules.refuseHardLinks && info.st_nlink != 1)
            return fault(TreeFault::NotPlain, path, "hard link");
        // Only regular files that passed every check are listed, as root, "/" and the path decoded
        // with the locale's encoding.
        if (m_files)
            m_files->append(m_root + QLatin1Char('/') + QFile::decodeName(path));
        return TreeFault::None;
    }

    const WalkRules& m_rules;
    PackageRules::Tally& m_tally;
    TreeVerdict& m_verdict;
    QStringList* m_files;
    QString m_root;
};

#endif

// A link at root itself fails the O_NOFOLLOW open and is reported as not a folder, with
// verdict.path left empty.
TreeVerdict walk(const QString& root, const WalkRules& rules, PackageRules::Tally& tally, QStringList* files)
{
    TreeVerdict verdict;
#ifdef Q_OS_UNIX
    const QByteArray encoded = QFile::encodeName(root);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        verdict.fault = TreeFault::NotPlain;
        verdict.reason =
            QString::fromLatin1(encoded.toPercentEncoding("/")) + QStringLiteral(": not a folder");
        return verdict;
    }
    // The fault returned is dropped because the walker has already written it into verdict.
    Walker(rules, tally, verdict, files, root).folder(fd, QByteArray());
#else
    Q_UNUSED(root);
    Q_UNUSED(rules);
    Q_UNUSED(tally);
    Q_UNUSED(files);
#endif
    return verdict;
}

} // namespace

TreeVerdict walkTree(const QString& root, TreeWalk use, PackageRules::Tally& tally, QStringList* files)
{
    return walk(root, rulesFor(use), tally, files);
}

// Beyond defers to the tally's own wording; the other faults name the entry through
// PackageRules::shownPath.
QString explainVerdict(const TreeVerdict& verdict, const PackageRules::Tally& tally)
{
    const QString path = PackageRules::shownPath(verdict.path);
    switch (verdict.fault) {
    case TreeFault::None:
        break;
    case TreeFault::Beyond:
        return tally.explain();
    case TreeFault::Unreadable:
        return QCoreApplication::translate("PackageRules", "%1 cannot be read or written by its owner")
            .arg(path);
    case TreeFault::NotPlain:
        return QCoreApplication::translate("PackageRules", "%1 is no plain file or folder").arg(path);
    }
    return QString();
}

bool isPlainTree(const QString& root, QString* reason)
{
    // Keeps Unpacked's structural rules, hard links included, but drops the read check, so only
    // what the entries are and the tally's bounds decide.
    WalkRules rules = rulesFor(TreeWalk::Unpacked);
    rules.read = WalkRules::Read::Unchecked;
    PackageRules::Tally tally;
    const TreeVerdict verdict = walk(root, rules, tally, nullptr);
    if (reason)
        *reason = verdict.reason;
    return verdict.ok();
}

TreeFault treeFault(const QString& root, QString* reason)
{
    PackageRules::Tally tally;
    // Unlike isPlainTree, this applies Unpacked's owner-mode check too.
    const TreeVerdict verdict = walkTree(root, TreeWalk::Unpacked, tally);
    if (reason)
        *reason = verdict.reason;
    return verdict.fault;
}

namespace {

#ifdef Q_OS_UNIX
// Here names is how many names the folder being listed has, 1 for root. With maxNames 3, "a" and
// "a/b" are entered and "a/b/c" is visited but not entered, so the deepest path visited has
// maxNames names.
bool visitFolder(int fd, const QByteArray& relative,
                 const std::function<bool(const QByteArray&, const struct stat&)>& visit, int names,
                 int maxNames)
{
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        ::close(fd);
        return false;
    }
    bool whole = true;
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat info;
        // An entry that cannot be examined makes the result false, but the rest of the folder is
        // still visited.
        if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            whole = false;
            continue;
        }
        const QByteArray path =
            relative.isEmpty() ? QByteArray(entry->d_name) : relative + '/' + entry->d_name;
        // visit sees every entry, links included; only a folder it returns true for is entered,
        // and only while the depth allows.
        if (!visit(path, info) || !S_ISDIR(info.st_mode) || names >= maxNames)
            continue;
        const int child =
            ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // The recursion comes before "&& whole", so a subfolder is still walked after an earlier
        // failure; written the other way round, short-circuiting would skip it.
        whole = (child >= 0 && visitFolder(child, path, visit, names + 1, maxNames)) && whole;
    }
    ::closedir(folder);
    return whole;
}
#endif

} // namespace

bool visitTree(const QString& root,
               const std::function<bool(const QByteArray& path, const struct stat& info)>& visit, int maxNames)
{
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd >= 0 && visitFolder(fd, QByteArray(), visit, 1, maxNames);
#else
    Q_UNUSED(root);
    Q_UNUSED(visit);
    Q_UNUSED(maxNames);
    return false;
#endif
}

TreeCount countPacked(const QString& root, const QString& leftOut)
{
    TreeCount count;
    const QByteArray skipped = QFile::encodeName(leftOut);
    // The whole path is compared with leftOut, so only a top-level entry can match. Returning
    // false keeps a matched folder from being entered and uncounted.
    visitTree(root, [&count, &skipped](const QByteArray& path, const struct stat& info) {
        if (!skipped.isEmpty() && path == skipped)
            return false;
        if (S_ISDIR(info.st_mode)) {
            ++count.entries;
            return true;
        }
        if (S_ISREG(info.st_mode)) {
            ++count.entries;
            count.bytes += info.st_size;
        }
        // Links and special files are neither counted nor entered. visitTree's result is ignored,
        // so a folder that cannot be listed just counts less.
        return false;
    });
    return count;
}
