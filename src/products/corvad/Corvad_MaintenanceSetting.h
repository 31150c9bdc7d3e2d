#pragma once
// The "Maintenance Setting" tab of the Corvad page: maintenance_config.xml
// (or the file an opened package names) and the language file.

#include "ConfigPageSetting.h"
#include "MaintenanceWidget.h"

namespace Corvad {

class MaintenanceSetting : public ConfigPageSetting<MaintenanceWidget>
{
    Q_OBJECT
public:
    MaintenanceSetting(QString path, QString pageTitle);
    ~MaintenanceSetting() override;

    MaintenanceWidget* maintenanceWidget() { return static_cast<MaintenanceWidget*>(editorWidget()); }

protected:
    QWidget* createEditor() override { return new MaintenanceWidget; }
    QLayout* createHolderLayout(QWidget* holder) override;
};

} // namespace Corvad
