#pragma once
// One entry of the drag palette: an application or applet that can be
// dragged onto a home screen. Products derive their own entry class.

#include "LayoutProfile.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QString>

class PaletteIcon : public QLabel
{
    Q_OBJECT
public:
    // An application entry, shaped by the product's look.
    PaletteIcon(const LayoutPaletteEntryLook& look, const QPixmap& pixmap, const QString& displayText,
                const QString& matchText, QWidget* parent);
    // An applet entry: preview shown in the palette, pixmap dragged.
    PaletteIcon(const LayoutPaletteEntryLook& look, const QPixmap& preview, const QPixmap& pixmap,
                const QString& displayText, const QString& matchText, QWidget* parent);

    QString displayText() const { return m_displayText; }
    QString matchText() const { return m_matchText; }
    QPixmap pixmap() const { return m_pixmap; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    // False while the entry's application is unchecked in the launcher menu.
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    void setDisplayText(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildCaption(const QRect& geometry, const QString& text);

    QPoint m_dragStartPosition;
    QPixmap m_pixmap;
    QString m_displayText;
    QString m_matchText;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    bool m_checked = true;
    QString m_captionStrip;
};
