#pragma once
// The account page (account_config.xml). The Fenzic product page builds none;
// the page works all the same when a page lists it.

#include "Setting.h"

#include <QPointer>

class Fenzic_AccountWidget;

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
    bool isSaved() override;

private:
    Fenzic_AccountWidget* editor();

    QPointer<Fenzic_AccountWidget> accountWidget;
};

} // namespace Fenzic
