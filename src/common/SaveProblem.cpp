#include "SaveProblem.h"

#include <QDir>

namespace {
struct Reported
{
    QString file;
    QString entry;
    QString reason;
};

Reported& reported()
{
    static Reported problem;
    return problem;
}
} // namespace

namespace SaveProblem {

void clear()
{
    reported() = Reported();
}

void report(const QString& file, const QString& entry)
{
    reported().file = QDir::toNativeSeparators(file);
    reported().entry = entry;
}

void refuse(const QString& reason)
{
    reported().reason = reason;
}

QString file()
{
    return reported().file;
}

QString entry()
{
    return reported().entry;
}

QString reason()
{
    return reported().reason;
}

} // namespace SaveProblem
