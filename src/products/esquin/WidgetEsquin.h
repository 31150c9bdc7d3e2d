#pragma once
// The Esquin product page.

#include "InnerWidget.h"

class WidgetEsquin : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetEsquin(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;
};
