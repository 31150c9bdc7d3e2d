/*
 * Builds the screen-saver page: a type list whose index is the stored type, time fields, and
 * either a folder row or an address row depending on the type. Choosing an online type missing
 * from the application flags asks first and, if the user agrees, emits screensaverChanged with
 * that type's bit. Browse accepts a folder only after folderRefusal and the size check. writeFile
 * then copies that folder into the package, or removes the copy when no folder is used, and writes
 * the fields through ScreensaverConfigFile. readFile fills the fields back.
 */
#include "ScreensaverWidget.h"

#include "AppGlobals.h"
#include "ChosenFolder.h"
#include "CorvadModule.h"
#include "FolderOps.h"
#include "SafeName.h"
#include "SaveProblem.h"
#include "ScreensaverConfigFile.h"
#include "ScreensaverFolder.h"
#include "ShownName.h"
#include "StrictIntValidator.h"
#include "UserPrompt.h"
#include "XmlReport.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <iterator>

namespace {

// The copied picture folder's name inside the package. It is written to the file's folder field
// and used as the only key of folderRealNameMap.
const QString selfDefineFolder = QStringLiteral("self_define_folder");

// By index, the value the file stores.
const char* const kTypes[] = {QT_TRANSLATE_NOOP("ScreensaverWidget", "None"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "Black Screen"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "Default Folder"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "Customized Folder"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "Analog Clock"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "Digital Clock"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "HTTP URL"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "Flickr"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "Phanfare"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "Photobucket"),
                              QT_TRANSLATE_NOOP("ScreensaverWidget", "World Photo")};
// Indexes into kTypes: Customized Folder shows the folder row and HTTP URL shows the address row.
const int kCustomizedFolder = 3;
const int kHttpUrl = 6;
// The online services, each with its application's bit: 1 << (index - 7).
const int kFirstOnline = 7;
// Indexes 7 to 10 map to bits 1, 2, 4 and 8: Flickr is 1 << 0 and World Photo is 1 << 3.
const int kLastOnline = 10;

// Every comma is removed, so "1,200" is written as 1200.
QString withoutCommas(QString text)
{
    return text.remove(QLatin1Char(','));
}

} // namespace

