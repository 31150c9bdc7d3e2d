/*
 * Knows the menu's function names: which are built in, how each is shown in the current language,
 * which have an icon in the resources, and which open a page with a file of its own. pageFlags and
 * retranslateItem walk a menu tree through the item columns. The first reads the check boxes of
 * five page functions into a bit mask, and the second sets the labels of built-in entries from the
 * current translation.
 */
#include "AskelMenuNames.h"

#include "AskelMenuColumn.h"
#include "MenuRow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTreeWidgetItem>

#include <algorithm>
#include <iterator>

namespace {

// In the order the editor compares them; "fxo" is known although the default
// menu does not place it.
const char* const kFunctions[] = {
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "callhistory"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "messages"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "phonebook"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "webbrowser"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "status"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "socialnetwork"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "skype"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "IM"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "twitter"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "facebook"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "googlevoice"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "multimedia"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "internetradio"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "player"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "gphoto"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "webalbum"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "vttris"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "onlinemusic"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "onlinevideo"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "panoramio"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "slide_show"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "mulnews"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "application"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "calendar"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "alarmclock"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "calculator"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "ipcall"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "filemanager"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "stock"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "currencies"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "ip2location"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "today"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "zylapp"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "settings"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "account"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "connection"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "time"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "display"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "maintenance"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "camera"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "callfeature"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "video"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "fxo"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "personalize"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "screen_layout"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "softkey_def"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "screen_display"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "language"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "myprofile"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "tones"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "rssnews"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "weather"),
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "horoscope"),
};

// Lists the functions whose page keeps its own file; language is among them, though pageFunctions
// leaves it out.
const char* const kPageFiles[] = {"phonebook",     "account",        "maintenance",
                                  "screen_layout", "screen_display", "language"};

bool inList(const char* const* first, const char* const* last, const QString& name)
{
    // Matching is exact and case-sensitive, unlike in pageFlags.
    return std::any_of(first, last, [&name](const char* n) { return name == QLatin1String(n); });
}

} // namespace

namespace AskelMenuNames {

const QString defaultMenu = QStringLiteral(":/askel/menu_default.xml");

bool isKnown(const QString& funcName)
{
    return inList(std::begin(kFunctions), std::end(kFunctions), funcName);
}

QString shownText(const QString& funcName)
{
    if (!isKnown(funcName))
        return funcName;
    // Only known names reach translate, so the Latin-1 bytes are always one of the ASCII sources
    // in kFunctions. The lookup uses the same context those sources were marked with.
    const QByteArray source = funcName.toLatin1();
    return QCoreApplication::translate("Askel_MenuWidget", source.constData());
}

QIcon builtInIcon(const QString& name)
{
    const QString path = QStringLiteral(":/askel/icon/") + name + QStringLiteral(".png");
    // An empty name, or a name with no PNG under the icon resources, gives a null icon.
    return !name.isEmpty() && QFile::exists(path) ? QIcon(path) : QIcon();
}

bool hasPageFile(const QString& funcName)
{
    return inList(std::begin(kPageFiles), std::end(kPageFiles), funcName);
}

const QStringList& pageFunctions()
{
    // The order sets the bits of pageFlags: screen_layout is bit 0, phonebook 1, account 2,
    // screen_display 3 and maintenance 4.
    static const QStringList names = {QStringLiteral("screen_layout"), QStringLiteral("phonebook"),
                                      QStringLiteral("account"), QStringLiteral("screen_display"),
                                      QStringLiteral("maintenance")};
    return names;
}

unsigned char pageFlags(const QTreeWidgetItem* root)
{
    // One walk for the five: the first item of each name decides its bit.
    const QStringList& names = pageFunctions();
    unsigned char flags = 0;
    unsigned char found = 0;
    // With five names, all is 31; the walk stops early once every name has been seen.
    const unsigned char all = (1u << names.size()) - 1;
    for (const QTreeWidgetItem* entry : MenuRow::preorder(root)) {
        // Entries of any other kind, such as links, are passed over even when their function name
        // matches.
        if (entry->text(AskelColumn::Kind) != QLatin1String("item"))
            continue;
        for (int bit = 0; bit < names.size(); ++bit) {
            // A bit already found is skipped, so only the first matching entry in preorder decides
            // it, and names compare case-insensitively.
            if (found & (1u << bit) ||
                entry->text(AskelColumn::FuncName).compare(names.at(bit), Qt::CaseInsensitive) != 0)
                continue;
            found |= 1u << bit;
            // Example: if maintenance comes first and is checked and screen_layout is unchecked,
            // found gains 16 and 1 but flags only 16. The bit of a name never found also stays 0.
            if (entry->checkState(AskelColumn::Label) == Qt::Checked)
                flags |= 1u << bit;
        }
        if (found == all)
            break;
    }
    return flags;
}

void retranslateItem(QTreeWidgetItem* entry)
{
    // Links keep their own text, and the entries below a link are not visited either.
    if (entry->text(AskelColumn::Kind) == QLatin1String("link"))
        return;
    const QString name = entry->text(AskelColumn::FuncName);
    // Unknown function names keep whatever label they have.
    if (isKnown(name))
        entry->setText(AskelColumn::Label, shownText(name));
    // Recursion reaches every descendant of a non-link entry, submenus included, whether or not
    // the entry itself was relabelled.
    for (int i = 0; i < entry->childCount(); ++i)
        retranslateItem(entry->child(i));
}

} // namespace AskelMenuNames
