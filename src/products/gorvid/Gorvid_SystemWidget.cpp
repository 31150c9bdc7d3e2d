/*
 * Edits the Gorvid system page and keeps it in a fixed system_config.xml under the temporary
 * folder. The constructor builds a date-and-time group, a power manager group, a site-name group
 * and a language group driven by LanguageInputSection. It then fills the choice lists, lays out
 * all but the date-and-time group, and wires edits to clear saveFlag. readConfigFile offers each
 * element of the file to the language reader first and then to readElement, which sets the
 * widgets; the language values are applied once the whole file is read. writeConfigFile writes the
 * language, power and site-name elements, and sets saveFlag again only once the file is written
 * and the language section commits. retranslateUi relabels and refills the page while keeping
 * saveFlag as it was.
 */
#include "Gorvid_SystemWidget.h"

#include "AppGlobals.h"
#include "GorvidForm.h"
#include "GorvidFormerFiles.h"
#include "GorvidPagesProfile.h"
#include "Gorvid_AddInputMethodDialog.h"
#include "LanguageConfigFile.h"
#include "LanguageInputSection.h"
#include "Log.h"
#include "OutsideXml.h"
#include "PageXmlElements.h"
#include "XmlReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimeEdit>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// The page's file, whatever name a package gives.
QString configFile()
{
    // tmpDir is joined with a fixed name, so the path never depends on the page path or the former
    // file name the page setting is given.
    return tmpDir + QStringLiteral("/system_config.xml");
}

using GorvidForm::choose;
using GorvidForm::Items;
using GorvidForm::number;

// The order matters: the file's selectTimeZone number is handed to choose for this list's box, so
// inserting or moving an entry changes which zone a stored number picks.
const Items kTimeZones{
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-11:00 Midway Island"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-10:00 Hawaii"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-10:00 Alaska"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-8:00 Pacific Time"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-8:00 Tijuana"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-7:00 Arizona"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-7:00 Mountain Time"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT--6:00 Chihuahua"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-6:00 Central America"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-6:00 Central Time"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-6:00 Mexico City"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-6:00 Saskatchewan"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-5:00 Bogota"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-5:00 Eastern Time"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-4:00 Venezuela"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-4:00 Atlantic Time(Barbados)"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-4:00 Atlantic Time(Canada)"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-4:00 Manaus"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-3:30 Newfoundland"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-3:00 Santiago"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-3:00 Brasilia"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-3:00 Buenos Aires"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-3:00 Greenland"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-3:00 Montevideo"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-2:00 Mid-Atlantic"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-2:00 Cape Verde Islands"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT-1:00 Azores"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+0:00 Casablance"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+1:00 London,Dublin"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+1:00 Amsterdam,Berlin"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+1:00 Belgrade"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+1:00 Brussels"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+1:00 Sarajevo"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+1:00 W.Africa Time"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+2:00 Windhoek"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+2:00 Amman,Jordan"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+2:00 Athens,Istanbul"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+2:00 Beirut,Lebanon"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+2:00 Cairo"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+2:00 Helsinki"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+2:00 Jerusalem"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+2:00 Harare"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+3:00 Minsk"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+3:00 Baghdad"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+3:00 Moscow"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+3:00 Kuwait"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+3:00 Nairobi"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+3:30 Tehran"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+4:00 Baku"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+4:00 Tbilisi"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+4:00 Yerevan"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+4:00 Dubai"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+4:30 Kabul"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+5:00 Islamabad,Karachi"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+5:00 Ural'sk"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+5:00 Yekaterinburg"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+5:30 Kolkata"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+5:30 Sri Lanka"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+5:30 Kathmandu"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+6:00 Astana"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+6:30 Yangon"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+7:00 Krasnoyarsk"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+7:00 Bangkok"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+7:00 Jakarta"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+7:30 Kuala Lumpur"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+8:00 Beijing"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+8:00 Hong Kong"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+8:00 Irkutsk"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+8:00 Perth"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+8:00 Taipei"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+9:00 Seoul"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+9:00 Tokyo,Osaka"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+9:00 Yakutsk"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+9:30 Adelaide"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+9:30 Darwin"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+10:00 Brisbane"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+10:00 Sydney,Canberra"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+10:00 Vladivostok"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+10:00 Guam"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+11:00 Hobart"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+11:00 Magadan"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+12:00 Marshall Islands"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+12:00 Auckland"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+12:00 Fiji"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "GMT+13:00 Tonga"),
};

