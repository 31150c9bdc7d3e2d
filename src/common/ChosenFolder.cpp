/*
 * Judges a folder the user chose before it is copied into the package, in three passes that each
 * stop at the first fault. First the copy's own name goes through the package's name rules. Then
 * the tree is walked and counted together with what the working tree already holds. Finally each
 * file's picture header is checked. judge gives the Judgement. accept turns a refusal into the
 * caller's tooLarge callback or a warning box, while refusal returns it as text. Both go through
 * judge, so they refuse the same folders in the same words.
 */
#include "ChosenFolder.h"

#include "AppGlobals.h"
#include "ChosenPicture.h"
#include "Log.h"
#include "OutsidePicture.h"
#include "PackageRules.h"
#include "PlainTree.h"
#include "ShownName.h"
#include "UserPrompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ChosenFolder {

namespace {

// Beyond is explained from the tally's reason, Unreadable names the entry that could not be read;
// None and NotPlain get the generic sentence.
QString walkRefusal(const QString& shown, const TreeVerdict& walked, const PackageRules::Tally& tally)
{
    switch (walked.fault) {
    case TreeFault::Beyond:
        return QCoreApplication::translate("ChosenFolder",
                                           "The folder \"%1\" cannot be used for the pictures: %2. A package "
                                           "that holds it could not be opened again.")
            .arg(shown, tally.explain());
    case TreeFault::Unreadable:
        return QCoreApplication::translate(
                   "ChosenFolder", "The folder \"%1\" cannot be used for the pictures: %2 cannot be read.")
            .arg(shown, PackageRules::shownPath(walked.path));
    case TreeFault::None:
    case TreeFault::NotPlain:
        break;
    }
    return QCoreApplication::translate(
               "ChosenFolder", "The folder \"%1\" cannot be used for the pictures: it is no folder that "
                               "can be read.")
        .arg(shown);
}

} // namespace

QString followed(const QString& path)
{
    const QFileInfo chosen(path);
    if (!chosen.isSymLink())
        return path;
    // Empty when the link leads nowhere; then, or when it leads to a file, the link's own path is
    // returned unchanged.
    const QString target = chosen.canonicalFilePath();
    return !target.isEmpty() && QFileInfo(target).isDir() ? target : path;
}

Judgement judge(const QString& path, const QString& nameInPackage, qint64 byteLimit, const QString& replaced)
{
    Judgement judgement;
    const QString shown = shownName(QDir::toNativeSeparators(path));
    // The copy's own name lies in the package too, by the same rule as the
    // names inside it.
    PackageRules::Tally named;
    // A name that breaks the rules is told as a Beyond fault built from this tally's reason and
    // offending path, so the message reads as for an entry found in the walk.
    if (!named.add(QFile::encodeName(nameInPackage), 0)) {
        qCDebug(lcCommon).noquote() << "chosen folder refused:" << path << named.reason();
        judgement.text = walkRefusal(shown, {TreeFault::Beyond, named.reason(), named.offender()}, named);
        return judgement;
    }
    PackageRules::Tally tally(QFile::encodeName(nameInPackage), byteLimit);
    // The package holds the rest of the working tree too, and the copy's own
    // folder; the copy it replaces goes.
    const TreeCount besides = countPacked(tmpDir, replaced.isEmpty() ? nameInPackage : replaced);
    // Example: a working tree of 40 entries and 5 MB besides the replaced copy starts the tally at
    // 41 entries and 5 MB.
    tally.holdBesides(besides.entries + 1, besides.bytes);
    QStringList files;
    const TreeVerdict walked = walkTree(path, TreeWalk::Chosen, tally, &files);
    if (!walked.ok()) {
        qCDebug(lcCommon).noquote() << "chosen folder refused:" << path << walked.reason;
        // Only a byte breach that the folder's own files cause becomes TooLarge, which carries no
        // text; a byte breach the rest of the tree causes, and every other fault, is worded.
        if (tally.breach() == PackageRules::Breach::Bytes && tally.overOwnBytes())
            judgement.verdict = TooLarge;
        else
            judgement.text = walkRefusal(shown, walked, tally);
        return judgement;
    }
    // Judged by their headers, as a menu's pictures are before a save ships
    // them: decoding every picture of a folder could take minutes.
    for (const QString& file : qAsConst(files)) {
        const PictureCheck picture = checkPicture(file);
        if (picture.ok())
            continue;
        ChosenPicture::Judged judged;
        // Every failed check other than TooLarge is worded as no picture.
        judged.verdict =
            picture.verdict == PictureCheck::TooLarge ? ChosenPicture::TooLarge : ChosenPicture::NoPicture;
        judged.path = file;
        judged.size = picture.size;
        // Worded in the ChosenPicture context, so a refused file reads as it would when chosen on
        // its own.
        const QString why = ChosenPicture::refusal(
            judged, [](const char* text) { return QCoreApplication::translate("ChosenPicture", text); });
        judgement.text = QCoreApplication::translate("ChosenFolder",
                                                     "The folder \"%1\" cannot be used for the pictures: %2")
                             .arg(shown, why);
        return judgement;
    }
    // Reached only when the name, the walk and every picture passed.
    judgement.verdict = Taken;
    return judgement;
}

bool accept(const QString& path, const QString& nameInPackage, qint64 byteLimit,
            const std::function<void()>& tooLarge, const QString& replaced)
{
    const Judgement judgement = judge(path, nameInPackage, byteLimit, replaced);
    switch (judgement.verdict) {
    case Taken:
        return true;
    case TooLarge:
        // Without a callback a folder that is too large is refused silently.
        if (tooLarge)
            tooLarge();
        return false;
    case Refused:
        break;
    }
    // Only Refused reaches here; the box has no parent window and no title.
    UserPrompt::instance()->warning(nullptr, QString(), judgement.text);
    return false;
}

QString refusal(const QString& path, const QString& nameInPackage, qint64 byteLimit, const QString& tooLarge,
                const QString& replaced)
{
    const Judgement judgement = judge(path, nameInPackage, byteLimit, replaced);
    switch (judgement.verdict) {
    case Taken:
        return QString();
    case TooLarge:
        // The caller's own wording is returned as it was given.
        return tooLarge;
    case Refused:
        break;
    }
    return judgement.text;
}

} // namespace ChosenFolder
