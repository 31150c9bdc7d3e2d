#pragma once
// A folder of pictures the user chose (a screen saver's), judged before it is
// taken into the package: walked as Open will walk the package that holds it
// (entries, path lengths, depth, names: PackageRules), counted up to the
// page's own size limit, and every picture in it judged by the one picture
// judge; together with the rest of the working tree, as the package will
// hold both. The walk stops at the first fault, so that a folder of a hundred
// thousand files or nested thousands deep is refused as quickly as a small
// one. What is judged is what the copy takes: hidden entries, links and
// special files are passed over.

#include <QString>

#include <functional>

namespace ChosenFolder {

enum Verdict
{
    Taken,
    TooLarge, // its pictures together are over the page's size limit
    Refused   // anything else; text says why
};

struct Judgement
{
    Verdict verdict = Refused;
    QString text; // with Refused: why, translated, for the user
};

// The folder the user chose with Browse: a link to a folder (a common way
// to reach one) leads to the folder itself, which is then judged and
// copied; links inside it are still passed over.
QString followed(const QString& path);

// Judges the folder at path as its copy would lie in the package under
// nameInPackage, its files holding at most byteLimit bytes together, beside
// what the working tree holds but for the copy it replaces (the entry named
// replaced, or nameInPackage when that is empty).
Judgement judge(const QString& path, const QString& nameInPackage, qint64 byteLimit,
                const QString& replaced = QString());

// Judges, and says why when the folder is refused: a folder over byteLimit
// calls tooLarge (each page says so in its own words), any other refusal is
// told in a warning box. True when the folder may be taken.
bool accept(const QString& path, const QString& nameInPackage, qint64 byteLimit,
            const std::function<void()>& tooLarge, const QString& replaced = QString());

// The same judgement for a save, which tells a refusal in its own message:
// why the folder may not be taken (tooLarge, in the page's own words, when
// its files are over byteLimit); empty when it may.
QString refusal(const QString& path, const QString& nameInPackage, qint64 byteLimit, const QString& tooLarge,
                const QString& replaced = QString());

} // namespace ChosenFolder
