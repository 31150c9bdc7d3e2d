#pragma once
// The main window with a product page open as the chooser opens it, in a
// working directory that holds the shipped config/ and the built catalogues.
// Header only: VC_SOURCE_DIR and VC_RUNTIME_DIR are defined for each test
// executable.

#include "InnerWidget.h"
#include "MainWindow.h"
#include "ShippedConfig.h"
#include "TopMenuManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <iterator>

// Copies config/ as it ships and language/*.qm as built into the working
// directory; false when one cannot be copied.
inline bool installProgramFiles()
{
    if (!installShippedConfig(QStringLiteral("*")) || !QDir().mkpath(QStringLiteral("language")))
        return false;
    const QDir built(QStringLiteral(VC_RUNTIME_DIR "/language"));
    const QStringList names = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& name : names) {
        QFile::remove(QStringLiteral("language/") + name);
        if (!QFile::copy(built.filePath(name), QStringLiteral("language/") + name))
            return false;
    }
    return !names.isEmpty();
}

// The products in the chooser's order: a product's id is its place here.
inline const char* const kChooserProducts[] = {"Halvic", "Gorvid", "Esquin", "Fenzic", "Delmor", "Corvad", "Askel"};
inline constexpr int kProductCount = int(std::size(kChooserProducts));

// A test's data: one row per product, named after it, with its id in "id".
inline void addProductRows()
{
    QTest::addColumn<int>("id");
    for (int id = 0; id < kProductCount; ++id)
        QTest::newRow(kChooserProducts[id]) << id;
}

// A shown main window whose chooser opened product id (0 Halvic ... 6 Askel);
// null when the page did not open. The caller deletes it.
inline MainWindow* openProductWindow(int id)
{
    auto* window = new MainWindow;
    window->show();
    auto* group = window->centralWidget() ? window->centralWidget()->findChild<QButtonGroup*>() : nullptr;
    QAbstractButton* button = group ? group->button(id) : nullptr;
    if (!button) {
        delete window;
        return nullptr;
    }
    button->click();
    QCoreApplication::processEvents();
    if (!window->topMenuManager->innerWidget ||
        window->centralWidget() != window->topMenuManager->innerWidget) {
        delete window;
        return nullptr;
    }
    return window;
}

// The Language menu's entry for code, null when there is none.
inline QAction* languageAction(MainWindow* window, const QString& code)
{
    if (!window->languageMenu)
        return nullptr;
    for (QAction* action : window->languageMenu->actions()) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

// Chooses the entry for code in the Language menu and lets the posted
// language changes arrive.
inline bool chooseLanguage(MainWindow* window, const QString& code)
{
    QAction* action = languageAction(window, code);
    if (!action)
        return false;
    action->trigger();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return true;
}
