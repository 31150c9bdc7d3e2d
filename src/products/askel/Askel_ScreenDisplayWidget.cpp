/*
 * Builds the Askel screen display page: a screen-saver group and a background group of labelled
 * fields, with rows shown or enabled according to the two combo boxes. Every user edit, radio
 * toggle or combo change clears saved, which isSaved reports and only writeScreenDisplayFile or
 * readScreenDisplayFile set again. The Browse buttons fill a field with a path only after size and
 * content checks that end in warning prompts; the copying into the working tree happens later,
 * when the page is written. retranslateUi sets every visible text, both at construction and again
 * on each LanguageChange event.
 */
#include "Askel_ScreenDisplayWidget.h"

#include "AskelPackageNames.h"

#include "ChosenFolder.h"
#include "ChosenPicture.h"
#include "StrictIntValidator.h"
#include "UserPrompt.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <iterator>

namespace {
// The combo's index is what the file stores as the screen-saver type, so this order must match the
// constants: entry 1 is CustomizedFolder and entry 2 is HttpUrl.
const char* const kScreenSavers[] = {QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Default Folder"),
                                     QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Customized Folder"),
                                     QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "HTTP URL"),
                                     QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "World Photos"),
                                     QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Flickr"),
                                     QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Photobucket"),
                                     QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Phanfare")};
// Entry 4, the fifth, must stay CustomizedBackground, the only index that enables the picture rows
// and makes pictureEntry copy a picture.
const char* const kBackgrounds[] = {QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Default"),
                                    QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Pattern1"),
                                    QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Pattern2"),
                                    QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Pattern3"),
                                    QT_TRANSLATE_NOOP("Askel_ScreenDisplayWidget", "Customized")};
} // namespace

