#include "MenuEditor.h"

#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "OutsidePicture.h"
#include "ProductMenuData.h"
#include "UserPrompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
const QString kZoomIn = QStringLiteral("zoomin");
const QString kZoomMax = QStringLiteral("zoomax");
} // namespace

void MenuEditor::itemClicked_Slot(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    MenuPanel& p = m_panel;
    if (!MenuRow::isChecked(item)) {
        // Only the panel changes; the check rules reset the entry's value.
        const QSignalBlocker blocker(p.comboBoxBootUp);
        p.comboBoxBootUp->setCurrentIndex(0);
    }
    const bool enabled = !(MenuRow::hasCheckState(item) && item->checkState(LabelColumn) == Qt::Unchecked);
    p.groupBoxOther->setEnabled(enabled);
    p.groupBoxIcon->setEnabled(enabled);
    p.groupBoxIconAnimation->setEnabled(enabled);
    p.groupBoxDisplayName->setEnabled(enabled);
    if (!enabled)
        return;

    p.checkBoxIcon->setChecked(MenuRow::isSet(item, IconColumn));
    p.lineEditIcon->setText(MenuRow::text(item, IconColumn));
    p.checkBoxDisplayName->setChecked(MenuRow::isSet(item, DisplayNameColumn));
    p.lineEditDisplayName->setText(MenuRow::text(item, DisplayNameColumn));
    if (!MenuRow::isSet(item, IconAnimationColumn)) {
        p.checkBoxIconAnimation->setChecked(false);
        p.comboBoxIconAnimation->setCurrentIndex(-1);
    } else {
        p.checkBoxIconAnimation->setChecked(true);
        const QString mode = MenuRow::text(item, IconAnimationColumn);
        if (mode == kZoomIn)
            p.comboBoxIconAnimation->setCurrentIndex(0);
        else if (mode == kZoomMax)
            p.comboBoxIconAnimation->setCurrentIndex(1);
    }
    p.lineEditConfigFile->clear();
    p.lineEditArg->clear();
    m_bootSlotBlocked = true;
    p.comboBoxBootUp->setCurrentIndex(0);
    m_bootSlotBlocked = false;

    p.checkBoxDisplayName->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(p.typeLabel), static_cast<QWidget*>(p.radioButtonNormal),
                       static_cast<QWidget*>(p.radioButtonZylapp), static_cast<QWidget*>(p.configFileLabel),
                       static_cast<QWidget*>(p.lineEditConfigFile), static_cast<QWidget*>(p.argLabel),
                       static_cast<QWidget*>(p.lineEditArg), static_cast<QWidget*>(p.bootLabel),
                       static_cast<QWidget*>(p.comboBoxBootUp)})
        w->setEnabled(false);

    const QString kind = MenuRow::kind(item);
    const QString func = MenuRow::funcName(item);
    if (kind == MenuKind::Item || kind == MenuKind::ThirdApp) {
        p.argLabel->setEnabled(true);
        p.lineEditArg->setEnabled(true);
        if (func == m_data.contactsFuncName || func == m_data.settingsFuncName) {
            p.configFileLabel->setEnabled(true);
            p.lineEditConfigFile->setEnabled(true);
            p.lineEditConfigFile->setText(MenuRow::text(item, ConfigFileColumn));
        }
        if (MenuRow::isSet(item, ArgColumn))
            p.lineEditArg->setText(MenuRow::text(item, ArgColumn));
        if (kind != MenuKind::ThirdApp)
            return;
        // At most one further application starts with the phone.
        if (!m_bootAppSet) {
            p.bootLabel->setEnabled(true);
            p.comboBoxBootUp->setEnabled(true);
        }
        const QString boot = MenuRow::text(item, BootColumn);
        // An application without a boot value shows "Not boot" and keeps none.
        if (boot.isNull() || boot == QLatin1String("0"))
            return;
        p.bootLabel->setEnabled(true);
        p.comboBoxBootUp->setEnabled(true);
        p.comboBoxBootUp->setCurrentIndex(boot == QLatin1String("1") ? 1 : 2);
    } else if (kind == MenuKind::Applet) {
        p.argLabel->setEnabled(true);
        p.lineEditArg->setEnabled(true);
        if (m_data.appletsWithoutDisplayName.contains(func))
            p.checkBoxDisplayName->setEnabled(false);
        if (MenuRow::isSet(item, ArgColumn))
            p.lineEditArg->setText(MenuRow::text(item, ArgColumn));
    } else if (kind == MenuKind::Link || kind == MenuKind::MarketApp) {
        p.typeLabel->setEnabled(true);
        p.radioButtonNormal->setEnabled(true);
        p.radioButtonZylapp->setEnabled(true);
        const QString type = MenuRow::text(item, TypeColumn);
        if (type == QLatin1String("normal"))
            p.radioButtonNormal->setChecked(true);
        else if (type == QLatin1String("zylapp"))
            p.radioButtonZylapp->setChecked(true);
    }
}

