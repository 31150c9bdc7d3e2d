#include "BusyState.h"

#include <QStringList>

namespace {
// GUI thread only: tokens are made and dropped where the work is started and
// its result received.
QStringList& running()
{
    static QStringList list;
    return list;
}
} // namespace

BusyState::Token::Token(const QString& what)
{
    running().append(what);
}

BusyState::Token::~Token()
{
    running().removeLast();
}

bool BusyState::isBusy()
{
    return !running().isEmpty();
}

QString BusyState::what()
{
    return running().isEmpty() ? QString() : running().last();
}
