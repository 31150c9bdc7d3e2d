#pragma once
// custom_app_file.xml: the application the Gorvid phone offers as its custom
// application, as a preferences map of package, name and launcher class.

#include <QString>

struct GorvidCustomAppFile
{
    QString packageName;
    QString appName;
    QString mainClassName;

    // Writes through QSaveFile; reports "Error: Cannot write file..." and
    // returns false on any failure.
    bool write(const QString& fileName) const;
};
