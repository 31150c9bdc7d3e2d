/*
 * Builds the audio/video editor from sliders and lists in three group boxes, with the manual
 * picture rows and the red/blue gain rows hidden unless "Manual" is chosen, and slider labels that
 * show each value. saveFlag is true while the controls match the file: every list or slider change
 * clears it through setSaveFlag_Slot, and a successful write or a read that could open the file
 * sets it again. writeConfigFile writes an audioVideo-config element with video, ringtone and
 * volume sections; readConfigFile passes each element to readElement, which finds the control by
 * the element's name. On a language change retranslateUi relabels and refills the lists without
 * touching saveFlag.
 */
#include "Gorvid_AudioVideoWidget.h"

#include "AppGlobals.h"
#include "GorvidForm.h"
#include "GorvidRingtones.h"
#include "PageXmlElements.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using GorvidForm::Items;

namespace {
// The file stores positions, so this order is the file's numbering: Scene 1 is 0 and Manual is 4.
const Items kPictureModes{QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Scene 1"),
                          QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Scene 2"),
                          QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Scene 3"),
                          QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Scene 4"),
                          QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Manual")};
// Auto is 0 and Manual is 1, which is what lets writeConfigFile write the white balance as a plain
// 1 or 0.
const Items kWhiteBalances{QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Auto"),
                           QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Manual")};
// Stored by position, Off as 0 up to High as 3.
const Items kDeNoise{QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Off"),
                     QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Low"),
                     QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "Middle"),
                     QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "High")};
// Built once: a language switch leaves these texts as they were.
const Items kFrequencies{QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "50Hz"),
                         QT_TRANSLATE_NOOP("Gorvid_AudioVideoWidget", "60Hz")};

// These must stay equal to the position of "Manual" in kPictureModes and kWhiteBalances.
// writeConfigFile compares positions, while the slots compare texts.
constexpr int kManualPicture = 4;
constexpr int kManualWhiteBalance = 1;
// Positions in the device and notification lists, set in the constructor. Reordering those lists
// changes which sound a new page starts with.
constexpr int kDefaultDeviceRingtone = 42;    // "Flutey Phone"
constexpr int kDefaultNotificationSound = 45; // "Pixie Dust"

// The range also bounds what reading can set, because QSlider clamps: a file value of 20 for a 0
// to 15 slider becomes 15.
QSlider* slider(int minimum, int maximum, const char* name)
{
    auto* s = new QSlider(Qt::Horizontal);
    s->setObjectName(QLatin1String(name));
    s->setRange(minimum, maximum);
    return s;
}

// Returned empty; fill and fillLists put the items in later.
QComboBox* list(const char* name)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    return box;
}

// Lays out every group of this page with the same 400 as GorvidForm::layRows' third argument.
void layRows(QGroupBox* group, const GorvidForm::Rows& rows)
{
    GorvidForm::layRows(group, rows, 400);
}
} // namespace

