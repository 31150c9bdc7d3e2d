/*
 * Shows a modal-looking overlay with a spinning indicator and a tip line over a parent widget,
 * with at most one overlay current at a time. instance() returns the current overlay or creates,
 * registers and initializes a new one. start() shows it and arms a single-shot time-out that calls
 * stop(). stop() hides it, clears its text and frees the current slot, so the next instance()
 * builds a fresh overlay.
 */
#include "LoadingWidget.h"

#include "QProgressIndicatorY.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>

// Being a QPointer, this becomes null when the overlay is destroyed, so instance() never returns a
// deleted widget.
QPointer<LoadingWidget> LoadingWidget::currentInstance;

LoadingWidget* LoadingWidget::instance(QWidget* parent)
{
    // When an overlay is already current, parent is ignored.
    if (currentInstance)
        return currentInstance;
    auto* overlay = new LoadingWidget(parent);
    currentInstance = overlay;
    overlay->init();
    return overlay;
}

LoadingWidget::LoadingWidget(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("loadingWidget"));
    setStyleSheet(QStringLiteral("#loadingWidget{background: transparent;}"));
    timeoutTimer.setSingleShot(true);
    timeoutTimer.setInterval(120000);
    // Stops the overlay by itself if no caller stops it first.
    connect(&timeoutTimer, &QTimer::timeout, this, &LoadingWidget::stop);
}

LoadingWidget::~LoadingWidget()
{
    delete indicator;
}

void LoadingWidget::init()
{
    areaWidth = 850;
    areaHeight = 550;
    setGeometry(0, 0, 850, 500);

    indicator = new QProgressIndicatorY(this);
    indicator->setColor(QColor(QStringLiteral("#b36314")));
    indicator->setAnimationDelay(500);
    indicator->setDisplayedWhenStopped(true);
    const QSize size = indicator->sizeHint();
    // Centred in areaWidth by areaHeight: a 40x40 size hint lands at (405, 255).
    indicator->setGeometry(areaWidth / 2 - size.width() / 2, areaHeight / 2 - size.height() / 2, size.width(),
                           size.height());

    tipLabel = new QLabel(this);
    tipLabel->setAlignment(Qt::AlignCenter);
    tipLabel->setObjectName(QStringLiteral("TipLabel"));
    tipLabel->setStyleSheet(QStringLiteral("#TipLabel {font-size : 22px; color : white;}"));

    initialized = true;
}

void LoadingWidget::start(int timeoutMs)
{
    stopped = false;
    setVisible(true);
    if (initialized && indicator)
        indicator->startAnimation();
    // The interval passed here replaces the 120000 ms set in the constructor.
    timeoutTimer.start(timeoutMs);
}

void LoadingWidget::stop()
{
    // A time-out still pending would otherwise fire later and act on whatever
    // overlay is current by then.
    timeoutTimer.stop();
    if (initialized && indicator)
        indicator->stopAnimation();
    setVisible(false);
    if (tipLabel)
        tipLabel->setText(QString());
    stopped = true;
    // Only the current overlay frees the slot, so stopping an older overlay leaves a newer one
    // registered.
    if (currentInstance == this)
        currentInstance = nullptr;
}

void LoadingWidget::setText(const QString& text)
{
    if (tipLabel)
        tipLabel->setText(text);
}

bool LoadingWidget::isInitialized() const
{
    return initialized;
}

bool LoadingWidget::isStopped() const
{
    return stopped;
}

void LoadingWidget::paintEvent(QPaintEvent* /*event*/)
{
    // Draw through the style so that the style sheet's transparent background applies.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
