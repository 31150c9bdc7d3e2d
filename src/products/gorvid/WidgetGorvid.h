#pragma once
// The Gorvid product page.

#include "InnerWidget.h"

class WidgetGorvid : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetGorvid(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;
};
