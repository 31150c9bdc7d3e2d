/*
 * Builds the peripheral editor's four groups, turns the config file into control values and back,
 * and tracks whether the page matches its file. Every control that feeds the file clears saveFlag
 * through setSaveFlag_Slot. A successful write, or a read that opens the file, sets the flag
 * again, and retranslateUi restores it after refilling the lists. The VGA slider edits
 * horizontalVgaIn or verticalVgaIn, depending on the image shift box: slotVgaIn stores into the
 * chosen one, showVgaIn loads it back under a signal block, and writeConfigFile saves both. The
 * initial position at list index 2 travels as 100 in the file, translated in both directions.
 */
#include "Gorvid_PeripheralWidget.h"

#include "AppGlobals.h"
#include "GorvidForm.h"
#include "Log.h"
#include "PageXmlElements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using GorvidForm::Items;
using GorvidForm::layRows;

namespace {
// The list order is the stored value: writeConfigFile saves the current index under hdmiOut and
// readElement chooses by that number, so reordering these texts changes what existing files mean.
const Items kHdmiOut{QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "1080P 60Hz"),
                     QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "1080P 50Hz"),
                     QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "720P 60Hz"),
                     QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "720P 50Hz")};
const Items kColorModes{QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "YUV"),
                        QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "RGB")};
// Indexes 0 and 1 are stored as themselves; index 2 is mapped through the constants below.
const Items kInitialPositions{QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "Default"),
                              QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "Preset1"),
                              QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "Latest Position")};
// Index 0 selects the horizontal offset and index 1 the vertical one; slotVgaIn and showVgaIn rely
// on this order.
const Items kImageShifts{QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "Horizontal Offset"),
                         QT_TRANSLATE_NOOP("Gorvid_PeripheralWidget", "Vertical Offset")};

// The phone knows the latest position by this number, not by its place in the list.
constexpr int kLatestPosition = 2;
// For example, choosing Latest Position (index 2) writes 100, and reading 100 selects index 2
// again.
constexpr int kLatestPositionValue = 100;

