// Askel_ScreenDisplayWidget's page file, screen_display.xml, and the copies of
// the user's picture and picture folder that travel beside it.
#include "Askel_ScreenDisplayWidget.h"

#include "AppGlobals.h"
#include "AskelPackageNames.h"
#include "ChosenFolder.h"
#include "ChosenPicture.h"
#include "FolderOps.h"
#include "Log.h"
#include "OutsideFile.h"
#include "OutsidePicture.h"
#include "PageXml.h"
#include "RefusedPictures.h"
#include "SafeName.h"
#include "SaveProblem.h"
#include "ScreensaverFolder.h"
#include "WallpaperFolder.h"
#include "XmlReport.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QXmlStreamWriter>

namespace {

QString inTree(const QString& name)
{
    return tmpDir + QLatin1Char('/') + name;
}

} // namespace

bool Askel_ScreenDisplayWidget::writeScreenDisplayFile(const QString& fileName)
{
    QString folder;
    QString picture;
    const bool folderCopied = folderEntry(folder);
    const bool pictureCopied = pictureEntry(picture);
    const bool written = PageXml::write(fileName, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("screen-display"));
        xml.writeTextElement(QStringLiteral("version"), QStringLiteral("1"));
        xml.writeStartElement(QStringLiteral("screensaver"));
        xml.writeTextElement(QStringLiteral("type"), QString::number(screenSaverComboBox->currentIndex()));
        xml.writeTextElement(QStringLiteral("time"), timeOutLineEdit->text().remove(QLatin1Char(',')));
        xml.writeTextElement(QStringLiteral("lcdoff"), lcdOffLineEdit->text().remove(QLatin1Char(',')));
        xml.writeTextElement(QStringLiteral("folder"), folder);
        xml.writeTextElement(QStringLiteral("interval"), intervalLineEdit->text());
        xml.writeTextElement(QStringLiteral("http"), httpUrlLineEdit->text());
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("background"));
        xml.writeTextElement(QStringLiteral("type"), QString::number(backgroundComboBox->currentIndex()));
        xml.writeTextElement(QStringLiteral("picture"), picture);
        const QRadioButton* positions[] = {stretchRadioButton, wholeTileRadioButton, scaleTileRadioButton};
        for (int i = 0; i < 3; ++i) {
            if (positions[i]->isChecked()) {
                xml.writeTextElement(QStringLiteral("image-pos"), QString::number(i));
                break;
            }
        }
        xml.writeEndElement();
        xml.writeEndElement();
    });
    if (!written || !folderCopied || !pictureCopied)
        return false;
    saved = true;
    return true;
}

bool Askel_ScreenDisplayWidget::dropCopy(QString& copy, QString& source, bool folder, QLineEdit* field)
{
    if (!copy.isEmpty() && AskelPackageNames::isExistingCopy(copy, folder)) {
        const QString path = inTree(copy);
        if (folder ? !removeDir(path) : !QFile::remove(path)) {
            SaveProblem::report(path);
            return false;
        }
    }
    // A field that named the copy names nothing now.
    if (!copy.isEmpty() && field->text() == copy)
        field->clear();
    copy.clear();
    source.clear();
    return true;
}

bool Askel_ScreenDisplayWidget::folderEntry(QString& name)
{
    const QString text = pictureFolderLineEdit->text();
    // Pictures that no choice shows any more leave the package, which may
    // then fit within its size limit again.
    if (screenSaverComboBox->currentIndex() != CustomizedFolder || text.isEmpty()) {
        name.clear();
        return dropCopy(folderName, folderSource, true, pictureFolderLineEdit);
    }
    name = text;
    // The package's own copy.
    if (text == folderName)
        return true;
    // A folder the user chose or typed in this run.
    const QString source = QDir::cleanPath(text);
    const QString wanted = QFileInfo(source).fileName();
    const QFileInfo from(source);
    // Moved away since it was copied: the copy is what ships.
    if (!folderName.isEmpty() && source == folderSource && !from.exists() && !from.isSymLink() &&
        AskelPackageNames::isExistingCopy(folderName, true)) {
        name = folderName;
        return true;
    }
    if (wanted.isEmpty() || !from.isDir() || from.isSymLink() || overlapsFolder(source, tmpDir)) {
        qCDebug(lcProducts) << "Can't copy folder" << text;
        SaveProblem::report(text);
        name = folderName;
        return false;
    }
    name = freeFolderName(wanted);
    // The folder may have changed since it was chosen. A refusal is told
    // once, by the save's own message.
    const QString refusal = ChosenFolder::refusal(
        source, name, SizeLimit, tr("Error : User-defined Folder size limit is 5M!"), replacedCopy());
    if (!refusal.isEmpty()) {
        SaveProblem::report(text);
        SaveProblem::refuse(refusal);
        name = folderName;
        return false;
    }
    if (!ScreensaverFolder::replaceCopy(source, inTree(name))) {
        qCDebug(lcProducts) << "Can't copy folder" << text;
        SaveProblem::report(text);
        name = folderName;
        return false;
    }
    if (!folderName.isEmpty() && folderName != name && AskelPackageNames::isExistingCopy(folderName, true))
        removeDir(inTree(folderName));
    folderName = name;
    folderSource = source;
    return true;
}