ScreensaverWidget::ScreensaverWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(600, 400);
    setMaximumSize(600, 400);
    setFont(QFont(QStringLiteral("Times"), 11, QFont::Normal, false));

    screenSaverLabel = new QLabel(this);
    screenSaverComboBox = new QComboBox(this);
    for (const char* type : kTypes)
        screenSaverComboBox->addItem(tr(type));
    // Connected once filled: a new page starts on "None" without a question.
    connect(screenSaverComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ScreensaverWidget::currentIndexChanged_Slot);

    // Both time fields take whole seconds up to 600000, nothing else.
    auto* seconds = new StrictIntValidator(0, 600000, this);
    timeOutLabel = new QLabel(this);
    // New pages show 120 and 300 seconds. The one validator is shared by both fields.
    timeOutLineEdit = new QLineEdit(QStringLiteral("120"), this);
    timeOutLineEdit->setValidator(seconds);
    lcdOffLabel = new QLabel(this);
    lcdOffLineEdit = new QLineEdit(QStringLiteral("300"), this);
    lcdOffLineEdit->setValidator(seconds);

    folderLabel = new QLabel(this);
    folderLineEdit = new QLineEdit(this);
    browseButton = new QPushButton(this);
    browseButton->setMaximumWidth(80);
    browseButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    intervalLabel = new QLabel(this);
    intervalLineEdit = new QLineEdit(QStringLiteral("10"), this);
    // A complete value has two or three digits with a nonzero first digit, so 10 to 999.
    intervalLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]{1,1}[0-9]{1,2}")), this));

    httpLabel = new QLabel(this);
    httpLineEdit = new QLineEdit(this);

    auto* grid = new QGridLayout;
    grid->addWidget(screenSaverLabel, 0, 0);
    grid->addWidget(screenSaverComboBox, 0, 1);
    // Row 1 holds the folder row or the address row, never both.
    grid->addWidget(httpLabel, 1, 0);
    grid->addWidget(httpLineEdit, 1, 1);
    grid->addWidget(folderLabel, 1, 0);
    grid->addWidget(folderLineEdit, 1, 1);
    grid->addWidget(browseButton, 1, 2);
    grid->addWidget(timeOutLabel, 2, 0);
    grid->addWidget(timeOutLineEdit, 2, 1);
    grid->addWidget(lcdOffLabel, 3, 0);
    grid->addWidget(lcdOffLineEdit, 3, 1);
    grid->addWidget(intervalLabel, 4, 0);
    grid->addWidget(intervalLineEdit, 4, 1);
    auto* spacer = new QLabel(QStringLiteral("      "), this);
    spacer->setMaximumWidth(80);
    grid->addWidget(spacer, 4, 2);
    setLayout(grid);
    // Both optional rows start hidden, matching the first type, None.
    for (QWidget* w : std::initializer_list<QWidget*>{httpLabel, httpLineEdit, folderLabel, folderLineEdit,
                                                      browseButton})
        w->hide();

    // textEdited fires only on user edits, not on setText, so readFile filling the fields does not
    // touch saveFlag.
    for (QLineEdit* edit : {timeOutLineEdit, lcdOffLineEdit, folderLineEdit, intervalLineEdit, httpLineEdit})
        connect(edit, &QLineEdit::textEdited, this, &ScreensaverWidget::setSaveFlag_Slot);
    connect(browseButton, &QPushButton::clicked, this, &ScreensaverWidget::browse);

    retranslateUi();
    // Set after all setup, so a new page counts as saved.
    saveFlag = true;
}

void ScreensaverWidget::setSaveFlag_Slot()
{
    saveFlag = false;
}

// For an online type, bit = 1 << (index - 7); Phanfare, index 8, gets bit 2. If
// Corvad::flagScreensaver lacks the bit, the user is asked. A refusal restores formerIndex and
// returns before the rows or saveFlag change. Otherwise the rows follow the type and the index is
// remembered.
void ScreensaverWidget::currentIndexChanged_Slot(int index)
{
    if (index >= kFirstOnline && index <= kLastOnline) {
        const auto bit = static_cast<unsigned char>(1 << (index - kFirstOnline));
        if (!(Corvad::flagScreensaver & bit)) {
            const QMessageBox::StandardButton answer = UserPrompt::instance()->question(
                nullptr, QString(),
                tr("The application need to be loaded first.Are you sure to load the application?"),
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                {{QMessageBox::Ok, tr("OK")}, {QMessageBox::Cancel, tr("Cancel")}}, QMessageBox::Question);
            if (answer != QMessageBox::Ok) {
                // Going back runs this slot again for the former type.
                screenSaverComboBox->setCurrentIndex(formerIndex);
                return;
            }
            // Emitted only when the bit was missing and the user agreed; the flag itself is not
            // changed here.
            emit screensaverChanged(bit);
        }
    }
    const bool folder = index == kCustomizedFolder;
    const bool http = index == kHttpUrl;
    folderLabel->setVisible(folder);
    folderLineEdit->setVisible(folder);
    browseButton->setVisible(folder);
    httpLabel->setVisible(http);
    httpLineEdit->setVisible(http);
    formerIndex = index;
    saveFlag = false;
}

bool ScreensaverWidget::acceptFolder(const QString& path)
{
    // Counting stops at the first fault: a huge folder is refused as quickly
    // as a small one over the limit.
    return ChosenFolder::accept(path, selfDefineFolder, FolderSizeLimit,
                                [this] { showFolderSizeLimitError(); });
}

