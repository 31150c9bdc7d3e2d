#pragma once
// The Askel product page.

#include "InnerWidget.h"

class WidgetAskel : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetAskel(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;
};