QString Askel_ScreenDisplayWidget::freeFolderName(const QString& wanted) const
{
    // The page's own copy is replaced; any other entry of the working tree
    // keeps its name.
    const auto taken = [this](const QString& name) {
        return name != folderName && (AskelPackageNames::isReserved(name) ||
                                      QFileInfo::exists(inTree(name)) || QFileInfo(inTree(name)).isSymLink());
    };
    QString base = wanted;
    if (!isSafeFileName(base) || base.contains(QLatin1Char(':')))
        base = QStringLiteral("folder");
    QString name = base;
    for (int n = 1; taken(name); ++n)
        name = base + QStringLiteral("_%1").arg(n);
    return name;
}

bool Askel_ScreenDisplayWidget::pictureEntry(QString& name)
{
    const QString text = pictureLineEdit->text();
    if (backgroundComboBox->currentIndex() != CustomizedBackground || text.isEmpty()) {
        name.clear();
        return dropCopy(pictureName, pictureSource, false, pictureLineEdit);
    }
    name = text;
    if (text == pictureName)
        return true;
    const QFileInfo source(text);
    // Moved away since it was copied: the copy is what ships.
    if (!pictureName.isEmpty() && text == pictureSource && !source.exists() && !source.isSymLink() &&
        AskelPackageNames::isExistingCopy(pictureName, false)) {
        name = pictureName;
        return true;
    }
    // Read once: what is judged is what is copied.
    ChosenPicture::Judged picture;
    if (source.isFile() && !overlapsFolder(text, tmpDir) && source.size() <= SizeLimit)
        picture = ChosenPicture::judge(text);
    if (!picture.ok() || picture.bytes.size() > SizeLimit) {
        qCDebug(lcProducts) << "Can't copy picture" << text;
        SaveProblem::report(text);
        name = pictureName;
        return false;
    }
    // An unchanged picture keeps its copy.
    if (!pictureName.isEmpty() && AskelPackageNames::isExistingCopy(pictureName, false)) {
        const OutsideFile copy = OutsideFile::read(inTree(pictureName), SizeLimit);
        if (copy.ok() && copy.bytes == picture.bytes) {
            name = pictureName;
            pictureSource = text;
            return true;
        }
    }
    name = WallpaperFolder::copyName(text, QDateTime::currentDateTime());
    if (!AskelPackageNames::isCopyName(name) || !picture.writeTo(inTree(name))) {
        qCDebug(lcProducts) << "Can't copy picture" << text;
        SaveProblem::report(text);
        name = pictureName;
        return false;
    }
    if (!pictureName.isEmpty() && AskelPackageNames::isExistingCopy(pictureName, false))
        QFile::remove(inTree(pictureName));
    pictureName = name;
    pictureSource = text;
    return true;
}

QString Askel_ScreenDisplayWidget::namedFolder() const
{
    return namedFolderName.isEmpty() ? QString() : inTree(namedFolderName);
}

