// Corvad: discs with the entry's glyph for the menu (its catalogue names the
// pictures by func-name alone, ":/menuicon/<func-name>.png"), titled panels
// for the applets, tiles for the Config Setting rows, and the picture of the
// catalogue's link in config/.
#include "CorvadArt.h"

#include "AppIcons.h"
#include "Paint.h"
#include "Pictures.h"
#include "ResourceList.h"

#include <QDomDocument>
#include <QFile>

namespace art {

namespace {

const QString kFolder = QStringLiteral("corvad_menu");
const QString kLinkName = QStringLiteral("Veltrona Network");

// Entries that stand for a thing with a glyph are drawn as that thing.
QString concept(const QString& name)
{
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
                     {"Maintenance", "Advance"}};
    for (const auto& c : kConcepts) {
        if (name == QLatin1String(c.name))
            return QLatin1String(c.concept);
    }
    return name;
}

class CorvadMenu
{
public:
    explicit CorvadMenu(Output& out) : m_out(out) {}

    void add(const QString& prefix, const QString& alias, const QImage& image)
    {
        const QString file = kFolder + prefix + QLatin1Char('/') + diskName(alias);
        if (m_out.save(image, QStringLiteral("resources/") + file))
            m_list.add(prefix, alias, file);
    }

    void walk(const QDomElement& parent)
    {
        for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString func = e.attribute(QStringLiteral("func-name"));
            const QString tag = e.tagName();
            if (tag == QLatin1String("applet")) {
                AppletLabel label;
                label.caption = QString(func).remove(QStringLiteral("_applet"));
                add(QStringLiteral("/menuicon"), func + QStringLiteral(".png"),
                    titledPanel(func, QSize(96, 72), label));
            } else if (tag == QLatin1String("link")) {
                add(QStringLiteral("/menuicon"), kLinkName + QStringLiteral(".png"), glyphDisc(concept(kLinkName), 72));
            } else if (func != QLatin1String("tarvel_app")) {
                // "tarvel_app" shows the settings picture.
                add(QStringLiteral("/menuicon"), func + QStringLiteral(".png"), glyphDisc(concept(func), 72));
            }
            if (tag == QLatin1String("submenu"))
                walk(e);
        }
    }

    void finish() { m_out.write(QStringLiteral("resources/%1.qrc").arg(kFolder), m_list.text()); }

    ResourceList& list() { return m_list; }

private:
    Output& m_out;
    ResourceList m_list;
};

} // namespace

void drawCorvad(Output& out)
{
    CorvadMenu menu(out);
    menu.list().add(QStringLiteral("/"), QStringLiteral("menuAll.xml"), kFolder + QStringLiteral("/menuAll.xml"));
    QFile catalogue(out.sourcePath(QStringLiteral("resources/corvad_menu/menuAll.xml")));
    QDomDocument doc;
    if (!catalogue.open(QIODevice::ReadOnly) || !doc.setContent(&catalogue)) {
        out.fail(QStringLiteral("cannot read %1").arg(catalogue.fileName()));
        return;
    }
    menu.walk(doc.documentElement());
    const char* const rows[] = {"Phonebook", "Call",         "Layout",     "Background",
                                "Account",   "Screen_Saver", "Maintenance"};
    for (const char* row : rows)
        menu.add(QStringLiteral("/SettingLog"), QLatin1String(row) + QStringLiteral(".png"),
                 glyphTile(concept(QLatin1String(row)), 48));
    menu.finish();
    out.save(glyphDisc(concept(kLinkName), 72), QStringLiteral("config/") + kLinkName + QStringLiteral(".png"));
}

} // namespace art
