#pragma once
// The Corvad product page: the "Config Setting" tab and eight listed settings
// pages wired to each other; the account page is built beside them but not
// listed.

#include "InnerWidget.h"

class WidgetCorvad : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetCorvad(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~WidgetCorvad() override;

    void createSettings() override;

public slots:
    // Enables tabs 3 to 8 from their page groups' bits of Corvad::flagConfig.
    void on_flagConfigChanged();
};
