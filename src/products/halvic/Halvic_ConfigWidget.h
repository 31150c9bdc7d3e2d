#pragma once
// Tab 0 of the Halvic page ("Config Setting"): an "Enable" box per page group,
// kept in step with Halvic::flagConfig. Five rows stand in three lines
// (contacts and layout, wallpapers and language, widget settings); the task
// bar and screen saver rows, whose pages have no tab here, are built but never
// shown. box(0) contacts ... box(6) widget, in pageGroupRows() order.

#include "PageGroupConfigTab.h"

namespace Halvic {

class Halvic_ConfigWidget : public PageGroupConfigTab
{
    Q_OBJECT
public:
    explicit Halvic_ConfigWidget(QWidget* parent);

protected:
    ConfigTabButton* createRowButton() override;
};

} // namespace Halvic
