#pragma once
// One application, applet or link placed on a home screen of the grid
// editor. It can be dragged to another place (a move) and deleted with a
// right press. Products derive their own icon class from it.

#include "LayoutProfile.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

class AppletCaption;

class HomeScreenIcon : public QLabel
{
    Q_OBJECT
public:
    HomeScreenIcon(const QString& matchText, const QString& displayText, const QString& type,
                   const QPixmap& pixmap, QWidget* parent,
                   const LayoutPlacedIconLook& look = LayoutPlacedIconLook());

    void setScreen(int screen) { m_screen = screen; }
    int screen() const { return m_screen; }
    // The place on its screen; the grid moves the widget itself.
    void setPosition(int x, int y) { m_position = QPoint(x, y); }
    QPoint position() const { return m_position; }
    QString matchText() const { return m_matchText; }
    QString type() const { return m_type; }
    QString displayText() const { return m_displayText; }
    QSize pixmapSize() const { return m_pixmapSize; }
    QPixmap pixmap() const { return m_pixmap; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    // An applet's name over its picture; null for applications and links.
    AppletCaption* caption() const { return m_caption; }
    void setDisplayText(const QString& text);
    // Set once a drag of this icon ended as a move: it stays hidden for good.
    bool isMoved() const { return m_moved; }
    void setMoved() { m_moved = true; }
    // A link widget's address as read from a package.
    QString linkUri() const { return m_linkUri; }
    void setLinkUri(const QString& uri) { m_linkUri = uri; }
    QString linkIcon() const { return m_linkIcon; }
    void setLinkIcon(const QString& icon) { m_linkIcon = icon; }
    bool drags() const { return m_drags; }
    // Closes the icon at once for the grid's bookkeeping: it is deleted later,
    // but no longer counted, shown or written from now on.
    void discard();
    bool isDiscarded() const { return m_discarded; }
    // Set by the first left press, never cleared.
    bool wasPressed() const { return m_pressed; }
    // Whether a right press deletes the icon (and its tool tip says so).
    void setRightPressDeletes(bool on);
    bool rightPressDeletes() const { return m_rightPressDeletes; }
    // Texts that follow the language.
    virtual void retranslate();

signals:
    void clicked(HomeScreenIcon* icon, bool leftButton);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QString translated(const char* text) const;

private:
    bool m_moved = false;
    bool m_discarded = false;
    bool m_pressed = false;
    bool m_rightPressDeletes = true;
    QPoint m_dragStartPosition;
    QPoint m_position;
    int m_screen = 0;
    QPixmap m_pixmap;
    QString m_matchText;
    QString m_type;
    QSize m_pixmapSize;
    QString m_displayText;
    QString m_linkUri;
    QString m_linkIcon;
    bool m_drags = true;
    QLabel* m_iconLabel = nullptr;
    AppletCaption* m_caption = nullptr;
    QLabel* m_textLabel = nullptr;
};
