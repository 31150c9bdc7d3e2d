#include "Fenzic_PhonebookSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_PhonebookWidget.h"
#include "Log.h"
#include "PageFileName.h"

#include <QHBoxLayout>

namespace Fenzic {

Fenzic_PhonebookSetting::Fenzic_PhonebookSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Fenzic_PhonebookSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    phonebookWidget = new Fenzic_PhonebookWidget;
    layout->addWidget(phonebookWidget);
}

Fenzic_PhonebookWidget* Fenzic_PhonebookSetting::editor()
{
    if (!phonebookWidget)
        createWidget();
    return phonebookWidget;
}

void Fenzic_PhonebookSetting::readFormerConfigFile()
{
    // The name comes from the opened package's menu.xml: a bare name only.
    adoptFormerFileName(Fenzic_phonebookConfigFile, filePath);
    if (Fenzic_PhonebookWidget* page = editor())
        page->readConfig(filePath);
}

void Fenzic_PhonebookSetting::setFormerValues()
{
    qCDebug(lcProducts) << "Fenzic_PhonebookSetting: setFormerValues";
    if (Fenzic_PhonebookWidget* page = editor())
        page->readConfig(filePath);
}

bool Fenzic_PhonebookSetting::saveResult()
{
    Fenzic_PhonebookWidget* page = editor();
    return page && page->writeConfig(filePath);
}

bool Fenzic_PhonebookSetting::isSaved()
{
    return !phonebookWidget || phonebookWidget->isSaved();
}

} // namespace Fenzic
