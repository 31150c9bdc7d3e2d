/*
 * Turns an APK path into an ApkProbe: inspect checks the file exists, has ApkManifestReader unpack
 * and decode the manifest, then fromManifest parses it with ApkManifest and picks the launcher
 * class and widget class as the product's Rules say. Every failure returns a probe with ok false
 * and an error line.
 */
#include "ApkProbe.h"

#include "ApkManifest.h"
#include "ApkManifestReader.h"
#include "Log.h"
#include "XmlReport.h"

#include <QFileInfo>

namespace {
// Prints the line and returns it as a failed probe.
ApkProbe failed(const QString& line)
{
    reportLine(line);
    ApkProbe result;
    result.error = line;
    return result;
}
} // namespace

ApkProbe ApkProbe::inspect(const QString& apkPath, const Rules& rules)
{
    if (!QFileInfo::exists(apkPath)) {
        // A missing file is only logged at debug level, not printed as an error line.
        qCDebug(lcProducts) << "Error: apk to parse not exist.";
        ApkProbe result;
        result.error = QStringLiteral("Error: apk to parse not exist.");
        return result;
    }
    QString xml;
    // The reader has already printed its own error line, so only the stored error differs here.
    if (!ApkManifestReader::readFromApk(apkPath, &xml)) {
        ApkProbe result;
        result.error = QStringLiteral("Error: the manifest cannot be read.");
        return result;
    }
    return fromManifest(xml, rules);
}

ApkProbe ApkProbe::fromManifest(const QString& xmlText, const Rules& rules)
{
    const ApkManifest manifest = ApkManifest::parse(xmlText);
    switch (manifest.failure) {
    case ApkManifest::NoFailure:
        break;
    case ApkManifest::NoPackage:
        // A product's rules choose between the manifest's own line and this fixed wording.
        return failed(rules.plainPackageError ? manifest.error
                                              : QStringLiteral("Error: m_thirdAppPackageName is not right."));
    case ApkManifest::NotXml:
    case ApkManifest::NotManifest:
        return failed(manifest.error);
    }
    // A launcher entry needs a class the phone can start.
    const QString launcher = rules.aliasesLaunch ? manifest.launcherActivity : manifest.plainLauncherActivity;
    // Empty both when no launcher was found and when the last launcher has no android:name.
    if (launcher.isEmpty())
        return failed(QStringLiteral("Error: class Name is not right."));

    ApkProbe result;
    result.ok = true;
    result.packageName = manifest.packageName;
    // Android reads "Main" as the package's own class, like ".Main".
    result.className =
        rules.completesClassName ? ApkManifest::completeClassName(manifest.packageName, launcher) : launcher;
    result.hasAppWidget = manifest.hasAppWidget;
    // With this rule appWidgetClass is filled even when the APK has no widget.
    if (rules.widgetWithApplicationClass)
        result.appWidgetClass = result.className;
    else if (!manifest.appWidgetReceiver.isEmpty())
        result.appWidgetClass =
            ApkManifest::completeClassName(manifest.packageName, manifest.appWidgetReceiver);
    return result;
}
