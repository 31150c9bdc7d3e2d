#pragma once
// A button of the Corvad applet palette: never pressed, only dragged. A drag
// carries the applet's placed picture, its caption and its layout name.

#include <QToolButton>

class DragIcon : public QToolButton
{
    Q_OBJECT
public:
    DragIcon(const QPixmap& icon, const QPixmap& dragPixmap, QWidget* parent);

    // The applet's layout name, which identifies it whatever the caption.
    void setAppletName(const QString& name) { m_appletName = name; }
    QString appletName() const { return m_appletName; }
    QPixmap picture() const { return dragPixmap; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint dragStartPosition;
    QPixmap dragPixmap;
    QString m_appletName;
};
