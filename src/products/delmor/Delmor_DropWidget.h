#pragma once
// The Delmor home-screen grid editor: 5 by 3 cells of 80 by 72 pixels on up
// to nine screens, numbered indicators under them. Screen count and home
// screen come from background_config.xml.

#include "Delmor_DropIcon.h"
#include "HomeScreenGridOf.h"

class Delmor_DropWidget : public HomeScreenGridOf<Delmor_DropIcon>
{
    Q_OBJECT
public:
    explicit Delmor_DropWidget(QWidget* parent);
};
