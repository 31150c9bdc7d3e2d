#pragma once
// The Corvad product page.

#include "InnerWidget.h"

class WidgetCorvad : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetCorvad(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;
};
