#pragma once
// The Gorvid home-screen grid editor: 5 by 3 cells of 95 by 65 pixels on up
// to nine screens, under them the navigation bar with five fixed dock
// pictures that take no drop. Screen count and home screen come from
// background_config.xml.

#include "Gorvid_DropIcon.h"
#include "HomeScreenGridOf.h"

class Gorvid_DropWidget : public HomeScreenGridOf<Gorvid_DropIcon>
{
    Q_OBJECT
public:
    explicit Gorvid_DropWidget(QWidget* parent);
};
