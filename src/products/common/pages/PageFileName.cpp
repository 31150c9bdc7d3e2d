#include "PageFileName.h"

#include "AppGlobals.h"
#include "SafeName.h"
#include "XmlReport.h"

#include <QFileInfo>

namespace {
// The files the pages and editors keep in the working tree: a package that
// names one of them for another page would have two pages write one file.
bool isAnotherPagesFile(const QString& name, const QString& ownName)
{
    static const char* const kFiles[] = {
        "menu.xml",           "settings_config.xml",    "layout_config.xml",          "desktop_config.xml",
        "background_config.xml", "screensaver_config.xml", "account_config.xml",       "language_config.xml",
        "maintenance_config.xml", "phonebook_config.xml", "tarvox_config.xml",         "ice",
        "taskbar_config.xml", "fivewidgetorder_config.xml", "act_config.xml",         "dtmf_config.xml",
        "custom_app_file.xml", "system_config.xml",     "peripheral_config.xml",      "audioVideo_config.xml",
        "other_config.xml",   "call_config.xml"};
    if (name == ownName)
        return false;
    for (const char* file : kFiles) {
        if (name == QLatin1String(file))
            return true;
    }
    return false;
}
} // namespace

bool adoptFormerFileName(QString& former, QString& filePath)
{
    if (former.isEmpty())
        return false;
    const QString name = former;
    former.clear();
    if (!isSafeFileName(name)) {
        reportLine(QStringLiteral("Error: Not a plain file name, the page keeps its own file: ") + name);
        return false;
    }
    if (isAnotherPagesFile(name, QFileInfo(filePath).fileName())) {
        reportLine(QStringLiteral("Error: Another page's file, the page keeps its own file: ") + name);
        return false;
    }
    filePath = tmpDir + QLatin1Char('/') + name;
    return true;
}
