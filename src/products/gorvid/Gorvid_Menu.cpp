/*
 * Adds to the shared menu editor a "Custom APP:" box fed by a GorvidCustomAppList. The list is
 * rebuilt whole at start and after each read; otherwise entryShownChanged keeps it in step as
 * entries are shown or hidden. While reading, readOtherElement keeps the customApp element, and
 * entriesRead then finds the saved choice by its text, else by its stored index. On save,
 * writeClosingElements puts the choice into menu.xml, and writeCompanionFiles writes
 * custom_app_file.xml with the package and class that packageOf finds. m_readIndex carries the
 * file's own index into saves until the choice or the list changes.
 */
#include "Gorvid_Menu.h"

#include "AppGlobals.h"
#include "ApkProbe.h"
#include "GorvidCustomAppFile.h"
#include "GorvidMenuData.h"
#include "Gorvid_AddLinkDialog.h"
#include "Gorvid_AddThirdPartyAppletDialog.h"
#include "Gorvid_AddThirdPartyDialog.h"
#include "Gorvid_AppTreeWidget.h"
#include "MenuRow.h"
#include "ProductMenuData.h"
#include "ThirdAppStore.h"
#include "XmlReport.h"

#include <QComboBox>
#include <QDomElement>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QXmlStreamWriter>

namespace {
// The choices the box always starts with, in this order.
const char* const kBuiltInChoices[] = {"Downloads", "Browser",   "CallHistory", "Voice Mail",
                                       "Recording", "Vt Market", "FileManager", "Backup",
                                       "Diagnosis", "User Guide", "Google Settings"};
// Entries that never serve as the custom application.
const char* const kNeverOffered[] = {"Phone", "Camera", "Contacts", "Schedule", "Settings"};

[[maybe_unused]] const char* const kGorvidChoiceTexts[] = {QT_TRANSLATE_NOOP("Gorvid_Menu", "Custom APP:"),
                                                            QT_TRANSLATE_NOOP("Gorvid_Menu", "other")};
} // namespace

Gorvid_Menu::Gorvid_Menu(QWidget* parent)
    : MenuAppImportEditor(gorvidMenuData(), new Gorvid_AppTreeWidget(nullptr), parent)
{
    labelCustomApp = new QLabel(tr("Custom APP:"));
    comboBoxCustomApp = new QComboBox;
    auto* grid = new QGridLayout;
    grid->addWidget(labelCustomApp, 0, 0);
    grid->addWidget(comboBoxCustomApp, 0, 1, 1, 2);
    m_otherBox = new QGroupBox(tr("other"));
    m_otherBox->setLayout(grid);
    m_otherBox->setMinimumWidth(350);
    addSideWidget(m_otherBox);
    // Another choice changes what the package names to the phone.
    connect(comboBoxCustomApp, QOverload<int>::of(&QComboBox::activated), this, &Gorvid_Menu::setSaveFlag_Slot);
    // activated fires only on a choice the user makes, never on the code's own index changes. Any
    // choice made by hand therefore drops the read index, and the save writes the box's position.
    connect(comboBoxCustomApp, QOverload<int>::of(&QComboBox::activated), this, [this] { m_readIndex = -1; });

    // Built before any file is read, so the box offers the built-in choices from the start, with
    // the first one chosen.
    rebuildCustomApps();
    showCustomApps(0);
}

// No command of the page reaches it; kept for the editor's folder slot.
bool Gorvid_Menu::askNewFolder(QString* name, QString* iconPath)
{
    Gorvid_AddLinkDialog dialog(this);
    return dialog.askFolder(m_data.newFolderIcon, tr("AddFolder"), name, iconPath);
}

ThirdAppDialog* Gorvid_Menu::createThirdAppDialog()
{
    return new Gorvid_AddThirdPartyDialog(this);
}

AppletSizeDialog* Gorvid_Menu::createAppletSizeDialog()
{
    return new Gorvid_AddThirdPartyAppletDialog(this);
}

// The key is the kind plus the function name, and the label comes from the label column. Only a
// third-party import also carries a display name; other kinds carry an empty one.
CustomApp Gorvid_Menu::customAppOf(const QTreeWidgetItem* row) const
{
    const QString kind = MenuRow::kind(row);
    return {kind, MenuRow::funcName(row), row->text(LabelColumn),
            kind == MenuKind::ThirdApp ? MenuRow::text(row, DisplayNameColumn) : QString()};
}

