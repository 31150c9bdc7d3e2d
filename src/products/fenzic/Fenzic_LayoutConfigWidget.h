#pragma once
// The soft-key options of the Fenzic home screens: "Only Config SoftKey:"
// and the soft-key type, listed "None" (0), "Only one" (1), "Both" (2).

#include "SoftKeyOptionsWidget.h"

class Fenzic_LayoutConfigWidget : public SoftKeyOptionsWidget
{
    Q_OBJECT
public:
    explicit Fenzic_LayoutConfigWidget(QWidget* parent);
};