// Entries line up by position with kDateEditFormats below. For example, entry 0, the regional
// choice, shows the date as M/d/yyyy, so the two lists must grow and shrink together.
const Items kDateFormats{QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Regional(MM/DD/YYYY)"),
                         QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "YYYY/MM/DD"),
                         QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "MM/DD/YYYY"),
                         QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "DD/MM/YYYY")};
// The date editor's display format for each entry of kDateFormats.
const char* const kDateEditFormats[] = {"M/d/yyyy", "yyyy/MM/dd", "MM/dd/yyyy", "dd/MM/yyyy"};

// Written as the box's current index in enterSleepMode, so a stored 0 means Never and 6 means
// after 60 minutes; reordering these changes what existing files mean.
const Items kSleepModes{QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Never"),
                        QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "After 1 min"),
                        QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "After 5 mins"),
                        QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "After 10 mins"),
                        QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "After 15 mins"),
                        QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "After 30 mins"),
                        QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "After 60 mins")};

// Stored by index in transparency: 0 is Opaque and 4 is 20%.
const Items kTransparencies{
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Opaque"), QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "5%"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "10%"), QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "15%"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "20%")};

// Stored by index in displayPosition, from 0 for the upper left corner to 3 for the lower right.
const Items kPositions{QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Upper Left Corner"),
                       QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Upper Right Corner"),
                       QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Lower Left Corner"),
                       QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Lower Right Corner")};

// Stored by index in displayDuration: 0 hides the name and 4 always shows it.
const Items kDurations{QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Do Not Display"),
                       QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "1 Minute"),
                       QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "5 Minute"),
                       QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "10 Minute"),
                       QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Always Display")};

// Stored by index in fontSize, from 0 for the smallest to 6 for the largest.
const Items kFontSizes{
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Smallest"), QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Smaller"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Small"),    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Medium"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Large"),    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Larger"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Largest")};

// Texts of the shared language section, listed here for the translators.
[[maybe_unused]] const char* const kLanguageTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Language:"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "User-defined"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Enable"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Custom Language:"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Choose"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Select InputMethod:"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Import"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Delete"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "select a language file"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Image File(*.txt)"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Add Input Method"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget",
                      "Input-Method Name has already exist, please change another name!"),
    QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Apk parse error or Input-Method already exists, please check!"),
};

// A swatch is a button painted with a background colour; %1 takes one of the strings from
// fontColors.
const QString kSwatchStyle = QStringLiteral("QPushButton {background-color:%1;}");

} // namespace

