/*
 * Holds the single table of Corvad applets and finds a row by layout name or by the caption shown
 * in the current language; each applet's two picture paths are built from its names. The array
 * only marks the captions for the translators of the two editor contexts.
 */
#include "CorvadApplets.h"

#include <QCoreApplication>

namespace {

// The captions, for the translators of both editors' contexts.
[[maybe_unused]] const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("DragWidget", "Weather"),     QT_TRANSLATE_NOOP("DragWidget", "RSS News"),
    QT_TRANSLATE_NOOP("DragWidget", "Currency"),    QT_TRANSLATE_NOOP("DragWidget", "Phonebook"),
    QT_TRANSLATE_NOOP("DragWidget", "Radio"),       QT_TRANSLATE_NOOP("DragWidget", "News Videos"),
    QT_TRANSLATE_NOOP("DragWidget", "Info"),        QT_TRANSLATE_NOOP("DragWidget", "World Clock"),
    QT_TRANSLATE_NOOP("DragWidget", "Digit Clock"), QT_TRANSLATE_NOOP("DragWidget", "Photo Frame"),
    QT_TRANSLATE_NOOP("DragWidget", "Stock"),       QT_TRANSLATE_NOOP("DragWidget", "Horoscope"),
    QT_TRANSLATE_NOOP("DragWidget", "BLF"),         QT_TRANSLATE_NOOP("DropWidget", "Weather"),
    QT_TRANSLATE_NOOP("DropWidget", "RSS News"),    QT_TRANSLATE_NOOP("DropWidget", "Currency"),
    QT_TRANSLATE_NOOP("DropWidget", "Phonebook"),   QT_TRANSLATE_NOOP("DropWidget", "Radio"),
    QT_TRANSLATE_NOOP("DropWidget", "News Videos"), QT_TRANSLATE_NOOP("DropWidget", "Info"),
    QT_TRANSLATE_NOOP("DropWidget", "World Clock"), QT_TRANSLATE_NOOP("DropWidget", "Digit Clock"),
    QT_TRANSLATE_NOOP("DropWidget", "Photo Frame"), QT_TRANSLATE_NOOP("DropWidget", "Stock"),
    QT_TRANSLATE_NOOP("DropWidget", "Horoscope"),   QT_TRANSLATE_NOOP("DropWidget", "BLF")};

} // namespace

QString CorvadApplet::placedPicture() const
{
    // For example Weather gives ":/corvad/icon/Weather.png", while its palette icon below is
    // ":/corvad/icon/weather_applet.png".
    return QStringLiteral(":/corvad/icon/") + QLatin1String(name) + QStringLiteral(".png");
}

QString CorvadApplet::paletteIcon() const
{
    return QStringLiteral(":/corvad/icon/") + QLatin1String(funcName) + QStringLiteral(".png");
}

namespace CorvadApplets {

const QVector<CorvadApplet>& all()
{
    // Built once, at the first call. The bits run from 0x0001 to 0x1000, one power of two per row,
    // so any set of applets fits one flag without overlap. maxCopies is 3 except for Phonebook,
    // InternetRadio, NewsVideos and BLF, which take 1.
    static const QVector<CorvadApplet> kApplets = {
        {"Weather", "Weather", "weather_applet", 0x0001, 3},
        {"RSSNews", "RSS News", "rssnews_applet", 0x0002, 3},
        {"Currency", "Currency", "currency_applet", 0x0004, 3},
        {"Phonebook", "Phonebook", "phonebook_applet", 0x0008, 1},
        {"InternetRadio", "Radio", "internetradio_applet", 0x0010, 1},
        {"NewsVideos", "News Videos", "news_videos_applet", 0x0020, 1},
        {"Info", "Info", "info_applet", 0x0040, 3},
        {"WorldClock", "World Clock", "analog_clock_applet", 0x0080, 3},
        {"DigitClock", "Digit Clock", "digital_clock_applet", 0x0100, 3},
        {"PhotoFrame", "Photo Frame", "photo_frame_applet", 0x0200, 3},
        {"Stock", "Stock", "stock_applet", 0x0400, 3},
        {"Horoscope", "Horoscope", "horoscope_applet", 0x0800, 3},
        {"BLF", "BLF", "BLF_applet", 0x1000, 1},
    };
    return kApplets;
}

int rowOfName(const QString& name)
{
    // Matching is exact and case-sensitive, so "weather" gives -1.
    for (int i = 0; i < all().size(); ++i) {
        if (name == QLatin1String(all().at(i).name))
            return i;
    }
    return -1;
}

int rowOfCaption(const char* context, const QString& text)
{
    for (int i = 0; i < all().size(); ++i) {
        // Each caption is translated at call time, so a caption in a language other than the
        // current one finds no row.
        if (text == QCoreApplication::translate(context, all().at(i).displayName))
            return i;
    }
    return -1;
}

} // namespace CorvadApplets
