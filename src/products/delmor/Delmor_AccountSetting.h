#pragma once
// The Delmor account page over the shared account editor. The Delmor product
// page builds it without a tab; the page works all the same when a page lists
// it.

#include "AccountSetting.h"

namespace Delmor {

class Delmor_AccountSetting : public AccountSetting
{
    Q_OBJECT
public:
    Delmor_AccountSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Delmor
