// Askel: the default menu's pictures, one rounded tile per function name with
// the glyph of what it stands for (or its initials), 50 by 50 pixels but the
// two 64 by 64 ones, and the five pictures no function names, which only a
// link of that display name shows. Listed in resources/askel.qrc beside the
// hand-kept default menu.
#include "ProductArt.h"

#include "ResourceList.h"

namespace art {

namespace {

struct AskelIcon
{
    const char* name;  // file name without ".png"
    const char* label; // the thing it stands for: a glyph's name, or the words whose initials it shows
    int size;
};

const AskelIcon kIcons[] = {
    {"callhistory", "Call History", 50},
    {"messages", "VtMessage", 50},
    {"phonebook", "Contacts", 50},
    {"webbrowser", "Browser", 50},
    {"status", "Information", 50},
    {"socialnetwork", "Conference", 50},
    {"skype", "Sky Call", 50},
    {"IM", "Instant Messages", 50},
    {"twitter", "Short Posts", 64},
    {"facebook", "Friend Book", 64},
    {"googlevoice", "Voice Mail", 50},
    {"multimedia", "Music", 50},
    {"internetradio", "Internet Radio", 50},
    {"player", "Media Player", 50},
    {"gphoto", "Gallery", 50},
    {"webalbum", "Web Album", 50},
    {"vttris", "Block Game", 50},
    {"onlinemusic", "Online Music", 50},
    {"onlinevideo", "Online Video", 50},
    {"panoramio", "Photo Map", 50},
    {"slide_show", "Slide Show", 50},
    {"mulnews", "Multimedia News", 50},
    {"application", "ThirdApp", 50},
    {"calendar", "Calendar", 50},
    {"alarmclock", "Clock", 50},
    {"calculator", "Calculator", 50},
    {"ipcall", "Phone", 50},
    {"filemanager", "File Manager", 50},
    {"stock", "Stock Quotes", 50},
    {"currencies", "Currency Rates", 50},
    {"ip2location", "IP Location", 50},
    {"today", "Schedule", 50},
    {"zylapp", "Zyl Applications", 50},
    {"settings", "Settings", 50},
    {"account", "Lync Setup", 50},
    {"connection", "PNP", 50},
    {"time", "Time Zone", 50},
    {"display", "Screen", 50},
    {"maintenance", "Diagnosis", 50},
    {"camera", "Camera", 50},
    {"callfeature", "Call Features", 50},
    {"video", "Video Call", 50},
    {"fxo", "FXO Line", 50},
    {"personalize", "Personalize", 50},
    {"screen_layout", "Layout", 50},
    {"softkey_def", "Soft Keys", 50},
    {"screen_display", "ScreenSaver", 50},
    {"language", "Language", 50},
    {"myprofile", "My Profile", 50},
    {"tones", "Ring Tones", 50},
    {"rssnews", "RSS News", 50},
    {"weather", "Weather Forecast", 50},
    {"horoscope", "Horo Scope", 50},
    {"2", "2 2", 50},
    {"3", "3 3", 50},
    {"4", "4 4", 50},
    {"myinfo", "My Info", 50},
    {"Veltrona", "Veltrona", 50},
};

} // namespace

void drawAskel(Output& out)
{
    ResourceList list;
    const QString prefix = QStringLiteral("/askel");
    list.add(prefix, QStringLiteral("menu_default.xml"), QStringLiteral("askel/menu_default.xml"));
    for (const AskelIcon& icon : kIcons) {
        const QString alias = QStringLiteral("icon/%1.png").arg(QLatin1String(icon.name));
        if (out.save(glyphTile(QLatin1String(icon.label), icon.size),
                     QStringLiteral("resources/askel/") + alias))
            list.add(prefix, alias, QStringLiteral("askel/") + alias);
    }
    out.write(QStringLiteral("resources/askel.qrc"), list.text());
}

} // namespace art
