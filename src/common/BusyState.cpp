/*
 * Keeps a GUI-thread stack of the names of work in progress and a queue of callbacks to run once
 * it is empty. Each Token pushes its name when made and pops one when dropped. When the last name
 * goes and callbacks are waiting, callWaiting is scheduled for the next pass of the event loop,
 * where it checks again that nothing is running before calling them.
 */
#include "BusyState.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <utility>

namespace {
// GUI thread only: tokens are made and dropped where the work is started and
// its result received.
QStringList& running()
{
    static QStringList list;
    return list;
}

struct Waiter
{
    QPointer<QObject> context;
    std::function<void()> done;
};

QList<Waiter>& waiting()
{
    static QList<Waiter> list;
    return list;
}

void callWaiting()
{
    // A token taken since the callback was scheduled keeps everything waiting until that token
    // goes.
    if (BusyState::isBusy())
        return;
    // The queue is emptied before any call, so a callback that calls whenIdle lands in the new
    // queue.
    const QList<Waiter> due = std::exchange(waiting(), QList<Waiter>());
    for (const Waiter& waiter : due) {
        // A context destroyed meanwhile leaves its QPointer null, and its callback is skipped.
        if (waiter.context)
            waiter.done();
    }
}
} // namespace

BusyState::Token::Token(const QString& what)
{
    running().append(what);
}

BusyState::Token::~Token()
{
    // Pops the newest name, whichever token is dropped.
    running().removeLast();
    if (running().isEmpty() && !waiting().isEmpty())
        QTimer::singleShot(0, &callWaiting);
}

bool BusyState::isBusy()
{
    return !running().isEmpty();
}

QString BusyState::what()
{
    return running().isEmpty() ? QString() : running().last();
}

void BusyState::whenIdle(QObject* context, const std::function<void()>& done)
{
    // When idle, done runs now, before whenIdle returns.
    if (!isBusy()) {
        done();
        return;
    }
    waiting().append({context, done});
}
