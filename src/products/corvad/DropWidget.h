#pragma once
// The four Corvad home screens: one band of 800 by 350 pixels below a bar
// with the screen indicators and the position edits of the selected applet.
// Applets come only from this editor's palette (copies) or move within the
// screens; positions are band coordinates and stay inside the band.
// layout_config.xml ("screen-layout") records the placed applets.

#include "DragWidget.h"
#include "DropIcon.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QDomElement;
class QLabel;
class QLineEdit;
class QMimeData;
class QToolButton;

class DropWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DropWidget(QWidget* parent);

    // The palette whose buttons may drop here.
    void setAppletPalette(DragWidget* palette) { m_palette = palette; }
    bool isSaved() const { return saved; }
    bool writeLayoutFile(const QString& fileName);
    // Replaces the placed applets by the file's; false (the screens then
    // empty) when it cannot be read or is no screen-layout file.
    bool readLayoutFile(const QString& fileName);
    void removeApplets(QStringList names);
    void retranslateUi();
    void retranslateAppletNames();

    // The drop, from its parts: whether it was taken, and as which action.
    bool handleDrop(const QMimeData* mime, const QPoint& pos, QObject* source, Qt::DropAction* action);
    // In placing order.
    QList<DropIcon*> placedApplets() const;
    DropIcon* selectedApplet() const { return currentIcon; }
    int desktop() const { return currentDesktop; }

    QLabel* deskIndicator1;
    QLabel* deskIndicator2;
    QLabel* deskIndicator3;
    QLabel* deskIndicator4;
    QLabel* xLabel;
    QLineEdit* xLineEdit;
    QLabel* yLabel;
    QLineEdit* yLineEdit;
    QToolButton* okButton;
    QLabel* leftSlide;
    QLabel* rightSlide;

signals:
    void appletChanged(int flagApplet);

public slots:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showTopLeftPos(DropIcon* icon, bool flag);
    void setTopLeftPos();
    void enableToolButton(const QString& text);
    void changeAppletFromMenu();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool acceptsSource(QObject* source) const;
    // The top-left corner, in widget coordinates, that keeps a picture of
    // size inside the band when its top-left would be at wanted.
    static QPoint clamped(const QPoint& wanted, const QSize& size);
    DropIcon* createApplet(const QPixmap& pixmap, const QString& name);
    void place(DropIcon* icon, const QPoint& widgetPos);
    void forget(DropIcon* icon);
    void showDesktop();
    void parseLayoutElement(const QDomElement& root);
    void parseAppletElement(const QDomElement& applet);
    void parseInstanceElement(const QDomElement& instance);

    int currentDesktop = 1;
    bool saved = true;
    QList<QPointer<DropIcon>> m_placed;
    QPointer<DropIcon> currentIcon;
    QPointer<DragWidget> m_palette;
};