// The language section is created before anything else because the language group lays it out
// later in the constructor. The lambda gives the section a way to create a
// Gorvid_AddInputMethodDialog on whatever host widget it passes.
Gorvid_SystemWidget::Gorvid_SystemWidget(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Times"), 11, QFont::Normal, false));

    m_language = new LanguageInputSection(
        GorvidPages::language(), staticMetaObject.className(),
        [](QWidget* host) { return new Gorvid_AddInputMethodDialog(host); }, this);

    // The builders only create widgets, and fillLists must follow them because it fills the boxes
    // they create.
    buildDateTime();
    buildPowerManager();
    buildSiteName();
    fillLists();

    languageGroupBox = new QGroupBox(languageGroupTitle());
    auto* languageGrid = new QGridLayout;
    m_language->placeInto(languageGrid, false);
    languageGroupBox->setLayout(languageGrid);
    languageGroupBox->setMinimumWidth(400);

    GorvidForm::layRows(dateTimeGroupBox,
                        {{ntpServerLabel, ntpServerLineEdit},
                         {setDateLabel, dateEdit},
                         {timeZoneLabel, timeZoneComboBox},
                         {setTimeLabel, timeEdit},
                         {use24FormatLabel, use24FormatCheckBox},
                         {dateFormatLabel, dateFormatComboBox}},
                        400);
    // Read from the file but never shown nor written: owned by the page, kept
    // out of its layout and hidden, or it would show at the page's corner.
    dateTimeGroupBox->setParent(this);
    dateTimeGroupBox->hide();

    GorvidForm::layRows(powerManagerGroupBox, {{sleepModeLabel, sleepModeComboBox}}, 400);

    GorvidForm::layRows(siteNameGroupBox,
                        {{transparencyLabel, transparencyComboBox},
                         {siteNameLabel, siteNameLineEdit},
                         {displayPositionLabel, displayPositionComboBox},
                         {displayDurationLabel, displayDurationComboBox},
                         {horizontalOffsetLabel, horizontalOffsetSlider},
                         {verticalOffsetLabel, verticalOffsetSlider},
                         {fontColorLabel, fontColorBtn},
                         {fontSizeLabel, fontSizeComboBox},
                         {boldLabel, boldCheckBox}},
                        400);

    // The site-name group spans both rows of the left column, with language at the top right and
    // power manager below it. The hidden date-and-time group gets no cell.
    auto* page = new QGridLayout;
    page->addWidget(siteNameGroupBox, 0, 0, 2, 1);
    page->addWidget(languageGroupBox, 0, 1);
    page->addWidget(powerManagerGroupBox, 1, 1);
    setLayout(page);

    // The connections are made only after this line and after fillLists. So filling the boxes and
    // painting the first swatch raise no edits, and a fresh page starts saved.
    saveFlag = true;

    // Every value the file holds marks the page unsaved when edited; the
    // date-and-time group is never written, so it marks nothing.
    connect(m_language, &LanguageInputSection::edited, this, &Gorvid_SystemWidget::setSaveFlag_Slot);
    // The 24-hour box and the date format only change how the hidden date and time editors
    // display, so they are not tied to the saved state.
    connect(use24FormatCheckBox, &QCheckBox::clicked, this, &Gorvid_SystemWidget::slot24hourFormat);
    connect(dateFormatComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Gorvid_SystemWidget::slotDateFormat);
    // Any index change marks the page unsaved, including changes made by readElement or by
    // refilling the lists. That is why readConfigFile sets saveFlag at its end and retranslateUi
    // puts it back.
    for (QComboBox* box : {sleepModeComboBox, transparencyComboBox, displayPositionComboBox,
                           displayDurationComboBox, fontSizeComboBox})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &Gorvid_SystemWidget::setSaveFlag_Slot);
    // textEdited fires only for typing, not for the setText calls in readElement, so reading a
    // site name does not count as an edit.
    connect(siteNameLineEdit, &QLineEdit::textEdited, this, &Gorvid_SystemWidget::setSaveFlag_Slot);
    // toggled also fires for setChecked from readElement, unlike textEdited above.
    connect(boldCheckBox, &QCheckBox::toggled, this, &Gorvid_SystemWidget::setSaveFlag_Slot);
    // The swatch only opens the palette; the page is marked unsaved in slotChoiceFontColorBtn, and
    // only when a different colour is picked.
    connect(fontColorBtn, &QPushButton::clicked, this, &Gorvid_SystemWidget::slotFontColorBtn);
    // Each slider is connected twice: once here to refresh its label, and once below to mark the
    // page unsaved. Qt calls the slots in connection order, so the label updates first.
    connect(horizontalOffsetSlider, &QSlider::valueChanged, this, &Gorvid_SystemWidget::slotHorizontalOffset);
    connect(verticalOffsetSlider, &QSlider::valueChanged, this, &Gorvid_SystemWidget::slotVerticalOffset);
    connect(horizontalOffsetSlider, &QSlider::valueChanged, this, &Gorvid_SystemWidget::setSaveFlag_Slot);
    connect(verticalOffsetSlider, &QSlider::valueChanged, this, &Gorvid_SystemWidget::setSaveFlag_Slot);
}

void Gorvid_SystemWidget::buildDateTime()
{
    ntpServerLabel = new QLabel(tr("Assign NTP Server Address:"));
    ntpServerLineEdit = new QLineEdit;
    setDateLabel = new QLabel(tr("Set Date:"));
    dateEdit = new QDateEdit;
    // Starts in the display format of kDateFormats entry 0, the first item the date format box
    // shows.
    dateEdit->setDisplayFormat(QLatin1String(kDateEditFormats[0]));
    timeZoneLabel = new QLabel(tr("Select Time Zone:"));
    timeZoneComboBox = new QComboBox;
    setTimeLabel = new QLabel(tr("Set Time:"));
    timeEdit = new QTimeEdit;
    use24FormatLabel = new QLabel(tr("Use 24-hour Format:"));
    use24FormatCheckBox = new QCheckBox;
    dateFormatLabel = new QLabel(tr("Select Date Format:"));
    dateFormatComboBox = new QComboBox;
    dateTimeGroupBox = new QGroupBox(tr("Date & Time"));
}

