#pragma once
// The Askel screen layout page (screen_layout.xml): Askel_LayoutWidget in its
// tab.

#include "AskelWidgetPage.h"
#include "Askel_LayoutWidget.h"

namespace Askel {

using LayoutPageBase =
    AskelWidgetPage<Askel_LayoutWidget, &Askel_LayoutWidget::readFile, &Askel_LayoutWidget::writeFile>;

class Askel_LayoutSetting : public LayoutPageBase
{
    Q_OBJECT
public:
    using LayoutPageBase::LayoutPageBase;
    ~Askel_LayoutSetting() override;

    Askel_LayoutWidget* layoutWidget() { return pageWidget(); }

protected:
    QLayout* createHolderLayout(QWidget* holder) override;
};

} // namespace Askel
