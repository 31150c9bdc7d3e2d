#include "Fenzic_LayoutSetting.h"

#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_DragWidget.h"
#include "Fenzic_DropWidget.h"
#include "Fenzic_ScreenLayout.h"
#include "Fenzic_ScrollWidget.h"
#include "Log.h"

#include <QFile>
#include <QHBoxLayout>
#include <QSet>
#include <QWidget>
#include <QXmlStreamReader>

namespace Fenzic {

Fenzic_LayoutSetting::Fenzic_LayoutSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Fenzic_LayoutSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    screenLayout = new Fenzic_ScreenLayout(nullptr);
    auto* box = new QHBoxLayout(settingWidget);
    box->addWidget(screenLayout);

    Fenzic_DropWidget* grid = screenLayout->dropWidget;
    connect(this, &Fenzic_LayoutSetting::signalMenuType, grid, &Fenzic_DropWidget::slotMenuType);
    connect(grid, &Fenzic_DropWidget::appletChanged, this, &Fenzic_LayoutSetting::appletChanged);
    connect(grid, &Fenzic_DropWidget::screenCountChanged, this, &Fenzic_LayoutSetting::screenCountConfig);
    connect(grid, &Fenzic_DropWidget::homeScreenChanged, this, &Fenzic_LayoutSetting::homeScreenConfig);
    connect(this, &Fenzic_LayoutSetting::menuIconCheckStateChanged, screenLayout->dragWidget,
            &Fenzic_DragWidget::changeIconCheckState);
    connect(this, &Fenzic_LayoutSetting::menuIconCheckStateChanged, grid,
            &Fenzic_DropWidget::removeUncheckedApplet);
}

namespace {
// Display names of the imported applications a menu file holds (the names
// the menu page announces when it reads the file), at any depth.
QSet<QString> importedApplicationsIn(const QString& menuPath)
{
    QSet<QString> names;
    QFile file(menuPath);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("thirdApp"))
            names.insert(xml.attributes().value(QLatin1String("display-name")).toString());
    }
    return names;
}
} // namespace

void Fenzic_LayoutSetting::dropImportsOfOtherPackages()
{
    const QSet<QString> kept = importedApplicationsIn(tmpDir + QStringLiteral("/menu.xml"));
    for (const QString& name : screenLayout->dragWidget->thirdPartyApps()) {
        if (!kept.contains(name))
            screenLayout->dragWidget->removeThirdPartyApp(name, QString(), QString());
    }
    const auto records = screenLayout->dropWidget->catalogue().records();
    for (const auto& record : records) {
        if (record.imported && !kept.contains(record.name))
            screenLayout->dropWidget->removeCatalogueEntry(record.name, record.packageName, record.className);
    }
}

void Fenzic_LayoutSetting::readFormerConfigFile()
{
    // The page keeps ./tmp/layout_config.xml whatever name a package gives.
    Fenzic_layoutConfigFile.clear();
    // Imported applications of the package open before are no longer in the menu.
    dropImportsOfOtherPackages();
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

QWidget* Fenzic_LayoutSetting::demoWidget()
{
    qCDebug(lcProducts) << "MenuSetting: show demo";
    return nullptr;
}

void Fenzic_LayoutSetting::addThirdPartyAppFinished(QString name, QString packageName, QString className,
                                                    QSize size)
{
    qCDebug(lcProducts) << "enter in addThirdPartAppFinished Slot";
    screenLayout->dragWidget->addThirdPartyApp(name, packageName, className, size);
    screenLayout->dropWidget->addCatalogueEntry(name, packageName, className);
}

void Fenzic_LayoutSetting::delThirdPartyAppFinished(QString name, QString packageName, QString className)
{
    qCDebug(lcProducts) << "enter in delThirdPartyAppFinished slot";
    screenLayout->dragWidget->removeThirdPartyApp(name, packageName, className);
    screenLayout->dropWidget->removeCatalogueEntry(name, packageName, className);
}

} // namespace Fenzic