Askel_ScreenDisplayWidget::Askel_ScreenDisplayWidget(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Times"), 11));
    screenSaverLabel = new QLabel;
    screenSaverComboBox = new QComboBox;
    for (const char* text : kScreenSavers)
        screenSaverComboBox->addItem(tr(text));
    pictureFolderLabel = new QLabel;
    pictureFolderLineEdit = new QLineEdit;
    pictureFolderPushButton = new QPushButton;
    httpUrlLabel = new QLabel;
    httpUrlLineEdit = new QLineEdit;
    intervalLabel = new QLabel;
    intervalLineEdit = new QLineEdit(QStringLiteral("10"));
    // Accepts 10 to 999, as the label says: "5" is only a partial match, so it can be typed but is
    // not acceptable, and "1000" cannot be typed at all.
    intervalLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]{1,2}")), this));
    timeOutLabel = new QLabel;
    timeOutLineEdit = new QLineEdit(QStringLiteral("5"));
    // Qt's own integer validator keeps a number above its top as
    // intermediate input; these fields refuse it.
    auto* seconds = new StrictIntValidator(0, 600000, this);
    // The one validator serves lcdOffLineEdit too; it is parented to the page, so it lives as long
    // as both fields.
    timeOutLineEdit->setValidator(seconds);
    lcdOffLabel = new QLabel;
    lcdOffLineEdit = new QLineEdit(QStringLiteral("15"));
    lcdOffLineEdit->setValidator(seconds);
    backgroundLabel = new QLabel;
    backgroundComboBox = new QComboBox;
    for (const char* text : kBackgrounds)
        backgroundComboBox->addItem(tr(text));
    pictureLabel = new QLabel;
    pictureLineEdit = new QLineEdit;
    picturePushButton = new QPushButton;
    imagePositionLabel = new QLabel;
    stretchRadioButton = new QRadioButton;
    wholeTileRadioButton = new QRadioButton;
    scaleTileRadioButton = new QRadioButton;
    // Starting with one position checked means the file always has an image-pos to write, since
    // writeScreenDisplayFile writes the first checked button and writes none if none is checked.
    stretchRadioButton->setChecked(true);

    auto* saverGrid = new QGridLayout;
    saverGrid->addWidget(screenSaverLabel, 0, 0);
    saverGrid->addWidget(screenSaverComboBox, 0, 1);
    saverGrid->addWidget(pictureFolderLabel, 1, 0);
    saverGrid->addWidget(pictureFolderLineEdit, 1, 1);
    saverGrid->addWidget(pictureFolderPushButton, 1, 2);
    saverGrid->addWidget(httpUrlLabel, 2, 0);
    saverGrid->addWidget(httpUrlLineEdit, 2, 1);
    saverGrid->addWidget(intervalLabel, 3, 0);
    saverGrid->addWidget(intervalLineEdit, 3, 1);
    saverGrid->addWidget(timeOutLabel, 4, 0);
    saverGrid->addWidget(timeOutLineEdit, 4, 1);
    saverGrid->addWidget(lcdOffLabel, 5, 0);
    saverGrid->addWidget(lcdOffLineEdit, 5, 1);
    screenSaverGroupBox = new QGroupBox;
    screenSaverGroupBox->setLayout(saverGrid);
    screenSaverGroupBox->setMinimumHeight(260);

    auto* backgroundGrid = new QGridLayout;
    backgroundGrid->addWidget(backgroundLabel, 6, 0);
    backgroundGrid->addWidget(backgroundComboBox, 6, 1, 1, 2);
    backgroundGrid->addWidget(pictureLabel, 7, 0);
    backgroundGrid->addWidget(pictureLineEdit, 7, 1, 1, 2);
    backgroundGrid->addWidget(picturePushButton, 7, 3);
    backgroundGrid->addWidget(imagePositionLabel, 8, 0);
    backgroundGrid->addWidget(stretchRadioButton, 8, 1);
    backgroundGrid->addWidget(wholeTileRadioButton, 8, 2);
    backgroundGrid->addWidget(scaleTileRadioButton, 8, 3);
    pictureLabel->setMinimumWidth(180);
    backgroundGroupBox = new QGroupBox;
    backgroundGroupBox->setLayout(backgroundGrid);

    auto* page = new QGridLayout(this);
    page->addWidget(screenSaverGroupBox, 0, 0);
    page->addWidget(backgroundGroupBox, 1, 0);
    setMinimumSize(650, 480);
    setMaximumSize(650, 480);
    // The screen saver starts at index 0, so the folder and URL rows start hidden;
    // on_screenSaverChanged shows them later. The first addItem already selected 0 before any
    // connect below, so no slot ran for it.
    for (QWidget* w : std::initializer_list<QWidget*>{pictureFolderLabel, pictureFolderLineEdit,
                                                      pictureFolderPushButton, httpUrlLabel, httpUrlLineEdit})
        w->hide();
    retranslateUi();

    // QOverload picks the int form of the overloaded currentIndexChanged signal.
    connect(screenSaverComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Askel_ScreenDisplayWidget::on_screenSaverChanged);
    connect(pictureFolderPushButton, &QPushButton::clicked, this,
            &Askel_ScreenDisplayWidget::on_pictureFolderPushButton);
    // textEdited fires only on the user's typing, not on setText, so the reads and the Browse
    // slots set saved themselves.
    for (QLineEdit* e : {pictureFolderLineEdit, httpUrlLineEdit, intervalLineEdit, timeOutLineEdit,
                         lcdOffLineEdit, pictureLineEdit})
        connect(e, &QLineEdit::textEdited, this, &Askel_ScreenDisplayWidget::on_sth_changed);
    connect(picturePushButton, &QPushButton::clicked, this, &Askel_ScreenDisplayWidget::on_picturePushButton);
    // toggled also fires on setChecked, once for the button that is cleared and once for the one
    // that is checked, so a file read marks the page unsaved until readScreenDisplayFile sets
    // saved at its end.
    for (QRadioButton* b : {stretchRadioButton, wholeTileRadioButton, scaleTileRadioButton})
        connect(b, &QRadioButton::toggled, this, &Askel_ScreenDisplayWidget::on_sth_changed);
    connect(backgroundComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Askel_ScreenDisplayWidget::on_backgroundChanged);
    // Runs the background rule once: the picture rows start disabled. The
    // page is unsaved until its first write.
    backgroundComboBox->setCurrentIndex(1);
    // currentIndexChanged fires only on a real change, and the index is already 0, so it is moved
    // to 1 first. Both calls reach on_backgroundChanged; the second disables the picture rows and
    // leaves only Stretch enabled.
    backgroundComboBox->setCurrentIndex(0);
}

Askel_ScreenDisplayWidget::~Askel_ScreenDisplayWidget() = default;

void Askel_ScreenDisplayWidget::on_sth_changed()
{
    saved = false;
}

// Any other index hides both groups of rows. For example, index 2 hides the folder rows and shows
// the URL rows. Hidden fields keep their text; folderEntry ignores the folder text unless
// CustomizedFolder is selected.
void Askel_ScreenDisplayWidget::on_screenSaverChanged(int index)
{
    saved = false;
    for (QWidget* w :
         std::initializer_list<QWidget*>{pictureFolderLabel, pictureFolderLineEdit, pictureFolderPushButton})
        w->setVisible(index == CustomizedFolder);
    httpUrlLabel->setVisible(index == HttpUrl);
    httpUrlLineEdit->setVisible(index == HttpUrl);
}

// For example, at index 0 with Whole Tile checked, only Whole Tile stays enabled; at index 4 all
// three buttons are enabled.
void Askel_ScreenDisplayWidget::on_backgroundChanged(int index)
{
    saved = false;
    const bool customized = index == CustomizedBackground;
    for (QWidget* w : std::initializer_list<QWidget*>{pictureLabel, pictureLineEdit, picturePushButton,
                                                      imagePositionLabel})
        w->setEnabled(customized);
    // The chosen position stays readable beside the greyed-out others.
    for (QRadioButton* b : {stretchRadioButton, wholeTileRadioButton, scaleTileRadioButton})
        b->setEnabled(customized || b->isChecked());
}

