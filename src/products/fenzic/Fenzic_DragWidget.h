#pragma once
// The Fenzic drag palette: the catalogue's applications and applets.

#include "PaletteWidget.h"

class Fenzic_DragWidget : public PaletteWidget
{
    Q_OBJECT
public:
    explicit Fenzic_DragWidget(QWidget* parent);

protected:
    PaletteIcon* createAppEntry(const QPixmap& pixmap, const QString& displayText,
                                const QString& matchText) override;
    PaletteIcon* createAppletEntry(const QPixmap& preview, const QPixmap& pixmap, const QString& displayText,
                                   const QString& matchText) override;
};
