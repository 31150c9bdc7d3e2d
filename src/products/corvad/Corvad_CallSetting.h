#pragma once
// The "Call Setting" tab of the Corvad page: call_config.xml (or the file an
// opened package's settings_config.xml names).

#include "CallConfig.h"
#include "ConfigPageSetting.h"

namespace Corvad {

class CallSetting : public ConfigPageSetting<CallConfig, &CallConfig::readCallConfig, &CallConfig::writeCallConfig>
{
    Q_OBJECT
public:
    CallSetting(QString path, QString pageTitle);

    CallConfig* callConfig() { return static_cast<CallConfig*>(editorWidget()); }

protected:
    QWidget* createEditor() override { return new CallConfig; }
};

} // namespace Corvad