// Writes a check box as "1" or "0"; readElement checks a box only for 1, so any other number read
// unchecks it.
QString flag(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

// The numbers in the starting label texts match the slider values set below: screen 100, speed 1
// (the slider's value clamped into 1 to 16), VGA offset 0 and phase 0.
Gorvid_PeripheralWidget::Gorvid_PeripheralWidget(QWidget* parent) : QWidget(parent)
{
    hdmiOutLabel = new QLabel(tr("HDMI Out:"));
    hdmiOutComboBox = new QComboBox;
    hdmiOutComboBox->setObjectName(QStringLiteral("hdmiOutComboBox"));
    screenPercentLabel = new QLabel(tr("Screen Percent(%1%):").arg(100));
    screenPercentSlider = new QSlider(Qt::Horizontal);
    screenPercentSlider->setObjectName(QStringLiteral("screenPercentSlider"));
    hdmiColorModeLabel = new QLabel(tr("HDMI Color Mode:"));
    hdmiColorModeComboBox = new QComboBox;
    hdmiColorModeComboBox->setObjectName(QStringLiteral("hdmiColorModeComboBox"));
    hdmiGroupBox = new QGroupBox(tr("HDMI"));
    moveSpeedLabel = new QLabel(tr("Move Speed(%1):").arg(1));
    moveSpeedSlider = new QSlider(Qt::Horizontal);
    moveSpeedSlider->setObjectName(QStringLiteral("moveSpeedSlider"));
    initialPositionLabel = new QLabel(tr("Initial Position:"));
    initialPositionComboBox = new QComboBox;
    initialPositionComboBox->setObjectName(QStringLiteral("initialPositionComboBox"));
    cameraGroupBox = new QGroupBox(tr("Camera"));
    missedCallOLEDLabel = new QLabel(tr("Disable Missed Call OLED Indicator:"));
    missedCallOLEDCheckBox = new QCheckBox;
    missedCallOLEDCheckBox->setObjectName(QStringLiteral("missedCallOLEDCheckBox"));
    mwiOLEDLabel = new QLabel(tr("Disable MWI OLED Indicator:"));
    mwiOLEDCheckBox = new QCheckBox;
    mwiOLEDCheckBox->setObjectName(QStringLiteral("mwiOLEDCheckBox"));
    newMessageOLEDLabel = new QLabel(tr("Disable New Message OLED Indicator:"));
    newMessageOLEDCheckBox = new QCheckBox;
    newMessageOLEDCheckBox->setObjectName(QStringLiteral("newMessageOLEDCheckBox"));
    contactsFullOLEDLabel = new QLabel(tr("Disable Contacts Full OLED Indicator:"));
    contactsFullOLEDCheckBox = new QCheckBox;
    contactsFullOLEDCheckBox->setObjectName(QStringLiteral("contactsFullOLEDCheckBox"));
    deviceManagerGroupBox = new QGroupBox(tr("Device Manager"));
    imageShiftLabel = new QLabel(tr("Image Shift:"));
    imageShiftComboBox = new QComboBox;
    imageShiftComboBox->setObjectName(QStringLiteral("imageShiftComboBox"));
    vgaInLabel = new QLabel(tr("VGA In(%1):").arg(0));
    vgaInLabel->setObjectName(QStringLiteral("vgaInLabel"));
    vgaInSlider = new QSlider(Qt::Horizontal);
    vgaInSlider->setObjectName(QStringLiteral("vgaInSlider"));
    samplingPhaseLabel = new QLabel(tr("Sampling Phase(%1):").arg(0));
    samplingPhaseSlider = new QSlider(Qt::Horizontal);
    samplingPhaseSlider->setObjectName(QStringLiteral("samplingPhaseSlider"));
    vgaInGroupBox = new QGroupBox(tr("VGA In"));

    // The lists are filled and the ranges set before any signal is connected, so building the page
    // cannot clear saveFlag.
    fillLists();
    // Ranges are screen 90 to 100 percent, speed 1 to 16, horizontal offset -60 to 60 (showVgaIn
    // narrows this to 0 to 15 for the vertical one) and sampling phase 0 to 32. QSlider clamps
    // slider values read from the file into them.
    screenPercentSlider->setRange(90, 100);
    screenPercentSlider->setValue(100);
    moveSpeedSlider->setRange(1, 16);
    vgaInSlider->setRange(-60, 60);
    samplingPhaseSlider->setRange(0, 32);

    layRows(hdmiGroupBox, {{hdmiOutLabel, hdmiOutComboBox},
                           {screenPercentLabel, screenPercentSlider},
                           {hdmiColorModeLabel, hdmiColorModeComboBox}});
    layRows(cameraGroupBox,
            {{moveSpeedLabel, moveSpeedSlider}, {initialPositionLabel, initialPositionComboBox}});
    layRows(deviceManagerGroupBox, {{missedCallOLEDLabel, missedCallOLEDCheckBox},
                                    {mwiOLEDLabel, mwiOLEDCheckBox},
                                    {newMessageOLEDLabel, newMessageOLEDCheckBox},
                                    {contactsFullOLEDLabel, contactsFullOLEDCheckBox}});
    layRows(vgaInGroupBox, {{imageShiftLabel, imageShiftComboBox},
                            {vgaInLabel, vgaInSlider},
                            {samplingPhaseLabel, samplingPhaseSlider}});
    // A two by two grid: HDMI and Camera on top, Device Manager and VGA In below.
    auto* grid = new QGridLayout;
    grid->addWidget(hdmiGroupBox, 0, 0);
    grid->addWidget(cameraGroupBox, 0, 1);
    grid->addWidget(deviceManagerGroupBox, 1, 0);
    grid->addWidget(vgaInGroupBox, 1, 1);
    setLayout(grid);

    // Switching direction reloads the slider through slotImageShift.
    connect(imageShiftComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Gorvid_PeripheralWidget::slotImageShift);
    // Slider moves update their labels; slotVgaIn also stores the value into the offset of the
    // chosen direction.
    connect(vgaInSlider, &QSlider::valueChanged, this, &Gorvid_PeripheralWidget::slotVgaIn);
    connect(screenPercentSlider, &QSlider::valueChanged, this, &Gorvid_PeripheralWidget::slotScreenPercent);
    connect(moveSpeedSlider, &QSlider::valueChanged, this, &Gorvid_PeripheralWidget::slotMoveSpeed);
    connect(samplingPhaseSlider, &QSlider::valueChanged, this, &Gorvid_PeripheralWidget::slotSampingPhase);
    // Every control changes what the file holds; the direction of the image
    // shift only chooses which offset the slider shows.
    for (QComboBox* box : {hdmiOutComboBox, hdmiColorModeComboBox, initialPositionComboBox})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &Gorvid_PeripheralWidget::setSaveFlag_Slot);
    for (QSlider* slider : {screenPercentSlider, moveSpeedSlider, vgaInSlider, samplingPhaseSlider})
        connect(slider, &QSlider::valueChanged, this, &Gorvid_PeripheralWidget::setSaveFlag_Slot);
    for (QCheckBox* box :
         {missedCallOLEDCheckBox, mwiOLEDCheckBox, newMessageOLEDCheckBox, contactsFullOLEDCheckBox})
        connect(box, &QCheckBox::toggled, this, &Gorvid_PeripheralWidget::setSaveFlag_Slot);
    saveFlag = true;
}

