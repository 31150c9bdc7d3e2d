/*
 * Places the five editor parts at the rectangles of a LayoutFrameGeometry and wires them together,
 * so page-list actions reach the grid, the bench bar drives the palette, and the grid's file reads
 * update the page list and soft-key options. After that the frame only hands out the pointers.
 * assemble must run once all parts exist, and it ends by pushing the grid's current values to the
 * list and options.
 */
#include "HomeScreenFrame.h"

#include "HomeScreenGrid.h"
#include "LayoutProfile.h"
#include "PaletteBenchBar.h"
#include "PaletteWidget.h"
#include "ScreenListWidget.h"
#include "SoftKeyOptionsWidget.h"

HomeScreenFrame::HomeScreenFrame(QWidget* parent) : QWidget(parent)
{
    // Equal minimum and maximum fix the frame at 800 by 480 pixels.
    setMinimumSize(800, 480);
    setMaximumSize(800, 480);
}

void HomeScreenFrame::assemble(PaletteBenchBar* benchBar, HomeScreenGrid* grid, PaletteWidget* palette,
                               ScreenListWidget* screenList, SoftKeyOptionsWidget* softKeyOptions,
                               const LayoutFrameGeometry& geometry)
{
    m_benchBar = benchBar;
    m_grid = grid;
    m_palette = palette;
    m_screenList = screenList;
    m_softKeyOptions = softKeyOptions;
    // The bench bar and the grid are only moved and keep their own sizes, while the palette and
    // the page list take the whole rectangle.
    benchBar->move(geometry.benchBar);
    grid->move(geometry.grid);
    palette->setGeometry(geometry.palette);
    screenList->setGeometry(geometry.pageList);

    // Without soft-key options, both its geometry and all four two-way connections are skipped.
    if (softKeyOptions) {
        softKeyOptions->setGeometry(geometry.softKeyOptions);
        connect(grid, &HomeScreenGrid::signalParseMenuType, softKeyOptions,
                &SoftKeyOptionsWidget::slotParseMenuType);
        connect(grid, &HomeScreenGrid::signalParseChangeLayout, softKeyOptions,
                &SoftKeyOptionsWidget::slotParseChangeLayout);
        connect(softKeyOptions, &SoftKeyOptionsWidget::signalChangeLayout, grid,
                &HomeScreenGrid::slotChangeLayout);
        connect(softKeyOptions, &SoftKeyOptionsWidget::signalMenuTypeChanged, grid,
                &HomeScreenGrid::slotMenuType);
    }
    // Each page-list action reaches the grid through one direct slot.
    connect(screenList, &ScreenListWidget::removeEmptyPage, grid, &HomeScreenGrid::removeExistScreen);
    connect(screenList, &ScreenListWidget::addNewPage, grid, &HomeScreenGrid::addNewScreen);
    connect(screenList, &ScreenListWidget::realScreenSelected, grid, &HomeScreenGrid::singleScreenSelected);
    connect(screenList, &ScreenListWidget::homeScreenMarked, grid, &HomeScreenGrid::configHomeScreen);
    connect(screenList, &ScreenListWidget::signalScreenEmpty, grid, &HomeScreenGrid::slotScreenEmpty);
    connect(benchBar, &PaletteBenchBar::workBenchChanged, palette, &PaletteWidget::receiveBenchChangeSignal);
    connect(grid, &HomeScreenGrid::configScrollFromBackgroundFile, screenList,
            &ScreenListWidget::updateScrollLabels);
    connect(grid, &HomeScreenGrid::resetScrollSaveFlag, screenList, &ScreenListWidget::resetSaveFlag);

    // The grid read desktop_config.xml (if the working tree had one) before
    // these connections existed: the list and the options start from its values.
    screenList->updateScrollLabels(grid->screenCount(), grid->homeScreen());
    // The options get the grid's menu type and soft-key flag the same way the list got its count.
    if (softKeyOptions) {
        softKeyOptions->slotParseMenuType(grid->menuType());
        softKeyOptions->slotParseChangeLayout(grid->changeSoftKey());
    }
}
