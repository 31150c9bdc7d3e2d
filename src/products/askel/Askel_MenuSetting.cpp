/*
 * Wraps the menu editor as a settings page. createWidget builds the editor once inside a container
 * and relays its configFlagChanged signal. reread loads filePath and then the tree's own copy, and
 * a save writes filePath and prunes picture copies. With no editor, reads and saves report failure
 * and isSaved reports saved.
 */
#include "Askel_MenuSetting.h"

#include "AppGlobals.h"
#include "Askel_MenuWidget.h"
#include "Log.h"

#include <QGridLayout>

namespace Askel {

Askel_MenuSetting::Askel_MenuSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

Askel_MenuSetting::~Askel_MenuSetting()
{
    qCDebug(lcProducts) << "delete Askel_MenuSetting";
}

Askel_MenuWidget* Askel_MenuSetting::menuWidget() const
{
    return m_menuWidget;
}

QStringList Askel_MenuSetting::packageFolders() const
{
    return {tmpDir + QStringLiteral("/icon")};
}

void Askel_MenuSetting::createWidget()
{
    // A second call keeps the existing widgets.
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    m_menuWidget = new Askel_MenuWidget;
    auto* layout = new QGridLayout(settingWidget);
    layout->addWidget(m_menuWidget, 0, 0);
    connect(m_menuWidget, &Askel_MenuWidget::configFlagChanged, this, &Askel_MenuSetting::configFlagChanged);
}

bool Askel_MenuSetting::reread()
{
    if (!m_menuWidget || !m_menuWidget->readFile(filePath))
        return false;
    // Every reading brings the file's top-level entries to the front one by
    // one, reversing them; reading the tree's own copy turns them round
    // again. Reading writes nothing.
    m_menuWidget->rereadOwnCopy();
    return true;
}

void Askel_MenuSetting::readFormerConfigFile()
{
    if (!reread() && m_menuWidget)
        m_menuWidget->resetToDefault();
}

void Askel_MenuSetting::setFormerValues()
{
    qCDebug(lcProducts) << "Askel_MenuSetting: setFormerValues";
    reread();
}

bool Askel_MenuSetting::saveResult()
{
    qCDebug(lcProducts) << "saveResult in Askel_MenuSetting!";
    const bool ok = m_menuWidget && m_menuWidget->writeFile(filePath);
    // Picture copies are pruned only after menu.xml is written, so a failed save keeps every copy.
    if (ok)
        m_menuWidget->removeUnusedIcons();
    return ok;
}

bool Askel_MenuSetting::isSaved()
{
    return !m_menuWidget || m_menuWidget->isSaved();
}

} // namespace Askel
