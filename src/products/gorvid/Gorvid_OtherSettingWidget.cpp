/*
 * Edits the firmware-upgrade and provisioning settings through two combo boxes and four text
 * fields, and stores them as an other-config XML file. saveFlag is true while nothing is unsaved.
 * Any user edit or index change clears it, and a successful write or an opened read sets it again.
 * The HTTP username and password rows are shown, and written, only when the upgrade mode is not
 * TFTP. Reading hands resetFields and readElement to PageXml::readElements.
 */
#include "Gorvid_OtherSettingWidget.h"

#include "GorvidForm.h"
#include "OutsideXml.h"
#include "PageXmlElements.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using GorvidForm::Items;

namespace {
// Stored by position: upgradeMode in the file is the index here, 0 TFTP, 1 HTTP, 2 HTTPS.
const Items kUpgradeModes{QT_TRANSLATE_NOOP("Gorvid_OtherSettingWidget", "TFTP"),
                          QT_TRANSLATE_NOOP("Gorvid_OtherSettingWidget", "HTTP"),
                          QT_TRANSLATE_NOOP("Gorvid_OtherSettingWidget", "HTTPS")};
// Also stored as an index, firmwareUpgrade 0 to 2 in this order. Unlike the mode box, this box is
// refilled on each language change.
const Items kFirmwareChecks{QT_TRANSLATE_NOOP("Gorvid_OtherSettingWidget", "Always Check when Bootup"),
                            QT_TRANSLATE_NOOP("Gorvid_OtherSettingWidget", "When F/W pre/suffix Changes"),
                            QT_TRANSLATE_NOOP("Gorvid_OtherSettingWidget", "Skip The Firmware Check")};
// The position of TFTP in kUpgradeModes; reordering that list changes the meaning of every stored
// upgradeMode.
constexpr int kTftp = 0;
} // namespace

Gorvid_OtherSettingWidget::Gorvid_OtherSettingWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(600, 400);
    setMaximumSize(600, 400);
    upgradeModeLabel = new QLabel;
    upgradeModeComboBox = new QComboBox;
    upgradeModeComboBox->setObjectName(QStringLiteral("upgradeModeComboBox"));
    firmwareUpgradeLabel = new QLabel;
    firmwareUpgradeComboBox = new QComboBox;
    firmwareUpgradeComboBox->setObjectName(QStringLiteral("firmwareUpgradeComboBox"));
    userNameLabel = new QLabel;
    userNameLineEdit = new QLineEdit;
    userNameLineEdit->setObjectName(QStringLiteral("userNameLineEdit"));
    passwordLabel = new QLabel;
    passwordLineEdit = new QLineEdit;
    passwordLineEdit->setObjectName(QStringLiteral("passwordLineEdit"));
    // Kept in clear in the file the phone reads, but never shown.
    passwordLineEdit->setEchoMode(QLineEdit::Password);
    firmwareServerLabel = new QLabel;
    firmwareServerLineEdit = new QLineEdit;
    firmwareServerLineEdit->setObjectName(QStringLiteral("firmwareServerLineEdit"));
    configureServerLabel = new QLabel;
    configureServerLineEdit = new QLineEdit;
    configureServerLineEdit->setObjectName(QStringLiteral("configureServerLineEdit"));

    // The mode box is filled once, before the connections below, so filling it reaches no slot.
    GorvidForm::fill(upgradeModeComboBox, kUpgradeModes, staticMetaObject.className());
    retranslateUi();

    auto* grid = new QGridLayout;
    GorvidForm::addRows(grid, {{upgradeModeLabel, upgradeModeComboBox},
                               {firmwareUpgradeLabel, firmwareUpgradeComboBox},
                               {userNameLabel, userNameLineEdit},
                               {passwordLabel, passwordLineEdit},
                               {firmwareServerLabel, firmwareServerLineEdit},
                               {configureServerLabel, configureServerLineEdit}});
    setLayout(grid);
    // The account rows start hidden, as for TFTP; slotUpgradeMode runs only when the mode text
    // changes later.
    setHttpAccountVisible(false);

    connect(upgradeModeComboBox, &QComboBox::currentTextChanged, this,
            &Gorvid_OtherSettingWidget::slotUpgradeMode);
    // currentIndexChanged also fires on changes the code makes, such as reading and refilling,
    // which is why retranslateUi and readConfigFile restore or set saveFlag afterwards. The text
    // fields use textEdited, which fires only on typing.
    for (QComboBox* box : {upgradeModeComboBox, firmwareUpgradeComboBox})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &Gorvid_OtherSettingWidget::setSaveFlag_Slot);
    for (QLineEdit* edit :
         {userNameLineEdit, passwordLineEdit, firmwareServerLineEdit, configureServerLineEdit})
        connect(edit, &QLineEdit::textEdited, this, &Gorvid_OtherSettingWidget::setSaveFlag_Slot);
    // Set last, so a new page counts as saved.
    saveFlag = true;
}

