/*
 * Builds the fixed 800x480 layout editor on a resource background picture. The drop area is placed
 * above the drag palette at y 385, and setAppletPalette gives the drop area that palette.
 */
#include "ScreenLayout.h"

#include "DragWidget.h"
#include "DropWidget.h"

ScreenLayout::ScreenLayout(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(800, 480);
    setMaximumSize(800, 480);
    QPalette background;
    background.setBrush(backgroundRole(), QBrush(QPixmap(QStringLiteral(":/corvad/icon/background.jpg"))));
    setPalette(background);
    setAutoFillBackground(true);
    setAcceptDrops(false);
    setFont(QFont(QStringLiteral("Times"), 11));
    dropWidget = new DropWidget(this);
    dragWidget = new DragWidget(this);
    dragWidget->move(0, 385);
    dropWidget->setAppletPalette(dragWidget);
}
