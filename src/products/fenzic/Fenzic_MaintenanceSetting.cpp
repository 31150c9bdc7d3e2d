#include "Fenzic_MaintenanceSetting.h"

#include "Fenzic_MaintenanceWidget.h"
#include "Log.h"

#include <QGridLayout>

namespace Fenzic {

Fenzic_MaintenanceSetting::Fenzic_MaintenanceSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Fenzic_MaintenanceSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    maintenanceWidget = new Fenzic_MaintenanceWidget;
    auto* layout = new QGridLayout(settingWidget);
    layout->addWidget(maintenanceWidget);
}

Fenzic_MaintenanceWidget* Fenzic_MaintenanceSetting::editor()
{
    if (!maintenanceWidget)
        createWidget();
    return maintenanceWidget;
}

void Fenzic_MaintenanceSetting::readFormerConfigFile()
{
    if (Fenzic_MaintenanceWidget* page = editor()) {
        page->workingTreeReplaced();
        page->loadLanguageFile();
    }
}

void Fenzic_MaintenanceSetting::setFormerValues()
{
    qCDebug(lcProducts) << "MaintenanceSetting: setFormerValues";
    if (Fenzic_MaintenanceWidget* page = editor())
        page->loadLanguageFile();
}

bool Fenzic_MaintenanceSetting::saveResult()
{
    Fenzic_MaintenanceWidget* page = editor();
    return page && page->saveLanguageFile();
}

bool Fenzic_MaintenanceSetting::isSaved()
{
    return !maintenanceWidget || maintenanceWidget->isSaved();
}

} // namespace Fenzic
