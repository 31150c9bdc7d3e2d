/*
 * Shows the current tree row in the side panel and writes the user's panel edits back into that
 * row. fillPanel records the row in m_shown and enables only the controls that the row's kind
 * uses. showCurrentEntry wraps it in m_filling and restores m_saved afterwards. Every edit slot
 * writes through editedRow(), so widget signals fired while filling, or after the selection has
 * moved, change no row. The icon, animation and display-name check boxes swap a column with its
 * Saved counterpart, so switching a box off and on again brings back the earlier value.
 */
#include "MenuEditor.h"

#include "ChosenPicture.h"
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
// These are the values stored in the animation column. The combo box shows translated text, and
// comboBoxChange_Slot maps that text back to these values.
const QString kZoomIn = QStringLiteral("zoomin");
const QString kZoomMax = QStringLiteral("zoomax");
} // namespace

void MenuEditor::itemClicked_Slot(QTreeWidgetItem* item, int)
{
    // The panel is refilled only when the tree reports that the click made the row current.
    if (item && m_treeWidget->clickMakesCurrent(item))
        showCurrentEntry();
}

void MenuEditor::showCurrentEntry()
{
    // Setting the widgets fires their change signals, but m_saved is put back afterwards, so
    // showing a row never marks the editor unsaved.
    const bool saved = m_saved;
    m_filling = true;
    fillPanel(currentRow());
    m_filling = false;
    m_saved = saved;
}

QTreeWidgetItem* MenuEditor::editedRow() const
{
    QTreeWidgetItem* row = currentRow();
    // Returns null while filling, when there is no current row, or when the current row is not the
    // one the panel shows.
    return !m_filling && row && row == m_shown ? row : nullptr;
}

