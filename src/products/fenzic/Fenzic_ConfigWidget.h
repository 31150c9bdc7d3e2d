#pragma once
// Tab 0 of the Fenzic page: the "Enable" box of each settings page group,
// kept in step with Fenzic::flagConfig. The rows are those of
// pageGroupRows(), in that order.

#include "PageGroupConfigTab.h"

namespace Fenzic {

class Fenzic_ConfigWidget : public PageGroupConfigTab
{
    Q_OBJECT
public:
    explicit Fenzic_ConfigWidget(QWidget* parent);

protected:
    ConfigTabButton* createRowButton() override;
};

} // namespace Fenzic