void Askel_ScreenDisplayWidget::readScreenDisplayFile(const QString& fileName)
{
    QDomDocument doc;
    if (PageXml::read(fileName, doc) != PageXml::ReadStatus::Ok)
        return;
    namedFolderName.clear();
    // A folder's name may be blanks alone, which the document drops.
    QStringList folders =
        PageXml::exactTexts(fileName, {QStringLiteral("screensaver"), QStringLiteral("folder")});
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QString tag = n.toElement().tagName();
        if (tag == QLatin1String("screensaver"))
            readScreenSaverElement(n, folders);
        else if (tag == QLatin1String("background"))
            readBackgroundElement(n);
    }
    saved = true;
}

namespace {

// A type within the choices selects it; any other keeps the current one.
void selectType(QComboBox* box, const QString& text)
{
    const int type = text.toInt();
    if (type >= 0 && type < box->count())
        box->setCurrentIndex(type);
}

// The name of one of the page's copies as a package gives it: only an entry
// of the working tree that the page could have made; anything else, a path
// or another page's file above all, is dropped.
QString copyFromPackage(const QString& text, bool folder)
{
    // A copy another page names (the custom layout file above all) is not
    // this page's to replace or delete.
    if (text.isEmpty() || (AskelPackageNames::isExistingCopy(text, folder) &&
                           claimFileName(text, QStringLiteral("screen_display.xml"))))
        return text;
    qCDebug(lcProducts) << "Not a copy in the package:" << text;
    return QString();
}

// The background a package names, judged by its content as every picture
// from outside is: the phone is never handed a drawing or a text named .png,
// a picture far larger than its screen or one that does not decode. The
// page shows no preview, so a thumbnail's decoding is all it costs.
QString backgroundFromPackage(const QString& text)
{
    const QString name = copyFromPackage(text, false);
    if (name.isEmpty())
        return name;
    const QString path = inTree(name);
    if (!readOutsidePixmap(path, QSize(64, 64), Qt::KeepAspectRatio).isNull())
        return name;
    if (pictureHeader(path).verdict == PictureCheck::NoPicture)
        reportLine(QStringLiteral("Error: Not a picture the phone shows: ") + path);
    RefusedPicturesAtOpen::noteLeftOut(QStringLiteral("background"), {path});
    return QString();
}

} // namespace

void Askel_ScreenDisplayWidget::readScreenSaverElement(const QDomNode& node, QStringList& folders)
{
    for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QString tag = n.toElement().tagName();
        QString text = PageXml::text(n);
        if (tag == QLatin1String("folder") && !folders.isEmpty())
            text = folders.takeFirst();
        if (tag == QLatin1String("type")) {
            selectType(screenSaverComboBox, text);
        } else if (tag == QLatin1String("time")) {
            timeOutLineEdit->setText(text);
        } else if (tag == QLatin1String("lcdoff")) {
            lcdOffLineEdit->setText(text);
        } else if (tag == QLatin1String("folder")) {
            namedFolderName = AskelPackageNames::isCopyName(text) ? text : QString();
            folderName = copyFromPackage(text, true);
            folderSource.clear();
            pictureFolderLineEdit->setText(folderName);
        } else if (tag == QLatin1String("interval")) {
            intervalLineEdit->setText(text);
        } else if (tag == QLatin1String("http")) {
            httpUrlLineEdit->setText(text);
        }
    }
}

void Askel_ScreenDisplayWidget::readBackgroundElement(const QDomNode& node)
{
    for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QString tag = n.toElement().tagName();
        const QString text = PageXml::text(n);
        if (tag == QLatin1String("type"))
            selectType(backgroundComboBox, text);
        if (backgroundComboBox->currentIndex() != CustomizedBackground)
            continue;
        if (tag == QLatin1String("picture")) {
            pictureName = backgroundFromPackage(text);
            pictureSource.clear();
            pictureLineEdit->setText(pictureName);
        } else if (tag == QLatin1String("image-pos")) {
            QRadioButton* const positions[] = {stretchRadioButton, wholeTileRadioButton,
                                               scaleTileRadioButton};
            bool ok = false;
            const int position = text.toInt(&ok);
            if (ok && position >= 0 && position < 3)
                positions[position]->setChecked(true);
        }
    }
    // A background of another kind names no picture of the page: nothing
    // chosen before the file was read (an Undo's reading above all) stays
    // behind the greyed field, to come back with Customized and be shipped.
    if (backgroundComboBox->currentIndex() != CustomizedBackground) {
        pictureName.clear();
        pictureSource.clear();
        pictureLineEdit->clear();
    }
}
