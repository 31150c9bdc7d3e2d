#pragma once
// The Delmor product page.

#include "InnerWidget.h"

class WidgetDelmor : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetDelmor(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;
};
