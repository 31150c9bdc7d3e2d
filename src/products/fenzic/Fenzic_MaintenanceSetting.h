#pragma once
// The language and keyboard page ("Language&&keybord"). Its file is
// language_config.xml, whatever file path the product page gives it.

#include "Setting.h"

#include <QPointer>

class Fenzic_MaintenanceWidget;

namespace Fenzic {

class Fenzic_MaintenanceSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_MaintenanceSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

private:
    Fenzic_MaintenanceWidget* editor();

    QPointer<Fenzic_MaintenanceWidget> maintenanceWidget;
};

} // namespace Fenzic