void Gorvid_OtherSettingWidget::setSaveFlag_Slot()
{
    saveFlag = false;
}

// The mode is judged by its position: a translation may spell "TFTP" otherwise.
void Gorvid_OtherSettingWidget::slotUpgradeMode(const QString&)
{
    setHttpAccountVisible(upgradeModeComboBox->currentIndex() != kTftp);
}

void Gorvid_OtherSettingWidget::setHttpAccountVisible(bool visible)
{
    userNameLabel->setVisible(visible);
    userNameLineEdit->setVisible(visible);
    passwordLabel->setVisible(visible);
    passwordLineEdit->setVisible(visible);
}

bool Gorvid_OtherSettingWidget::writeConfigFile(const QString& path)
{
    const bool written = PageXml::write(path, [this](QXmlStreamWriter& w) {
        const int mode = upgradeModeComboBox->currentIndex();
        w.writeStartElement(QStringLiteral("other-config"));
        w.writeTextElement(QStringLiteral("upgradeMode"), QString::number(mode));
        // The account is left out of the file for TFTP, so saving in TFTP mode drops a typed
        // username and password from the file.
        if (mode != kTftp) {
            w.writeTextElement(QStringLiteral("userName"), userNameLineEdit->text());
            w.writeTextElement(QStringLiteral("password"), passwordLineEdit->text());
        }
        w.writeTextElement(QStringLiteral("firmwareUpgrade"),
                           QString::number(firmwareUpgradeComboBox->currentIndex()));
        w.writeTextElement(QStringLiteral("firmwareServer"), firmwareServerLineEdit->text());
        w.writeTextElement(QStringLiteral("configureServer"), configureServerLineEdit->text());
        w.writeEndElement();
    });
    // Only a successful write clears the unsaved state.
    if (written)
        saveFlag = true;
    return written;
}

void Gorvid_OtherSettingWidget::resetFields()
{
    // Returns to TFTP and the first firmware choice, with all four text fields empty.
    upgradeModeComboBox->setCurrentIndex(kTftp);
    firmwareUpgradeComboBox->setCurrentIndex(0);
    for (QLineEdit* edit :
         {userNameLineEdit, passwordLineEdit, firmwareServerLineEdit, configureServerLineEdit})
        edit->clear();
}

void Gorvid_OtherSettingWidget::readElement(QXmlStreamReader& r)
{
    const QStringRef name = r.name();
    auto text = [&r] { return readAllElementText(r); };
    // Names not listed here are skipped; numbers are applied through GorvidForm::choose.
    if (name == QLatin1String("upgradeMode"))
        GorvidForm::choose(upgradeModeComboBox, GorvidForm::number(r));
    else if (name == QLatin1String("firmwareUpgrade"))
        GorvidForm::choose(firmwareUpgradeComboBox, GorvidForm::number(r));
    else if (name == QLatin1String("firmwareServer"))
        firmwareServerLineEdit->setText(text());
    else if (name == QLatin1String("configureServer"))
        configureServerLineEdit->setText(text());
    else if (name == QLatin1String("userName"))
        userNameLineEdit->setText(text());
    else if (name == QLatin1String("password"))
        passwordLineEdit->setText(text());
}

bool Gorvid_OtherSettingWidget::readConfigFile(const QString& path)
{
    // Any outcome but CannotOpen marks the page saved, undoing the marks the programmatic changes
    // set. The result is true whatever happened.
    if (PageXml::readElements(
            path, [this](QXmlStreamReader& r) { readElement(r); }, [this] { resetFields(); }) !=
        PageXml::ReadStatus::CannotOpen)
        saveFlag = true;
    return true;
}

void Gorvid_OtherSettingWidget::changeEvent(QEvent* event)
{
    // The texts are renewed before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Gorvid_OtherSettingWidget::retranslateUi()
{
    // Refilling the firmware box can fire currentIndexChanged, which would mark the page unsaved,
    // so the flag is put back as it was.
    const bool saved = saveFlag;
    upgradeModeLabel->setText(tr("Upgrade Mode:"));
    firmwareUpgradeLabel->setText(tr("Firmware Upgrade And Provisioning:"));
    userNameLabel->setText(tr("HTTP/HTTPS Username:"));
    passwordLabel->setText(tr("HTTP/HTTPS Password:"));
    firmwareServerLabel->setText(tr("Firmware Server Path:"));
    configureServerLabel->setText(tr("Configure Server Path:"));
    GorvidForm::fill(firmwareUpgradeComboBox, kFirmwareChecks, staticMetaObject.className());
    saveFlag = saved;
}
