/*
 * Builds the Esquin layout editor on a fixed 800 by 480 surface, places its five panels, then
 * wires them so the grid, the page list, the palette and the soft-key options follow each other.
 * The grid is the hub: page-list and option changes go into it, and what it parses goes back out
 * to the list and the options.
 */
#include "Esquin_ScreenLayout.h"

#include "Esquin_DragWidget.h"
#include "Esquin_DropWidget.h"
#include "Esquin_LayoutConfigWidget.h"
#include "Esquin_PanelWidget.h"
#include "Esquin_ScrollWidget.h"

Esquin_ScreenLayout::Esquin_ScreenLayout(QWidget* parent) : QWidget(parent)
{
    // Equal minimum and maximum fix the size; the panel coordinates below assume it.
    setMinimumSize(800, 480);
    setMaximumSize(800, 480);

    // Later panels lie above earlier ones: the page list covers the bar's
    // right end, the grid the bar's lowest two pixel rows.
    panelWidget = new Esquin_PanelWidget(this);
    panelWidget->move(90, 64);
    dropWidget = new Esquin_DropWidget(this);
    dropWidget->move(90, 86);
    dragWidget = new Esquin_DragWidget(this);
    // Spans y 336 to 416, ending where the options start; x 90 to 570 meets the page list.
    dragWidget->setGeometry(90, 336, 480, 80);
    scrollWidget = new Esquin_ScrollWidget(this);
    // Covers x 570 to 711 and y 64 to 416: the same top as the bar and the same bottom as the
    // palette.
    scrollWidget->setGeometry(570, 64, 141, 352);
    layoutConfigWidget = new Esquin_LayoutConfigWidget(this);
    // Covers y 416 to 476, leaving 4 pixels free at the bottom of the 480.
    layoutConfigWidget->setGeometry(90, 416, 480, 60);

    // The parse signals carry values read from file into the options; the two connections after
    // them carry the user's choices back into the grid.
    connect(dropWidget, &Esquin_DropWidget::signalParseMenuType, layoutConfigWidget,
            &Esquin_LayoutConfigWidget::slotParseMenuType);
    connect(dropWidget, &Esquin_DropWidget::signalParseChangeLayout, layoutConfigWidget,
            &Esquin_LayoutConfigWidget::slotParseChangeLayout);
    connect(layoutConfigWidget, &Esquin_LayoutConfigWidget::signalChangeLayout, dropWidget,
            &Esquin_DropWidget::slotChangeLayout);
    connect(layoutConfigWidget, &Esquin_LayoutConfigWidget::signalMenuTypeChanged, dropWidget,
            &Esquin_DropWidget::slotMenuType);
    connect(scrollWidget, &Esquin_ScrollWidget::removeEmptyPage, dropWidget,
            &Esquin_DropWidget::removeExistScreen);
    connect(scrollWidget, &Esquin_ScrollWidget::addNewPage, dropWidget, &Esquin_DropWidget::addNewScreen);
    connect(scrollWidget, &Esquin_ScrollWidget::realScreenSelected, dropWidget,
            &Esquin_DropWidget::singleScreenSelected);
    connect(scrollWidget, &Esquin_ScrollWidget::homeScreenMarked, dropWidget,
            &Esquin_DropWidget::configHomeScreen);
    connect(panelWidget, &Esquin_PanelWidget::workBenchChanged, dragWidget,
            &Esquin_DragWidget::receiveBenchChangeSignal);
    connect(dropWidget, &Esquin_DropWidget::configScrollFromBackgroundFile, scrollWidget,
            &Esquin_ScrollWidget::updateScrollLabels);
    connect(dropWidget, &Esquin_DropWidget::resetScrollSaveFlag, scrollWidget,
            &Esquin_ScrollWidget::resetSaveFlag);

    // The grid read desktop_config.xml (if the working tree had one) before
    // these connections existed: the list and the options start from its values.
    scrollWidget->updateScrollLabels(dropWidget->screenCount(), dropWidget->homeScreen());
    layoutConfigWidget->slotParseMenuType(dropWidget->menuType());
    layoutConfigWidget->slotParseChangeLayout(dropWidget->changeSoftKey());
}
