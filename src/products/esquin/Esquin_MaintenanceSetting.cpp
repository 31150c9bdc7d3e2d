#include "Esquin_MaintenanceSetting.h"

#include "Esquin_MaintenanceWidget.h"
#include "Log.h"

#include <QGridLayout>

namespace Esquin {

Esquin_MaintenanceSetting::Esquin_MaintenanceSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Esquin_MaintenanceSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    maintenanceWidget = new Esquin_MaintenanceWidget;
    auto* layout = new QGridLayout(settingWidget);
    layout->addWidget(maintenanceWidget);
}

Esquin_MaintenanceWidget* Esquin_MaintenanceSetting::editor()
{
    if (!maintenanceWidget)
        createWidget();
    return maintenanceWidget;
}

void Esquin_MaintenanceSetting::readFormerConfigFile()
{
    if (Esquin_MaintenanceWidget* page = editor()) {
        // An opened package replaced the working tree, imports included.
        page->workingTreeReplaced();
        page->loadLanguageFile();
    }
}

void Esquin_MaintenanceSetting::setFormerValues()
{
    qCDebug(lcProducts) << "MaintenanceSetting: setFormerValues";
    if (Esquin_MaintenanceWidget* page = editor())
        page->loadLanguageFile();
}

bool Esquin_MaintenanceSetting::saveResult()
{
    Esquin_MaintenanceWidget* page = editor();
    return page && page->saveLanguageFile();
}

bool Esquin_MaintenanceSetting::isSaved()
{
    return !maintenanceWidget || maintenanceWidget->isSaved();
}

} // namespace Esquin