// Uses the same folder, name and limit as acceptFolder but returns the refusal as text instead of
// showing it. An empty result means no objection.
QString ScreensaverWidget::judgedFolderRefusal(const QString& path) const
{
    return ChosenFolder::refusal(path, selfDefineFolder, FolderSizeLimit, folderSizeLimitError());
}

QString ScreensaverWidget::folderSizeLimitError()
{
    return tr("Error : User-defined Folder size limit is 5M!");
}

void ScreensaverWidget::showFolderSizeLimitError()
{
    UserPrompt::instance()->question(nullptr, QString(), folderSizeLimitError(), QMessageBox::Ok,
                                     QMessageBox::Ok, {{QMessageBox::Ok, tr("OK")}}, QMessageBox::Warning);
}

// Refuses any folder that overlaps tmpDir, the directory the pictures are copied into. An empty
// result means no objection.
QString ScreensaverWidget::folderRefusal(const QString& path)
{
    if (!overlapsFolder(path, tmpDir))
        return QString();
    return tr("The folder \"%1\" holds the package itself and cannot be used for the pictures.")
        .arg(shownName(path));
}

void ScreensaverWidget::browse()
{
    const QString chosen = ChosenFolder::followed(
        UserPrompt::instance()->existingDirectory(this, tr("Open Directory"), QString()));
    // An empty answer ends the browse with nothing changed.
    if (chosen.isEmpty())
        return;
    const QString refusal = folderRefusal(chosen);
    if (!refusal.isEmpty()) {
        UserPrompt::instance()->question(nullptr, QString(), refusal, QMessageBox::Ok, QMessageBox::Ok,
                                         {{QMessageBox::Ok, tr("OK")}}, QMessageBox::Warning);
        return;
    }
    if (!acceptFolder(chosen))
        return;
    // Only a folder that passed both checks becomes chosenFolder. writeFile compares the field's
    // text with it to decide whether to copy.
    saveFlag = false;
    chosenFolder = chosen;
    folderLineEdit->setText(chosen);
}

QString ScreensaverWidget::folderCopy()
{
    return tmpDir + QLatin1Char('/') + selfDefineFolder;
}

// There are three cases, based on the folder text. When no folder is used (another type, or empty
// text), the package copy is removed and the folder is forgotten. A path equal to chosenFolder is
// checked again and copied. A typed path that differs from the stored real name only draws a
// warning. For example, type 3 with /pics chosen by Browse copies it, while type 2 removes
// self_define_folder.
bool ScreensaverWidget::writeFile(const QString& fileName)
{
    const QString text = folderLineEdit->text();
    // Pictures that no choice shows any more leave the package, which may
    // then fit within its size limit again.
    const bool used = screenSaverComboBox->currentIndex() == kCustomizedFolder && !text.isEmpty();
    const bool isPath = used && text.contains(QLatin1Char('/'));
    const bool copy = isPath && text == chosenFolder;
    if (!used) {
        // A copy that cannot be removed stops the save before the file is written.
        if (!removeDir(folderCopy())) {
            SaveProblem::report(folderCopy());
            return false;
        }
        folderName.clear();
        folderRealNameMap.clear();
    }
    if (copy) {
        // The folder may have changed since it was chosen; one that is gone
        // leaves the package its pictures, below. A refusal is told once, by
        // the save's own message.
        const QFileInfo source(text);
        const bool present = source.isDir() && !source.isSymLink();
        QString refusal = folderRefusal(text);
        // The size check runs only on a folder that still exists and is not a link. A missing
        // folder reaches replaceCopy's failure branch below.
        if (refusal.isEmpty() && present)
            refusal = judgedFolderRefusal(text);
        if (!refusal.isEmpty()) {
            SaveProblem::report(text);
            SaveProblem::refuse(refusal);
            return false;
        }
        // On success the file records self_define_folder, with the source path as its real name.
        if (ScreensaverFolder::replaceCopy(text, folderCopy())) {
            folderName = selfDefineFolder;
            folderRealNameMap.clear();
            folderRealNameMap.insert(selfDefineFolder, text);
        } else {
            // Gone or unreadable: the pictures the package has stay.
            reportLine(QStringLiteral("Error: Cannot copy the picture folder ") + text +
                       QStringLiteral(", the package keeps its pictures"));
        }
    } else if (isPath && text != folderRealNameMap.value(selfDefineFolder)) {
        // This only warns; the save goes on with the folder the package already had.
        UserPrompt::instance()->question(
            nullptr, QString(),
            tr("The folder \"%1\" was typed, not chosen: the package keeps its pictures. Please choose the "
               "folder with Browse.")
                .arg(shownName(text)),
            QMessageBox::Ok, QMessageBox::Ok, {{QMessageBox::Ok, tr("OK")}}, QMessageBox::Warning);
    }

    ScreensaverConfig config;
    config.type = QString::number(screenSaverComboBox->currentIndex());
    config.time = withoutCommas(timeOutLineEdit->text());
    config.lcdoff = withoutCommas(lcdOffLineEdit->text());
    // A path names the pictures the package holds; anything else is kept as
    // typed.
    config.folder = isPath || !used ? folderName : text;
    // With a path or no folder, the name is folderName: self_define_folder, or empty after a
    // removal. Text without a slash is written as it stands.
    config.folderRealName = folderRealNameMap.value(selfDefineFolder);
    config.interval = intervalLineEdit->text();
    config.http = httpLineEdit->text();
    // saveFlag is set only after the file is written, so a failed write leaves the page unsaved.
    if (!ScreensaverConfigFile::write(fileName, config))
        return false;
    saveFlag = true;
    return true;
}

