#pragma once
// A file chosen to be opened as a cust file, judged before a byte of it is
// copied: a pipe, a device, a socket or a folder would hold Open up for good
// or feed it without end, and a file whose header cannot describe it is no
// package, however large. The file is opened once, so that it cannot block,
// and judged and copied through that one descriptor: what was judged is what
// is copied, whatever takes its name meanwhile.

#include "FileDigest.h"
#include "PackageRules.h"

#include <QString>

class ChosenCustFile
{
public:
    // The header: the zip's 4-byte little-endian length, then its MD5.
    static constexpr int kHeaderSize = 20;
    // The largest zip Open takes: every file's bytes a package may hold
    // (kept as they are, or grown by a little when they do not compress),
    // and each entry's headers with the longest path a package may hold.
    // An entry's local and central headers, with their extra fields, take
    // far less than 128 bytes besides its path, twice held.
    static constexpr qint64 kMaxZipBytes =
        PackageRules::kMaxBytes + PackageRules::kMaxBytes / 256 +
        PackageRules::kMaxEntries * 2 * (PackageRules::kMaxPathBytes + 128) + 1024 * 1024;

    enum class Verdict
    {
        Package,     // a regular file whose header gives the length of the zip behind it
        NotAPackage, // a regular file, but its header cannot describe it
        NotAFile,    // a folder, a pipe, a device or a socket
        Unreadable   // it cannot be opened or examined
    };

    // Opens path (a link leads to what it names) without waiting on it, and
    // judges it; nothing of its content is read but the header.
    explicit ChosenCustFile(const QString& path);
    ~ChosenCustFile();
    ChosenCustFile(const ChosenCustFile&) = delete;
    ChosenCustFile& operator=(const ChosenCustFile&) = delete;

    Verdict verdict() const { return m_verdict; }
    // With Unreadable, the system's reason; with NotAFile, what it is, both
    // for the user.
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    // The file's length when it was judged.
    qint64 size() const { return m_size; }
    // A regular file is open: it can be copied, package or not.
    bool canCopy() const { return m_fd >= 0 && m_size >= 0; }

    struct Copy
    {
        enum class Fault
        {
            None,
            Source, // the chosen file could not be read whole
            Target  // the copy could not be written
        };
        Fault fault = Fault::None;
        QString error;     // why, for the user
        FileDigest digest; // of the bytes copied, taken as they were copied
        bool ok() const { return fault == Fault::None; }
    };
    // Copies the file, as long as it was judged, into a new file at target
    // (nothing is left there on failure). The length and MD5 are those of
    // the bytes written.
    Copy copyTo(const QString& target) const;
    // The same into the open descriptor out, from the file's start.
    Copy copyTo(int out) const;

private:
    QString m_path;
    int m_fd = -1;
    qint64 m_size = -1;
    Verdict m_verdict = Verdict::Unreadable;
    QString m_error;
};
