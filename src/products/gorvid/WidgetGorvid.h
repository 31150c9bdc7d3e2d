#pragma once
// The Gorvid product page: the "Config Setting" tab and four listed settings
// pages (menu, contacts, system, peripheral) wired to each other; the layout,
// wallpaper, account and screensaver pages are built beside them, owned by
// the page, but not listed.

#include "InnerWidget.h"

class WidgetGorvid : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetGorvid(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;

public slots:
    // Enables tabs 2 to 4 from their pages' bits of Gorvid::flagConfig.
    void on_flagConfigChanged();
};
