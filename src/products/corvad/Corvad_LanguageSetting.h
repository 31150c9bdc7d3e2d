#pragma once
// The Setting of the Corvad language page, which no Corvad page builds: it
// always reads and writes the file it was given.

#include "ConfigPageSetting.h"
#include "LanguageWidget.h"

namespace Corvad {

class LanguageSetting : public ConfigPageSetting<LanguageWidget>
{
    Q_OBJECT
public:
    LanguageSetting(QString path, QString pageTitle);
    ~LanguageSetting() override;

    LanguageWidget* languageWidget() { return static_cast<LanguageWidget*>(editorWidget()); }

protected:
    QWidget* createEditor() override { return new LanguageWidget; }
};

} // namespace Corvad