void MenuEditor::fillPanel(QTreeWidgetItem* item)
{
    m_shown = item;
    MenuPanel& p = m_panel;
    // A hidden entry shows its own values, greyed, never those of the entry
    // shown before; no entry shows an empty panel.
    const QTreeWidgetItem blank;
    const QTreeWidgetItem* shown = item ? item : &blank;
    // A null item disables the groups. A row without a check state counts as shown.
    const bool enabled =
        item && !(MenuRow::hasCheckState(item) && item->checkState(LabelColumn) == Qt::Unchecked);
    p.groupBoxOther->setEnabled(enabled);
    p.groupBoxIcon->setEnabled(enabled);
    p.groupBoxIconAnimation->setEnabled(enabled);
    p.groupBoxDisplayName->setEnabled(enabled);

    p.checkBoxIcon->setChecked(MenuRow::isSet(shown, IconColumn));
    p.lineEditIcon->setText(MenuRow::text(shown, IconColumn));
    p.checkBoxDisplayName->setChecked(MenuRow::isSet(shown, DisplayNameColumn));
    p.lineEditDisplayName->setText(MenuRow::text(shown, DisplayNameColumn));
    const QString mode = MenuRow::text(shown, IconAnimationColumn);
    p.checkBoxIconAnimation->setChecked(MenuRow::isSet(shown, IconAnimationColumn));
    // Any other value, empty included, gives index -1, so no animation is selected.
    p.comboBoxIconAnimation->setCurrentIndex(mode == kZoomIn ? 0 : mode == kZoomMax ? 1 : -1);
    p.lineEditConfigFile->clear();
    p.lineEditArg->clear();
    p.comboBoxBootUp->setCurrentIndex(0);

    // Re-enabled on every fill, because the applet branch may have disabled it for the row shown
    // before.
    p.checkBoxDisplayName->setEnabled(true);
    // All kind-specific controls start disabled, and the branches below enable only what each kind
    // uses. Any kind not matched leaves them all off.
    for (QWidget* w : {static_cast<QWidget*>(p.typeLabel), static_cast<QWidget*>(p.radioButtonNormal),
                       static_cast<QWidget*>(p.radioButtonZylapp), static_cast<QWidget*>(p.configFileLabel),
                       static_cast<QWidget*>(p.lineEditConfigFile), static_cast<QWidget*>(p.argLabel),
                       static_cast<QWidget*>(p.lineEditArg), static_cast<QWidget*>(p.bootLabel),
                       static_cast<QWidget*>(p.comboBoxBootUp)})
        w->setEnabled(false);

    const QString kind = MenuRow::kind(shown);
    const QString func = MenuRow::funcName(shown);
    if (kind == MenuKind::Item || kind == MenuKind::ThirdApp) {
        p.argLabel->setEnabled(true);
        p.lineEditArg->setEnabled(true);
        // Only the contacts and settings entries name a configuration file.
        if (func == m_data.contactsFuncName || func == m_data.settingsFuncName) {
            p.configFileLabel->setEnabled(true);
            p.lineEditConfigFile->setEnabled(true);
            p.lineEditConfigFile->setText(MenuRow::text(shown, ConfigFileColumn));
        }
        if (MenuRow::isSet(shown, ArgColumn))
            p.lineEditArg->setText(MenuRow::text(shown, ArgColumn));
        // Built-in items stop here; only third-party applications reach the boot controls.
        if (kind != MenuKind::ThirdApp)
            return;
        // At most one further application starts with the phone.
        if (!m_bootAppSet) {
            p.bootLabel->setEnabled(true);
            p.comboBoxBootUp->setEnabled(true);
        }
        const QString boot = MenuRow::text(shown, BootColumn);
        // An application without a boot value shows "Not boot" and keeps none.
        if (boot.isNull() || boot == QLatin1String("0"))
            return;
        p.bootLabel->setEnabled(true);
        p.comboBoxBootUp->setEnabled(true);
        // "1" selects index 1, and any other value except "0" selects index 2. For example, "2"
        // and "5" both give 2.
        p.comboBoxBootUp->setCurrentIndex(boot == QLatin1String("1") ? 1 : 2);
        // A booting application read from a file counts once it is shown.
        if (enabled)
            m_bootAppSet = true;
    } else if (kind == MenuKind::Applet) {
        p.argLabel->setEnabled(true);
        p.lineEditArg->setEnabled(true);
        if (m_data.appletsWithoutDisplayName.contains(func))
            p.checkBoxDisplayName->setEnabled(false);
        if (MenuRow::isSet(shown, ArgColumn))
            p.lineEditArg->setText(MenuRow::text(shown, ArgColumn));
    } else if (kind == MenuKind::Link || kind == MenuKind::MarketApp) {
        p.typeLabel->setEnabled(true);
        p.radioButtonNormal->setEnabled(true);
        p.radioButtonZylapp->setEnabled(true);
        // A link without a type shows none, never the type of the entry
        // shown before.
        const QString type = MenuRow::text(shown, TypeColumn);
        // Exclusivity is switched off for a moment so that both buttons can end up unchecked when
        // the type is neither value.
        p.buttonGroupType->setExclusive(false);
        p.radioButtonNormal->setChecked(type == QLatin1String("normal"));
        p.radioButtonZylapp->setChecked(type == QLatin1String("zylapp"));
        p.buttonGroupType->setExclusive(true);
    }
}

void MenuEditor::buttonGroupType_Slot(QAbstractButton* button)
{
    // Any button other than radioButtonNormal writes "zylapp".
    if (QTreeWidgetItem* row = editedRow())
        MenuRow::setText(row, TypeColumn,
                         button == m_panel.radioButtonNormal ? QStringLiteral("normal")
                                                             : QStringLiteral("zylapp"));
}

void MenuEditor::lineEditArg_Slot(QString text)
{
    if (QTreeWidgetItem* row = editedRow())
        MenuRow::setText(row, ArgColumn, text.isNull() ? QStringLiteral("") : text);
}

