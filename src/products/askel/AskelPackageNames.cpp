/*
 * Decides which names an opened package may use for a page's own copies. isReserved matches a
 * fixed list of page files and program folders, isCopyName adds the bare-name check and refuses
 * colons, and isExistingCopy also needs a matching entry under tmpDir. Each check calls the one
 * before it, so none holds where an earlier one fails.
 */
#include "AskelPackageNames.h"

#include "AppGlobals.h"
#include "SafeName.h"

#include <QFileInfo>

namespace AskelPackageNames {

bool isReserved(const QString& name)
{
    // Names are compared whole, not as prefixes: "MENU.XML" is reserved, "menu.xml.bak" is not.
    static const char* const kReserved[] = {"menu.xml",
                                            "menuTemp.xml",
                                            "screen_layout.xml",
                                            "phonebook_config.xml",
                                            "screen_display.xml",
                                            "maintenance.xml",
                                            "language_config.xml",
                                            "acct.xml",
                                            "icon",
                                            "wallpaper",
                                            "webfile",
                                            "apk",
                                            "input_method",
                                            "language"};
    for (const char* r : kReserved) {
        // The package may come from a system that ignores case.
        if (name.compare(QLatin1String(r), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isCopyName(const QString& name)
{
    // The colon is refused here whatever isSafeFileName allows.
    return isSafeFileName(name) && !name.contains(QLatin1Char(':')) && !isReserved(name);
}

bool isExistingCopy(const QString& name, bool folder)
{
    if (!isCopyName(name))
        return false;
    // The name is joined directly under tmpDir with a single slash.
    const QFileInfo info(tmpDir + QLatin1Char('/') + name);
    // A symbolic link fails even if it points at an entry of the wanted kind, and a folder never
    // passes where a file is asked for, nor the other way round.
    return !info.isSymLink() && (folder ? info.isDir() : info.isFile());
}

} // namespace AskelPackageNames
