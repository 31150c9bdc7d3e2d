#pragma once
// The Halvic product page.

#include "InnerWidget.h"

class WidgetHalvic : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetHalvic(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;
};
