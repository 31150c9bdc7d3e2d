/*
 * Lays out the Fenzic layout editor at fixed pixel places inside an 800 by 480 frame and wires its
 * five parts. The soft-key panel and the grid talk both ways: the grid reports the menu type and
 * soft-key layout it parsed, and the panel sends changes back. The page list drives screen adds,
 * removals, selection and the home mark on the grid, which pushes screen labels and save-flag
 * resets back to it; the bench bar switches the palette.
 */
#include "Fenzic_ScreenLayout.h"

#include "Fenzic_DragWidget.h"
#include "Fenzic_DropWidget.h"
#include "Fenzic_LayoutConfigWidget.h"
#include "Fenzic_PanelWidget.h"
#include "Fenzic_ScrollWidget.h"

Fenzic_ScreenLayout::Fenzic_ScreenLayout(QWidget* parent) : QWidget(parent)
{
    // Equal minimum and maximum pin the frame at 800 by 480; the children below are placed by
    // hand, with no layout manager.
    setMinimumSize(800, 480);
    setMaximumSize(800, 480);

    panelWidget = new Fenzic_PanelWidget(this);
    panelWidget->move(59, 15);
    dropWidget = new Fenzic_DropWidget(this);
    dropWidget->move(59, 39);
    dragWidget = new Fenzic_DragWidget(this);
    // The palette spans x 59 to 601 (59 + 542), ending where the page list at x 601 begins.
    dragWidget->setGeometry(59, 333, 542, 92);
    scrollWidget = new Fenzic_ScrollWidget(this);
    scrollWidget->setGeometry(601, 15, 141, 410);
    layoutConfigWidget = new Fenzic_LayoutConfigWidget(this);
    layoutConfigWidget->setGeometry(59, 425, 550, 60);

    connect(dropWidget, &Fenzic_DropWidget::signalParseMenuType, layoutConfigWidget,
            &Fenzic_LayoutConfigWidget::slotParseMenuType);
    connect(dropWidget, &Fenzic_DropWidget::signalParseChangeLayout, layoutConfigWidget,
            &Fenzic_LayoutConfigWidget::slotParseChangeLayout);
    connect(layoutConfigWidget, &Fenzic_LayoutConfigWidget::signalChangeLayout, dropWidget,
            &Fenzic_DropWidget::slotChangeLayout);
    connect(layoutConfigWidget, &Fenzic_LayoutConfigWidget::signalMenuTypeChanged, dropWidget,
            &Fenzic_DropWidget::slotMenuType);
    connect(scrollWidget, &Fenzic_ScrollWidget::removeEmptyPage, dropWidget,
            &Fenzic_DropWidget::removeExistScreen);
    connect(scrollWidget, &Fenzic_ScrollWidget::addNewPage, dropWidget, &Fenzic_DropWidget::addNewScreen);
    connect(scrollWidget, &Fenzic_ScrollWidget::realScreenSelected, dropWidget,
            &Fenzic_DropWidget::singleScreenSelected);
    connect(scrollWidget, &Fenzic_ScrollWidget::homeScreenMarked, dropWidget,
            &Fenzic_DropWidget::configHomeScreen);
    connect(panelWidget, &Fenzic_PanelWidget::workBenchChanged, dragWidget,
            &Fenzic_DragWidget::receiveBenchChangeSignal);
    connect(dropWidget, &Fenzic_DropWidget::configScrollFromBackgroundFile, scrollWidget,
            &Fenzic_ScrollWidget::updateScrollLabels);
    connect(dropWidget, &Fenzic_DropWidget::resetScrollSaveFlag, scrollWidget,
            &Fenzic_ScrollWidget::resetSaveFlag);

    // The grid read desktop_config.xml (if the working tree had one) before
    // these connections existed: the list and the panel start from its values.
    scrollWidget->updateScrollLabels(dropWidget->screenCount(), dropWidget->homeScreen());
    layoutConfigWidget->slotParseMenuType(dropWidget->menuType());
    layoutConfigWidget->slotParseChangeLayout(dropWidget->changeSoftKey());
}
