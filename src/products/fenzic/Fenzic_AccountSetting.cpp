#include "Fenzic_AccountSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_AccountWidget.h"
#include "Log.h"
#include "PageFileName.h"

#include <QHBoxLayout>

namespace Fenzic {

Fenzic_AccountSetting::Fenzic_AccountSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Fenzic_AccountSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    accountWidget = new Fenzic_AccountWidget;
    layout->addWidget(accountWidget);
}

Fenzic_AccountWidget* Fenzic_AccountSetting::editor()
{
    if (!accountWidget)
        createWidget();
    return accountWidget;
}

bool Fenzic_AccountSetting::isSaved()
{
    return !accountWidget || accountWidget->getSaveFlag();
}

bool Fenzic_AccountSetting::saveResult()
{
    Fenzic_AccountWidget* page = editor();
    return page && page->writeXml(filePath);
}

void Fenzic_AccountSetting::readFormerConfigFile()
{
    adoptFormerFileName(Fenzic_accountConfigFile, filePath);
    if (Fenzic_AccountWidget* page = editor())
        page->readXml(filePath);
}

void Fenzic_AccountSetting::setFormerValues()
{
    qCDebug(lcProducts) << "Fenzic_AccountSetting: setFormerValues";
    if (Fenzic_AccountWidget* page = editor())
        page->readXml(filePath);
}

} // namespace Fenzic