// Order matters here. Every label and slider exists before retranslateUi touches them. The
// ringtone indexes are set only after the lists are filled, and the slots are connected only after
// the initial filling and hiding are done.
Gorvid_AudioVideoWidget::Gorvid_AudioVideoWidget(QWidget* parent) : QWidget(parent)
{
    ringtoneVolumeLabel = new QLabel;
    ringtoneVolumeSlider = slider(0, 7, "ringtoneVolumeSlider");
    mediaVolumeLabel = new QLabel;
    mediaVolumeSlider = slider(0, 15, "mediaVolumeSlider");
    volumeGroupBox = new QGroupBox;
    deviceRingtoneLabel = new QLabel;
    deviceRingtoneComboBox = list("deviceRingtoneComboBox");
    notificationRingtoneLabel = new QLabel;
    notificationRingtoneComboBox = list("notificationRingtoneComboBox");
    ringtoneGroupBox = new QGroupBox;
    pictureModeLabel = new QLabel;
    pictureModeComboBox = list("pictureModeComboBox");
    whiteBalanceLabel = new QLabel;
    whiteBalanceComboBox = list("whiteBalanceComboBox");
    deNoiseLabel = new QLabel;
    deNoiseComboBox = list("deNoiseComboBox");
    frequencyOfACLabel = new QLabel;
    frequencyOfACComboBox = list("frequencyOfACComboBox");
    sharpnessLabel = new QLabel;
    sharpnessSlider = slider(0, 15, "sharpnessSlider");
    contrastLabel = new QLabel;
    contrastSlider = slider(0, 15, "contrastSlider");
    saturationLabel = new QLabel;
    saturationSlider = slider(0, 255, "saturationSlider");
    brightnessLabel = new QLabel;
    brightnessSlider = slider(0, 15, "brightnessSlider");
    redGainLabel = new QLabel;
    redGainSlider = slider(-127, 127, "redGainSlider");
    blueGainLabel = new QLabel;
    blueGainSlider = slider(-127, 127, "blueGainSlider");
    videoGroupBox = new QGroupBox;

    // The only list filled outside fillLists.
    GorvidForm::fill(frequencyOfACComboBox, kFrequencies, staticMetaObject.className());
    // Besides the labels, this fills the ringtone, picture, white-balance and de-noise lists
    // through fillLists.
    retranslateUi();
    // This needs the lists that retranslateUi just filled. On an empty box the index would not
    // stick.
    deviceRingtoneComboBox->setCurrentIndex(kDefaultDeviceRingtone);
    notificationRingtoneComboBox->setCurrentIndex(kDefaultNotificationSound);

    layRows(volumeGroupBox,
            {{ringtoneVolumeLabel, ringtoneVolumeSlider}, {mediaVolumeLabel, mediaVolumeSlider}});
    layRows(ringtoneGroupBox, {{deviceRingtoneLabel, deviceRingtoneComboBox},
                               {notificationRingtoneLabel, notificationRingtoneComboBox}});
    layRows(videoGroupBox, {{pictureModeLabel, pictureModeComboBox},
                            {sharpnessLabel, sharpnessSlider},
                            {contrastLabel, contrastSlider},
                            {saturationLabel, saturationSlider},
                            {brightnessLabel, brightnessSlider},
                            {whiteBalanceLabel, whiteBalanceComboBox},
                            {redGainLabel, redGainSlider},
                            {blueGainLabel, blueGainSlider},
                            {deNoiseLabel, deNoiseComboBox},
                            {frequencyOfACLabel, frequencyOfACComboBox}});
    auto* grid = new QGridLayout;
    // The video group spans rows 0 and 1 of the first column; the ringtone and volume groups stack
    // in the second column.
    grid->addWidget(videoGroupBox, 0, 0, 2, 1);
    grid->addWidget(ringtoneGroupBox, 0, 1);
    grid->addWidget(volumeGroupBox, 1, 1);
    setLayout(grid);
    // The picture-mode slot is not connected yet when the list is filled, so the initial "Scene 1"
    // choice cannot hide these rows; they are hidden here directly.
    setManualPictureVisible(false);
    setManualWhiteBalanceVisible(false);

    connect(pictureModeComboBox, &QComboBox::currentTextChanged, this,
            &Gorvid_AudioVideoWidget::slotPictureMode);
    connect(whiteBalanceComboBox, &QComboBox::currentTextChanged, this,
            &Gorvid_AudioVideoWidget::slotWhiteBalance);
    connect(ringtoneVolumeSlider, &QSlider::valueChanged, this, &Gorvid_AudioVideoWidget::slotRingtone);
    connect(mediaVolumeSlider, &QSlider::valueChanged, this, &Gorvid_AudioVideoWidget::slotMedia);
    connect(sharpnessSlider, &QSlider::valueChanged, this, &Gorvid_AudioVideoWidget::slotSharpness);
    connect(contrastSlider, &QSlider::valueChanged, this, &Gorvid_AudioVideoWidget::slotContrast);
    connect(brightnessSlider, &QSlider::valueChanged, this, &Gorvid_AudioVideoWidget::slotBrightness);
    connect(saturationSlider, &QSlider::valueChanged, this, &Gorvid_AudioVideoWidget::slotSaturation);
    connect(redGainSlider, &QSlider::valueChanged, this, &Gorvid_AudioVideoWidget::slotRedGain);
    connect(blueGainSlider, &QSlider::valueChanged, this, &Gorvid_AudioVideoWidget::slotBlueGain);
    // Every control changes what the file holds.
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &Gorvid_AudioVideoWidget::setSaveFlag_Slot);
    // Like the loop over the lists above, this must follow setLayout. Until then the group boxes
    // have no parent, and findChildren, which searches recursively, would find no control.
    for (QSlider* s : findChildren<QSlider*>())
        connect(s, &QSlider::valueChanged, this, &Gorvid_AudioVideoWidget::setSaveFlag_Slot);
    // The freshly built page counts as having nothing to save.
    saveFlag = true;
}

// False means there are edits not yet written; getSaveFlag reports it.
void Gorvid_AudioVideoWidget::setSaveFlag_Slot()
{
    saveFlag = false;
}

// Both sides are in this widget's context. fillLists fills the lists through the same context, so
// after a language switch the item and tr("Manual") are still translated alike.
void Gorvid_AudioVideoWidget::slotPictureMode(const QString& text)
{
    setManualPictureVisible(text == tr("Manual"));
}

void Gorvid_AudioVideoWidget::slotWhiteBalance(const QString& text)
{
    setManualWhiteBalanceVisible(text == tr("Manual"));
}

