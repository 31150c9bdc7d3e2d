#pragma once
// The widget-settings page.
// Placeholder until the page is built: an empty editor that writes nothing.

#include "Setting.h"

#include <QSize>

namespace Fenzic {

class Fenzic_OtherSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_OtherSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;

signals:
    void signalMenuType(int type);
};

} // namespace Fenzic
