/*
 * Reads and writes the desktop configuration file. read scans for four known element names at any
 * depth and stores their values in a DesktopConfig. write puts them under a desktop-config root
 * through QSaveFile, so the old file survives a failed write. The home screen is counted from one
 * in memory and from zero in the file.
 */
#include "DesktopConfigFile.h"

#include "Log.h"
#include "XmlReport.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

void DesktopConfig::clamp(int maxScreens)
{
    // screenCount is clamped first, because it is the upper bound for the home screen; for
    // example, 9 screens with maxScreens 5 and homeScreen 7 end as 5 and 5.
    screenCount = std::clamp(screenCount, 1, maxScreens);
    homeScreen = std::clamp(homeScreen, 1, screenCount);
    if (menuType < 0 || menuType > 2)
        menuType = 0;
}

namespace DesktopConfigFile {

bool read(const QString& path, DesktopConfig& config)
{
    const OutsideXml file = OutsideXml::load(path);
    if (!file.ok()) {
        qCDebug(lcProducts) << "Can't open:" << path << file.error().message;
        return false;
    }
    QXmlStreamReader xml(file.bytes());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name != QLatin1String("desktop-num") && name != QLatin1String("home-index") &&
            name != QLatin1String("menuType") && name != QLatin1String("change-softkey"))
            continue;
        const int value = xml.readElementText().toInt();
        // readElementText fails on an element that holds child elements; reading then stops, and
        // the values already read stay.
        if (xml.hasError())
            break;
        if (name == QLatin1String("desktop-num"))
            config.screenCount = value;
        else if (name == QLatin1String("home-index"))
            config.homeScreen =
                std::min(value, std::numeric_limits<int>::max() - 1) + 1; // clamp() narrows it later
        else if (name == QLatin1String("menuType"))
            config.menuType = value;
        else
            config.changeSoftKey = value == 1;
    }
    return true;
}

bool write(const QString& path, const DesktopConfig& config, bool softKeys)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcProducts) << "Can't open file";
        reportCannotWrite(path, file.errorString());
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("desktop-config"));
    xml.writeTextElement(QStringLiteral("desktop-num"), QString::number(config.screenCount));
    xml.writeTextElement(QStringLiteral("home-index"), QString::number(config.homeScreen - 1));
    if (softKeys) {
        xml.writeTextElement(QStringLiteral("menuType"), QString::number(config.menuType));
        xml.writeTextElement(QStringLiteral("change-softkey"),
                             config.changeSoftKey ? QStringLiteral("1") : QStringLiteral("0"));
    }
    xml.writeEndDocument();
    // commit() is not called after a writer error, so QSaveFile discards its temporary file and
    // the old file stays as it was.
    if (xml.hasError() || !file.commit()) {
        reportCannotWrite(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace DesktopConfigFile
