#include "Esquin_PhonebookSetting.h"

#include "EsquinFormerFiles.h"
#include "Esquin_PhonebookWidget.h"
#include "Log.h"
#include "PageFileName.h"

#include <QHBoxLayout>

namespace Esquin {

Esquin_PhonebookSetting::Esquin_PhonebookSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Esquin_PhonebookSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    phonebookWidget = new Esquin_PhonebookWidget;
    layout->addWidget(phonebookWidget);
}

Esquin_PhonebookWidget* Esquin_PhonebookSetting::editor()
{
    if (!phonebookWidget)
        createWidget();
    return phonebookWidget;
}

void Esquin_PhonebookSetting::readFormerConfigFile()
{
    // The name comes from the opened package's menu.xml: a bare name only.
    adoptFormerFileName(Esquin_phonebookConfigFile, filePath);
    if (Esquin_PhonebookWidget* page = editor())
        page->readConfig(filePath);
}

void Esquin_PhonebookSetting::setFormerValues()
{
    qCDebug(lcProducts) << "Esquin_PhonebookSetting: setFormerValues";
    if (Esquin_PhonebookWidget* page = editor())
        page->readConfig(filePath);
}

bool Esquin_PhonebookSetting::saveResult()
{
    Esquin_PhonebookWidget* page = editor();
    return page && page->writeConfig(filePath);
}

bool Esquin_PhonebookSetting::isSaved()
{
    return !phonebookWidget || phonebookWidget->isSaved();
}

} // namespace Esquin
