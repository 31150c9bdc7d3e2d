#pragma once
// The Askel product page: five tabs over six settings pages (the account page
// is built but not listed). It has no Config Setting tab: the check states of
// five page functions in the menu tree enable tabs 1 to 4.

#include "InnerWidget.h"

class WidgetAskel : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetAskel(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~WidgetAskel() override;

    void createSettings() override;

public slots:
    // Bit 0 enables tab 1, bit 1 tab 2, bit 3 tab 3, bit 4 tab 4; the
    // account bit and the high bits have no tab.
    void on_configFlagChanged(unsigned char configFlag);
};
