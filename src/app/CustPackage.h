#pragma once
// The cust file: a 4-byte little-endian zip length, the 16-byte MD5 of the
// zip, then the zip of the working tree. Packing and unpacking live here,
// apart from the window, so that they can be tested and measured alone.

#include "ChosenCustFile.h"
#include "FileDigest.h"
#include "PackageRules.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace CustPackage {

constexpr int kHeaderSize = ChosenCustFile::kHeaderSize;
// The largest zip accepted for the size-limited cust names (5 MiB less one byte).
constexpr qint64 kSizeLimit = 5 * 1024 * 1024 - 1;

enum class PackStatus
{
    Ok,
    PackFailed,
    TooLarge,   // the zip is over kSizeLimit where the name asks for it
    BeyondOpen, // breaks a rule an Open applies (PackageRules): nothing was packed
    WriteFailed,
    NoFolder // the folder where it is staged or packed cannot be made, or its disk is full
};

struct PackResult
{
    PackStatus status = PackStatus::PackFailed;
    QString custFilePath; // where the cust file was (or would have been) written
    qint64 zipSize = 0;
    // Why, for a log; with WriteFailed and NoFolder, for the user.
    QString error;
    // With NoFolder: the folder that failed.
    QString folder;
    // With BeyondOpen: the rule broken (None for an entry that is no plain
    // file or folder, or that its owner cannot read), and for the user what
    // broke it.
    PackageRules::Breach breach = PackageRules::Breach::None;
    QString breachText;
    // With Ok: the same cust file was written at keptCopy too, and these
    // are its length and MD5 as it was written.
    bool kept = false;
    FileDigest keptDigest;
};

// True for the cust names whose zip may not exceed kSizeLimit.
bool hasSizeLimit(const QString& custName);
// The cust file's path for a zip path: the path less one trailing ".zip".
QString custFilePathFor(const QString& zipPath);
// zipPath with ".zip" appended when it does not already end in it.
QString zipPathFor(const QString& custPath);
// The 20-byte header for a zip: its length and its MD5. Empty when the zip
// cannot be read or is 4 GiB or larger (the length field cannot hold it).
QByteArray headerFor(const QString& zipPath, QString* error = nullptr);

// What an opened package may unpack to at most. A save that would pack more
// is refused, so that every package the program writes opens again.
constexpr qint64 kMaxUnpackedBytes = PackageRules::kMaxBytes;
constexpr qint64 kMaxEntries = PackageRules::kMaxEntries;

// Stages workTree into stagingDir, refuses it (BeyondOpen) when it breaks a
// rule that Open applies (PackageRules), packs it into a fresh temporary zip
// and writes custFilePath atomically: a failure leaves any previous file intact.
// stagingDir is removed again whatever happens. Once custFilePath is
// written, keptCopy (when given) receives the same bytes, from the zip just
// packed, not from the user's file, which another program may write at once.
PackResult pack(const QString& workTree, const QString& stagingDir, const QString& custFilePath,
                bool limitSize, const QString& keptCopy = QString());

// How long the archiver may take to unpack a package.
constexpr int kUnpackTimeoutMs = 120000;

enum class UnpackStatus
{
    Ok,
    Failed,     // not an archive, or the archiver failed or stopped part way
    TooLarge,   // the listing states more files, folders or bytes than PackageRules allow
    NotPlain,   // holds links, special files, or names or paths PackageRules refuse
    Unreadable, // holds a file its owner may not read or a folder its owner may not write
    NoFolder    // the target folder cannot be emptied or made, or its disk is full
};

struct UnpackResult
{
    UnpackStatus status = UnpackStatus::Failed;
    QString error; // with NoFolder, why, for the user
};

// Unpacks a cust file (header included; the archiver skips it) into
// targetDir, which is emptied (or made) first as a folder of the program's
// own (makeOwnFolder): lists the file and refuses it
// when its listing breaks a rule of PackageRules, then unpacks it and checks
// what came out (treeFault). On any status but Ok the folder is removed again.
UnpackResult unpack(const QString& custFilePath, const QString& targetDir);

// Puts the folder fresh in the place of tree: tree is parked as backup, fresh
// renamed to tree, and only then the parked tree removed. On failure tree is
// back as it was (or, when even that rename fails, stays whole at backup and
// error says so). A backup left by an earlier interrupted swap becomes tree
// when tree is missing, and is removed as stale otherwise.
// With keepBackup the parked tree stays at backup, for putBackTree, until
// dropBackup.
bool replaceTree(const QString& fresh, const QString& tree, const QString& backup, QString* error,
                 bool keepBackup = false);
// Undoes a replaceTree that kept its backup: tree is removed and backup put
// back in its place. When the rename fails the previous tree stays whole at
// backup, where the next replaceTree takes it back.
bool putBackTree(const QString& tree, const QString& backup, QString* error);
void dropBackup(const QString& backup);

// 0: menu.xml names currentCustName's product; 1: no menu.xml; 2: a menu
// of another product (or of none); 3: a menu.xml that cannot be read or is
// refused by OutsideXml, with why in damage ("path: reason").
int checkMenu(const QString& menuXmlPath, const QString& currentCustName, QString* damage = nullptr);

} // namespace CustPackage
