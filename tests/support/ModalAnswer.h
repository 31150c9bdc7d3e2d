#pragma once
// Answers a modal window that code under test opens and runs with exec():
// polls until the next window of type Window is the active modal (or popup)
// widget, then hands it to fill once.

#include <QApplication>
#include <QTimer>

template <class Window, class Fill> void answerNext(Fill fill)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, fill] {
        QWidget* active = QApplication::activeModalWidget();
        if (!active)
            active = QApplication::activePopupWidget();
        if (auto* window = qobject_cast<Window*>(active)) {
            poll->deleteLater();
            poll->stop();
            fill(window);
        }
    });
    poll->start();
}