// Fills the lists with texts translated in this class's context, so the same call serves both
// construction and a language change.
void Gorvid_PeripheralWidget::fillLists()
{
    const char* const context = staticMetaObject.className();
    GorvidForm::fill(hdmiOutComboBox, kHdmiOut, context);
    GorvidForm::fill(hdmiColorModeComboBox, kColorModes, context);
    GorvidForm::fill(initialPositionComboBox, kInitialPositions, context);
    // The refill must not reload the slider from the stored offsets.
    const QSignalBlocker blocker(imageShiftComboBox);
    GorvidForm::fill(imageShiftComboBox, kImageShifts, context);
}

// Marks the page as differing from its file; only a successful write or an opened read set the
// flag back.
void Gorvid_PeripheralWidget::setSaveFlag_Slot()
{
    saveFlag = false;
}

// Index -1, which the box has while empty, is ignored; either direction reloads the slider.
void Gorvid_PeripheralWidget::slotImageShift(int index)
{
    if (index == 0 || index == 1)
        showVgaIn();
}

void Gorvid_PeripheralWidget::showVgaIn()
{
    // The range change must not clamp either stored offset.
    const QSignalBlocker blocker(vgaInSlider);
    // Example: horizontal -40 is on show and vertical 7 is stored. Switching to vertical narrows
    // the range first, which clamps the slider to 0. Without the block, slotVgaIn would store that
    // 0 as the vertical offset before 7 could be shown.
    if (imageShiftComboBox->currentIndex() == 1) {
        vgaInSlider->setRange(0, 15);
        // A stored offset outside the range is shown clamped but kept as stored until the slider
        // moves; for example, vertical 30 shows as 15 and is still written as 30.
        vgaInSlider->setValue(verticalVgaIn);
    } else {
        vgaInSlider->setRange(-60, 60);
        vgaInSlider->setValue(horizontalVgaIn);
    }
    // The label is set here because the blocked slider does not reach slotVgaIn; the block also
    // keeps a direction switch from clearing saveFlag.
    vgaInLabel->setText(tr("VGA In(%1):").arg(vgaInSlider->value()));
}

