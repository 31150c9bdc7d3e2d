/*
 * Shows the Corvad applets in a fixed strip 800 by 95 pixels, six DragIcons per page between two
 * arrow buttons. showPage sets which six are visible and swaps the arrows between their disabled
 * and normal pictures. The arrows step through pages 1 to 3. The captions are set again on each
 * language change.
 */
#include "DragWidget.h"

#include "CorvadApplets.h"
#include "DragIcon.h"

#include <QEvent>
#include <QToolButton>

namespace {

const int kPerPage = 6;

QToolButton* arrow(QWidget* parent, const QString& icon, int x)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(50, 85));
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QToolButton {background: transparent;}"));
    button->move(x, 0);
    return button;
}

} // namespace

DragWidget::DragWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(800, 95);
    setMaximumSize(800, 95);
    QPalette background;
    background.setBrush(backgroundRole(), QBrush(QPixmap(QStringLiteral(":/corvad/icon/velsiprand.png"))));
    setPalette(background);
    setAutoFillBackground(true);

    const QVector<CorvadApplet>& applets = CorvadApplets::all();
    for (int i = 0; i < applets.size(); ++i) {
        auto* button = new DragIcon(applets.at(i).paletteIcon(), applets.at(i).placedPicture(), this);
        button->setAppletName(QLatin1String(applets.at(i).name));
        // The slot is i % 6, which puts buttons at x = 100 to 600, clear of the arrows at 10 and
        // 730. Example: applet 7 goes to x = 100 * (1 + 1) = 200, the second slot of page 2.
        button->move(100 * (1 + i % kPerPage), 0);
        m_buttons << button;
    }
    retranslateUi();
    // Shows page 1, the first six buttons, before any arrow is pressed.
    for (int i = 0; i < kPerPage; ++i)
        m_buttons.at(i)->show();

    leftArrow = arrow(this, QStringLiteral(":/corvad/icon/widget_arrow_left_disable.png"), 10);
    connect(leftArrow, &QToolButton::clicked, this, &DragWidget::leftArrowClick_Slot);
    rightArrow = arrow(this, QStringLiteral(":/corvad/icon/widget_arrow_right_unpressed.png"), 730);
    connect(rightArrow, &QToolButton::clicked, this, &DragWidget::rightArrowClick_Slot);
}

void DragWidget::showPage(int page)
{
    currentPage = page;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setVisible(i / kPerPage == page - 1);
    leftArrow->setIcon(QIcon(page == 1 ? QStringLiteral(":/corvad/icon/widget_arrow_left_disable.png")
                                       : QStringLiteral(":/corvad/icon/widget_arrow_left_unpressed.png")));
    // Page 3 is the last page the arrows reach, so buttons past index 17 are never shown.
    rightArrow->setIcon(QIcon(page == 3 ? QStringLiteral(":/corvad/icon/widget_arrow_right_disable.png")
                                        : QStringLiteral(":/corvad/icon/widget_arrow_right_unpressed.png")));
}

void DragWidget::rightArrowClick_Slot()
{
    if (currentPage < 3)
        showPage(currentPage + 1);
}

void DragWidget::leftArrowClick_Slot()
{
    if (currentPage > 1)
        showPage(currentPage - 1);
}

void DragWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DragWidget::retranslateUi()
{
    const QVector<CorvadApplet>& applets = CorvadApplets::all();
    // Button i takes applet i's caption, so the buttons must stay in CorvadApplets::all() order.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setText(tr(applets.at(i).displayName));
}
