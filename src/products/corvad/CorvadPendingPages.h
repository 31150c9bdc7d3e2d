#pragma once
// Stand-ins for the Corvad settings pages whose editors are not built yet:
// each has the page's name and signals, shows an empty tab, takes the file
// name an opened package gives (bare names only) and writes nothing.

#include "PageFileName.h"
#include "Setting.h"

#include <QWidget>

namespace Corvad {

class PendingPage : public Setting
{
    Q_OBJECT
public:
    PendingPage(QString path, QString pageTitle, QString* formerName)
        : Setting(std::move(path), std::move(pageTitle)), m_formerName(formerName)
    {
    }

    void createWidget() override
    {
        if (!settingWidget)
            settingWidget = new QWidget;
    }
    void readFormerConfigFile() override
    {
        if (m_formerName)
            adoptFormerFileName(*m_formerName, filePath);
    }
    void setFormerValues() override {}
    bool saveResult() override { return true; }

private:
    QString* m_formerName;
};

class ScreensaverSetting : public PendingPage
{
    Q_OBJECT
public:
    using PendingPage::PendingPage;
signals:
    void screensaverChanged(unsigned char flagApplet);
};

} // namespace Corvad
