#pragma once
// The Esquin account page over the shared account editor. The product page
// builds it but lists no tab for it.

#include "AccountSetting.h"

namespace Esquin {

class Esquin_AccountSetting : public AccountSetting
{
    Q_OBJECT
public:
    Esquin_AccountSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Esquin
