#include "BackgroundRun.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

void runInBackground(const std::function<void()>& work)
{
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(work));
    // The watcher reports the end through an event, which only this loop
    // can deliver, so the quit cannot come before exec().
    loop.exec();
}
