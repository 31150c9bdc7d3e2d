// Corvad: discs with the entry's glyph for the menu (its catalogue names the
// pictures by func-name alone, ":/menuicon/<func-name>.png"), titled panels
// with the glyph of what they show for the applets, tiles for the Config
// Setting rows, and the picture of the catalogue's link in config/.
#include "CorvadArt.h"

#include "AppIcons.h"
#include "Paint.h"
#include "Pictures.h"
#include "ResourceList.h"
#include "Wallpapers.h"

#include <QDomDocument>
#include <QFile>

namespace art {

namespace {

// Used as the folder below resources/, as the qrc file's name and as the path of the catalogue's
// own entry.
const QString kFolder = QStringLiteral("corvad_menu");
// Every link element gets a picture under this one name, and the same disc is also saved in
// config/.
const QString kLinkName = QStringLiteral("Veltrona Network");

// Entries that stand for a thing with a glyph are drawn as that thing.
QString concept(const QString& name)
{
    // Matching is exact and case-sensitive, so "Camera" and "camera" are separate keys. The first
    // match wins, and an unlisted name comes back unchanged: "tools" gives "FileManager", while
    // "weather" stays "weather".
    static const struct
    {
        const char* name;
        const char* concept;
    } kConcepts[] = {{"phonebook", "Contacts"},     {"callhistory", "Call History"}, {"messages", "VtMessage"},
                     {"camera", "Camera"},          {"webbrowser", "Browser"},       {"settings", "Settings"},
                     {"user_guide", "User helper"}, {"status", "Information"},       {"photo", "Gallery"},
                     {"picture_viewer", "Gallery"}, {"music", "Music"},              {"tools", "FileManager"},
                     {"filemanager", "FileManager"}, {"calendar", "Calendar"},       {"calculator", "Calculator"},
                     {"alarmclock", "Clock"},       {"ip2location", "IP Location"},  {"BLF", "MPK"},
                     {"Veltrona Network", "Browser"}, {"Phonebook", "Contacts"},     {"Call", "Phone"},
                     {"Background", "Screen"},      {"Account", "Contacts"},         {"Screen_Saver", "ScreenSaver"},
                     {"Camera", "Camera"}, {"Language", "Language"},
                     {"Call_Features", "Phone"}, {"Tone", "Music"}, {"Time", "Clock"},
                     {"setup_guide", "Maintenance"}, {"photobucket", "Gallery"}, {"flickr", "Gallery"},
                     {"phanfare", "Gallery"}, {"world_photo", "Gallery"}, {"slide_show", "Media Player"},
                     {"internetradio", "Radio"}, {"last.fm", "Music"}, {"video", "Video"},
                     {"player", "Media Player"}, {"youtube", "Media Player"}, {"movie_trailer", "Video"},
                     {"tudou", "Video"}, {"online_video", "Video"}, {"news", "RSS News"},
                     {"news_videos", "Video"}, {"socialnetwork", "Conf"}, {"googlevoice", "Voice Mail"},
                     {"twitter", "BroadsoftXmpp"}, {"facebook", "BroadsoftXmpp"}, {"treasure_box", "ThirdApp"},
                     {"games", "Games"}, {"landlords", "Games"}, {"solitaire", "Games"}, {"gobang", "Games"},
                     {"bunny_hunt", "Games"}, {"tetris", "Games"}, {"sudoku", "Games"}, {"color_code", "Games"},
                     {"checkers", "Games"}, {"peg", "Games"}, {"picture_matching", "Games"},
                     {"find_pair", "Games"}, {"netwalk", "Games"}, {"hexlate", "Games"}};
    for (const auto& c : kConcepts) {
        if (name == QLatin1String(c.name))
            return QLatin1String(c.concept);
    }
    return name;
}

// name names the placed picture's file and is its drawn title; caption labels it; width and height
// size the placed panel; func names the palette button and is the key that appletGlyph matches
// against catalogue func-names.
struct Placed
{
    const char* name;
    const char* caption;
    int width, height;
    const char* func;
    const char* glyph; // AppIcons.h
};

// The applets as the palette offers them and as a screen shows them once
// placed; their sizes decide where a drop is clamped.
const Placed kApplets[] = {
    {"Weather", "Weather", 341, 280, "weather_applet", "Weather"},
    {"RSSNews", "RSS News", 233, 307, "rssnews_applet", "RSS News"},
    {"Currency", "Currency", 320, 210, "currency_applet", "Currency"},
    {"Phonebook", "Phonebook", 498, 326, "phonebook_applet", "Contacts"},
    {"InternetRadio", "Radio", 300, 300, "internetradio_applet", "Radio"},
    {"NewsVideos", "News Videos", 320, 313, "news_videos_applet", "Video"},
    {"Info", "Info", 218, 347, "info_applet", "Information"},
    {"WorldClock", "World Clock", 192, 191, "analog_clock_applet", "World Clock"},
    {"DigitClock", "Digit Clock", 220, 135, "digital_clock_applet", "Digit Clock"},
    {"PhotoFrame", "Photo Frame", 636, 336, "photo_frame_applet", "Gallery"},
    {"Stock", "Stock", 265, 210, "stock_applet", "Stock"},
    {"Horoscope", "Horoscope", 239, 315, "horoscope_applet", "Horoscope"},
    {"BLF", "BLF", 591, 244, "BLF_applet", "MPK"},
};

// An applet as a card with a title band, and in its body the glyph of what
// it shows, so that no two read alike but by their colour. A placed applet
// gets its name drawn over its middle by the program: the glyph then stands
// below it.
QImage glyphPanel(const QString& name, const QSize& size, const AppletLabel& label, const QString& glyph,
                  bool nameInTheMiddle)
{
    // With the name drawn in the middle, the glyph area starts 14 px below the centre; otherwise
    // it starts below a band of at most 22 px or a third of the height. For a 96 by 72 menu panel
    // without it: top 22, bottom 68, side min(46, 96) * 4 / 5 = 36, and the tile is placed at (30,
    // 27). For the placed Weather panel at 341 by 280: top 154, bottom 276, side 97.
    const int top = nameInTheMiddle ? size.height() / 2 + 14 : qMin(22, size.height() / 3);
    const int bottom = size.height() - 4;
    const int side = qMin(qMin(size.width(), bottom - top) * 4 / 5, 140);
    // The tile is drawn in the callback given to paint, on top of the titled panel.
    const QImage tile = glyphTile(glyph, side);
    return paint(titledPanel(name, size, label), [&](QPainter& p) {
        p.drawImage(QPointF((size.width() - side) / 2.0, top + (bottom - top - side) / 2.0), tile);
    });
}

// The glyph of the applet with this func-name; empty for one not listed.
QString appletGlyph(const QString& func)
{
    // Exact match on func. An empty result makes walk draw a plain titledPanel instead.
    for (const Placed& applet : kApplets) {
        if (func == QLatin1String(applet.func))
            return QLatin1String(applet.glyph);
    }
    return QString();
}

// Gathers the pictures of one qrc. Each add saves an image and lists it only when the save
// succeeds. finish writes the list text once, so it must come after every add.
class CorvadMenu
{
public:
    // root goes before every resource prefix, not into the folders on disk.
    CorvadMenu(Output& out, const QString& folder, const QString& root = QString())
        : m_out(out), m_folder(folder), m_root(root)
    {
    }

