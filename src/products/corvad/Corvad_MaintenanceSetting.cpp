/*
 * Binds the maintenance page to maintenanceConfigFile and gives its editor's holder a grid layout;
 * destruction is only logged.
 */
#include "Corvad_MaintenanceSetting.h"

#include "CorvadModule.h"
#include "Log.h"

#include <QGridLayout>

namespace Corvad {

MaintenanceSetting::MaintenanceSetting(QString path, QString pageTitle)
    : ConfigPageSetting<MaintenanceWidget>(std::move(path), std::move(pageTitle), &maintenanceConfigFile)
{
}

MaintenanceSetting::~MaintenanceSetting()
{
    qCDebug(lcProducts) << "delete MaintenanceSetting";
}

QLayout* MaintenanceSetting::createHolderLayout(QWidget* holder)
{
    return new QGridLayout(holder);
}

} // namespace Corvad
