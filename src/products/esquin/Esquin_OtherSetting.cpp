#include "Esquin_OtherSetting.h"

#include "Esquin_OtherSettingWidget.h"
#include "Log.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Esquin {

Esquin_OtherSetting::Esquin_OtherSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Esquin_OtherSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    otherSettingWidget = new Esquin_OtherSettingWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    layout->addWidget(otherSettingWidget);
    connect(otherSettingWidget->getSoftKeyTypeBox(), QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &Esquin_OtherSetting::signalMenuType);
}

Esquin_OtherSettingWidget* Esquin_OtherSetting::editor()
{
    if (!otherSettingWidget)
        createWidget();
    return otherSettingWidget;
}

void Esquin_OtherSetting::readFormerConfigFile()
{
    qCDebug(lcProducts) << "readFormerConfigFile!";
    if (Esquin_OtherSettingWidget* page = editor())
        page->readConfig(filePath);
}

void Esquin_OtherSetting::setFormerValues()
{
    qCDebug(lcProducts) << "setFormerValues!";
    if (Esquin_OtherSettingWidget* page = editor())
        page->readConfig(filePath);
}

bool Esquin_OtherSetting::saveResult()
{
    qCDebug(lcProducts) << "saveResult!";
    Esquin_OtherSettingWidget* page = editor();
    return page && page->writeConfig(filePath);
}

bool Esquin_OtherSetting::isSaved()
{
    qCDebug(lcProducts) << "isSaved!";
    return !otherSettingWidget || otherSettingWidget->isSaved();
}

QWidget* Esquin_OtherSetting::demoWidget()
{
    return nullptr;
}

} // namespace Esquin