    void add(const QString& prefix, const QString& alias, const QImage& image)
    {
        // The disk path uses the folder and the prefix, while the resource entry uses root plus
        // the prefix. In the layout, "background.jpg" is saved as resources/corvad_layout/icon/
        // followed by diskName of the alias, and listed under "/corvad/icon".
        const QString file = m_folder + prefix + QLatin1Char('/') + diskName(alias);
        // A failed save leaves the alias out of the qrc.
        if (m_out.save(image, QStringLiteral("resources/") + file))
            m_list.add(m_root + prefix, alias, file);
    }

    void walk(const QDomElement& parent)
    {
        // Visits the children in document order. A submenu gets its own disc from its func-name,
        // and its children are then visited through the recursion below.
        for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString func = e.attribute(QStringLiteral("func-name"));
            const QString tag = e.tagName();
            if (tag == QLatin1String("applet")) {
                AppletLabel label;
                // Removes every "_applet" in func, so "weather_applet" becomes the caption
                // "weather".
                label.caption = QString(func).remove(QStringLiteral("_applet"));
                const QString glyph = appletGlyph(func);
                // Both kinds are 96 by 72. A glyphPanel is used only for func-names listed in
                // kApplets.
                add(QStringLiteral("/menuicon"), func + QStringLiteral(".png"),
                    glyph.isEmpty() ? titledPanel(func, QSize(96, 72), label)
                                    : glyphPanel(func, QSize(96, 72), label, glyph, false));
            } else if (tag == QLatin1String("link")) {
                // Whatever its func-name, each link element saves the same file name, which is
                // drawn from the concept of kLinkName ("Browser").
                add(QStringLiteral("/menuicon"), kLinkName + QStringLiteral(".png"), glyphDisc(concept(kLinkName), 72));
            } else if (func != QLatin1String("tarvel_app")) {
                // "tarvel_app" shows the settings picture.
                add(QStringLiteral("/menuicon"), func + QStringLiteral(".png"), glyphDisc(concept(func), 72));
            }
            // The recursion comes after the element's own picture, so a submenu's picture is added
            // before those of its children.
            if (tag == QLatin1String("submenu"))
                walk(e);
        }
    }

