#pragma once
// An applet placed on a Corvad home screen: its picture, its screen, its
// position in band coordinates and its name. A left press selects it, a right
// press removes it, a drag moves it.

#include <QLabel>

class AppletCaption;

class DropIcon : public QLabel
{
    Q_OBJECT
public:
    DropIcon(const QPixmap& pixmap, QWidget* parent);

    void setDesktopId(int id) { desktopNumber = id; }
    int desktopId() const { return desktopNumber; }
    void setPosition(int x, int y) { screenPos = QPoint(x, y); }
    QPoint position() const { return screenPos; }
    void setName(const QString& name) { appletName = name; }
    QString name() const { return appletName; }
    // Also shown over the picture.
    void setDisplayName(const QString& name);
    QString displayName() const { return appletLabel; }
    QPixmap picture() const { return appletPixmap; }

signals:
    void clicked(DropIcon* icon, bool flag);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint dragStartPosition;
    QPoint screenPos{0, 35};
    int desktopNumber = 0;
    QString appletName;
    QString appletLabel;
    QPixmap appletPixmap;
    AppletCaption* caption = nullptr;
};
