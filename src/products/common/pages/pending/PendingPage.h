#pragma once
// A stand-in for a product's settings or layout page whose editor is not
// built yet: it has the page's name, file name and base, shows an empty tab,
// takes the file name an opened package gives (bare names only) and writes
// nothing, so the page's file is simply absent from the package. Each real
// page replaces its stand-in by a subclass of its shared page base.

#include "PageFileName.h"

#include <QWidget>

template <class Base> class PendingPage : public Base
{
public:
    // formerName: the module string an opened package may fill for this page;
    // null when the page always keeps its own file name.
    PendingPage(QString path, QString pageTitle, QString* formerName = nullptr)
        : Base(std::move(path), std::move(pageTitle)), m_formerName(formerName)
    {
    }

    void createWidget() override
    {
        if (!this->settingWidget)
            this->settingWidget = new QWidget;
    }
    void readFormerConfigFile() override
    {
        if (m_formerName)
            adoptFormerFileName(*m_formerName, this->filePath);
    }
    void setFormerValues() override {}
    bool saveResult() override { return true; }

private:
    QString* m_formerName;
};
