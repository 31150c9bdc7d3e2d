#pragma once
// The Corvad applet palette below the home screens: the thirteen applets,
// six to a page on three pages, paged by two arrows. A drag source only.

#include <QVector>
#include <QWidget>

class DragIcon;
class QToolButton;

class DragWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DragWidget(QWidget* parent);

    // In applet-table order.
    const QVector<DragIcon*>& appletButtons() const { return m_buttons; }
    QToolButton* leftArrow;
    QToolButton* rightArrow;
    int page() const { return currentPage; }

private slots:
    void leftArrowClick_Slot();
    void rightArrowClick_Slot();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void showPage(int page);

    QVector<DragIcon*> m_buttons;
    int currentPage = 1;
};
