#pragma once
// The Delmor product page: seven listed settings pages, the launcher menu
// first (there is no Config Setting tab and no flags byte), wired to each
// other; the account page is built beside them, owned by the page, but not
// listed.

#include "InnerWidget.h"

class WidgetDelmor : public InnerWidget
{
    Q_OBJECT
public:
    explicit WidgetDelmor(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void createSettings() override;
};
