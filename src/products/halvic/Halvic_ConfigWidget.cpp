/*
 * Builds the Halvic Config Setting tab from the shared page-group rows, bound to
 * Halvic::flagConfig. Each row found in kPlaces gets a grid position, and every other row is
 * hidden. halvicTabData() runs before the base constructor and build() runs after it. Each row's
 * button comes from createRowButton().
 */
#include "Halvic_ConfigWidget.h"

#include "Halvic_ConfigFlags.h"
#include "Halvic_ConfigToolMenuButton.h"

#include <QCoreApplication>

namespace {

// The row labels of the shared table, for the translators of this context.
[[maybe_unused]] const char* const kHalvicRowTexts[] = {
    QT_TRANSLATE_NOOP("Halvic::Halvic_ConfigWidget", "contactsSetting:"),
    QT_TRANSLATE_NOOP("Halvic::Halvic_ConfigWidget", "LayoutSetting:"),
    QT_TRANSLATE_NOOP("Halvic::Halvic_ConfigWidget", "ScreenSetting:"),
    QT_TRANSLATE_NOOP("Halvic::Halvic_ConfigWidget", "TaskbarSetting:"),
    QT_TRANSLATE_NOOP("Halvic::Halvic_ConfigWidget", "ScreenSaverSetting:"),
    QT_TRANSLATE_NOOP("Halvic::Halvic_ConfigWidget", "languageSetting:"),
    QT_TRANSLATE_NOOP("Halvic::Halvic_ConfigWidget", "widgetSetting:"),
    QT_TRANSLATE_NOOP("Halvic::Halvic_ConfigWidget", "Enable")};

// Where each page group's row stands; a row without a place is hidden.
struct Place
{
    // Compared for equality with a row's mask, so it must hold a single PageGroupFlag value.
    unsigned char mask;
    int row;
    int column;
};
// Rows use columns 0 and 4, so each grid line holds two groups and the third line holds only
// Other.
const Place kPlaces[] = {{PageGroupFlag::Contacts, 0, 0},
                         {PageGroupFlag::Layout, 0, 4},
                         {PageGroupFlag::Screen, 1, 0},
                         {PageGroupFlag::Language, 1, 4},
                         {PageGroupFlag::Other, 2, 0}};

ConfigTabData halvicTabData()
{
    ConfigTabData d;
    d.trContext = "Halvic::Halvic_ConfigWidget";
    d.flags = &Halvic::flagConfig;
    d.rows = pageGroupRows(QStringLiteral(":/SettingLog/Halvic_"));
    for (ConfigTabRow& r : d.rows) {
        // A row stays hidden unless a place matches its mask. If a mask were listed twice, the
        // later entry's position would win.
        r.hidden = true;
        for (const Place& p : kPlaces) {
            if (p.mask == r.mask) {
                r.hidden = false;
                r.row = p.row;
                r.column = p.column;
            }
        }
    }
    return d;
}

} // namespace

Halvic::Halvic_ConfigWidget::Halvic_ConfigWidget(QWidget* parent)
    : PageGroupConfigTab(halvicTabData(), parent)
{
    // build() is called from this constructor, once the object is a Halvic_ConfigWidget, so any
    // virtual call made during it reaches this class's overrides.
    build();
}

ConfigTabButton* Halvic::Halvic_ConfigWidget::createRowButton()
{
    return new ToolMenuButton;
}