void Gorvid_SystemWidget::buildPowerManager()
{
    sleepModeLabel = new QLabel(tr("Enter Sleep Mode(Min.):"));
    sleepModeComboBox = new QComboBox;
    sleepModeComboBox->setObjectName(QStringLiteral("sleepModeComboBox"));
    powerManagerGroupBox = new QGroupBox(tr("Power Manager"));
}

void Gorvid_SystemWidget::buildSiteName()
{
    transparencyLabel = new QLabel(tr("Transparency:"));
    transparencyComboBox = new QComboBox;
    transparencyComboBox->setObjectName(QStringLiteral("transparencyComboBox"));
    siteNameLabel = new QLabel(tr("Site Name:"));
    siteNameLineEdit = new QLineEdit;
    siteNameLineEdit->setObjectName(QStringLiteral("siteNameLineEdit"));
    displayPositionLabel = new QLabel(tr("Display Position:"));
    displayPositionComboBox = new QComboBox;
    displayPositionComboBox->setObjectName(QStringLiteral("displayPositionComboBox"));
    displayDurationLabel = new QLabel(tr("Display Duration:"));
    displayDurationComboBox = new QComboBox;
    displayDurationComboBox->setObjectName(QStringLiteral("displayDurationComboBox"));
    // The labels start at offset 0, the value a new slider has; the offset slots rewrite the text
    // as the slider moves.
    horizontalOffsetLabel = new QLabel(tr("Horizontal Offset(%1):").arg(0));
    horizontalOffsetSlider = new QSlider(Qt::Horizontal);
    horizontalOffsetSlider->setObjectName(QStringLiteral("horizontalOffsetSlider"));
    // The offset is stored as the slider value itself, not as an index, so a file holds 0 to 96
    // here.
    horizontalOffsetSlider->setRange(0, 96);
    verticalOffsetLabel = new QLabel(tr("Vertical Offset(%1):").arg(0));
    verticalOffsetSlider = new QSlider(Qt::Horizontal);
    verticalOffsetSlider->setObjectName(QStringLiteral("verticalOffsetSlider"));
    verticalOffsetSlider->setRange(0, 96);
    fontColorLabel = new QLabel(tr("Font Color:"));
    fontColorBtn = new QPushButton;
    fontColorBtn->setObjectName(QStringLiteral("fontColorBtn"));
    // The button shows the chosen colour as its background. It takes no keyboard focus, so only a
    // click opens the palette.
    fontColorBtn->setFixedSize(30, 30);
    fontColorBtn->setFocusPolicy(Qt::NoFocus);
    // The palette paints its first colour onto fontColorBtn, so the button must already exist.
    buildPalette();
    fontSizeLabel = new QLabel(tr("Font Size:"));
    fontSizeComboBox = new QComboBox;
    fontSizeComboBox->setObjectName(QStringLiteral("fontSizeComboBox"));
    boldLabel = new QLabel(tr("Bold:"));
    boldCheckBox = new QCheckBox;
    boldCheckBox->setObjectName(QStringLiteral("boldCheckBox"));
    siteNameGroupBox = new QGroupBox(tr("Site Name"));
}

