#pragma once
// The one transparent overlay with a spinner that covers a menu editor while
// an application package is inspected on a worker thread.

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressIndicatorY;

class LoadingWidget : public QWidget
{
    Q_OBJECT
public:
    // The current overlay; when there is none, a new hidden one as a child of
    // parent (owned by it), which becomes the current one.
    static LoadingWidget* instance(QWidget* parent);
    ~LoadingWidget() override;

    // Shows the overlay and hides it again after timeoutMs unless stop() comes first.
    void start(int timeoutMs);
    void setText(const QString& text);
    bool isInitialized() const;
    bool isStopped() const;

public slots:
    // Hides the overlay; the next instance() call makes a new one.
    void stop();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit LoadingWidget(QWidget* parent);
    void init();

    QProgressIndicatorY* indicator = nullptr;
    bool initialized = false;
    bool stopped = true;
    QLabel* tipLabel = nullptr;
    QTimer timeoutTimer;
    int areaWidth = 0;
    int areaHeight = 0;

    // Cleared by stop(), and by the overlay's destruction with its parent.
    static QPointer<LoadingWidget> currentInstance;
};
