#include "QProgressIndicatorY.h"

#include <QPainter>
#include <QTimerEvent>

QProgressIndicatorY::QProgressIndicatorY(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

bool QProgressIndicatorY::isAnimated() const
{
    return m_timerId != -1;
}

bool QProgressIndicatorY::isDisplayedWhenStopped() const
{
    return m_displayedWhenStopped;
}

void QProgressIndicatorY::startAnimation()
{
    m_angle = 0;
    if (m_timerId == -1)
        m_timerId = startTimer(m_animationDelay);
}

void QProgressIndicatorY::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    update();
}

void QProgressIndicatorY::setAnimationDelay(int delay)
{
    const bool wasTurning = m_timerId != -1;
    if (wasTurning)
        killTimer(m_timerId);
    m_animationDelay = delay;
    if (wasTurning)
        m_timerId = startTimer(m_animationDelay);
}

void QProgressIndicatorY::setDisplayedWhenStopped(bool state)
{
    m_displayedWhenStopped = state;
    update();
}

void QProgressIndicatorY::setColor(QColor color)
{
    m_color = color;
    update();
}

QSize QProgressIndicatorY::sizeHint() const
{
    return QSize(50, 50);
}

int QProgressIndicatorY::heightForWidth(int w) const
{
    return w;
}

void QProgressIndicatorY::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    m_angle = (m_angle + 30) % 360;
    update();
}

void QProgressIndicatorY::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_displayedWhenStopped && !isAnimated())
        return;

    const int side = qMin(width(), height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal outer = (side - 1) * 0.5;
    const qreal inner = outer * 0.4;
    const int outerI = static_cast<int>(outer);
    const int innerI = static_cast<int>(inner);
    const int barHeight = outerI - innerI;
    const int barWidth = static_cast<int>(barHeight * 0.2);
    const int barRadius = barWidth / 2;
    const int barLeft = static_cast<int>(-barWidth * 0.5);

    for (int i = 0; i < 12; ++i) {
        QColor c = m_color;
        c.setAlphaF(1.0 - i / 12.0);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.save();
        p.translate((width() - 1) / 2, (height() - 1) / 2);
        p.rotate(m_angle - 30 * i);
        p.drawRoundedRect(barLeft, -outerI, barWidth, barHeight, barRadius, barRadius, Qt::AbsoluteSize);
        p.restore();
    }
}