// These are the 64 palette colours, laid out eight to a row. A colour's position is the
// fontColorIndex written to the file and read back, so the order must stay fixed.
QStringList Gorvid_SystemWidget::fontColors()
{
    return {QStringLiteral("#000000"), QStringLiteral("#595959"), QStringLiteral("#a5a5a5"),
            QStringLiteral("#ffffff"), QStringLiteral("#8e2323"), QStringLiteral("#b20000"),
            QStringLiteral("#db7070"), QStringLiteral("#ff4c4c"), QStringLiteral("#8e5923"),
            QStringLiteral("#b25900"), QStringLiteral("#dba570"), QStringLiteral("#ffa54c"),
            QStringLiteral("#8e8e23"), QStringLiteral("#b2b200"), QStringLiteral("#dbdb70"),
            QStringLiteral("#feff4c"), QStringLiteral("#598e23"), QStringLiteral("#59b200"),
            QStringLiteral("#a5db70"), QStringLiteral("#a5ff4c"), QStringLiteral("#238e23"),
            QStringLiteral("#00b200"), QStringLiteral("#70db70"), QStringLiteral("#4cff4c"),
            QStringLiteral("#238e59"), QStringLiteral("#00b259"), QStringLiteral("#70dba5"),
            QStringLiteral("#4cffa5"), QStringLiteral("#238e8e"), QStringLiteral("#00b2b2"),
            QStringLiteral("#70dbdb"), QStringLiteral("#4cfeff"), QStringLiteral("#23598e"),
            QStringLiteral("#0059b2"), QStringLiteral("#70a5db"), QStringLiteral("#4ca5ff"),
            QStringLiteral("#23238e"), QStringLiteral("#0000b2"), QStringLiteral("#7070db"),
            QStringLiteral("#4c4cff"), QStringLiteral("#59238e"), QStringLiteral("#5900b2"),
            QStringLiteral("#a570db"), QStringLiteral("#a54cff"), QStringLiteral("#8e238e"),
            QStringLiteral("#b200b2"), QStringLiteral("#db70db"), QStringLiteral("#fe4cff"),
            QStringLiteral("#8e2359"), QStringLiteral("#b20059"), QStringLiteral("#db70a5"),
            QStringLiteral("#ff4ca5"), QStringLiteral("#ff0000"), QStringLiteral("#ff7f00"),
            QStringLiteral("#feff00"), QStringLiteral("#7fff00"), QStringLiteral("#00ff00"),
            QStringLiteral("#00ff7f"), QStringLiteral("#00feff"), QStringLiteral("#007fff"),
            QStringLiteral("#0000ff"), QStringLiteral("#7f00ff"), QStringLiteral("#fe00ff"),
            QStringLiteral("#ff007f")};
}

// The palette is a window of its own, owned by the page, shown only while the
// swatch runs it.
void Gorvid_SystemWidget::buildPalette()
{
    // Parented to the page, so it is deleted with the page. A parented QDialog is still a window
    // of its own, hidden until exec runs it.
    fontColorDialog = new QDialog(this);
    fontColorDialog->setObjectName(QStringLiteral("fontColorDialog"));
    fontColorDialog->hide();
    fontColorDialog->setWindowTitle(tr("Font Color"));
    fontColorDialog->setFixedSize(480, 480);
    // Index 0 and the swatch painted at the end of this method agree, so a new page shows and
    // writes the first colour.
    fontColorIndex = 0;
    fontColorList = fontColors();
    for (int i = 0; i < fontColorList.size(); ++i) {
        auto* button = new QPushButton(fontColorDialog);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(kSwatchStyle.arg(fontColorList.at(i)));
        // Swatch i sits in column i % 8 and row i / 8, 60 pixels each way. For example, swatch 10
        // lands at x 120, y 60. Eight columns and eight rows of 60 fill the 480 by 480 dialog
        // exactly.
        button->setGeometry(60 * (i % 8), 60 * (i / 8), 60, 60);
        // All swatches share one slot, which finds the clicked swatch by its place in
        // fontColorBtnList. The buttons are appended in the same order as fontColorList, so a
        // swatch's place is its colour's index.
        connect(button, &QPushButton::clicked, this, &Gorvid_SystemWidget::slotChoiceFontColorBtn);
        fontColorBtnList << button;
    }
    fontColorBtn->setStyleSheet(kSwatchStyle.arg(fontColorList.at(0)));
}

void Gorvid_SystemWidget::fillLists()
{
    // Passed with each list to GorvidForm::fill; it is the same context the QT_TRANSLATE_NOOP
    // marks above use.
    const char* const context = staticMetaObject.className();
    auto fill = [context](QComboBox* box, const Items& items) { GorvidForm::fill(box, items, context); };
    // When retranslateUi calls this on boxes that already hold items, any index change it causes
    // would clear saveFlag; retranslateUi restores the flag afterwards.
    fill(timeZoneComboBox, kTimeZones);
    fill(dateFormatComboBox, kDateFormats);
    fill(sleepModeComboBox, kSleepModes);
    fill(transparencyComboBox, kTransparencies);
    fill(displayPositionComboBox, kPositions);
    fill(displayDurationComboBox, kDurations);
    fill(fontSizeComboBox, kFontSizes);
}

void Gorvid_SystemWidget::setSaveFlag_Slot()
{
    saveFlag = false;
}

