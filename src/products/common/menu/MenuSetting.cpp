/*
 * Implements the menu page's Setting on top of a MenuEditor that the product subclass makes in
 * createEditor. createWidget builds the editor once inside a grid, and every page operation
 * forwards to it. While no editor exists, these operations do nothing, saving fails and the page
 * counts as saved.
 */
#include "MenuSetting.h"

#include "AppGlobals.h"
#include "MenuEditor.h"
#include "ThirdAppStore.h"

#include <QFile>
#include <QGridLayout>

MenuSetting::MenuSetting(QString path, QString pageTitle, DeletionRelay relay)
    : Setting(std::move(path), std::move(pageTitle)), m_deletionRelay(relay)
{
}

void MenuSetting::createWidget()
{
    // A second call keeps the existing widget and editor, so connectEditor runs once per editor
    // and no signal is relayed twice.
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    m_editor = createEditor();
    auto* grid = new QGridLayout(settingWidget);
    grid->addWidget(m_editor, 0, 0);
    connectEditor(m_editor);
}

QStringList MenuSetting::packageFolders() const
{
    return {tmpDir + QStringLiteral("/icon"), ThirdAppStore::apkFolder()};
}

void MenuSetting::readFormerConfigFile()
{
    if (m_editor)
        m_editor->readFile(filePath);
}

void MenuSetting::setFormerValues()
{
    readFormerConfigFile();
    emit menuReread();
}

bool MenuSetting::saveResult()
{
    if (!m_editor)
        return false;
    const bool ok = m_editor->writeFile(filePath);
    // Only a path containing menu.xml has a temp copy. When the replacement changes nothing, temp
    // equals filePath, and removing it would delete the file just written.
    if (ok) {
        QString temp = filePath;
        temp.replace(QStringLiteral("menu.xml"), QStringLiteral("menuTemp.xml"));
        if (temp != filePath)
            QFile::remove(temp);
        m_editor->removeApkTmp();
    }
    return ok;
}

void MenuSetting::connectEditor(MenuEditor* e)
{
    connect(e, &MenuEditor::signal_parse_config, this, &MenuSetting::signalParseConfig);
    connect(e, &MenuEditor::addFinished, this, &MenuSetting::menuAddFinished);
    if (m_deletionRelay == RelaysDeletions)
        connect(e, &MenuEditor::signalDelThirdApp, this, &MenuSetting::signalDelThirdApp);
    connect(e, &MenuEditor::menuCheckStateChanged, this, &MenuSetting::menuItemCheckStateChanged);
    connect(this, &MenuSetting::appletChanged, e, &MenuEditor::setAppletCheckState);
    connect(this, &MenuSetting::screensaverChanged, e, &MenuEditor::setScreensaverCheckState);
}

void MenuSetting::pageChoiceChanged()
{
    if (m_editor)
        m_editor->pageChoiceChanged();
}

MenuEditor* MenuSetting::editor() const
{
    return m_editor;
}

bool MenuSetting::isSaved()
{
    // With no editor yet, there are no edits to lose.
    return m_editor ? m_editor->isSaved() : true;
}

QWidget* MenuSetting::demoWidget()
{
    return nullptr;
}
