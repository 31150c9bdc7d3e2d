/*
 * Builds the screensaver form from a ScreensaverProfile and maps between combo indexes and the
 * profile's value strings. Any edit clears saveFlag, and only a successful read or write sets it
 * again. readConfigFile fills the form through ScreensaverConfigFile::read and parseConfigElement.
 * writeConfigFile decides whether the folder field names a folder to copy, one the package already
 * holds, nothing, or a bare name; it writes the file, and only then copies the folder to copyPath
 * or removes the copy there. folderName, folderRealNames and m_chosenFolder record where the
 * folder text came from, and browse, parseConfigElement and writeConfigFile keep them in step.
 */
#include "ScreensaverPage.h"

#include "AppGlobals.h"
#include "ChosenFolder.h"
#include "FolderOps.h"
#include "Log.h"
#include "PageText.h"
#include "SafeName.h"
#include "SaveProblem.h"
#include "ScreensaverConfigFile.h"
#include "ScreensaverFolder.h"
#include "ShownName.h"
#include "UserPrompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ScreensaverPage::ScreensaverPage(const ScreensaverProfile& profile, const char* trContext, QWidget* parent)
    : QWidget(parent), m_profile(profile), m_context(trContext)
{
    // Equal minimum and maximum hold the page at a fixed 600 by 400.
    setMinimumSize(600, 400);
    setMaximumSize(600, 400);
    setFont(QFont(QStringLiteral("Times"), 11, QFont::Normal, false));

    screensaverLabel = new QLabel;
    // Each box is filled before it is connected, so building the page marks nothing unsaved.
    screensaverComboBox = choiceBox("screensaverComboBox", m_profile.sources);
    connect(screensaverComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ScreensaverPage::currentIndexChanged_Slot);

    timeoutLabel = new QLabel;
    timeoutComboBox = choiceBox("timeoutComboBox", m_profile.timeouts);

    lcdOffLabel = new QLabel;
    lcdOffComboBox = choiceBox("lcdOffComboBox", m_profile.lcdOffTimes);

    localPicturesLabel = new QLabel;
    localPicturesLineEdit = new QLineEdit;
    localPicturesLineEdit->setObjectName(QStringLiteral("localPicturesLineEdit"));
    browseButton = new QPushButton;
    browseButton->setObjectName(QStringLiteral("browseButton"));
    browseButton->setMaximumWidth(80);
    browseButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    connect(localPicturesLineEdit, &QLineEdit::textEdited, this, &ScreensaverPage::setSaveFlag_Slot);
    connect(browseButton, &QPushButton::clicked, this, &ScreensaverPage::browse);

    intervalLabel = new QLabel;
    intervalComboBox = choiceBox("intervalComboBox", m_profile.intervals);
    // A change in a time-out, LCD time or interval only marks the page unsaved; the source box has
    // its own slot.
    for (QComboBox* box : {timeoutComboBox, lcdOffComboBox, intervalComboBox})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ScreensaverPage::setSaveFlag_Slot);

    if (m_profile.orientation) {
        landscapeLabel = new QLabel;
        landscapeCheckBox = new QCheckBox;
        landscapeCheckBox->setObjectName(QStringLiteral("landscapeCheckBox"));
        connect(landscapeCheckBox, &QCheckBox::clicked, this, &ScreensaverPage::setSaveFlag_Slot);
    }

    internetPicturesLabel = new QLabel;
    internetPicturesLineEdit = new QLineEdit;
    internetPicturesLineEdit->setObjectName(QStringLiteral("internetPicturesLineEdit"));
    connect(internetPicturesLineEdit, &QLineEdit::textEdited, this, &ScreensaverPage::setSaveFlag_Slot);

    auto* grid = new QGridLayout;
    grid->addWidget(screensaverLabel, 0, 0);
    grid->addWidget(screensaverComboBox, 0, 1);
    grid->addWidget(internetPicturesLabel, 1, 0);
    grid->addWidget(internetPicturesLineEdit, 1, 1);
    // The local row shares grid row 1 with the internet row; both start hidden, and
    // currentIndexChanged_Slot decides which one shows.
    grid->addWidget(localPicturesLabel, 1, 0);
    grid->addWidget(localPicturesLineEdit, 1, 1);
    grid->addWidget(browseButton, 1, 2);
    grid->addWidget(timeoutLabel, 2, 0);
    grid->addWidget(timeoutComboBox, 2, 1);
    grid->addWidget(lcdOffLabel, 3, 0);
    grid->addWidget(lcdOffComboBox, 3, 1);
    grid->addWidget(intervalLabel, 4, 0);
    grid->addWidget(intervalComboBox, 4, 1);
    if (landscapeCheckBox) {
        grid->addWidget(landscapeLabel, 5, 0);
        grid->addWidget(landscapeCheckBox, 5, 1);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(internetPicturesLabel), static_cast<QWidget*>(internetPicturesLineEdit),
          static_cast<QWidget*>(localPicturesLabel), static_cast<QWidget*>(localPicturesLineEdit),
          static_cast<QWidget*>(browseButton)})
        w->setVisible(false);
    setLayout(grid);

    setTexts();

    // A new page holds no folder and counts as saved.
    folderName.clear();
    folderRealNames.clear();
    saveFlag = true;
}

