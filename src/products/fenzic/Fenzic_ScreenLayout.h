#pragma once
// The Fenzic layout editor as one widget: bench bar, grid editor, palette,
// page list and soft-key panel at fixed places, wired to each other.

#include <QWidget>

class Fenzic_DragWidget;
class Fenzic_DropWidget;
class Fenzic_LayoutConfigWidget;
class Fenzic_PanelWidget;
class Fenzic_ScrollWidget;

class Fenzic_ScreenLayout : public QWidget
{
    Q_OBJECT
public:
    explicit Fenzic_ScreenLayout(QWidget* parent);

    Fenzic_PanelWidget* panelWidget = nullptr;
    Fenzic_DropWidget* dropWidget = nullptr;
    Fenzic_DragWidget* dragWidget = nullptr;
    Fenzic_ScrollWidget* scrollWidget = nullptr;
    Fenzic_LayoutConfigWidget* layoutConfigWidget = nullptr;
};
