#pragma once
// What the products' "Layout Setting" pages share: the page's signals, the
// wiring between the page and its home-screen editor, and the bookkeeping of
// imported applications. The editor types differ per product, hence the
// templates; each product's page supplies its own editor.

#include "Setting.h"

#include <QHBoxLayout>
#include <QSet>
#include <QSize>
#include <QString>

#include <type_traits>

class LayoutSettingBase : public Setting
{
    Q_OBJECT
public:
    LayoutSettingBase(QString filePath, QString title);

    QWidget* demoWidget() override;

signals:
    void appletChanged(QString name, bool placed);
    void menuIconCheckStateChanged(QString funcName, bool checked);
    void screenCountConfig(int count);
    void homeScreenConfig(int index);
    void signalMenuType(int type);

protected:
    // Builds the page widget around a new editor and wires the editor to the
    // page's signals; returns the editor.
    template <class Layout> Layout* buildEditor();
    // Drops the imported applications that the opened package's menu does
    // not hold: they belonged to the package open before.
    template <class Layout> static void dropImportsOfOtherPackages(Layout* layout);
    template <class Layout>
    static void addImport(Layout* layout, const QString& name, const QString& packageName,
                          const QString& className, QSize size);
    template <class Layout>
    static void removeImport(Layout* layout, const QString& name, const QString& packageName,
                             const QString& className);

private:
    // Display names of the imported applications the working tree's menu
    // file holds, at any depth.
    static QSet<QString> importedApplicationsInMenu();
};

template <class Layout> Layout* LayoutSettingBase::buildEditor()
{
    using Drop = std::remove_pointer_t<decltype(Layout::dropWidget)>;
    using Drag = std::remove_pointer_t<decltype(Layout::dragWidget)>;
    settingWidget = new QWidget;
    auto* layout = new Layout(nullptr);
    auto* box = new QHBoxLayout(settingWidget);
    box->addWidget(layout);

    Drop* grid = layout->dropWidget;
    connect(this, &LayoutSettingBase::signalMenuType, grid, &Drop::slotMenuType);
    connect(grid, &Drop::appletChanged, this, &LayoutSettingBase::appletChanged);
    connect(grid, &Drop::screenCountChanged, this, &LayoutSettingBase::screenCountConfig);
    connect(grid, &Drop::homeScreenChanged, this, &LayoutSettingBase::homeScreenConfig);
    connect(this, &LayoutSettingBase::menuIconCheckStateChanged, layout->dragWidget,
            &Drag::changeIconCheckState);
    connect(this, &LayoutSettingBase::menuIconCheckStateChanged, grid, &Drop::removeUncheckedApplet);
    return layout;
}

template <class Layout> void LayoutSettingBase::dropImportsOfOtherPackages(Layout* layout)
{
    const QSet<QString> kept = importedApplicationsInMenu();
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

template <class Layout>
void LayoutSettingBase::addImport(Layout* layout, const QString& name, const QString& packageName,
                                  const QString& className, QSize size)
{
    layout->dragWidget->addThirdPartyApp(name, packageName, className, size);
    layout->dropWidget->addCatalogueEntry(name, packageName, className);
}

template <class Layout>
void LayoutSettingBase::removeImport(Layout* layout, const QString& name, const QString& packageName,
                                     const QString& className)
{
    layout->dragWidget->removeThirdPartyApp(name, packageName, className);
    layout->dropWidget->removeCatalogueEntry(name, packageName, className);
}
