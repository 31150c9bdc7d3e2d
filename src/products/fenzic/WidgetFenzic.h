#pragma once
// The Fenzic product page.

#include "InnerWidget.h"

class WidgetFenzic : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetFenzic(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;
};
