#pragma once
// The Esquin layout editor as one widget: bench bar, grid editor, palette,
// page list and soft-key options at fixed places, wired to each other.

#include <QWidget>

class Esquin_DragWidget;
class Esquin_DropWidget;
class Esquin_LayoutConfigWidget;
class Esquin_PanelWidget;
class Esquin_ScrollWidget;

class Esquin_ScreenLayout : public QWidget
{
    Q_OBJECT
public:
    explicit Esquin_ScreenLayout(QWidget* parent);

    Esquin_PanelWidget* panelWidget = nullptr;
    Esquin_DropWidget* dropWidget = nullptr;
    Esquin_DragWidget* dragWidget = nullptr;
    Esquin_ScrollWidget* scrollWidget = nullptr;
    Esquin_LayoutConfigWidget* layoutConfigWidget = nullptr;
};