    // For example, the menu writes resources/corvad_menu.qrc.
    void finish() { m_out.write(QStringLiteral("resources/%1.qrc").arg(m_folder), m_list.text()); }

    // Lets drawCorvad list the catalogue itself, which is not a drawn picture.
    ResourceList& list() { return m_list; }

private:
    Output& m_out;
    QString m_folder;
    QString m_root;
    ResourceList m_list;
};

void drawCorvadLayout(Output& out)
{
    // Below a root of their own: other products name different pictures
    // ":/icon/velsiprand.png" and ":/icon/widget_arrow_...".
    CorvadMenu folder(out, QStringLiteral("corvad_layout"), QStringLiteral("/corvad"));
    const QString icon = QStringLiteral("/icon");
    folder.add(icon, QStringLiteral("background.jpg"), panel(QSize(800, 480), QColor(70, 96, 130), QColor(24, 32, 48)));
    folder.add(icon, QStringLiteral("pn_def_bg.png"), panel(QSize(800, 35), QColor(60, 66, 80), QColor(20, 22, 30)));
    folder.add(icon, QStringLiteral("panel_desk_indicator.png"), panel(QSize(15, 15), QColor(150, 150, 160), QColor(90, 90, 100), 7));
    folder.add(icon, QStringLiteral("panel_current_desk_indicator.png"),
               panel(QSize(15, 15), QColor(120, 220, 255), QColor(30, 140, 220), 7));
    // The rest and pressed slide arrows differ only in colour and alpha (150 against 220).
    const QColor rest(255, 255, 255, 150), pressed(255, 210, 80, 220);
    folder.add(icon, QStringLiteral("leftslide.png"), triangle(QSize(61, 78), false, true, false, rest));
    folder.add(icon, QStringLiteral("leftslidepressed.png"), triangle(QSize(61, 78), false, true, false, pressed));
    folder.add(icon, QStringLiteral("rightslide.png"), triangle(QSize(61, 78), false, false, false, rest));
    folder.add(icon, QStringLiteral("rightslidepressed.png"), triangle(QSize(61, 78), false, false, false, pressed));
    folder.add(icon, QStringLiteral("velsiprand.png"), panel(QSize(800, 94), QColor(52, 58, 70), QColor(16, 18, 24)));
    const QColor on(230, 230, 235), off(110, 110, 120);
    folder.add(icon, QStringLiteral("widget_arrow_left_disable.png"), triangle(QSize(43, 46), false, true, false, off));
    folder.add(icon, QStringLiteral("widget_arrow_left_unpressed.png"), triangle(QSize(43, 46), false, true, false, on));
    folder.add(icon, QStringLiteral("widget_arrow_right_unpressed.png"), triangle(QSize(43, 46), false, false, false, on));
    folder.add(icon, QStringLiteral("widget_arrow_right_disable.png"), triangle(QSize(43, 46), false, false, false, off));
    // Each applet gets two pictures: a 64 px tile named by its func for the palette, and a panel
    // named by its name at its placed size, with the glyph below the middle.
    for (const Placed& applet : kApplets) {
        AppletLabel label;
        label.caption = QLatin1String(applet.caption);
        // The palette's button: the applet's glyph, its caption below it.
        folder.add(icon, QLatin1String(applet.func) + QStringLiteral(".png"), glyphTile(applet.glyph, 64));
        folder.add(icon, QLatin1String(applet.name) + QStringLiteral(".png"),
                   glyphPanel(QLatin1String(applet.name), QSize(applet.width, applet.height), label,
                              QLatin1String(applet.glyph), true));
    }
    // The qrc is finished before the wallpapers, which go straight to config/ through out.save and
    // are not listed.
    folder.finish();
    // n from 1 to 4 draws hills 21 to 24 as config/default1.jpg to default4.jpg.
    for (int n = 1; n <= 4; ++n)
        out.save(hills(n + 20, QSize(800, 480)), QStringLiteral("config/default%1.jpg").arg(n), 85);
}

} // namespace

