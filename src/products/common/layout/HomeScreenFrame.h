#pragma once
// The home-screen layout editor as one widget of fixed size: the bench bar,
// the grid, the palette, the page list and the soft-key options stand where
// the product's profile puts them and are wired to each other; after that
// the frame has no behaviour of its own. HomeScreenFrameOf creates a
// product's own parts; the layout page reaches them through the shared types.

#include <QWidget>

class HomeScreenGrid;
class PaletteBenchBar;
class PaletteWidget;
class ScreenListWidget;
class SoftKeyOptionsWidget;
struct LayoutFrameGeometry;

class HomeScreenFrame : public QWidget
{
    Q_OBJECT
public:
    PaletteBenchBar* benchBar() const { return m_benchBar; }
    HomeScreenGrid* homeScreenGrid() const { return m_grid; }
    PaletteWidget* dragPalette() const { return m_palette; }
    ScreenListWidget* screenList() const { return m_screenList; }
    // Null on a product without soft-key options.
    SoftKeyOptionsWidget* softKeyOptions() const { return m_softKeyOptions; }

protected:
    explicit HomeScreenFrame(QWidget* parent);

    // Places and wires the parts, which were created in this order: where
    // they overlap, a later one lies above an earlier one. softKeyOptions
    // may be null.
    void assemble(PaletteBenchBar* benchBar, HomeScreenGrid* grid, PaletteWidget* palette,
                  ScreenListWidget* screenList, SoftKeyOptionsWidget* softKeyOptions,
                  const LayoutFrameGeometry& geometry);

private:
    PaletteBenchBar* m_benchBar = nullptr;
    HomeScreenGrid* m_grid = nullptr;
    PaletteWidget* m_palette = nullptr;
    ScreenListWidget* m_screenList = nullptr;
    SoftKeyOptionsWidget* m_softKeyOptions = nullptr;
};
