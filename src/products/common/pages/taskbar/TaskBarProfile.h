#pragma once
// What a product's task bar page offers: the functions a quick button can
// have (the file stores index + 1) and where their pictures live.

#include <QList>
#include <QString>

struct TaskBarProfile
{
    QList<const char*> choices; // untranslated; shown translated; icon "task" + name + ".png"
    QString iconPrefix;         // ":/tinyIcon/FENZIC/"
    int maxButtons = 6;
};