// Only hides the rows. The slider values are kept, and writeConfigFile leaves them out unless the
// mode is Manual.
void Gorvid_AudioVideoWidget::setManualPictureVisible(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(sharpnessLabel), static_cast<QWidget*>(sharpnessSlider),
                       static_cast<QWidget*>(contrastLabel), static_cast<QWidget*>(contrastSlider),
                       static_cast<QWidget*>(saturationLabel), static_cast<QWidget*>(saturationSlider),
                       static_cast<QWidget*>(brightnessLabel), static_cast<QWidget*>(brightnessSlider)})
        w->setVisible(visible);
}

void Gorvid_AudioVideoWidget::setManualWhiteBalanceVisible(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(redGainLabel), static_cast<QWidget*>(redGainSlider),
                       static_cast<QWidget*>(blueGainLabel), static_cast<QWidget*>(blueGainSlider)})
        w->setVisible(visible);
}

// Each of these slots puts the value into its label; for example, 3 on the ringtone slider shows
// "Ringtone(3):".
void Gorvid_AudioVideoWidget::slotRingtone(int value)
{
    ringtoneVolumeLabel->setText(tr("Ringtone(%1):").arg(value));
}

void Gorvid_AudioVideoWidget::slotMedia(int value)
{
    mediaVolumeLabel->setText(tr("Media(%1):").arg(value));
}

void Gorvid_AudioVideoWidget::slotSharpness(int value)
{
    sharpnessLabel->setText(tr("Sharpness(%1):").arg(value));
}

void Gorvid_AudioVideoWidget::slotContrast(int value)
{
    contrastLabel->setText(tr("Contrast(%1):").arg(value));
}

void Gorvid_AudioVideoWidget::slotSaturation(int value)
{
    saturationLabel->setText(tr("Saturation(%1):").arg(value));
}

void Gorvid_AudioVideoWidget::slotBrightness(int value)
{
    brightnessLabel->setText(tr("Brightness(%1):").arg(value));
}

void Gorvid_AudioVideoWidget::slotBlueGain(int value)
{
    blueGainLabel->setText(tr("Blue Gain(%1):").arg(value));
}

void Gorvid_AudioVideoWidget::slotRedGain(int value)
{
    redGainLabel->setText(tr("Red Gain(%1):").arg(value));
}

// saveFlag is set only when PageXml::write reports success, so a failed write leaves the page
// marked unsaved.
bool Gorvid_AudioVideoWidget::writeConfigFile(const QString& path)
{
    const bool written = PageXml::write(path, [this](QXmlStreamWriter& w) {
        auto number = [&w](const char* name, int value) { GorvidForm::writeNumber(w, name, value); };
        auto ringtone = [&w](const char* name, const QComboBox* box) {
            w.writeStartElement(QLatin1String(name));
            w.writeAttribute(QStringLiteral("index"), QString::number(box->currentIndex()));
            w.writeCharacters(box->currentText());
            w.writeEndElement();
        };
        w.writeStartElement(QStringLiteral("audioVideo-config"));
        w.writeStartElement(QStringLiteral("video"));
        number("pictureMode", pictureModeComboBox->currentIndex());
        // Only the Manual mode, position 4, writes the four picture values; other modes write the
        // position alone.
        if (pictureModeComboBox->currentIndex() == kManualPicture) {
            number("sharpness", sharpnessSlider->value());
            number("contrast", contrastSlider->value());
            number("saturation", saturationSlider->value());
            number("brightness", brightnessSlider->value());
        }
        const bool manualWhiteBalance = whiteBalanceComboBox->currentIndex() == kManualWhiteBalance;
        // Written as 1 or 0 only, which equals the list position because the list has exactly two
        // entries.
        number("whiteBalance", manualWhiteBalance ? 1 : 0);
        if (manualWhiteBalance) {
            number("redGain", redGainSlider->value());
            number("blueGain", blueGainSlider->value());
        }
        number("deNoise", deNoiseComboBox->currentIndex());
        number("frequencyOfAC", frequencyOfACComboBox->currentIndex());
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("ringtone"));
        // Each ringtone is written as an index attribute plus the text of the item currently
        // shown, in the present language. Reading uses only the index.
        ringtone("deviceRingtone", deviceRingtoneComboBox);
        ringtone("notificationRingtone", notificationRingtoneComboBox);
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("volume"));
        number("ringtoneVolume", ringtoneVolumeSlider->value());
        number("mediaVolume", mediaVolumeSlider->value());
        w.writeEndElement();
        w.writeEndElement();
    });
    if (written)
        saveFlag = true;
    return written;
}

// The same file readConfig reads, under tmpDir from the application globals.
bool Gorvid_AudioVideoWidget::writeConfig()
{
    return writeConfigFile(tmpDir + QStringLiteral("/audioVideo_config.xml"));
}

