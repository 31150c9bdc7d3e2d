/*
 * Counts a package's entries one at a time against the bounds in PackageRules.h and stops at the
 * first breach, keeping its kind, the offending path and a reason. reason() gives that breach for
 * logs and explain() gives it as a translated sentence. add checks entries first, then bytes,
 * names, path length and depth, so the first of these that fails is the breach recorded.
 * holdBesides has to come before add if its counts are to weigh on every entry.
 */
#include "PackageRules.h"

#include "SafeName.h"
#include "ShownName.h"

#include <QCoreApplication>
#include <QFile>

#include <limits>

namespace PackageRules {

namespace {

// A negative (unknown) size is counted as this maximum, so that entry alone breaks the byte bound.
constexpr qint64 kUnknownSize = std::numeric_limits<qint64>::max();

// Why one name of a path cannot be kept, or null when it can.
const char* nameFault(const QByteArray& name)
{
    // Control bytes are checked on the raw bytes, before any decoding.
    for (const char c : name) {
        // A line break would split the archiver's listing of the package.
        if (uchar(c) < 0x20 || uchar(c) == 0x7f)
            return "name not valid in a package";
    }
    const QString decoded = QFile::decodeName(name);
    // Bytes that are not valid text in the file name encoding decode to other characters and so
    // fail this round trip.
    if (QFile::encodeName(decoded) != name)
        return "name not valid in the file name encoding";
    // Open takes a backslash or a drive for a way out of its folder.
    if (!isSafeFileName(decoded))
        return "name not valid in a package";
    return nullptr;
}

} // namespace

Tally::Tally(const QByteArray& under, qint64 maxBytes) : m_under(under), m_maxBytes(maxBytes) {}

bool Tally::refuse(Breach breach, const QByteArray& path, const char* why)
{
    m_breach = breach;
    m_offender = path;
    m_why = why;
    return false;
}

void Tally::holdBesides(qint64 entries, qint64 bytes)
{
    // Clamping keeps the subtractions in add from going negative or overflowing.
    m_besidesEntries = qMax<qint64>(0, entries);
    m_besidesBytes = qBound<qint64>(0, bytes, kUnknownSize);
}

bool Tally::add(const QByteArray& path, qint64 bytes)
{
    if (!ok())
        return false;
    const QByteArray full = m_under.isEmpty() ? path : m_under + '/' + path;
    // The room left is kMaxEntries less what is held besides. For example, with 19,990 besides the
    // room is 10, so the 11th add is refused.
    if (++m_entries > kMaxEntries - qMin(m_besidesEntries, kMaxEntries))
        return refuse(Breach::Entries, full, "too many files and folders");
    const qint64 added = bytes < 0 ? kUnknownSize : bytes;
    // The sum saturates at kUnknownSize instead of overflowing.
    m_bytes = added > kUnknownSize - m_bytes ? kUnknownSize : m_bytes + added;
    // m_maxBytes bounds this tally's bytes alone, while kMaxBytes bounds them together with the
    // bytes held besides.
    if (m_bytes > m_maxBytes || m_bytes > kMaxBytes - qMin(m_besidesBytes, kMaxBytes))
        return refuse(Breach::Bytes, full, "too many bytes");
    int depth = 0;
    // Every piece counts toward depth, empty ones included, and each piece goes to nameFault.
    for (const QByteArray& name : path.split('/')) {
        ++depth;
        if (const char* fault = nameFault(name))
            return refuse(Breach::Name, full, fault);
    }
    if (full.size() > kMaxPathBytes)
        return refuse(Breach::PathLength, full, "path too long");
    // The names in under count too. Under "pics/2020", a path of 63 names gives a depth of 65 and
    // is refused.
    if (depth + (m_under.isEmpty() ? 0 : m_under.count('/') + 1) > kMaxDepth)
        return refuse(Breach::Depth, full, "nested too deep");
    return true;
}

QString Tally::reason() const
{
    if (ok())
        return QString();
    // Percent-encoding with slashes kept stops control and non-ASCII bytes from reaching the log
    // raw.
    return QString::fromLatin1(m_offender.toPercentEncoding("/")) + QStringLiteral(": ") +
           QLatin1String(m_why);
}

QString Tally::explain() const
{
    const QString path = shownPath(m_offender);
    switch (m_breach) {
    case Breach::None:
        break;
    case Breach::Entries:
        if (m_besidesEntries > 0)
            return QCoreApplication::translate("PackageRules",
                                               "more than %1 files and folders together with the %2 that the "
                                               "package holds besides")
                .arg(kMaxEntries)
                .arg(m_besidesEntries);
        return QCoreApplication::translate("PackageRules", "more than %1 files and folders").arg(kMaxEntries);
    case Breach::Bytes:
        // The bytes held besides are blamed only when this tally's own bytes stayed within
        // maxBytes.
        if (!overOwnBytes())
            return QCoreApplication::translate(
                       "PackageRules", "more than %1 MB together with the %2 MB that the package holds "
                                       "besides")
                .arg(kMaxBytes / (1024 * 1024))
                .arg(double(m_besidesBytes) / (1024 * 1024), 0, 'f', 1);
        return QCoreApplication::translate("PackageRules", "more than %1 MB")
            .arg(double(m_maxBytes) / (1024 * 1024), 0, 'g', 4);
    case Breach::Name:
        return QCoreApplication::translate("PackageRules", "the name of %1 cannot be kept in a package")
            .arg(path);
    case Breach::PathLength:
        return QCoreApplication::translate("PackageRules", "the path %1 is longer than %2 bytes")
            .arg(path)
            .arg(kMaxPathBytes);
    case Breach::Depth:
        // Only kMaxDepth - 1 names lie above an entry at the deepest level allowed.
        return QCoreApplication::translate("PackageRules", "%1 lies more than %2 folders deep")
            .arg(path)
            .arg(kMaxDepth - 1);
    }
    return QString();
}

QString shownPath(const QByteArray& path)
{
    const QString decoded = QFile::decodeName(path);
    constexpr int kShown = 80;
    if (decoded.size() <= kShown)
        return shownName(decoded);
    // The first 40 and the last 39 characters, joined by an ellipsis, keep a long path at 80
    // characters.
    return shownName(decoded.left(kShown / 2)) + QChar(0x2026) + shownName(decoded.right(kShown / 2 - 1));
}

} // namespace PackageRules
