#pragma once
// The Esquin account page (account_config.xml). The product page builds it
// but lists no tab for it; it works all the same when a page lists it.

#include "Setting.h"

#include <QPointer>

class Esquin_AccountWidget;

namespace Esquin {

class Esquin_AccountSetting : public Setting
{
    Q_OBJECT
public:
    Esquin_AccountSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

private:
    Esquin_AccountWidget* editor();

    QPointer<Esquin_AccountWidget> accountWidget;
};

} // namespace Esquin
