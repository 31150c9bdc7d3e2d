#pragma once
// The Askel account page (acct.xml): Askel_AccountWidget in its tab. The
// product page builds it without listing it.

#include "AskelWidgetPage.h"
#include "Askel_AccountWidget.h"

namespace Askel {

using AccountPageBase = AskelWidgetPage<Askel_AccountWidget, &Askel_AccountWidget::readAccountFile,
                                        &Askel_AccountWidget::writeAccountFile>;

class Askel_AccountSetting : public AccountPageBase
{
    Q_OBJECT
public:
    using AccountPageBase::AccountPageBase;
    ~Askel_AccountSetting() override;

    Askel_AccountWidget* accountWidget() { return pageWidget(); }
};

} // namespace Askel
