#pragma once
// Tab 0 of the Esquin page ("Config Setting"): an "Enable" box per page group,
// kept in step with Esquin::flagConfig. The rows are those of
// pageGroupRows(), in that order: box(0) contacts ... box(6) widget.

#include "PageGroupConfigTab.h"

namespace Esquin {

class Esquin_ConfigWidget : public PageGroupConfigTab
{
    Q_OBJECT
public:
    explicit Esquin_ConfigWidget(QWidget* parent);

protected:
    ConfigTabButton* createRowButton() override;
};

} // namespace Esquin
