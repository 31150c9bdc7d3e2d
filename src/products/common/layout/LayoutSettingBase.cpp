#include "LayoutSettingBase.h"

#include "AppGlobals.h"
#include "Log.h"

#include <QFile>
#include <QXmlStreamReader>

LayoutSettingBase::LayoutSettingBase(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

QWidget* LayoutSettingBase::demoWidget()
{
    qCDebug(lcProducts) << "MenuSetting: show demo";
    return nullptr;
}

QSet<QString> LayoutSettingBase::importedApplicationsInMenu()
{
    // The names the menu page announces when it reads the file.
    QSet<QString> names;
    QFile file(tmpDir + QStringLiteral("/menu.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("thirdApp"))
            names.insert(xml.attributes().value(QLatin1String("display-name")).toString());
    }
    return names;
}