void MenuEditor::comboBoxBootUp_slot(QString text)
{
    QTreeWidgetItem* row = editedRow();
    if (!row)
        return;
    // The boot value stored is the text's position in m_bootList. Position 2 stores "2" and sets
    // m_bootAppSet, while position 0 stores "0" and clears it. Text that is not in the list, or is
    // empty, changes nothing.
    const int index = m_bootList.indexOf(text);
    if (index < 0 || text.isEmpty())
        return;
    MenuRow::setText(row, BootColumn, QString::number(index));
    m_bootAppSet = index != 0;
}

void MenuEditor::lineEditIconChange_Slot(QString text)
{
    if (QTreeWidgetItem* row = editedRow())
        MenuRow::setText(row, IconColumn, text.isNull() ? QStringLiteral("") : text);
}

void MenuEditor::openIconFile_Slot()
{
    QTreeWidgetItem* row = editedRow();
    if (!row)
        return;
    const QString file = UserPrompt::instance()->openFileName(this, t("select icon dialog"), t("/home"),
                                                              t("Image File(*.png *.jpg *.bmp)"));
    QImage picture;
    // An empty file name, or a picture that ChosenPicture rejects, leaves both the row and the
    // panel unchanged.
    if (file.isEmpty() || !ChosenPicture::accept(file, "ChosenPicture", &picture))
        return;
    m_panel.lineEditIcon->setText(file);
    // The tree icon comes from the picture already decoded, not from reading the file again.
    row->setIcon(LabelColumn, QIcon(QPixmap::fromImage(picture)));
    MenuRow::setText(row, IconColumn, file);
}

void MenuEditor::checkBoxIcon_Slot(bool checked)
{
    QTreeWidgetItem* row = editedRow();
    if (!row)
        return;
    if (!checked) {
        // Switching off moves the icon into SavedIconColumn and leaves IconColumn null; switching
        // on copies it back. The line edit is refreshed only on the way back on.
        MenuRow::setText(row, SavedIconColumn, MenuRow::text(row, IconColumn));
        MenuRow::setText(row, IconColumn, QString());
    } else {
        MenuRow::setText(row, IconColumn, MenuRow::text(row, SavedIconColumn));
        m_panel.lineEditIcon->setText(MenuRow::text(row, IconColumn));
    }
}

void MenuEditor::comboBoxChange_Slot(QString text)
{
    QTreeWidgetItem* row = editedRow();
    if (!row || text.isEmpty())
        return;
    // Matching is against the translated labels; any other text leaves the column as it was.
    if (text == t("zoomin"))
        MenuRow::setText(row, IconAnimationColumn, kZoomIn);
    else if (text == t("zoomax"))
        MenuRow::setText(row, IconAnimationColumn, kZoomMax);
}

void MenuEditor::checkBoxIconAnimation_Slot(bool checked)
{
    QTreeWidgetItem* row = editedRow();
    if (!row)
        return;
    if (!checked) {
        MenuRow::setText(row, SavedIconAnimationColumn, MenuRow::text(row, IconAnimationColumn));
        MenuRow::setText(row, IconAnimationColumn, QString());
    } else {
        // The combo box moves only when the restored mode is one of the two known values.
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
    QTreeWidgetItem* row = editedRow();
    if (!row)
        return;
    const QString value = text.isNull() ? QStringLiteral("") : text;
    MenuRow::setText(row, DisplayNameColumn, value);
    // For a link, the display name is also written into FuncNameColumn and into the visible label.
    if (MenuRow::kind(row) == MenuKind::Link) {
        MenuRow::setText(row, FuncNameColumn, value);
        row->setText(LabelColumn, value);
    }
}

void MenuEditor::checkBoxDisplayName_Slot(bool checked)
{
    QTreeWidgetItem* row = editedRow();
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
    if (QTreeWidgetItem* row = editedRow())
        MenuRow::setText(row, ConfigFileColumn, text.isNull() ? QStringLiteral("") : text);
}

void MenuEditor::setSaveFlag_Slot()
{
    // Ignored while the panel is being filled, so only the user's edits mark the editor unsaved.
    if (!m_filling)
        m_saved = false;
}
