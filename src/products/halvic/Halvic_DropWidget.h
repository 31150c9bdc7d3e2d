#pragma once
// The Halvic home-screen grid editor: 5 by 3 cells of 95 by 65 pixels on up
// to nine screens, the first of them the phone's call screen, which takes no
// drop; under them a bar of five soft-key pictures.

#include "Halvic_DropIcon.h"
#include "HomeScreenGridOf.h"

class Halvic_DropWidget : public HomeScreenGridOf<Halvic_DropIcon>
{
    Q_OBJECT
public:
    explicit Halvic_DropWidget(QWidget* parent);
};
