/*
 * Keeps one process-wide record of what stopped a save: a file, a reason and the refused pictures.
 * Each report replaces its own part, and clear() resets all three together.
 */
#include "SaveProblem.h"

#include <QDir>

namespace {
struct Reported
{
    QString file;
    QString reason;
    QList<RefusedPicture> pictures;
};

Reported& reported()
{
    // A function-local static, so the record is built on first use; every function here reads or
    // writes this one instance.
    static Reported problem;
    return problem;
}
} // namespace

namespace SaveProblem {

void clear()
{
    reported() = Reported();
}

void report(const QString& file)
{
    reported().file = QDir::toNativeSeparators(file);
}

void refuse(const QString& reason)
{
    reported().reason = reason;
}

void reportPictures(const QList<RefusedPicture>& pictures)
{
    reported().pictures.clear();
    for (const RefusedPicture& picture : pictures)
        reported().pictures.append({picture.entry, QDir::toNativeSeparators(picture.file)});
}

QString file()
{
    return reported().file;
}

QList<RefusedPicture> pictures()
{
    return reported().pictures;
}

QString reason()
{
    return reported().reason;
}

} // namespace SaveProblem
