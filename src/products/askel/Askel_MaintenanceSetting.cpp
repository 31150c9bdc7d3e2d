#include "Askel_MaintenanceSetting.h"

#include "Askel_MaintenanceWidget.h"
#include "Log.h"

namespace Askel {

Askel_MaintenanceSetting::Askel_MaintenanceSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), nullptr)
{
}

Askel_MaintenanceSetting::~Askel_MaintenanceSetting()
{
    qCDebug(lcProducts) << "delete Askel_MaintenanceSetting";
}

Askel_MaintenanceWidget* Askel_MaintenanceSetting::maintenanceWidget()
{
    return static_cast<Askel_MaintenanceWidget*>(editorWidget());
}

QWidget* Askel_MaintenanceSetting::createEditor()
{
    return new Askel_MaintenanceWidget;
}

void Askel_MaintenanceSetting::readEditor(QWidget* editor, const QString& path)
{
    static_cast<Askel_MaintenanceWidget*>(editor)->readMaintenanceFile(path);
}

bool Askel_MaintenanceSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<Askel_MaintenanceWidget*>(editor)->writeMaintenanceFile(path);
}

bool Askel_MaintenanceSetting::editorSaved(QWidget* editor) const
{
    return static_cast<Askel_MaintenanceWidget*>(editor)->isSaved();
}

} // namespace Askel
