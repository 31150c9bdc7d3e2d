/*
 * Selects every tab of a window in turn, along with the tab widgets inside it, and collects what a
 * caller's look function reports at each one. Each line is prefixed with the tab titles leading to
 * it. On each tab, visible inner tab widgets are walked first, then look runs for the tab itself.
 * Then each visible home screen grid shows each of its screens in turn, and the screen shown
 * before is restored.
 */
#include "EveryTab.h"

#include "HomeScreenGrid.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace {

void walk(QTabWidget* tabs, QWidget* window, const std::function<QStringList()>& look, const QString& place,
          QStringList& out)
{
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Lets the tab switch take effect before the recursion and look see the page.
        QCoreApplication::processEvents();
        const QString here = place + QLatin1Char('[') + tabs->tabText(i) + QLatin1Char(']');
        // findChildren searches the whole subtree; only tab widgets visible to the window are
        // walked.
        const QList<QTabWidget*> inner = tabs->widget(i)->findChildren<QTabWidget*>();
        for (QTabWidget* sub : inner) {
            if (sub->isVisibleTo(window))
                walk(sub, window, look, here, out);
        }
        for (const QString& line : look())
            out << here + QLatin1Char(' ') + line;
        // A layout tab shows one home screen at a time: each in turn.
        for (HomeScreenGrid* grid : tabs->widget(i)->findChildren<HomeScreenGrid*>()) {
            if (!grid->isVisibleTo(window))
                continue;
            // Screens are numbered from 1 to screenCount(). The screen shown before is remembered
            // so that it can be selected again afterwards.
            const int shown = grid->currentScreen();
            for (int screen = 1; screen <= grid->screenCount(); ++screen) {
                grid->singleScreenSelected(screen);
                QCoreApplication::processEvents();
                for (const QString& line : look())
                    out << here + QStringLiteral("[screen %1] ").arg(screen) + line;
            }
            grid->singleScreenSelected(shown);
        }
    }
}

} // namespace

QStringList overEveryTab(QTabWidget* tabs, QWidget* window, const std::function<QStringList()>& look)
{
    QStringList out;
    walk(tabs, window, look, QString(), out);
    // Keeps the first of any equal lines and drops the rest.
    out.removeDuplicates();
    return out;
}
