#pragma once
// The Esquin drag palette: the catalogue's applications, five a page, and
// its applets, four a page.

#include "PaletteWidget.h"

class Esquin_DragWidget : public PaletteWidget
{
    Q_OBJECT
public:
    explicit Esquin_DragWidget(QWidget* parent);

protected:
    PaletteIcon* createAppEntry(const QPixmap& pixmap, const QString& displayText,
                                const QString& matchText) override;
    PaletteIcon* createAppletEntry(const QPixmap& preview, const QPixmap& pixmap, const QString& displayText,
                                   const QString& matchText) override;
};