// Any index other than 0, including -1, stores into the vertical offset.
void Gorvid_PeripheralWidget::slotVgaIn(int value)
{
    vgaInLabel->setText(tr("VGA In(%1):").arg(value));
    if (imageShiftComboBox->currentIndex() == 0)
        horizontalVgaIn = value;
    else
        verticalVgaIn = value;
}

// retranslateUi also calls this slot and the two below to rebuild their labels in the new
// language.
void Gorvid_PeripheralWidget::slotScreenPercent(int value)
{
    screenPercentLabel->setText(tr("Screen Percent(%1%):").arg(value));
}

void Gorvid_PeripheralWidget::slotMoveSpeed(int value)
{
    moveSpeedLabel->setText(tr("Move Speed(%1):").arg(value));
}

void Gorvid_PeripheralWidget::slotSampingPhase(int value)
{
    samplingPhaseLabel->setText(tr("Sampling Phase(%1):").arg(value));
}

// Writes peripheral-config with the hdmi, deviceManager, camera and VGAIn sections. List choices
// go out as indexes and sliders as values, while both VGA offsets come from the members, so the
// one not on show is saved too.
bool Gorvid_PeripheralWidget::writeConfigFile(const QString& path)
{
    const bool written = PageXml::write(path, [this](QXmlStreamWriter& w) {
        auto number = [&w](const char* name, int value) { GorvidForm::writeNumber(w, name, value); };
        w.writeStartElement(QStringLiteral("peripheral-config"));
        w.writeStartElement(QStringLiteral("hdmi"));
        number("hdmiOut", hdmiOutComboBox->currentIndex());
        number("screenPercent", screenPercentSlider->value());
        number("hdmiColorMode", hdmiColorModeComboBox->currentIndex());
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("deviceManager"));
        w.writeTextElement(QStringLiteral("missedCallOLED"), flag(missedCallOLEDCheckBox));
        w.writeTextElement(QStringLiteral("mwiOLED"), flag(mwiOLEDCheckBox));
        // The new-message box travels under newManagerOLED, and readElement reads the same name,
        // so the two names must change together.
        w.writeTextElement(QStringLiteral("newManagerOLED"), flag(newMessageOLEDCheckBox));
        w.writeTextElement(QStringLiteral("contactsFullOLED"), flag(contactsFullOLEDCheckBox));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("camera"));
        number("moveSpeed", moveSpeedSlider->value());
        const int position = initialPositionComboBox->currentIndex();
        // Index 2 goes out as 100; indexes 0 and 1, and -1 when nothing is chosen, go out
        // unchanged.
        number("initialPosition", position == kLatestPosition ? kLatestPositionValue : position);
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("VGAIn"));
        number("horizontalVgaIn", horizontalVgaIn);
        number("verticalVgaIn", verticalVgaIn);
        number("samplingPhase", samplingPhaseSlider->value());
        w.writeEndElement();
        w.writeEndElement();
    });
    // A failed write leaves saveFlag as it was, so the page still counts as changed.
    if (written)
        saveFlag = true;
    return written;
}

// The file is always peripheral_config.xml under tmpDir.
bool Gorvid_PeripheralWidget::writeConfig()
{
    return writeConfigFile(tmpDir + QStringLiteral("/peripheral_config.xml"));
}