// Called for each element read. Names that are in neither table and are not a ringtone are
// ignored, including the section elements video, ringtone and volume. Setting a control emits its
// change signals, so the slots show or hide rows, relabel, and clear saveFlag; readConfigFile then
// sets it again.
void Gorvid_AudioVideoWidget::readElement(QXmlStreamReader& r)
{
    const QString name = r.name().toString();
    const QList<QPair<const char*, QComboBox*>> lists{{"pictureMode", pictureModeComboBox},
                                                      {"whiteBalance", whiteBalanceComboBox},
                                                      {"deNoise", deNoiseComboBox},
                                                      {"frequencyOfAC", frequencyOfACComboBox}};
    const QList<QPair<const char*, QSlider*>> sliders{{"sharpness", sharpnessSlider},
                                                      {"contrast", contrastSlider},
                                                      {"saturation", saturationSlider},
                                                      {"brightness", brightnessSlider},
                                                      {"redGain", redGainSlider},
                                                      {"blueGain", blueGainSlider},
                                                      {"ringtoneVolume", ringtoneVolumeSlider},
                                                      {"mediaVolume", mediaVolumeSlider}};
    for (const auto& l : lists) {
        if (name == QLatin1String(l.first))
            return GorvidForm::choose(l.second, GorvidForm::number(r));
    }
    // The slider's own range clamps the value. For example, a redGain of 200 becomes 127.
    for (const auto& s : sliders) {
        if (name == QLatin1String(s.first))
            return s.second->setValue(GorvidForm::number(r));
    }
    // The ringtones are known by their index; the text beside it is only shown.
    if (name == QLatin1String("deviceRingtone"))
        GorvidForm::choose(deviceRingtoneComboBox, r.attributes().value(QStringLiteral("index")).toInt());
    else if (name == QLatin1String("notificationRingtone"))
        GorvidForm::choose(notificationRingtoneComboBox,
                           r.attributes().value(QStringLiteral("index")).toInt());
}

// For any status other than CannotOpen the controls now hold what was read, so the changes made by
// reading are not counted as unsaved. When the file cannot be opened, saveFlag stays as it was.
void Gorvid_AudioVideoWidget::readConfigFile(const QString& path)
{
    if (PageXml::readElements(path, [this](QXmlStreamReader& r) { readElement(r); }) !=
        PageXml::ReadStatus::CannotOpen)
        saveFlag = true;
}

// Returns true even when the file is missing or could not be read.
bool Gorvid_AudioVideoWidget::readConfig()
{
    readConfigFile(tmpDir + QStringLiteral("/audioVideo_config.xml"));
    return true;
}

// The language change is handled before the event is passed to QWidget.
void Gorvid_AudioVideoWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Called on every language change through retranslateUi, so the items are built again in the
// current language. The frequency list is not rebuilt here.
void Gorvid_AudioVideoWidget::fillLists()
{
    const char* const context = staticMetaObject.className();
    GorvidForm::fill(deviceRingtoneComboBox, GorvidRingtones::device(), context);
    GorvidForm::fill(notificationRingtoneComboBox, GorvidRingtones::notification(), context);
    GorvidForm::fill(pictureModeComboBox, kPictureModes, context);
    GorvidForm::fill(whiteBalanceComboBox, kWhiteBalances, context);
    GorvidForm::fill(deNoiseComboBox, kDeNoise, context);
}

// Also called from the constructor, before any slot is connected.
void Gorvid_AudioVideoWidget::retranslateUi()
{
    // Refilling the lists can change their current index, and that calls setSaveFlag_Slot.
    // Restoring the flag afterwards keeps a language switch from counting as an edit.
    const bool saved = saveFlag;
    ringtoneGroupBox->setTitle(tr("Ringtone"));
    volumeGroupBox->setTitle(tr("Volume"));
    videoGroupBox->setTitle(tr("Video"));
    deviceRingtoneLabel->setText(tr("Device Ringtone:"));
    notificationRingtoneLabel->setText(tr("Notification Ringtone:"));
    pictureModeLabel->setText(tr("Picture Mode:"));
    frequencyOfACLabel->setText(tr("Frequency of A.C.:"));
    whiteBalanceLabel->setText(tr("White Balance:"));
    deNoiseLabel->setText(tr("De-noise:"));
    slotRingtone(ringtoneVolumeSlider->value());
    slotMedia(mediaVolumeSlider->value());
    slotSharpness(sharpnessSlider->value());
    slotContrast(contrastSlider->value());
    slotSaturation(saturationSlider->value());
    slotBrightness(brightnessSlider->value());
    slotRedGain(redGainSlider->value());
    slotBlueGain(blueGainSlider->value());
    fillLists();
    saveFlag = saved;
}
