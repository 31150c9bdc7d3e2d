#pragma once
// What the benchmarks that open a product's page in a child process share:
// the program's folder, every box answered at once, the window shown and
// the product chosen as its button is clicked.

#include "InnerWidget.h"
#include "MainWindow.h"
#include "ProductButton.h"
#include "SilentPrompt.h"
#include "TopMenuManager.h"

#include <QApplication>
#include <QDir>

#include <memory>

class BenchProduct
{
public:
    // product: the chooser's number. Needs the QApplication.
    explicit BenchProduct(int product)
    {
        QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
        UserPrompt::setInstance(&m_prompt);
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QApplication::processEvents();
        const QList<ProductButton*> buttons = m_window->centralWidget()->findChildren<ProductButton*>();
        if (product >= buttons.size())
            return;
        buttons.at(product)->click();
        QApplication::processEvents();
        m_page = m_window->findChild<TopMenuManager*>()->innerWidget;
    }
    ~BenchProduct()
    {
        m_window.reset();
        UserPrompt::setInstance(nullptr);
    }
    BenchProduct(const BenchProduct&) = delete;
    BenchProduct& operator=(const BenchProduct&) = delete;

    MainWindow& window() { return *m_window; }
    // Null when the product has no page.
    InnerWidget* page() const { return m_page; }

private:
    SilentPrompt m_prompt;
    std::unique_ptr<MainWindow> m_window;
    InnerWidget* m_page = nullptr;
};
