#pragma once
// The Esquin product page: the "Config Setting" tab and eight settings pages
// wired to each other; an account page is built beside them but not listed.

#include "InnerWidget.h"

class WidgetEsquin : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetEsquin(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;

public slots:
    // Enables tabs 2 to 8 from their page groups' bits of Esquin::flagConfig.
    void on_flagConfigChanged();
};
