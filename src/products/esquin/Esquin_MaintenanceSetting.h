#pragma once
// The Esquin language and keyboard page ("Language&&keybord"). Its file is
// language_config.xml, whatever file path the product page gives it.

#include "Setting.h"

#include <QPointer>

class Esquin_MaintenanceWidget;

namespace Esquin {

class Esquin_MaintenanceSetting : public Setting
{
    Q_OBJECT
public:
    Esquin_MaintenanceSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

private:
    Esquin_MaintenanceWidget* editor();

    QPointer<Esquin_MaintenanceWidget> maintenanceWidget;
};

} // namespace Esquin