// Judged by function name alone: a row named Phone is refused whatever its kind.
bool Gorvid_Menu::mayServeAsCustomApp(const CustomApp& app) const
{
    for (const char* name : kNeverOffered) {
        if (app.funcName == QLatin1String(name))
            return false;
    }
    return true;
}

// A built-in choice is offered when its row is checked or when the tree has no such row at all;
// only an unchecked row keeps it out. For example, with no Browser row Browser is still offered,
// but with an unchecked Browser row it is not. Every checked, allowed row is then offered in
// preorder.
void Gorvid_Menu::rebuildCustomApps()
{
    QTreeWidgetItem* root = treeWidget()->invisibleRootItem();
    QVector<CustomApp> builtIns;
    for (const char* name : kBuiltInChoices) {
        const QString func = QLatin1String(name);
        const QTreeWidgetItem* row = MenuRow::findByKey(root, MenuKind::Item, func);
        if (!row || MenuRow::isChecked(row))
            builtIns.append({QString(MenuKind::Item), func, displayNameOf(func), QString()});
    }
    m_customApps.reset(builtIns);
    for (const QTreeWidgetItem* row : MenuRow::preorder(root)) {
        const CustomApp app = customAppOf(row);
        if (MenuRow::isChecked(row) && mayServeAsCustomApp(app))
            m_customApps.offer(app);
    }
}

void Gorvid_Menu::showCustomApps(int chosen)
{
    const QSignalBlocker blocker(comboBoxCustomApp);
    comboBoxCustomApp->clear();
    for (const CustomApp& app : m_customApps.apps())
        comboBoxCustomApp->addItem(app.label);
    comboBoxCustomApp->setCurrentIndex(chosen);
}

void Gorvid_Menu::entryShownChanged(QTreeWidgetItem* row, bool shown)
{
    // A read builds the list once from the whole menu when it is done: a
    // package of thousands of entries would otherwise fill the box again
    // for each one.
    if (readingFile())
        return;
    // The choice is remembered by value, because the change may shift positions. Suppose Browser
    // is chosen at 3 and an entry before it is withdrawn: indexOf finds Browser at 2, and the box
    // shows 2. If the chosen entry itself went, kept is -1, and the first entry is shown, or none
    // if the list is empty.
    const int current = comboBoxCustomApp->currentIndex();
    const bool hadChoice = current >= 0 && current < m_customApps.apps().size();
    const CustomApp chosen = hadChoice ? m_customApps.apps().at(current) : CustomApp();
    const CustomApp app = customAppOf(row);
    // A hidden entry is withdrawn without the mayServeAsCustomApp test. Nothing further happens
    // unless offer or withdraw reports a change.
    const bool changed = shown ? mayServeAsCustomApp(app) && m_customApps.offer(app) : m_customApps.withdraw(app);
    if (!changed)
        return;
    m_readIndex = -1;
    const int kept = hadChoice ? m_customApps.indexOf(chosen) : -1;
    showCustomApps(kept >= 0 || m_customApps.apps().isEmpty() ? kept : 0);
}

void Gorvid_Menu::readOtherElement(const QDomElement& element)
{
    if (element.tagName() != QLatin1String("customApp"))
        return;
    m_choiceRead = true;
    m_choiceText = element.text();
    bool ok = false;
    // A missing or non-numeric index reads as 0; the text kept above is tried first anyway.
    m_choiceIndex = element.attribute(QStringLiteral("customAppIndex")).toInt(&ok);
    if (!ok)
        m_choiceIndex = 0;
}

void Gorvid_Menu::entriesRead()
{
    // The list offers what this menu holds, never what a package open
    // before held; the saved choice is found by its name.
    rebuildCustomApps();
    int chosen = 0;
    if (m_choiceRead) {
        chosen = m_customApps.indexOfLabel(m_choiceText);
        if (chosen < 0)
            chosen = m_choiceIndex < m_customApps.apps().size() ? m_choiceIndex : -1;
    }
    // This keeps the file's index, not the position found. Take a file that names Browser at 5
    // while the list now has it at 2: the box shows 2, but while Browser stays chosen the save
    // writes 5 again. With no customApp element, the first choice is shown and nothing is carried.
    m_readIndex = m_choiceRead && chosen >= 0 ? m_choiceIndex : -1;
    if (m_readIndex >= 0)
        m_readChoice = m_customApps.apps().at(chosen);
    // Cleared so that a later file without the element does not reuse this file's choice.
    m_choiceRead = false;
    showCustomApps(chosen);
}

