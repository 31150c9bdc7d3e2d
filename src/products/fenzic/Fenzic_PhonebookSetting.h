#pragma once
// The contacts page.
// Placeholder until the page is built: an empty editor that writes nothing.

#include "Setting.h"

#include <QSize>

namespace Fenzic {

class Fenzic_PhonebookSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_PhonebookSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
};

} // namespace Fenzic
