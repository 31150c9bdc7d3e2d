#pragma once
// The two files of the Askel maintenance page: language_config.xml (the
// phone's language and its language download; always in the working tree)
// and maintenance.xml (lock and hide of factory reset and firmware
// configuration). Reading lays a file over the values given: what it lacks,
// or gives in a form the rule ignores, stays.

#include "PageXml.h"

#include <QString>
#include <QStringList>

struct AskelLanguageValues
{
    int languageRow = 3;  // a row of the language table; 3 is English
    int downloadMode = 0; // 0 off, 1 TFTP, 2 HTTP
    QString server;
};

struct AskelMaintenanceValues
{
    bool factoryResetLock = false;
    bool factoryResetHide = false;
    bool firmwareConfigLock = false;
    bool firmwareConfigHide = false;
};

namespace AskelMaintenanceFiles {

// The language table: display names (source texts) and the codes the file
// stores, row by row.
extern const char* const languageNames[15];
const QStringList& languageCodes();

// True only when the file is in place; "Can't open file" on the debug output otherwise.
bool writeLanguageFile(const QString& path, const AskelLanguageValues& values);
// The root's children up to the first that is no element.
PageXml::ReadStatus readLanguageFile(const QString& path, AskelLanguageValues& values);

// True only when the file is in place; "Error: Cannot write file..." on
// standard error otherwise.
bool writeMaintenanceFile(const QString& path, const AskelMaintenanceValues& values);
// False, with the standard-error line and values untouched, when the file
// cannot be read, does not parse or is no maintenance file.
bool readMaintenanceFile(const QString& path, AskelMaintenanceValues& values);

} // namespace AskelMaintenanceFiles
