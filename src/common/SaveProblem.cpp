#include "SaveProblem.h"

#include <QDir>

namespace {
struct Reported
{
    QString file;
    QString entry;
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
    reported() = {QDir::toNativeSeparators(file), entry};
}

QString file()
{
    return reported().file;
}

QString entry()
{
    return reported().entry;
}

} // namespace SaveProblem
