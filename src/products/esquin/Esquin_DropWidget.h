#pragma once
// The Esquin home-screen grid editor: 5 by 3 cells of 95 by 65 pixels on up
// to nine screens, and a dock of four slots around the home button.

#include "HomeScreenGrid.h"

class Esquin_DropWidget : public HomeScreenGrid
{
    Q_OBJECT
public:
    explicit Esquin_DropWidget(QWidget* parent);

protected:
    HomeScreenIcon* createIcon(const QString& matchText, const QString& displayText, const QString& type,
                               const QPixmap& pixmap) override;
};
