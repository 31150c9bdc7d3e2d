#pragma once
// The Esquin home-screen grid editor: 5 by 3 cells of 95 by 65 pixels on up
// to nine screens, and a dock of four slots around the home button.

#include "Esquin_DropIcon.h"
#include "HomeScreenGridOf.h"

class Esquin_DropWidget : public HomeScreenGridOf<Esquin_DropIcon>
{
    Q_OBJECT
public:
    explicit Esquin_DropWidget(QWidget* parent);
};
