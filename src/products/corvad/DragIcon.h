#pragma once
// A button of the Corvad applet palette: never pressed, only dragged. A drag
// carries the applet's placed picture, its caption and its layout name. The
// pictures are files, decoded when first shown or dragged: most of the
// palette's pages are never looked at.

#include "LazyPixmap.h"

#include <QToolButton>

class DragIcon : public QToolButton
{
    Q_OBJECT
public:
    DragIcon(const QString& iconPath, const QString& dragPicturePath, QWidget* parent);

    // The applet's layout name, which identifies it whatever the caption.
    void setAppletName(const QString& name) { m_appletName = name; }
    QString appletName() const { return m_appletName; }
    QPixmap picture() const { return m_dragPicture.get(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint dragStartPosition;
    LazyPixmap m_dragPicture;
    QString m_appletName;
};
