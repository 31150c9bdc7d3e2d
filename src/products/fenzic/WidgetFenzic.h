#pragma once
// The Fenzic product page: the "Config Setting" tab and eight settings pages,
// wired to each other.

#include "InnerWidget.h"

class WidgetFenzic : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetFenzic(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;

public slots:
    // Enables the tabs of the page groups whose bit is set.
    void on_flagConfigChanged();
};
