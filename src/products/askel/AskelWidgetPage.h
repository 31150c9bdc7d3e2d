#pragma once
// An Askel settings page whose editor is one page widget that reads and
// writes the page's file itself: the Setting builds it in its tab and hands
// the page operations to the widget's read and write functions.

#include "PageSetting.h"

template <class Widget, auto Read, auto Write> class AskelWidgetPage : public PageSetting
{
public:
    AskelWidgetPage(QString path, QString pageTitle)
        : PageSetting(std::move(path), std::move(pageTitle), nullptr)
    {
    }

    Widget* pageWidget() { return static_cast<Widget*>(editorWidget()); }

protected:
    QWidget* createEditor() override { return new Widget; }
    void readEditor(QWidget* editor, const QString& path) override
    {
        (static_cast<Widget*>(editor)->*Read)(path);
    }
    bool writeEditor(QWidget* editor, const QString& path) override
    {
        return (static_cast<Widget*>(editor)->*Write)(path);
    }
    bool editorSaved(QWidget* editor) const override { return static_cast<Widget*>(editor)->isSaved(); }
};
