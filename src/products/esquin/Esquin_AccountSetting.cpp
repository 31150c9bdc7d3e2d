#include "Esquin_AccountSetting.h"

#include "EsquinFormerFiles.h"
#include "Esquin_AccountWidget.h"
#include "Log.h"
#include "PageFileName.h"

#include <QHBoxLayout>

namespace Esquin {

Esquin_AccountSetting::Esquin_AccountSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Esquin_AccountSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    accountWidget = new Esquin_AccountWidget;
    layout->addWidget(accountWidget);
}

Esquin_AccountWidget* Esquin_AccountSetting::editor()
{
    if (!accountWidget)
        createWidget();
    return accountWidget;
}

void Esquin_AccountSetting::readFormerConfigFile()
{
    adoptFormerFileName(Esquin_accountConfigFile, filePath);
    if (Esquin_AccountWidget* page = editor())
        page->readXml(filePath);
}

void Esquin_AccountSetting::setFormerValues()
{
    qCDebug(lcProducts) << "Esquin_AccountSetting: setFormerValues";
    if (Esquin_AccountWidget* page = editor())
        page->readXml(filePath);
}

bool Esquin_AccountSetting::saveResult()
{
    Esquin_AccountWidget* page = editor();
    return page && page->writeXml(filePath);
}

bool Esquin_AccountSetting::isSaved()
{
    return !accountWidget || accountWidget->getSaveFlag();
}

} // namespace Esquin
