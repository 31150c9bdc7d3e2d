#pragma once
// One entry of the drag palette: an application or applet that can be
// dragged onto a home screen. Products derive their own entry class.

#include "LazyPixmap.h"
#include "LayoutProfile.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QString>

class PaletteIcon : public QLabel
{
    Q_OBJECT
public:
    // An application entry, shaped by the product's look. Pictures are
    // given as files and decoded only when first needed: a palette holds
    // dozens of entries and shows a handful at a time.
    PaletteIcon(const LayoutPaletteEntryLook& look, const QString& picturePath, const QString& displayText,
                const QString& matchText, QWidget* parent);
    // An applet entry: preview shown in the palette, picture dragged.
    PaletteIcon(const LayoutPaletteEntryLook& look, const QString& previewPath, const QString& picturePath,
                const QString& displayText, const QString& matchText, QWidget* parent);

    QString displayText() const { return m_displayText; }
    QString matchText() const { return m_matchText; }
    // The picture dragged onto a home screen.
    QPixmap pixmap() const;
    // The label holding the picture shown in the palette.
    QLabel* iconLabel() const;
    QLabel* textLabel() const { return m_textLabel; }
    // False while the entry's application is unchecked in the launcher menu.
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    void setDisplayText(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildCaption(const QRect& geometry, const QString& text);
    void showPicture() const;

    QPoint m_dragStartPosition;
    LazyPixmap m_picture;
    QString m_previewPath;
    bool m_isApplet = false;
    QSize m_shownSize;
    mutable bool m_pictureShown = false;
    QString m_displayText;
    QString m_matchText;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    bool m_checked = true;
    QString m_captionStrip;
};
