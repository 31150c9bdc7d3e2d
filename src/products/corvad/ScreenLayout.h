#pragma once
// The Corvad layout editor: the four home screens above the applet palette,
// on the editor's background picture.

#include <QWidget>

class DragWidget;
class DropWidget;

class ScreenLayout : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenLayout(QWidget* parent = nullptr);

    DropWidget* dropWidget;
    DragWidget* dragWidget;
};
