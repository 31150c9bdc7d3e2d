#pragma once
// The soft-key options of the Esquin home screens: "Only Config SoftKey:"
// and the soft-key type, listed "Both" (0), "Only one" (1), "None" (2).

#include "SoftKeyOptionsWidget.h"

class Esquin_LayoutConfigWidget : public SoftKeyOptionsWidget
{
    Q_OBJECT
public:
    explicit Esquin_LayoutConfigWidget(QWidget* parent);
};
