/*
 * Knows the Corvad menu's func-names: which ones are known and how each shows translated, the bit
 * each applet and each photo source takes in its flag, and the pairing of four applications with
 * their "_applet" entries. Every lookup is a linear scan over a fixed table, and a name or bit not
 * found gives 0 or a null string.
 */
#include "CorvadMenuNames.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// The translators see each name in the menu editor's context; the source
// text is the func-name itself.
const char* const kKnown[] = {
    QT_TRANSLATE_NOOP("Menu", "phonebook"),
    QT_TRANSLATE_NOOP("Menu", "BLF"),
    QT_TRANSLATE_NOOP("Menu", "callhistory"),
    QT_TRANSLATE_NOOP("Menu", "messages"),
    QT_TRANSLATE_NOOP("Menu", "camera"),
    QT_TRANSLATE_NOOP("Menu", "webbrowser"),
    QT_TRANSLATE_NOOP("Menu", "settings"),
    QT_TRANSLATE_NOOP("Menu", "setup_guide"),
    QT_TRANSLATE_NOOP("Menu", "user_guide"),
    QT_TRANSLATE_NOOP("Menu", "status"),
    QT_TRANSLATE_NOOP("Menu", "tarvel_app"),
    QT_TRANSLATE_NOOP("Menu", "photo"),
    QT_TRANSLATE_NOOP("Menu", "picture_viewer"),
    QT_TRANSLATE_NOOP("Menu", "photobucket"),
    QT_TRANSLATE_NOOP("Menu", "flickr"),
    QT_TRANSLATE_NOOP("Menu", "phanfare"),
    QT_TRANSLATE_NOOP("Menu", "world_photo"),
    QT_TRANSLATE_NOOP("Menu", "slide_show"),
    QT_TRANSLATE_NOOP("Menu", "music"),
    QT_TRANSLATE_NOOP("Menu", "internetradio"),
    QT_TRANSLATE_NOOP("Menu", "last.fm"),
    QT_TRANSLATE_NOOP("Menu", "video"),
    QT_TRANSLATE_NOOP("Menu", "player"),
    QT_TRANSLATE_NOOP("Menu", "youtube"),
    QT_TRANSLATE_NOOP("Menu", "movie_trailer"),
    QT_TRANSLATE_NOOP("Menu", "tudou"),
    QT_TRANSLATE_NOOP("Menu", "online_video"),
    QT_TRANSLATE_NOOP("Menu", "news"),
    QT_TRANSLATE_NOOP("Menu", "news_videos"),
    QT_TRANSLATE_NOOP("Menu", "games"),
    QT_TRANSLATE_NOOP("Menu", "landlords"),
    QT_TRANSLATE_NOOP("Menu", "solitaire"),
    QT_TRANSLATE_NOOP("Menu", "gobang"),
    QT_TRANSLATE_NOOP("Menu", "bunny_hunt"),
    QT_TRANSLATE_NOOP("Menu", "tetris"),
    QT_TRANSLATE_NOOP("Menu", "sudoku"),
    QT_TRANSLATE_NOOP("Menu", "color_code"),
    QT_TRANSLATE_NOOP("Menu", "checkers"),
    QT_TRANSLATE_NOOP("Menu", "peg"),
    QT_TRANSLATE_NOOP("Menu", "picture_matching"),
    QT_TRANSLATE_NOOP("Menu", "find_pair"),
    QT_TRANSLATE_NOOP("Menu", "netwalk"),
    QT_TRANSLATE_NOOP("Menu", "hexlate"),
    QT_TRANSLATE_NOOP("Menu", "socialnetwork"),
    QT_TRANSLATE_NOOP("Menu", "googlevoice"),
    QT_TRANSLATE_NOOP("Menu", "twitter"),
    QT_TRANSLATE_NOOP("Menu", "facebook"),
    QT_TRANSLATE_NOOP("Menu", "treasure_box"),
    QT_TRANSLATE_NOOP("Menu", "tools"),
    QT_TRANSLATE_NOOP("Menu", "ip2location"),
    QT_TRANSLATE_NOOP("Menu", "filemanager"),
    QT_TRANSLATE_NOOP("Menu", "calendar"),
    QT_TRANSLATE_NOOP("Menu", "calculator"),
    QT_TRANSLATE_NOOP("Menu", "alarmclock"),
    QT_TRANSLATE_NOOP("Menu", "phonebook_applet"),
    QT_TRANSLATE_NOOP("Menu", "BLF_applet"),
    QT_TRANSLATE_NOOP("Menu", "internetradio_applet"),
    QT_TRANSLATE_NOOP("Menu", "news_videos_applet"),
    QT_TRANSLATE_NOOP("Menu", "weather_applet"),
    QT_TRANSLATE_NOOP("Menu", "rssnews_applet"),
    QT_TRANSLATE_NOOP("Menu", "info_applet"),
    QT_TRANSLATE_NOOP("Menu", "analog_clock_applet"),
    QT_TRANSLATE_NOOP("Menu", "digital_clock_applet"),
    QT_TRANSLATE_NOOP("Menu", "photo_frame_applet"),
    QT_TRANSLATE_NOOP("Menu", "currency_applet"),
    QT_TRANSLATE_NOOP("Menu", "stock_applet"),
    QT_TRANSLATE_NOOP("Menu", "horoscope_applet"),
    QT_TRANSLATE_NOOP("Menu", "zyl"),
};

