#include "Esquin_LayoutSetting.h"

#include "Esquin_DragWidget.h"
#include "Esquin_DropWidget.h"
#include "Esquin_LayoutConfigWidget.h"
#include "Esquin_ScreenLayout.h"
#include "Esquin_ScrollWidget.h"
#include "Log.h"

#include <QWidget>

namespace Esquin {

Esquin_LayoutSetting::Esquin_LayoutSetting(QString path, QString pageTitle)
    : LayoutSettingBase(std::move(path), std::move(pageTitle))
{
}

void Esquin_LayoutSetting::createWidget()
{
    if (settingWidget)
        return;
    screenLayout = buildEditor<Esquin_ScreenLayout>();
    // A soft-key type chosen on the widget page shows in this page's options
    // too, so that they never show another type than the grid writes.
    connect(this, &Esquin_LayoutSetting::signalMenuType, screenLayout->layoutConfigWidget,
            &Esquin_LayoutConfigWidget::slotParseMenuType);
}

Esquin_ScreenLayout* Esquin_LayoutSetting::editor()
{
    if (!screenLayout)
        widget();
    return screenLayout;
}

void Esquin_LayoutSetting::readFormerConfigFile()
{
    // The page always reads ./tmp/layout_config.xml, whatever name the
    // package's settings_config.xml gives. Imported applications of the
    // package open before are no longer in the menu.
    dropImportsOfOtherPackages(editor());
    editor()->dropWidget->readFavorites(filePath);
}

void Esquin_LayoutSetting::setFormerValues()
{
    qCDebug(lcProducts) << "Esquin_LayoutSetting: setFormerValues";
    editor()->dropWidget->readFavorites(filePath);
}

bool Esquin_LayoutSetting::saveResult()
{
    return editor()->dropWidget->writeFavorites(filePath);
}

bool Esquin_LayoutSetting::isSaved()
{
    return editor()->dropWidget->isSaved() && editor()->scrollWidget->isSaved();
}

void Esquin_LayoutSetting::addThirdPartyAppFinished(QString name, QString packageName, QString className,
                                                    QSize size)
{
    qCDebug(lcProducts) << "enter in addThirdPartAppFinished Slot";
    addImport(editor(), name, packageName, className, size);
}

void Esquin_LayoutSetting::delThirdPartyAppFinished(QString name, QString packageName, QString className)
{
    qCDebug(lcProducts) << "enter in delThirdPartyAppFinished slot";
    removeImport(editor(), name, packageName, className);
}

} // namespace Esquin