// This and the slots below hand the call to the shared language section, which holds all language
// and input-method state.
void Gorvid_SystemWidget::enableLanguage_slot()
{
    m_language->enableLanguage();
}

void Gorvid_SystemWidget::openCustomLanFile()
{
    m_language->openCustomLanFile();
}

void Gorvid_SystemWidget::configCustomLan(int index)
{
    m_language->configCustomLan(index);
}

void Gorvid_SystemWidget::configInputMethod(int index)
{
    m_language->configInputMethod(index);
}

void Gorvid_SystemWidget::importInputMethod()
{
    m_language->importInputMethod();
}

void Gorvid_SystemWidget::inputMethodRemove()
{
    m_language->inputMethodRemove();
}

void Gorvid_SystemWidget::slot24hourFormat(bool checked)
{
    // Only the hidden time editor's display changes; no time value is ever written to the file.
    timeEdit->setDisplayFormat(checked ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm AP"));
}

void Gorvid_SystemWidget::slotDateFormat(int index)
{
    // An index outside kDateFormats, such as the -1 a combo box reports when it is cleared, falls
    // back to format 0, so kDateEditFormats is never read out of range.
    const int format = index >= 0 && index < kDateFormats.size() ? index : 0;
    dateEdit->setDisplayFormat(QLatin1String(kDateEditFormats[format]));
}

void Gorvid_SystemWidget::slotFontColorBtn()
{
    // exec blocks until the dialog closes; slotChoiceFontColorBtn ends it by hiding the dialog
    // after a pick.
    fontColorDialog->exec();
}

void Gorvid_SystemWidget::slotChoiceFontColorBtn()
{
    // sender() is the swatch that was clicked, and its place in fontColorBtnList is its colour's
    // index, so swatch 5 picks fontColorList[5]. A sender not in the list gives -1 and the click
    // is ignored.
    const int index = fontColorBtnList.indexOf(qobject_cast<QPushButton*>(sender()));
    if (index < 0)
        return;
    // Picking the colour already chosen leaves the saved state alone.
    if (index != fontColorIndex)
        saveFlag = false;
    setFontColor(index);
    fontColorDialog->hide();
}

// Callers keep index inside fontColorList. Swatch clicks can only give 0 to 63, and readElement
// checks the range before calling.
void Gorvid_SystemWidget::setFontColor(int index)
{
    fontColorIndex = index;
    fontColorBtn->setStyleSheet(kSwatchStyle.arg(fontColorList.at(index)));
}

void Gorvid_SystemWidget::slotHorizontalOffset(int value)
{
    // The label carries the live value, so an offset of 12 reads as "Horizontal Offset(12):" in
    // the current language.
    horizontalOffsetLabel->setText(tr("Horizontal Offset(%1):").arg(value));
}

void Gorvid_SystemWidget::slotVerticalOffset(int value)
{
    verticalOffsetLabel->setText(tr("Vertical Offset(%1):").arg(value));
}

// This and the three methods below pass straight through to the language section.
void Gorvid_SystemWidget::addInputMethodName(const QString& name)
{
    m_language->addInputMethodName(name);
}

bool Gorvid_SystemWidget::importInputMethodApk(const QString& name, const QString& apkPath)
{
    return m_language->importInputMethodApk(name, apkPath);
}

QStringList Gorvid_SystemWidget::inputMethodNames() const
{
    return m_language->inputMethodNames();
}

QStringList Gorvid_SystemWidget::inputMethodIds() const
{
    return m_language->inputMethodIds();
}

// Called by the page setting when the working tree is swapped; only the language section is told.
void Gorvid_SystemWidget::workingTreeReplaced()
{
    m_language->workingTreeReplaced();
}

void Gorvid_SystemWidget::writeSiteName(QXmlStreamWriter& w) const
{
    // Combo boxes are written as their current indexes and sliders as raw values; the site name is
    // written as plain text.
    w.writeStartElement(QStringLiteral("SiteName"));
    w.writeTextElement(QStringLiteral("transparency"), QString::number(transparencyComboBox->currentIndex()));
    w.writeTextElement(QStringLiteral("siteName"), siteNameLineEdit->text());
    w.writeTextElement(QStringLiteral("displayPosition"),
                       QString::number(displayPositionComboBox->currentIndex()));
    w.writeTextElement(QStringLiteral("displayDuration"),
                       QString::number(displayDurationComboBox->currentIndex()));
    w.writeTextElement(QStringLiteral("horizontalOffset"), QString::number(horizontalOffsetSlider->value()));
    w.writeTextElement(QStringLiteral("verticalOffset"), QString::number(verticalOffsetSlider->value()));
    // fontColor holds both forms: the index as an attribute, which readElement uses, and the
    // colour string as text, which readElement ignores.
    w.writeStartElement(QStringLiteral("fontColor"));
    w.writeAttribute(QStringLiteral("fontColorIndex"), QString::number(fontColorIndex));
    w.writeCharacters(fontColorList.at(fontColorIndex));
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("fontSize"), QString::number(fontSizeComboBox->currentIndex()));
    // Written as 1 or 0; readElement checks only whether the number is 1.
    w.writeTextElement(QStringLiteral("bold"),
                       boldCheckBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    w.writeEndElement();
}

bool Gorvid_SystemWidget::writeConfigFile(const QString& path)
{
    // If the language section is not ready, the write stops before the file is touched, and the
    // page stays unsaved.
    if (!m_language->readyToWrite())
        return false;
    // The language values are taken once, before the file is opened, and used by the writer below.
    const LanguageConfig language = m_language->currentConfig();
    const bool written = PageXml::write(path, [&](QXmlStreamWriter& w) {
        // The file holds Language, PowerManager and SiteName under system-config. Date and time
        // are never written, though readElement still accepts them.
        w.writeStartElement(QStringLiteral("system-config"));
        w.writeStartElement(QStringLiteral("Language"));
        LanguageConfigFile::writeElements(w, language);
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("PowerManager"));
        w.writeTextElement(QStringLiteral("enterSleepMode"),
                           QString::number(sleepModeComboBox->currentIndex()));
        w.writeEndElement();
        writeSiteName(w);
        w.writeEndElement();
    });
    // The working tree follows the file only once the file is there.
    if (!written || !m_language->commitWrite())
        return false;
    // saveFlag turns true only when both the file write and the language commit succeed; any
    // failure returns false and leaves the flag as it was.
    saveFlag = true;
    return true;
}

