#pragma once
// Which tabs of a product page can be chosen, for the tests of the flags
// that switch its settings pages.

#include "InnerWidget.h"

#include <QList>
#include <QTabWidget>

// The indexes of the tabs that can be chosen.
inline QList<int> enabledTabs(const InnerWidget& page)
{
    QList<int> out;
    for (int i = 0; i < page.tabWidget->count(); ++i) {
        if (page.tabWidget->isTabEnabled(i))
            out << i;
    }
    return out;
}