void MenuEditor::buttonGroupType_Slot(QAbstractButton* button)
{
    if (QTreeWidgetItem* row = currentRow())
        MenuRow::setText(row, TypeColumn,
                         button == m_panel.radioButtonNormal ? QStringLiteral("normal")
                                                             : QStringLiteral("zylapp"));
}

void MenuEditor::lineEditArg_Slot(QString text)
{
    if (QTreeWidgetItem* row = currentRow())
        MenuRow::setText(row, ArgColumn, text.isNull() ? QStringLiteral("") : text);
}

void MenuEditor::comboBoxBootUp_slot(QString text)
{
    QTreeWidgetItem* row = currentRow();
    if (m_bootSlotBlocked || !row)
        return;
    const int index = m_bootList.indexOf(text);
    if (index < 0 || text.isEmpty())
        return;
    MenuRow::setText(row, BootColumn, QString::number(index));
    m_bootAppSet = index != 0;
}

void MenuEditor::lineEditIconChange_Slot(QString text)
{
    if (QTreeWidgetItem* row = currentRow())
        MenuRow::setText(row, IconColumn, text.isNull() ? QStringLiteral("") : text);
}

void MenuEditor::openIconFile_Slot()
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    const QString file = UserPrompt::instance()->openFileName(this, t("select icon dialog"), t("/home"),
                                                              t("Image File(*.png *.jpg *.bmp)"));
    if (file.isEmpty())
        return;
    m_panel.lineEditIcon->setText(file);
    row->setIcon(LabelColumn, readOutsideIcon(file));
    MenuRow::setText(row, IconColumn, file);
}

void MenuEditor::checkBoxIcon_Slot(bool checked)
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    if (!checked) {
        MenuRow::setText(row, SavedIconColumn, MenuRow::text(row, IconColumn));
        MenuRow::setText(row, IconColumn, QString());
    } else {
        MenuRow::setText(row, IconColumn, MenuRow::text(row, SavedIconColumn));
        m_panel.lineEditIcon->setText(MenuRow::text(row, IconColumn));
    }
}

void MenuEditor::comboBoxChange_Slot(QString text)
{
    QTreeWidgetItem* row = currentRow();
    if (!row || text.isEmpty())
        return;
    if (text == t("zoomin"))
        MenuRow::setText(row, IconAnimationColumn, kZoomIn);
    else if (text == t("zoomax"))
        MenuRow::setText(row, IconAnimationColumn, kZoomMax);
}

void MenuEditor::checkBoxIconAnimation_Slot(bool checked)
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    if (!checked) {
        MenuRow::setText(row, SavedIconAnimationColumn, MenuRow::text(row, IconAnimationColumn));
        MenuRow::setText(row, IconAnimationColumn, QString());
    } else {
        MenuRow::setText(row, IconAnimationColumn, MenuRow::text(row, SavedIconAnimationColumn));
        const QString mode = MenuRow::text(row, IconAnimationColumn);
        if (mode == kZoomIn)
            m_panel.comboBoxIconAnimation->setCurrentIndex(0);
        else if (mode == kZoomMax)
            m_panel.comboBoxIconAnimation->setCurrentIndex(1);
    }
}

void MenuEditor::lineEditDisplayName_Slot(QString text)
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    const QString value = text.isNull() ? QStringLiteral("") : text;
    MenuRow::setText(row, DisplayNameColumn, value);
    if (MenuRow::kind(row) == MenuKind::Link) {
        MenuRow::setText(row, FuncNameColumn, value);
        row->setText(LabelColumn, value);
    }
}

void MenuEditor::checkBoxDisplayName_Slot(bool checked)
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    if (!checked) {
        MenuRow::setText(row, SavedDisplayNameColumn, MenuRow::text(row, DisplayNameColumn));
        MenuRow::setText(row, DisplayNameColumn, QString());
    } else {
        MenuRow::setText(row, DisplayNameColumn, MenuRow::text(row, SavedDisplayNameColumn));
        m_panel.lineEditDisplayName->setText(MenuRow::text(row, DisplayNameColumn));
    }
}

void MenuEditor::lineEditConfigFile_Slot(QString text)
{
    if (QTreeWidgetItem* row = currentRow())
        MenuRow::setText(row, ConfigFileColumn, text.isNull() ? QStringLiteral("") : text);
}

void MenuEditor::setSaveFlag_Slot()
{
    m_saved = false;
}