void Gorvid_Menu::writeClosingElements(QXmlStreamWriter& xml)
{
    // The phone takes the application from custom_app_file.xml; the index
    // serves this editor's reader, which finds the choice by its name first.
    const int current = comboBoxCustomApp->currentIndex();
    // With no choice, the index written is the box's -1 and the text is empty.
    const bool asRead = m_readIndex >= 0 && current >= 0 && current < m_customApps.apps().size() &&
                        m_customApps.apps().at(current).sameEntry(m_readChoice);
    xml.writeStartElement(QStringLiteral("customApp"));
    xml.writeAttribute(QStringLiteral("customAppIndex"), QString::number(asRead ? m_readIndex : current));
    xml.writeCharacters(comboBoxCustomApp->currentText());
    xml.writeEndElement();
}

void Gorvid_Menu::packageOf(const CustomApp& app, QString* packageName, QString* className)
{
    // The first row in preorder with the same kind and function name is used. If there is none,
    // both outputs are left as the caller passed them.
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItem* row : MenuRow::preorder(treeWidget()->invisibleRootItem())) {
        if (customAppOf(row).sameEntry(app)) {
            found = row;
            break;
        }
    }
    if (!found)
        return;
    if (app.kind == MenuKind::ThirdApp && MenuRow::text(found, PackageNameColumn).isEmpty()) {
        const QString apk = MenuRow::text(found, ApkNameColumn);
        // The APK is looked for by its file name in the store's APK folder.
        const ApkProbe probe = apk.isEmpty() ? ApkProbe()
                                             : ApkProbe::inspect(ThirdAppStore::apkFolder() + QLatin1Char('/') +
                                                                 ThirdAppStore::fileNameOf(apk));
        // On failure the error goes to the report and the outputs stay untouched, so the companion
        // file carries no package.
        if (!probe.ok) {
            reportLine(QStringLiteral("Error: the package of the custom application ") + app.funcName +
                       QStringLiteral(" is unknown."));
            return;
        }
        // Kept, so that the next save need not inspect it again.
        MenuRow::setText(found, PackageNameColumn, probe.packageName);
        MenuRow::setText(found, ClassNameColumn, probe.className);
    }
    *packageName = MenuRow::text(found, PackageNameColumn);
    *className = MenuRow::text(found, ClassNameColumn);
}

bool Gorvid_Menu::writeCompanionFiles()
{
    GorvidCustomAppFile file;
    const int current = comboBoxCustomApp->currentIndex();
    // Without a valid choice the file is still written, with its fields as GorvidCustomAppFile
    // starts them.
    if (current >= 0 && current < m_customApps.apps().size()) {
        const CustomApp app = m_customApps.apps().at(current);
        file.appName = comboBoxCustomApp->currentText();
        packageOf(app, &file.packageName, &file.mainClassName);
    }
    return file.write(tmpDir + QStringLiteral("/custom_app_file.xml"));
}

void Gorvid_Menu::changeEvent(QEvent* event)
{
    MenuAppImportEditor::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    labelCustomApp->setText(tr("Custom APP:"));
    m_otherBox->setTitle(tr("other"));
    // The entries were relabelled: the choices follow them.
    QTreeWidgetItem* root = treeWidget()->invisibleRootItem();
    // Each choice is relabelled from its row, or from displayNameOf for a built-in the tree lacks,
    // and is then shown at the same index.
    for (int i = 0; i < m_customApps.apps().size(); ++i) {
        CustomApp& app = m_customApps[i];
        const QTreeWidgetItem* row = MenuRow::findByKey(root, app.kind, app.funcName);
        app.label = row ? row->text(LabelColumn) : displayNameOf(app.funcName);
    }
    showCustomApps(comboBoxCustomApp->currentIndex());
}
