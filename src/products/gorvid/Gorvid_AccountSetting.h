#pragma once
// The Gorvid account page over the shared account editor. The Gorvid product
// page builds it without a tab; the page works all the same when a page lists
// it.

#include "AccountSetting.h"

namespace Gorvid {

class Gorvid_AccountSetting : public AccountSetting
{
    Q_OBJECT
public:
    Gorvid_AccountSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Gorvid
