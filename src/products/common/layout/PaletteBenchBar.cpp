/*
 * A fixed-size bar with a tiled background picture, two flat transparent buttons and a thin
 * picture separator after each. Both buttons feed one slot, which looks at the sender and emits
 * workBenchChanged with the bench number. Button texts are set by retranslateUi and again on each
 * language change.
 */
#include "PaletteBenchBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

PaletteBenchBar::PaletteBenchBar(QWidget* parent, const QSize& size) : QWidget(parent)
{
    // Equal minimum and maximum sizes fix the bar at the given size, 542 by 24 by default.
    setMinimumSize(size);
    setMaximumSize(size);
    const int height = size.height();
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(QPixmap(QStringLiteral(":/icon/panel.png"))));
    setPalette(pal);
    setAutoFillBackground(true);

    const QString style =
        QStringLiteral("QPushButton {background: transparent;border: none;color: white;font-size:12px;}");
    // Each separator is a label 2 pixels wide and as tall as the bar, placed at x.
    auto separator = [this, height](int x) {
        auto* label = new QLabel(this);
        label->setGeometry(x, 0, 2, height);
        label->setPixmap(QPixmap(QStringLiteral(":/icon/layout_screen_split.png")));
    };
    m_addIconButton = new QPushButton(this);
    // The layout runs: icon button x 0 to 79, separator 80 to 81, widget button 82 to 181,
    // separator 182 to 183.
    m_addIconButton->setGeometry(0, 0, 80, height);
    m_addIconButton->setStyleSheet(style);
    connect(m_addIconButton, &QPushButton::clicked, this, &PaletteBenchBar::sendBenchChangeSignal);
    separator(80);
    m_addWidgetButton = new QPushButton(this);
    m_addWidgetButton->setGeometry(82, 0, 100, height);
    m_addWidgetButton->setStyleSheet(style);
    connect(m_addWidgetButton, &QPushButton::clicked, this, &PaletteBenchBar::sendBenchChangeSignal);
    separator(182);
}

void PaletteBenchBar::sendBenchChangeSignal()
{
    // When the slot is called directly or by something other than a button, the cast yields null
    // and nothing is emitted.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    if (button == m_addIconButton)
        emit workBenchChanged(0);
    else if (button == m_addWidgetButton)
        emit workBenchChanged(1);
}

void PaletteBenchBar::retranslateUi()
{
    // metaObject() is virtual, so the context is the most derived class's name; called from the
    // base constructor it would still be this class's name.
    const char* context = metaObject()->className();
    m_addIconButton->setText(QCoreApplication::translate(context, "Add Icon"));
    m_addWidgetButton->setText(QCoreApplication::translate(context, "Add Widget"));
}

void PaletteBenchBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The event still reaches QWidget after the texts are updated.
    QWidget::changeEvent(event);
}
