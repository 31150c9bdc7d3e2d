#pragma once
// What the benchmarks that time a product's pages in a fresh process share:
// the main window with the product chosen as its button would, and the
// process's peak memory.

#include "InnerWidget.h"
#include "MainWindow.h"
#include "ProductButton.h"
#include "TopMenuManager.h"

#include <QApplication>
#include <QFile>

// The page of product (its place in the chooser) in window; null when there
// is none.
inline InnerWidget* openProductPage(MainWindow& window, int product)
{
    window.show();
    QApplication::processEvents();
    const QList<ProductButton*> buttons = window.centralWidget()->findChildren<ProductButton*>();
    if (product >= buttons.size())
        return nullptr;
    buttons.at(product)->click();
    QApplication::processEvents();
    return window.findChild<TopMenuManager*>()->innerWidget;
}

// The process's peak resident memory in MiB; -1 where the system does not say.
inline qint64 peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    }
    return -1;
}
