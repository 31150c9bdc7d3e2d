#pragma once
// The Halvic product page: the "Config Setting" tab and six listed settings
// pages wired to each other; the account, screensaver and task bar pages are
// built beside them but not listed.

#include "InnerWidget.h"

class WidgetHalvic : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetHalvic(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;

public slots:
    // Enables tabs 2 to 6 from their page groups' bits of Halvic::flagConfig.
    void on_flagConfigChanged();
};
