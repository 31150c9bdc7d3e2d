#pragma once
// The Halvic account page over the shared account editor. The Halvic product
// page builds it without a tab; the page works all the same when a page lists
// it.

#include "AccountSetting.h"

namespace Halvic {

class Halvic_AccountSetting : public AccountSetting
{
    Q_OBJECT
public:
    Halvic_AccountSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Halvic
