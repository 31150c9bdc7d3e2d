#pragma once
// The task bar page.
// Placeholder until the page is built: an empty editor that writes nothing.

#include "Setting.h"

#include <QSize>

namespace Fenzic {

class Fenzic_TaskBarSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_TaskBarSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
};

} // namespace Fenzic
