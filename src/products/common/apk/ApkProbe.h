#pragma once
// What a menu editor learns of an APK before it lists the application: its
// package, the class of its launcher activity and whether it carries a
// home-screen widget. A value made from the APK path alone, so the
// inspection can run on a pool thread without touching the editor.

#include <QMetaType>
#include <QString>

struct ApkProbe
{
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
    static ApkProbe inspect(const QString& apkPath);
    // The part of inspect() that reads the manifest text.
    static ApkProbe fromManifest(const QString& xmlText);
};

Q_DECLARE_METATYPE(ApkProbe)
