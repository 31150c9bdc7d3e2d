#include "Fenzic_LayoutSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_DragWidget.h"
#include "Fenzic_DropWidget.h"
#include "Fenzic_ScreenLayout.h"
#include "Fenzic_ScrollWidget.h"
#include "Log.h"

#include <QWidget>

namespace Fenzic {

Fenzic_LayoutSetting::Fenzic_LayoutSetting(QString path, QString pageTitle)
    : LayoutSettingBase(std::move(path), std::move(pageTitle))
{
}

void Fenzic_LayoutSetting::createWidget()
{
    if (settingWidget)
        return;
    screenLayout = buildEditor<Fenzic_ScreenLayout>();
}

void Fenzic_LayoutSetting::readFormerConfigFile()
{
    // The page keeps ./tmp/layout_config.xml whatever name a package gives.
    Fenzic_layoutConfigFile.clear();
    // Imported applications of the package open before are no longer in the menu.
    dropImportsOfOtherPackages(screenLayout);
    screenLayout->dropWidget->readFavorites(filePath);
}

void Fenzic_LayoutSetting::setFormerValues()
{
    qCDebug(lcProducts) << "Fenzic_LayoutSetting: setFormerValues";
    screenLayout->dropWidget->readFavorites(filePath);
}

bool Fenzic_LayoutSetting::saveResult()
{
    return screenLayout->dropWidget->writeFavorites(filePath);
}

bool Fenzic_LayoutSetting::isSaved()
{
    return screenLayout->dropWidget->isSaved() && screenLayout->scrollWidget->isSaved();
}

void Fenzic_LayoutSetting::addThirdPartyAppFinished(QString name, QString packageName, QString className,
                                                    QSize size)
{
    qCDebug(lcProducts) << "enter in addThirdPartAppFinished Slot";
    addImport(screenLayout, name, packageName, className, size);
}

void Fenzic_LayoutSetting::delThirdPartyAppFinished(QString name, QString packageName, QString className)
{
    qCDebug(lcProducts) << "enter in delThirdPartyAppFinished slot";
    removeImport(screenLayout, name, packageName, className);
}

} // namespace Fenzic
