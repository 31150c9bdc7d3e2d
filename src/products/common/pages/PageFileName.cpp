/*
 * Decides which file name a page uses when an opened package names one, and falls back to the
 * page's standard name otherwise. pageFileName runs its checks in a fixed order and reports the
 * first refusal. adoptFormerFileName takes a product's former name string once, runs it through
 * pageFileName with the standard name as owner, and points the page's path into tmpDir only when
 * that name is accepted.
 */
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
        "screen_layout.xml", "screen_display.xml", "maintenance.xml", "acct.xml", "menuTemp.xml",
        "menu.xml",           "settings_config.xml",    "layout_config.xml",          "desktop_config.xml",
        "background_config.xml", "screensaver_config.xml", "account_config.xml",       "language_config.xml",
        "maintenance_config.xml", "phonebook_config.xml", "tarvox_config.xml",         "ice",
        "taskbar_config.xml", "fivewidgetorder_config.xml", "act_config.xml",         "dtmf_config.xml",
        "custom_app_file.xml", "system_config.xml",     "peripheral_config.xml",      "audioVideo_config.xml",
        "other_config.xml",   "call_config.xml"};
    // A page may name its own standard file; only the other listed files are refused.
    if (name == ownName)
        return false;
    for (const char* file : kFiles) {
        if (name == QLatin1String(file))
            return true;
    }
    return false;
}
} // namespace

QString pageFileName(const QString& named, const QString& standard, const QString& owner)
{
    // An empty or standard name comes back with no claim and no report.
    if (named.isEmpty() || named == standard)
        return standard;
    // The claim is the last check, so a name refused by an earlier check is never claimed.
    const char* refused = nullptr;
    if (!isSafeFileName(named))
        refused = "Not a plain file name";
    else if (!isUsableFileName(named, tmpDir))
        refused = "Not a readable file";
    else if (isAnotherPagesFile(named, standard))
        refused = "Another page's file";
    else if (!claimFileName(named, owner.isEmpty() ? standard : owner))
        refused = "Named for another page too";
    if (!refused)
        return named;
    reportLine(QStringLiteral("Error: %1, the page keeps its own file: %2").arg(QLatin1String(refused), named));
    return standard;
}

bool adoptFormerFileName(QString& former, QString& filePath)
{
    if (former.isEmpty())
        return false;
    // Copied before former is cleared, so the name is used once whatever the checks decide.
    const QString name = former;
    former.clear();
    const QString standard = QFileInfo(filePath).fileName();
    const QString accepted = pageFileName(name, standard);
    if (accepted == standard)
        return false;
    filePath = tmpDir + QLatin1Char('/') + accepted;
    return true;
}
