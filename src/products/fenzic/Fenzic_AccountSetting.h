#pragma once
// The account page (built by no product page here).
// Placeholder until the page is built: an empty editor that writes nothing.

#include "Setting.h"

#include <QSize>

namespace Fenzic {

class Fenzic_AccountSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_AccountSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
};

} // namespace Fenzic
