#pragma once
// The Askel maintenance page (maintenance.xml, with language_config.xml
// beside it): Askel_MaintenanceWidget in its tab.

#include "PageSetting.h"

class Askel_MaintenanceWidget;

namespace Askel {

class Askel_MaintenanceSetting : public PageSetting
{
    Q_OBJECT
public:
    Askel_MaintenanceSetting(QString filePath, QString title);
    ~Askel_MaintenanceSetting() override;

    Askel_MaintenanceWidget* maintenanceWidget();

protected:
    QWidget* createEditor() override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};

} // namespace Askel
