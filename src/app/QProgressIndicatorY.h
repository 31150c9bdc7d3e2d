#pragma once
// A turning spinner: twelve rounded bars around the centre, fading from opaque
// to nearly transparent, advancing 30 degrees per step.

#include <QColor>
#include <QWidget>

class QProgressIndicatorY : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    explicit QProgressIndicatorY(QWidget* parent = nullptr);

    int animationDelay() const { return m_animationDelay; }
    bool isAnimated() const;
    bool isDisplayedWhenStopped() const;
    const QColor& color() const { return m_color; }

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    // Milliseconds between two steps; a turning spinner keeps turning at the new pace.
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(QColor color);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_angle = 0; // rotation of the first bar: 0, 30, ... 330 degrees
    int m_timerId = -1;
    int m_animationDelay = 40;
    bool m_displayedWhenStopped = false;
    QColor m_color = Qt::black;
};