bool Gorvid_SystemWidget::writeConfig()
{
    // The path is always the fixed configFile, whatever page path the page setting holds.
    return writeConfigFile(configFile());
}

void Gorvid_SystemWidget::readElement(QXmlStreamReader& r)
{
    // Names are matched on their own, without looking at the parent element, so an element such as
    // siteName is taken wherever it appears in the file.
    const QString name = r.name().toString();
    if (name == QLatin1String("ntpServer")) {
        ntpServerLineEdit->setText(readAllElementText(r));
    } else if (name == QLatin1String("setDate")) {
        // Dates and times are parsed with Qt::TextDate. Text that does not parse gives an invalid
        // value, and the editor keeps what it had.
        const QDate date =
            QDate::fromString(readAllElementText(r), Qt::TextDate);
        if (date.isValid())
            dateEdit->setDate(date);
    } else if (name == QLatin1String("selectTimeZone")) {
        choose(timeZoneComboBox, number(r));
    } else if (name == QLatin1String("setTime")) {
        const QTime time =
            QTime::fromString(readAllElementText(r), Qt::TextDate);
        if (time.isValid())
            timeEdit->setTime(time);
    } else if (name == QLatin1String("use24Format")) {
        // Only a 1 checks the box; any other value leaves it unchecked.
        use24FormatCheckBox->setChecked(number(r) == 1);
    } else if (name == QLatin1String("selectDateFormat")) {
        choose(dateFormatComboBox, number(r));
    } else if (name == QLatin1String("enterSleepMode")) {
        choose(sleepModeComboBox, number(r));
    } else if (name == QLatin1String("transparency")) {
        choose(transparencyComboBox, number(r));
    } else if (name == QLatin1String("siteName")) {
        siteNameLineEdit->setText(readAllElementText(r));
    } else if (name == QLatin1String("displayPosition")) {
        choose(displayPositionComboBox, number(r));
    } else if (name == QLatin1String("displayDuration")) {
        choose(displayDurationComboBox, number(r));
    } else if (name == QLatin1String("horizontalOffset")) {
        // setValue clamps a number outside 0 to 96 into the range. It also fires valueChanged,
        // which refreshes the label and clears saveFlag; readConfigFile resets the flag at its
        // end.
        horizontalOffsetSlider->setValue(number(r));
    } else if (name == QLatin1String("verticalOffset")) {
        verticalOffsetSlider->setValue(number(r));
    } else if (name == QLatin1String("fontColor")) {
        // A missing or non-numeric attribute reads as 0 and picks the first colour. An index
        // outside the palette is reported, and the current colour stays.
        const int index = r.attributes().value(QStringLiteral("fontColorIndex")).toInt();
        if (index >= 0 && index < fontColorList.size())
            setFontColor(index);
        else
            reportLine(QStringLiteral("Error: font colour %1 is not in the palette, the colour is kept.")
                           .arg(index));
    } else if (name == QLatin1String("fontSize")) {
        choose(fontSizeComboBox, number(r));
    } else if (name == QLatin1String("bold")) {
        boldCheckBox->setChecked(number(r) == 1);
    }
}

