#pragma once
// What a menu editor learns of an APK before it lists the application: its
// package, the class of its launcher activity and whether it carries a
// home-screen widget. A value made from the APK path alone, so the
// inspection can run on a pool thread without touching the editor.

#include <QMetaType>
#include <QString>

// How a product reads an APK's manifest.
struct ApkProbeRules
{
    bool completesClassName = true; // ".Main" names "<package>.Main"
    bool aliasesLaunch = true;      // an activity alias can be the launcher entry
    // A widget is announced with the application's class rather than its provider's.
    bool widgetWithApplicationClass = false;
    // A missing package reports the manifest's own line.
    bool plainPackageError = false;
};

struct ApkProbe
{
    using Rules = ApkProbeRules;

    bool ok = false;
    QString packageName;
    // The launcher activity's (or alias's) class, completed with the package.
    QString className;
    bool hasAppWidget = false;
    QString appWidgetClass; // the widget receiver's class, completed likewise
    QString error;          // the error line printed when !ok

    // Unpacks only AndroidManifest.xml of the APK into a fresh temporary
    // folder (removed again), decodes it and reads it. Safe on any thread;
    // prints the program's error lines on failure.
    static ApkProbe inspect(const QString& apkPath, const Rules& rules = Rules());
    // The part of inspect() that reads the manifest text.
    static ApkProbe fromManifest(const QString& xmlText, const Rules& rules = Rules());
};

Q_DECLARE_METATYPE(ApkProbe)