// A func-name with its bit in a flag.
struct Bit
{
    const char* name;
    int bit;
};

// The same bits, in the same order, as the applets of CorvadApplets::all(), keyed here by the menu
// entry rather than the layout name.
const Bit kApplets[] = {{"weather_applet", 0x0001},       {"rssnews_applet", 0x0002},
                        {"currency_applet", 0x0004},      {"phonebook_applet", 0x0008},
                        {"internetradio_applet", 0x0010}, {"news_videos_applet", 0x0020},
                        {"info_applet", 0x0040},          {"analog_clock_applet", 0x0080},
                        {"digital_clock_applet", 0x0100}, {"photo_frame_applet", 0x0200},
                        {"stock_applet", 0x0400},         {"horoscope_applet", 0x0800},
                        {"BLF_applet", 0x1000}};

// Bits of the photo sources; all of them lie below 0x10, so the byte that screensaverBit returns
// holds each one.
const Bit kSources[] = {{"flickr", 0x01}, {"phanfare", 0x02}, {"photobucket", 0x04}, {"world_photo", 0x08}};

// Applications whose menu entry pairs with an applet named after them plus "_applet".
const char* const kPairs[] = {"phonebook", "BLF", "internetradio", "news_videos"};

// Returns the first matching bit, or 0 for a name not in the table, a value that no entry uses.
template <size_t N> int bitOf(const Bit (&table)[N], const QString& name)
{
    for (const Bit& b : table) {
        if (name == QLatin1String(b.name))
            return b.bit;
    }
    return 0;
}

// Only a single bit present in the table gives a name; 0, a combination such as 0x03, or an unused
// bit give a null string.
template <size_t N> QString nameOf(const Bit (&table)[N], int bit)
{
    for (const Bit& b : table) {
        if (bit == b.bit)
            return QLatin1String(b.name);
    }
    return QString();
}

// The seven characters that appletOfApplication appends and applicationOfApplet strips.
const QLatin1String kAppletSuffix("_applet");

} // namespace

namespace CorvadMenuNames {

// Exact, case-sensitive comparison with the names marked for translation.
bool isKnown(const QString& funcName)
{
    for (const char* name : kKnown) {
        if (funcName == QLatin1String(name))
            return true;
    }
    return false;
}

QString text(const QString& funcName)
{
    // A known name is its own source text in the "Menu" context, so without a translation the raw
    // func-name shows; an unknown name is returned as it is, without a lookup.
    return isKnown(funcName) ? QCoreApplication::translate("Menu", funcName.toUtf8().constData()) : funcName;
}

QStringList known()
{
    QStringList out;
    // Listed in table order.
    for (const char* name : kKnown)
        out << QLatin1String(name);
    return out;
}

int appletBit(const QString& funcName)
{
    return bitOf(kApplets, funcName);
}

QString appletFuncName(int bit)
{
    return nameOf(kApplets, bit);
}

unsigned char screensaverBit(const QString& funcName)
{
    // An unknown name gives 0.
    return static_cast<unsigned char>(bitOf(kSources, funcName));
}

QString screensaverFuncName(unsigned char bit)
{
    return nameOf(kSources, bit);
}

// For example "phonebook" gives "phonebook_applet", while "camera" gives a null string.
QString appletOfApplication(const QString& funcName)
{
    for (const char* app : kPairs) {
        if (funcName == QLatin1String(app))
            return funcName + kAppletSuffix;
    }
    return QString();
}

QString applicationOfApplet(const QString& funcName)
{
    if (!funcName.endsWith(kAppletSuffix))
        return QString();
    // For example "BLF_applet" drops its last seven characters to "BLF", a paired application, so
    // "BLF" is returned; "weather_applet" gives "weather", which is not paired, so the result is
    // null.
    const QString app = funcName.left(funcName.size() - kAppletSuffix.size());
    return appletOfApplication(app).isNull() ? QString() : app;
}

} // namespace CorvadMenuNames