void drawCorvad(Output& out)
{
    // The layout qrc is written first. If the catalogue below cannot be read, only that qrc and
    // the wallpapers remain written.
    drawCorvadLayout(out);
    CorvadMenu menu(out, kFolder);
    // The catalogue is listed at prefix "/" before any picture.
    menu.list().add(QStringLiteral("/"), QStringLiteral("menuAll.xml"), kFolder + QStringLiteral("/menuAll.xml"));
    QFile catalogue(out.sourcePath(QStringLiteral("resources/corvad_menu/menuAll.xml")));
    QDomDocument doc;
    // On a missing or malformed catalogue the failure is recorded and nothing after this point is
    // written, including the menu qrc.
    if (!catalogue.open(QIODevice::ReadOnly) || !doc.setContent(&catalogue)) {
        out.fail(QStringLiteral("cannot read %1").arg(catalogue.fileName()));
        return;
    }
    menu.walk(doc.documentElement());
    // The three account pictures are identical: each uses the Account concept, "Contacts".
    for (int n = 1; n <= 3; ++n)
        menu.add(QStringLiteral("/menuicon"), QStringLiteral("account%1.png").arg(n), glyphDisc(concept(QStringLiteral("Account")), 72));
    // Each row becomes a 48 px tile under "/SettingLog". Rows without a concept entry, such as
    // "Layout", "Network", "Display", "Maintenance" and "Video", go by their own name.
    const char* const rows[] = {"Phonebook", "Call",    "Layout",  "Background",    "Account", "Screen_Saver",
                                "Maintenance", "Network", "Time",  "Camera",        "Video",   "Language",
                                "Call_Features", "Display", "Tone"};
    for (const char* row : rows)
        menu.add(QStringLiteral("/SettingLog"), QLatin1String(row) + QStringLiteral(".png"),
                 glyphTile(concept(QLatin1String(row)), 48));
    menu.finish();
    // The same disc as the menu's link entry, saved in config/ outside any qrc.
    out.save(glyphDisc(concept(kLinkName), 72), QStringLiteral("config/") + kLinkName + QStringLiteral(".png"));
    // The call page's arrows; resources/corvad_settings.qrc (kept by hand)
    // serves them under the ".gif" names the page asks for.
    const QColor arrow(60, 110, 190);
    const QSize arrowSize(32, 28);
    // The four arrows share the size and colour and differ only in the boolean arguments.
    out.save(triangle(arrowSize, true, false, true, arrow), QStringLiteral("resources/corvad_settings/img/up.png"));
    out.save(triangle(arrowSize, false, false, true, arrow), QStringLiteral("resources/corvad_settings/img/down.png"));
    out.save(triangle(arrowSize, false, true, false, arrow), QStringLiteral("resources/corvad_settings/img/left.png"));
    out.save(triangle(arrowSize, false, false, false, arrow),
             QStringLiteral("resources/corvad_settings/img/right.png"));
}

} // namespace art