bool ScreensaverWidget::readFile(const QString& fileName)
{
    const ScreensaverConfigRead read = ScreensaverConfigFile::read(fileName);
    if (!read.ok)
        return false;
    parseScreensaverElement(read);
    saveFlag = true;
    return true;
}

// Each field is set only when the file had it; absent fields keep their current text. Setting the
// type runs currentIndexChanged_Slot, which updates the rows and clears saveFlag; readFile sets
// saveFlag back afterwards. A stored real name also clears chosenFolder, so writeFile will not
// copy it again until Browse picks it.
void ScreensaverWidget::parseScreensaverElement(const ScreensaverConfigRead& read)
{
    // An index out of range leaves no type chosen.
    if (read.type)
        screenSaverComboBox->setCurrentIndex(read.type->toInt());
    if (read.time)
        timeOutLineEdit->setText(*read.time);
    if (read.lcdoff)
        lcdOffLineEdit->setText(*read.lcdoff);
    if (read.folder)
        folderName = selfDefineFolder;
    if (read.folderRealName) {
        folderLineEdit->setText(*read.folderRealName);
        folderRealNameMap.insert(selfDefineFolder, *read.folderRealName);
        chosenFolder.clear();
    }
    if (read.interval)
        intervalLineEdit->setText(*read.interval);
    if (read.http)
        httpLineEdit->setText(*read.http);
}

void ScreensaverWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ScreensaverWidget::retranslateUi()
{
    screenSaverLabel->setText(tr("Screen Saver:"));
    // Relabelled in place: the choice stays and no question comes up.
    for (int i = 0; i < int(std::size(kTypes)); ++i)
        screenSaverComboBox->setItemText(i, tr(kTypes[i]));
    timeOutLabel->setText(tr("Time Out (0~600000 s):"));
    lcdOffLabel->setText(tr("LCD Auto Power Off Time (0~600000 s):"));
    folderLabel->setText(tr("Picture Folder:"));
    browseButton->setText(tr("Browse"));
    intervalLabel->setText(tr("Picture Update Time Interval (3~999 s):"));
    httpLabel->setText(tr("HTTP URL:"));
}