QComboBox* ScreensaverPage::choiceBox(const char* objectName, const QList<ScreensaverChoice>& choices) const
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(objectName));
    fill(box, choices, m_context);
    return box;
}

void ScreensaverPage::setTexts()
{
    screensaverLabel->setText(tr_("Screen Saver:"));
    timeoutLabel->setText(tr_("Screen Saver Timeout:"));
    lcdOffLabel->setText(tr_("LCD Auto Power Off Time:"));
    localPicturesLabel->setText(tr_("Local Pictures:"));
    browseButton->setText(tr_("Browse"));
    intervalLabel->setText(tr_("Interval Between Every Two Pictures:"));
    if (landscapeLabel)
        landscapeLabel->setText(tr_("Landscape screen:"));
    internetPicturesLabel->setText(tr_("Internet Pictures:"));
}

QString ScreensaverPage::tr_(const char* text) const
{
    return pageTr(m_context, text);
}

void ScreensaverPage::fill(QComboBox* box, const QList<ScreensaverChoice>& choices, const char* context)
{
    for (const ScreensaverChoice& c : choices)
        box->addItem(pageTr(context, c.text));
}

int ScreensaverPage::indexOfValue(const QList<ScreensaverChoice>& choices, const QString& value)
{
    for (int i = 0; i < choices.size(); ++i) {
        // Values compare as exact text: "60" finds the 1 Minute entry, while "060" finds nothing
        // and gives -1.
        if (value == QLatin1String(choices.at(i).value))
            return i;
    }
    return -1;
}

QString ScreensaverPage::valueAt(const QList<ScreensaverChoice>& choices, int index)
{
    // An index out of range, such as -1 from an empty box, gives a null string.
    return index >= 0 && index < choices.size() ? QLatin1String(choices.at(index).value) : QString();
}

QString ScreensaverPage::copyPath() const
{
    // With the standard profile this is tmpDir/self_define_folder.
    return tmpDir + QLatin1Char('/') + m_profile.folderName;
}

void ScreensaverPage::setSaveFlag_Slot()
{
    saveFlag = false;
}

void ScreensaverPage::currentIndexChanged_Slot(int index)
{
    // With the standard profile, index 1 shows the local row, index 2 shows the internet row, and
    // index 0 hides both.
    const bool local = index == m_profile.localSource;
    const bool internet = index == m_profile.internetSource;
    internetPicturesLabel->setVisible(internet);
    internetPicturesLineEdit->setVisible(internet);
    localPicturesLabel->setVisible(local);
    localPicturesLineEdit->setVisible(local);
    browseButton->setVisible(local);
    saveFlag = false;
}

void ScreensaverPage::browse()
{
    // A cancelled dialog gives an empty string and changes nothing. A refused folder has already
    // been explained in acceptFolder's own box.
    const QString chosen = ChosenFolder::followed(
        UserPrompt::instance()->existingDirectory(this, tr_("Open Directory"), QString()));
    if (chosen.isEmpty() || !acceptFolder(chosen))
        return;
    saveFlag = false;
    // Recording the browsed folder exempts it from the typed-folder check at save time; it still
    // passes folderRefusal.
    m_chosenFolder = chosen;
    localPicturesLineEdit->setText(chosen);
}