// Called for each element that PageXml::readElements reaches; names not listed are skipped, so
// section and unknown tags change nothing. Setting a slider or list here emits its signals, which
// update labels and clear saveFlag; readConfigFile sets the flag again afterwards.
void Gorvid_PeripheralWidget::readElement(QXmlStreamReader& r)
{
    const QStringRef name = r.name();
    auto check = [&r](QCheckBox* box) { box->setChecked(GorvidForm::number(r) == 1); };
    if (name == QLatin1String("hdmiOut")) {
        GorvidForm::choose(hdmiOutComboBox, GorvidForm::number(r));
    } else if (name == QLatin1String("screenPercent")) {
        screenPercentSlider->setValue(GorvidForm::number(r));
    } else if (name == QLatin1String("hdmiColorMode")) {
        GorvidForm::choose(hdmiColorModeComboBox, GorvidForm::number(r));
    } else if (name == QLatin1String("missedCallOLED")) {
        check(missedCallOLEDCheckBox);
    } else if (name == QLatin1String("mwiOLED")) {
        check(mwiOLEDCheckBox);
    } else if (name == QLatin1String("newManagerOLED")) {
        check(newMessageOLEDCheckBox);
    } else if (name == QLatin1String("contactsFullOLED")) {
        check(contactsFullOLEDCheckBox);
    } else if (name == QLatin1String("moveSpeed")) {
        moveSpeedSlider->setValue(GorvidForm::number(r));
    } else if (name == QLatin1String("initialPosition")) {
        const int value = GorvidForm::number(r);
        // 100 selects Latest Position; every other number is passed on as the index.
        GorvidForm::choose(initialPositionComboBox, value == kLatestPositionValue ? kLatestPosition : value);
    } else if (name == QLatin1String("horizontalVgaIn")) {
        // The offsets go straight into the members without touching the slider; readConfigFile
        // shows them through showVgaIn once all elements are read.
        horizontalVgaIn = GorvidForm::number(r);
    } else if (name == QLatin1String("verticalVgaIn")) {
        verticalVgaIn = GorvidForm::number(r);
    } else if (name == QLatin1String("samplingPhase")) {
        samplingPhaseSlider->setValue(GorvidForm::number(r));
    }
}

void Gorvid_PeripheralWidget::readConfigFile(const QString& path)
{
    // Only a file that cannot be opened stops here; any other status goes on to refresh the slider
    // and mark the page saved.
    if (PageXml::readElements(path, [this](QXmlStreamReader& r) { readElement(r); }) ==
        PageXml::ReadStatus::CannotOpen)
        return;
    showVgaIn();
    saveFlag = true;
}

// Reports success in every case, whatever the read found.
bool Gorvid_PeripheralWidget::readConfig()
{
    readConfigFile(tmpDir + QStringLiteral("/peripheral_config.xml"));
    return true;
}

// A language change rebuilds all texts before the base class sees the event.
void Gorvid_PeripheralWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Gorvid_PeripheralWidget::retranslateUi()
{
    // saveFlag is kept across the rebuild because refilling the lists can move their indexes, and
    // that reaches setSaveFlag_Slot.
    const bool saved = saveFlag;
    hdmiOutLabel->setText(tr("HDMI Out:"));
    hdmiColorModeLabel->setText(tr("HDMI Color Mode:"));
    initialPositionLabel->setText(tr("Initial Position:"));
    missedCallOLEDLabel->setText(tr("Disable Missed Call OLED Indicator:"));
    mwiOLEDLabel->setText(tr("Disable MWI OLED Indicator:"));
    newMessageOLEDLabel->setText(tr("Disable New Message OLED Indicator:"));
    contactsFullOLEDLabel->setText(tr("Disable Contacts Full OLED Indicator:"));
    imageShiftLabel->setText(tr("Image Shift:"));
    hdmiGroupBox->setTitle(tr("HDMI"));
    cameraGroupBox->setTitle(tr("Camera"));
    deviceManagerGroupBox->setTitle(tr("Device Manager"));
    vgaInGroupBox->setTitle(tr("VGA In"));
    slotScreenPercent(screenPercentSlider->value());
    slotMoveSpeed(moveSpeedSlider->value());
    // The VGA label is set directly instead of through slotVgaIn, which would also store the
    // slider value. A vertical 30 shown as 15 would then become 15.
    vgaInLabel->setText(tr("VGA In(%1):").arg(vgaInSlider->value()));
    slotSampingPhase(samplingPhaseSlider->value());
    fillLists();
    saveFlag = saved;
}