// An empty result means the dialog was cancelled, and the field stays as it was.
void Askel_ScreenDisplayWidget::on_picturePushButton()
{
    const QString file = UserPrompt::instance()->openFileName(this, tr("select icon dialog"), tr("/home"),
                                                              tr("Image File(*.png *.jpg *.bmp)"));
    if (file.isEmpty())
        return;
    // SizeLimit is 5,242,880 bytes, so a file of 5,242,881 bytes is refused here, before
    // ChosenPicture reads its content.
    if (QFileInfo(file).size() > SizeLimit) {
        showPictureSizeError();
        return;
    }
    // Judged as every wallpaper is, and refused in the same words.
    if (!ChosenPicture::accept(file, "Askel_ScreenDisplayWidget"))
        return;
    // Only the path is stored; pictureEntry copies the picture into the working tree when the page
    // is written.
    pictureLineEdit->setText(file);
    // A chosen picture goes into the package like a chosen folder.
    saved = false;
}

void Askel_ScreenDisplayWidget::on_pictureFolderPushButton()
{
    const QString folder = ChosenFolder::followed(
        UserPrompt::instance()->existingDirectory(this, tr("Open Directory"), QString()));
    // cleanPath drops a trailing slash so that fileName is not empty: "/a/pics/" gives "pics",
    // which freeFolderName turns into "pics_1" if "pics" is taken. This is the same name
    // folderEntry will choose at write time, so both judge the same package entry.
    if (folder.isEmpty() ||
        !acceptFolder(folder, freeFolderName(QFileInfo(QDir::cleanPath(folder)).fileName())))
        return;
    // setText emits no textEdited, so this line is what marks the choice unsaved.
    saved = false;
    pictureFolderLineEdit->setText(folder);
}

bool Askel_ScreenDisplayWidget::acceptFolder(const QString& folder, const QString& nameInPackage)
{
    // The lambda lets ChosenFolder report a size refusal with this page's own message, and
    // replacedCopy names the copy the new folder would replace.
    return ChosenFolder::accept(
        folder, nameInPackage, SizeLimit, [this] { showFolderSizeError(); }, replacedCopy());
}

QString Askel_ScreenDisplayWidget::replacedCopy() const
{
    // Gives folderName only when it is set and AskelPackageNames::isExistingCopy accepts it as a
    // folder; otherwise it gives an empty string.
    return !folderName.isEmpty() && AskelPackageNames::isExistingCopy(folderName, true) ? folderName
                                                                                        : QString();
}

void Askel_ScreenDisplayWidget::showFolderSizeError()
{
    UserPrompt::instance()->question(nullptr, QString(), tr("Error : User-defined Folder size limit is 5M!"),
                                     QMessageBox::Ok, QMessageBox::Ok, {{QMessageBox::Ok, tr("OK")}},
                                     QMessageBox::Warning);
}

void Askel_ScreenDisplayWidget::showPictureSizeError()
{
    UserPrompt::instance()->question(nullptr, QString(), tr("Error : Single picture size limit is 5M!"),
                                     QMessageBox::Ok, QMessageBox::Ok, {{QMessageBox::Ok, tr("OK")}},
                                     QMessageBox::Warning);
}

void Askel_ScreenDisplayWidget::changeEvent(QEvent* event)
{
    // Texts are reset before the base handler sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Askel_ScreenDisplayWidget::retranslateUi()
{
    screenSaverLabel->setText(tr("Screen Saver:"));
    // setItemText keeps each item's index and the current selection, so translating emits no
    // currentIndexChanged and leaves saved untouched. The bound on both counts keeps the loop
    // within the array and the combo's items.
    for (int i = 0; i < screenSaverComboBox->count() && i < int(std::size(kScreenSavers)); ++i)
        screenSaverComboBox->setItemText(i, tr(kScreenSavers[i]));
    pictureFolderLabel->setText(tr("Picture Folder:"));
    pictureFolderPushButton->setText(tr("Browse"));
    httpUrlLabel->setText(tr("HTTP URL:"));
    intervalLabel->setText(tr("Interval(10~999 s):"));
    timeOutLabel->setText(tr("Time Out (0~600000 s):"));
    lcdOffLabel->setText(tr("LCD Auto Power Off Time (0~600000 s):"));
    backgroundLabel->setText(tr("Desktop Background:"));
    for (int i = 0; i < backgroundComboBox->count() && i < int(std::size(kBackgrounds)); ++i)
        backgroundComboBox->setItemText(i, tr(kBackgrounds[i]));
    pictureLabel->setText(tr("Picture:"));
    picturePushButton->setText(tr("Browse"));
    imagePositionLabel->setText(tr("Image Position:"));
    stretchRadioButton->setText(tr("Stretch"));
    wholeTileRadioButton->setText(tr("Whole Tile"));
    scaleTileRadioButton->setText(tr("Scale Tile"));
    screenSaverGroupBox->setTitle(tr("Screen Saver:"));
    backgroundGroupBox->setTitle(tr("Background:"));
}
