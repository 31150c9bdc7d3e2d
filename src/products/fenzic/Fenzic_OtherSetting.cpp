#include "Fenzic_OtherSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_OtherSettingWidget.h"
#include "Log.h"
#include "PageFileName.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Fenzic {

Fenzic_OtherSetting::Fenzic_OtherSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Fenzic_OtherSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    otherWidget = new Fenzic_OtherSettingWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    layout->addWidget(otherWidget);
    connect(otherWidget->getSoftKeyTypeBox(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Fenzic_OtherSetting::signalMenuType);
}

Fenzic_OtherSettingWidget* Fenzic_OtherSetting::editor()
{
    if (!otherWidget)
        createWidget();
    return otherWidget;
}

void Fenzic_OtherSetting::readFormerConfigFile()
{
    qCDebug(lcProducts) << "readFormerConfigFile!";
    adoptFormerFileName(Fenzic_fivewidgetorderConfigFile, filePath);
    if (Fenzic_OtherSettingWidget* page = editor())
        page->readConfig(filePath);
}

void Fenzic_OtherSetting::setFormerValues()
{
    qCDebug(lcProducts) << "setFormerValues!";
    if (Fenzic_OtherSettingWidget* page = editor())
        page->readConfig(filePath);
}

bool Fenzic_OtherSetting::saveResult()
{
    qCDebug(lcProducts) << "saveResult!";
    Fenzic_OtherSettingWidget* page = editor();
    return page && page->writeConfig(filePath);
}

bool Fenzic_OtherSetting::isSaved()
{
    qCDebug(lcProducts) << "isSaved!";
    return !otherWidget || otherWidget->isSaved();
}

QWidget* Fenzic_OtherSetting::demoWidget()
{
    return nullptr;
}

} // namespace Fenzic