bool ScreensaverPage::acceptFolder(const QString& path)
{
    return ChosenFolder::accept(path, m_profile.folderName, m_profile.folderLimit,
                                [this] { showFolderSizeError(); });
}

QString ScreensaverPage::folderRefusal(const QString& path) const
{
    return ChosenFolder::refusal(path, m_profile.folderName, m_profile.folderLimit, folderSizeError());
}

QString ScreensaverPage::folderSizeError() const
{
    return tr_("Error : User-defined Folder size limit is 5M!");
}

void ScreensaverPage::showFolderSizeError()
{
    UserPrompt::instance()->question(nullptr, QString(), folderSizeError(), QMessageBox::Ok, QMessageBox::Ok,
                                     {{QMessageBox::Ok, tr_("OK")}}, QMessageBox::Warning);
}

QString ScreensaverPage::typedFolderRefusal(const QString& path) const
{
    // A typed folder goes through what Browse checks; never the working
    // tree itself or a part of it.
    const QFileInfo folder(path);
    // Both a typed path inside tmpDir and tmpDir inside the typed path are refused, along with
    // anything that is not a folder.
    if (!folder.isDir() || overlapsFolder(path, tmpDir))
        return tr_("The folder \"%1\" cannot be used for the pictures. Please choose a folder with Browse.")
            .arg(shownName(path));
    return QString();
}

bool ScreensaverPage::writeConfigFile(const QString& fileName)
{
    const QString text = localPicturesLineEdit->text();
    // Only text containing a slash or backslash counts as a path. A bare name such as "pics" falls
    // through to the last branch below and is written unchanged as the folder name.
    const bool isPath = text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'));
    // What a package named is shown only: its pictures are already in it.
    const QString packageName = folderRealNames.value(m_profile.folderName);
    // A folder copied in this run and moved away since: the copy is what ships.
    const bool movedAway = isPath && text == m_chosenFolder && text == packageName &&
                           folderName == m_profile.folderName && !QFileInfo::exists(text) &&
                           !QFileInfo(text).isSymLink() && QFileInfo(copyPath()).isDir();
    // For example, after a package named "/x/pics" is opened, m_chosenFolder is empty and the text
    // equals packageName, so the text comes from the package and is never copied. After a browse
    // to "/x/pics", the text equals m_chosenFolder and is copied instead.
    const bool fromPackage = isPath && ((text != m_chosenFolder && text == packageName) || movedAway);
    // Without the movedAway case, a vanished source would count as a copy and fail folderRefusal
    // on the next save.
    const bool copy = isPath && !fromPackage;
    // A refusal is told once, by the save's own message.
    if (copy && text != m_chosenFolder) {
        const QString refusal = typedFolderRefusal(text);
        if (!refusal.isEmpty()) {
            SaveProblem::report(text);
            SaveProblem::refuse(refusal);
            return false;
        }
    }

    ScreensaverConfig config;
    config.type = valueAt(m_profile.sources, screensaverComboBox->currentIndex());
    config.time = valueAt(m_profile.timeouts, timeoutComboBox->currentIndex());
    config.lcdoff = valueAt(m_profile.lcdOffTimes, lcdOffComboBox->currentIndex());
    // The copy is checked again even when it was browsed, because its contents or size may have
    // changed since the browse.
    if (copy) {
        // The folder may have changed since it was chosen.
        const QString refusal = folderRefusal(text);
        if (!refusal.isEmpty()) {
            SaveProblem::report(text);
            SaveProblem::refuse(refusal);
            return false;
        }
        config.folder = m_profile.folderName;
        config.folderRealName = text;
    } else if (fromPackage) {
        // folderName is empty here when the file that was read held a folderRealName but no folder
        // element.
        config.folder = folderName;
        config.folderRealName = packageName;
    } else if (text.isEmpty()) {
        // No folder: the package keeps no pictures either.
        config.folder = QStringLiteral("");
        config.folderRealName = QStringLiteral("");
    } else {
        config.folder = text;
        config.folderRealName = packageName;
    }
    config.interval = valueAt(m_profile.intervals, intervalComboBox->currentIndex());
    if (landscapeCheckBox) // without the row the file has no orientation element
        config.forceOrientation = landscapeCheckBox->isChecked() ? QStringLiteral("0") : QStringLiteral("-1");
    config.http = internetPicturesLineEdit->text();

    // The file is written before the folder is copied. If the copy then fails, the method returns
    // false and saveFlag stays false.
    if (!ScreensaverConfigFile::write(fileName, config))
        return false;
    if (copy) {
        if (!ScreensaverFolder::replaceCopy(text, copyPath())) {
            qCWarning(lcProducts) << "cannot copy the picture folder" << text << "into the package";
            SaveProblem::report(text);
            return false;
        }
        // From here the copied folder counts both as chosen in this run and as what the package
        // holds, which is what movedAway tests on later saves.
        m_chosenFolder = text;
        folderName = m_profile.folderName;
        folderRealNames.clear();
        folderRealNames.insert(m_profile.folderName, text);
    } else if (text.isEmpty()) {
        // Emptying the field also removes the copy from the working tree, so the package carries
        // no pictures.
        if (!removeDir(copyPath())) {
            SaveProblem::report(copyPath());
            return false;
        }
        m_chosenFolder.clear();
        folderName.clear();
        folderRealNames.clear();
    }
    saveFlag = true;
    return true;
}

