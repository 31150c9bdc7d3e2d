#pragma once
// What a package may hold for Open to take it in. Open applies these rules to
// an archive's listing before it unpacks anything and again to what it
// unpacked; a save applies them to what it is about to pack, and a folder the
// user chooses is measured by them before it is taken into the package. So
// the program never writes a package that it would refuse to open.

#include <QByteArray>
#include <QString>

namespace PackageRules {

// Files and folders together.
constexpr qint64 kMaxEntries = 20000;
// The files' bytes together.
constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;
// A path below the package's root, in bytes of the file name encoding.
constexpr int kMaxPathBytes = 1024;
// Names in a path below the package's root ("icon/a.png" holds two).
constexpr int kMaxDepth = 64;

enum class Breach
{
    None,
    Entries,
    Bytes,
    Name, // not a plain name: empty, "." or "..", a separator, a drive, a control character, or
          // one that does not survive the file name encoding
    PathLength,
    Depth
};

// Counts the entries of one package as they are met and stops at the first
// that breaks a rule; the verdict stays with the tally.
class Tally
{
public:
    // under: the path below the package's root where the counted entries
    // will lie (a chosen folder's name in the package), empty for a whole
    // package. maxBytes: a smaller bound on the files' bytes.
    explicit Tally(const QByteArray& under = QByteArray(), qint64 maxBytes = kMaxBytes);

    // Counts the entry at path, "/"-separated below under, holding bytes
    // (0 for a folder; less than 0 when the size is unknown, which counts as
    // too large). False when it, or an entry before it, broke a rule.
    bool add(const QByteArray& path, qint64 bytes);

    // What the rest of the package holds besides the entries added here
    // (the working tree beside a chosen folder): the package's bounds on
    // entries and bytes apply to both together, maxBytes to these alone.
    void holdBesides(qint64 entries, qint64 bytes);

    bool ok() const { return m_breach == Breach::None; }
    Breach breach() const { return m_breach; }
    // The path in the package (under included) of the entry that broke a rule.
    QByteArray offender() const { return m_offender; }
    qint64 entries() const { return m_entries; }
    qint64 bytes() const { return m_bytes; }
    qint64 maxBytes() const { return m_maxBytes; }
    // True when the entries added broke the bound of maxBytes by themselves.
    bool overOwnBytes() const { return m_bytes > m_maxBytes; }
    // What broke which rule, untranslated, for logs: "path: why".
    QString reason() const;
    // The same for the user, translated; empty while ok.
    QString explain() const;

private:
    bool refuse(Breach breach, const QByteArray& path, const char* why);

    QByteArray m_under;
    qint64 m_maxBytes;
    qint64 m_entries = 0;
    qint64 m_bytes = 0;
    qint64 m_besidesEntries = 0;
    qint64 m_besidesBytes = 0;
    Breach m_breach = Breach::None;
    QByteArray m_offender;
    const char* m_why = "";
};

// A path for a message: decoded, cut in the middle when it is long, and
// shown as shownName shows a name.
QString shownPath(const QByteArray& path);

} // namespace PackageRules
