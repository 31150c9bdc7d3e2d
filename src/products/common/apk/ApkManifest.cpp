/*
 * Parses manifest text into a DOM, refuses anything but a "manifest" root with a non-empty
 * package, then walks the direct children of every application element and fills in the launcher,
 * widget receiver and input-method fields. Each later match overwrites an earlier one, so the
 * result reflects the last hit in document order. completeClassName and componentId are plain
 * string functions on the package and a class name, and componentId builds on completeClassName.
 */
#include "ApkManifest.h"

#include "XmlReport.h"

#include <QDomDocument>

namespace {
const QString kName = QStringLiteral("android:name");
const QString kInputMethodPermission = QStringLiteral("android.permission.BIND_INPUT_METHOD");
const QString kMainAction = QStringLiteral("android.intent.action.MAIN");
const QString kLauncherCategory = QStringLiteral("android.intent.category.LAUNCHER");
const QString kAppWidgetProvider = QStringLiteral("android.appwidget.provider");

// MAIN and LAUNCHER count only when one filter holds both.
bool isLauncherFilter(const QDomElement& filter)
{
    bool main = false;
    bool launcher = false;
    for (QDomElement e = filter.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("action") && e.attribute(kName) == kMainAction)
            main = true;
        else if (e.tagName() == QLatin1String("category") && e.attribute(kName) == kLauncherCategory)
            launcher = true;
    }
    return main && launcher;
}

// Only direct children of the application element are looked at; components nested deeper are not
// seen.
void readComponents(const QDomElement& app, ApkManifest* m)
{
    for (QDomElement c = app.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = c.tagName();
        // contains() matches both "activity" and "activity-alias" (and any other tag with that
        // word in it); the exact tag test below separates the two.
        if (tag.contains(QLatin1String("activity"))) {
            // An alias is launched under its own name, not its target's.
            for (QDomElement f = c.firstChildElement(QStringLiteral("intent-filter")); !f.isNull();
                 f = f.nextSiblingElement(QStringLiteral("intent-filter"))) {
                if (isLauncherFilter(f)) {
                    m->hasLauncher = true;
                    // Overwritten by every launcher filter found, so of several launcher entries
                    // the last one wins; an entry without android:name leaves an empty string here
                    // even if an earlier one had a name.
                    m->launcherActivity = c.attribute(kName);
                    if (tag == QLatin1String("activity")) {
                        m->hasLauncherActivity = true;
                        m->plainLauncherActivity = m->launcherActivity;
                    }
                }
            }
        } else if (tag == QLatin1String("receiver")) {
            // Every provider meta-data of every receiver overwrites appWidgetReceiver, so the last
            // receiver in the document is kept.
            for (QDomElement d = c.firstChildElement(QStringLiteral("meta-data")); !d.isNull();
                 d = d.nextSiblingElement(QStringLiteral("meta-data"))) {
                if (d.attribute(kName) == kAppWidgetProvider) {
                    m->hasAppWidget = true;
                    m->appWidgetReceiver = c.attribute(kName);
                }
            }
        } else if (tag == QLatin1String("service")) {
            // The permission must match exactly; a service without it leaves inputMethodService as
            // it was.
            if (c.attribute(QStringLiteral("android:permission")) == kInputMethodPermission)
                m->inputMethodService = c.attribute(kName);
        }
    }
}
} // namespace

ApkManifest ApkManifest::parse(const QString& xmlText)
{
    ApkManifest m;
    QDomDocument doc;
    XmlParseError e;
    if (!parseXmlDocument(xmlText, &doc, &e)) {
        m.failure = NotXml;
        m.error = QStringLiteral("Error: Parse error at line %1, column %2: %3")
                      .arg(e.line)
                      .arg(e.column)
                      .arg(e.message);
        return m;
    }
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("manifest")) {
        m.failure = NotManifest;
        m.error = QStringLiteral("Error: It is not Android Manifest file.");
        return m;
    }
    // attribute() gives an empty string for a missing attribute, so a missing and an empty package
    // both end as NoPackage.
    m.packageName = root.attribute(QStringLiteral("package"));
    if (m.packageName.isEmpty()) {
        m.failure = NoPackage;
        m.error = QStringLiteral("Error: packageName is not right.");
        return m;
    }
    // Several application elements are all read, in order, into the same result.
    for (QDomElement app = root.firstChildElement(QStringLiteral("application")); !app.isNull();
         app = app.nextSiblingElement(QStringLiteral("application")))
        readComponents(app, &m);
    // ok is set only here, after all three checks passed; failure then stays NoFailure.
    m.ok = true;
    return m;
}

QString ApkManifest::completeClassName(const QString& packageName, const QString& className)
{
    // "com.example" with ".Ime" gives "com.example.Ime".
    if (className.startsWith(QLatin1Char('.')))
        return packageName + className;
    // "com.example" with "Ime" gives "com.example.Ime"; a name such as "other.pkg.Ime" falls
    // through unchanged.
    if (!className.contains(QLatin1Char('.')))
        return packageName + QLatin1Char('.') + className;
    return className;
}

QString ApkManifest::componentId(const QString& packageName, const QString& className)
{
    const QString full = completeClassName(packageName, className);
    const QString prefix = packageName + QLatin1Char('.');
    // For "com.example" the prefix is "com.example.", and full.mid(11) keeps the leading dot:
    // "com.example.Ime" becomes "com.example/.Ime".
    if (full.startsWith(prefix))
        return packageName + QLatin1Char('/') + full.mid(packageName.size());
    return packageName + QLatin1Char('/') + full;
}
