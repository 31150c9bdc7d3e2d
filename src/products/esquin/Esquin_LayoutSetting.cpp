#include "Esquin_LayoutSetting.h"

#include "AppGlobals.h"
#include "Esquin_DragWidget.h"
#include "Esquin_DropWidget.h"
#include "Esquin_LayoutConfigWidget.h"
#include "Esquin_ScreenLayout.h"
#include "Esquin_ScrollWidget.h"
#include "Log.h"

#include <QFile>
#include <QHBoxLayout>
#include <QSet>
#include <QWidget>
#include <QXmlStreamReader>

namespace Esquin {

Esquin_LayoutSetting::Esquin_LayoutSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Esquin_LayoutSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    screenLayout = new Esquin_ScreenLayout(nullptr);
    auto* box = new QHBoxLayout(settingWidget);
    box->addWidget(screenLayout);

    Esquin_DropWidget* grid = screenLayout->dropWidget;
    connect(this, &Esquin_LayoutSetting::signalMenuType, grid, &Esquin_DropWidget::slotMenuType);
    connect(grid, &Esquin_DropWidget::appletChanged, this, &Esquin_LayoutSetting::appletChanged);
    connect(grid, &Esquin_DropWidget::screenCountChanged, this, &Esquin_LayoutSetting::screenCountConfig);
    connect(grid, &Esquin_DropWidget::homeScreenChanged, this, &Esquin_LayoutSetting::homeScreenConfig);
    connect(this, &Esquin_LayoutSetting::menuIconCheckStateChanged, screenLayout->dragWidget,
            &Esquin_DragWidget::changeIconCheckState);
    connect(this, &Esquin_LayoutSetting::menuIconCheckStateChanged, grid,
            &Esquin_DropWidget::removeUncheckedApplet);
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

void Esquin_LayoutSetting::dropImportsOfOtherPackages()
{
    Esquin_ScreenLayout* layout = editor();
    const QSet<QString> kept = importedApplicationsIn(tmpDir + QStringLiteral("/menu.xml"));
    for (const QString& name : layout->dragWidget->thirdPartyApps()) {
        if (!kept.contains(name))
            layout->dragWidget->removeThirdPartyApp(name, QString(), QString());
    }
    const auto records = layout->dropWidget->catalogue().records();
    for (const auto& record : records) {
        if (record.imported && !kept.contains(record.name))
            layout->dropWidget->removeCatalogueEntry(record.name, record.packageName, record.className);
    }
}

void Esquin_LayoutSetting::readFormerConfigFile()
{
    // The page always reads ./tmp/layout_config.xml, whatever name the
    // package's settings_config.xml gives. Imported applications of the
    // package open before are no longer in the menu.
    dropImportsOfOtherPackages();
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

QWidget* Esquin_LayoutSetting::demoWidget()
{
    qCDebug(lcProducts) << "MenuSetting: show demo";
    return nullptr;
}

void Esquin_LayoutSetting::addThirdPartyAppFinished(QString name, QString packageName, QString className,
                                                    QSize size)
{
    qCDebug(lcProducts) << "enter in addThirdPartAppFinished Slot";
    editor()->dragWidget->addThirdPartyApp(name, packageName, className, size);
    editor()->dropWidget->addCatalogueEntry(name, packageName, className);
}

void Esquin_LayoutSetting::delThirdPartyAppFinished(QString name, QString packageName, QString className)
{
    qCDebug(lcProducts) << "enter in delThirdPartyAppFinished slot";
    editor()->dragWidget->removeThirdPartyApp(name, packageName, className);
    editor()->dropWidget->removeCatalogueEntry(name, packageName, className);
}

} // namespace Esquin
