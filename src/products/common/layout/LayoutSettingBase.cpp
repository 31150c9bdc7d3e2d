/*
 * Builds a layout settings page around an editor frame that the product supplies, and hands the
 * page's reads, writes and saved checks to that frame's home-screen grid and screen list.
 * createWidget makes the editor once. It connects the page's signals to the grid, the drag palette
 * and the soft-key options, and re-emits the grid's change signals as the page's own. Every other
 * method reaches the frame through editor(), which asks for the page widget first when no editor
 * exists yet. Imported applications are added to and removed from both the palette and the grid's
 * catalogue, and any that menu.xml no longer lists are dropped from both.
 */
#include "LayoutSettingBase.h"

#include "AppGlobals.h"
#include "HomeScreenFrame.h"
#include "HomeScreenGrid.h"
#include "Log.h"
#include "OutsideXml.h"
#include "PaletteWidget.h"
#include "ScreenListWidget.h"
#include "SoftKeyOptionsWidget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QXmlStreamReader>

LayoutSettingBase::LayoutSettingBase(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void LayoutSettingBase::createWidget()
{
    // A second call would otherwise build a second widget and editor and connect every signal
    // twice.
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    // newEditor is the product's hook; the editor gets its parent when it is added to the layout
    // below.
    m_editor = newEditor();
    auto* box = new QHBoxLayout(settingWidget);
    box->addWidget(m_editor);

    HomeScreenGrid* grid = m_editor->homeScreenGrid();
    connect(this, &LayoutSettingBase::signalMenuType, grid, &HomeScreenGrid::slotMenuType);
    // These are signal-to-signal connections, so the grid's changes leave the page as the page's
    // own signals.
    connect(grid, &HomeScreenGrid::appletChanged, this, &LayoutSettingBase::appletChanged);
    connect(grid, &HomeScreenGrid::screenCountChanged, this, &LayoutSettingBase::screenCountConfig);
    connect(grid, &HomeScreenGrid::homeScreenChanged, this, &LayoutSettingBase::homeScreenConfig);
    // An untick in the menu reaches both the palette, which marks the entry, and the grid, which
    // takes its applet off the home screens.
    connect(this, &LayoutSettingBase::menuIconCheckStateChanged, m_editor->dragPalette(),
            &PaletteWidget::changeIconCheckState);
    connect(this, &LayoutSettingBase::menuIconCheckStateChanged, grid,
            &HomeScreenGrid::removeUncheckedApplet);
    // A soft-key type chosen on the widget page shows in the editor's options
    // too, so that they never show another type than the grid writes.
    if (SoftKeyOptionsWidget* options = m_editor->softKeyOptions())
        connect(this, &LayoutSettingBase::signalMenuType, options, &SoftKeyOptionsWidget::slotParseMenuType);
}

HomeScreenFrame* LayoutSettingBase::editor()
{
    // widget() is expected to run createWidget, which fills m_editor; the pointer is returned as
    // it stands afterwards.
    if (!m_editor)
        widget();
    return m_editor;
}

void LayoutSettingBase::readFormerConfigFile()
{
    // Runs first, so any file name change the product makes is in place before readFavorites uses
    // filePath.
    takeFormerFileName();
    // Imported applications of the package open before are no longer in the menu.
    dropImportsNotInMenu();
    editor()->homeScreenGrid()->readFavorites(filePath);
}

void LayoutSettingBase::setFormerValues()
{
    qCDebug(lcProducts).noquote() << pageName() + QStringLiteral(": setFormerValues");
    // Unlike readFormerConfigFile, this rereads filePath without touching the file name or the
    // imports.
    editor()->homeScreenGrid()->readFavorites(filePath);
}

bool LayoutSettingBase::saveResult()
{
    return editor()->homeScreenGrid()->writeFavorites(filePath);
}

bool LayoutSettingBase::isSaved()
{
    // Both the grid and the screen list must report saved; the screen list is asked only when the
    // grid is.
    return editor()->homeScreenGrid()->isSaved() && editor()->screenList()->isSaved();
}

QWidget* LayoutSettingBase::demoWidget()
{
    qCDebug(lcProducts) << "MenuSetting: show demo";
    return nullptr;
}

void LayoutSettingBase::addThirdPartyAppFinished(QString name, QString packageName, QString className,
                                                 QSize size)
{
    qCDebug(lcProducts) << "enter in addThirdPartAppFinished Slot";
    // With the profile flag off, neither the palette nor the grid catalogue learns of the import;
    // the delete slot does not check this flag.
    if (!editor()->homeScreenGrid()->profile().importsReachEditor)
        return;
    editor()->dragPalette()->addThirdPartyApp(name, packageName, className, size);
    editor()->homeScreenGrid()->addCatalogueEntry(name, packageName, className);
}

void LayoutSettingBase::delThirdPartyAppFinished(QString name, QString packageName, QString className)
{
    qCDebug(lcProducts) << "enter in delThirdPartyAppFinished slot";
    // Its icons leave the home screens as an unticked entry's do.
    editor()->homeScreenGrid()->removeUncheckedApplet(name, false);
    editor()->dragPalette()->removeThirdPartyApp(name, packageName, className);
    editor()->homeScreenGrid()->removeCatalogueEntry(name, packageName, className);
}

void LayoutSettingBase::dropImportsNotInMenu()
{
    // In one go each: the package before may have held thousands.
    const QSet<QString> kept = importedApplicationsInMenu();
    // The kept set is computed once and used by both, so the palette and the catalogue end with
    // the same imports.
    editor()->dragPalette()->removeThirdPartyAppsExcept(kept);
    editor()->homeScreenGrid()->removeImportedEntries(kept);
}

void LayoutSettingBase::menuUndone()
{
    dropImportsNotInMenu();
    // Imports are dropped before unticked icons come back.
    editor()->homeScreenGrid()->putBackUntickedIcons();
}

QSet<QString> LayoutSettingBase::importedApplicationsInMenu()
{
    // The names the menu page announces when it reads the file.
    QSet<QString> names;
    // readNext walks the whole stream, so thirdApp elements count at any nesting depth. A thirdApp
    // without display-name adds an empty string, repeated names collapse into one, and a parse
    // error ends the loop through atEnd with the names found so far.
    const OutsideXml file = OutsideXml::load(tmpDir + QStringLiteral("/menu.xml"));
    QXmlStreamReader xml(file.bytes());
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("thirdApp"))
            names.insert(xml.attributes().value(QLatin1String("display-name")).toString());
    }
    return names;
}
