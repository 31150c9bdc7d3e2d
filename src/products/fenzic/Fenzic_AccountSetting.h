#pragma once
// The Fenzic account page over the shared account editor. The Fenzic product
// page builds none; the page works all the same when a page lists it.

#include "AccountSetting.h"

namespace Fenzic {

class Fenzic_AccountSetting : public AccountSetting
{
    Q_OBJECT
public:
    Fenzic_AccountSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Fenzic