bool ScreensaverPage::readConfigFile(const QString& fileName)
{
    const ScreensaverConfigRead read = ScreensaverConfigFile::read(fileName);
    // When ok is false nothing was read, so the form and saveFlag are left untouched.
    if (!read.ok)
        return false;
    parseConfigElement(read);
    saveFlag = true;
    return true;
}

void ScreensaverPage::parseConfigElement(const ScreensaverConfigRead& read)
{
    if (read.type) {
        // Index 0 is the fallback and is never matched, and a later match wins. With the standard
        // profile "6" selects index 2, while "2" or "9" stays at 0.
        const int code = read.type->toInt();
        int index = 0;
        for (int i = 0; i < m_profile.sources.size(); ++i) {
            if (i > 0 && QByteArray(m_profile.sources.at(i).value).toInt() == code)
                index = i;
        }
        screensaverComboBox->setCurrentIndex(index);
    }
    if (read.time)
        timeoutComboBox->setCurrentIndex(qMax(0, indexOfValue(m_profile.timeouts, *read.time)));
    if (read.lcdoff)
        lcdOffComboBox->setCurrentIndex(qMax(0, indexOfValue(m_profile.lcdOffTimes, *read.lcdoff)));
    // Only the presence of a folder element counts; its text is not used.
    if (read.folder)
        folderName = m_profile.folderName;
    if (read.folderRealName) {
        localPicturesLineEdit->setText(*read.folderRealName);
        folderRealNames.insert(m_profile.folderName, *read.folderRealName);
        // Clearing the chosen folder makes the path that was read count as the package's own, so
        // it is shown but never copied.
        m_chosenFolder.clear();
    }
    if (read.interval)
        intervalComboBox->setCurrentIndex(qMax(0, indexOfValue(m_profile.intervals, *read.interval)));
    if (read.forceOrientation && landscapeCheckBox) {
        // A value other than 0 or -1 leaves the box as it was.
        const int orientation = read.forceOrientation->toInt();
        if (orientation == 0)
            landscapeCheckBox->setChecked(true);
        else if (orientation == -1)
            landscapeCheckBox->setChecked(false);
    }
    if (read.http)
        internetPicturesLineEdit->setText(*read.http);
}

void ScreensaverPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ScreensaverPage::retranslateUi()
{
    // Refilling the lists passes through their change notifications; a
    // language switch is no edit.
    const bool saved = saveFlag;
    const QList<QPair<QComboBox*, const QList<ScreensaverChoice>*>> lists{
        {timeoutComboBox, &m_profile.timeouts},
        {lcdOffComboBox, &m_profile.lcdOffTimes},
        {intervalComboBox, &m_profile.intervals},
        {screensaverComboBox, &m_profile.sources}};
    for (const auto& list : lists) {
        const int index = list.first->currentIndex();
        list.first->clear();
        fill(list.first, *list.second, m_context);
        // The previous index is restored, which also brings back the source box's row visibility
        // through its slot.
        list.first->setCurrentIndex(index);
    }
    setTexts();
    saveFlag = saved;
}
