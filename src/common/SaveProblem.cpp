#include "SaveProblem.h"

#include <QDir>

namespace {
QString& reported()
{
    static QString file;
    return file;
}
} // namespace

namespace SaveProblem {

void clear()
{
    reported().clear();
}

void report(const QString& file)
{
    reported() = QDir::toNativeSeparators(file);
}

QString file()
{
    return reported();
}

} // namespace SaveProblem