void Gorvid_SystemWidget::readConfigFile(const QString& path)
{
    qCDebug(lcProducts) << "fileName = " << path;
    LanguageConfig language;
    // Each element is offered to the language reader first, and readElement only sees the elements
    // that reader does not take.
    const PageXml::ReadStatus status = PageXml::readElements(path, [&](QXmlStreamReader& r) {
        if (!LanguageConfigFile::readElement(r, language))
            readElement(r);
    });
    // A file that cannot be opened changes nothing: the language section keeps its state and
    // saveFlag is untouched. Any other status still applies whatever was read.
    if (status == PageXml::ReadStatus::CannotOpen)
        return;
    // The language values gathered during the read are applied in one step after the whole file.
    m_language->applyConfig(language);
    // Setting the widgets fired their change signals and cleared the flag, so the page is marked
    // saved only afterwards.
    saveFlag = true;
}

QStringList Gorvid_SystemWidget::packageFolders() const
{
    return m_language->packageFolders();
}

// The former file name is only logged; the read uses configFile. The method reports true even when
// the file could not be opened.
bool Gorvid_SystemWidget::readConfig()
{
    qCDebug(lcProducts) << "Gorvid_systemConfigFile = " << Gorvid_systemConfigFile;
    readConfigFile(configFile());
    return true;
}

void Gorvid_SystemWidget::changeEvent(QEvent* event)
{
    // Only a language change is handled here; every event still goes on to QWidget.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

QString Gorvid_SystemWidget::languageGroupTitle()
{
    // A title's "&" marks a shortcut; this one is meant to be read.
    return tr("Language & Input").replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void Gorvid_SystemWidget::retranslateUi()
{
    // Relabelling and refilling the lists can fire the signals that clear saveFlag, so the flag is
    // kept and put back at the end. A language change alone never makes the page unsaved.
    const bool saved = saveFlag;
    m_language->retranslate();
    languageGroupBox->setTitle(languageGroupTitle());
    ntpServerLabel->setText(tr("Assign NTP Server Address:"));
    setDateLabel->setText(tr("Set Date:"));
    timeZoneLabel->setText(tr("Select Time Zone:"));
    setTimeLabel->setText(tr("Set Time:"));
    use24FormatLabel->setText(tr("Use 24-hour Format:"));
    dateFormatLabel->setText(tr("Select Date Format:"));
    sleepModeLabel->setText(tr("Enter Sleep Mode(Min.):"));
    transparencyLabel->setText(tr("Transparency:"));
    siteNameLabel->setText(tr("Site Name:"));
    displayPositionLabel->setText(tr("Display Position:"));
    displayDurationLabel->setText(tr("Display Duration:"));
    fontColorLabel->setText(tr("Font Color:"));
    fontSizeLabel->setText(tr("Font Size:"));
    boldLabel->setText(tr("Bold:"));
    dateTimeGroupBox->setTitle(tr("Date & Time"));
    powerManagerGroupBox->setTitle(tr("Power Manager"));
    siteNameGroupBox->setTitle(tr("Site Name"));
    // The offset labels carry the slider values, so they are rebuilt from the sliders rather than
    // reset to 0.
    slotHorizontalOffset(horizontalOffsetSlider->value());
    slotVerticalOffset(verticalOffsetSlider->value());
    // The choice lists hold translated texts, so they are filled again in the new language.
    fillLists();
    saveFlag = saved;
}
