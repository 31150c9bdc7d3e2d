#pragma once
// What the program needs of an APK's AndroidManifest.xml, read from its XML
// text (as the binary XML decoder gives it): the package, the launcher
// activity and home-screen widgets for the menu editors, the input-method
// service for the settings pages. A pure function of the text, so it can be
// tested and used from any thread.

#include <QString>

struct ApkManifest
{
    enum Failure
    {
        NoFailure,
        NotXml,      // the text is not well-formed
        NotManifest, // another root element than "manifest"
        NoPackage    // no or an empty "package"
    };

    bool ok = false;
    Failure failure = NoFailure;
    QString error; // the error line when !ok, as the program prints it
    QString packageName;
    // android:name of the last application/service that holds the
    // input-method permission; empty when there is none.
    QString inputMethodService;
    // True when some activity or activity-alias has one intent filter with
    // both the MAIN action and the LAUNCHER category; launcherActivity is
    // then the android:name, as written, of the last one in the document
    // (empty when that one has no name).
    bool hasLauncher = false;
    QString launcherActivity;
    // The same among activities alone, activity aliases aside.
    bool hasLauncherActivity = false;
    QString plainLauncherActivity;
    // A receiver whose meta-data is named "android.appwidget.provider" makes
    // a home-screen widget; appWidgetReceiver is the last one's android:name.
    bool hasAppWidget = false;
    QString appWidgetReceiver;

    // Parses the manifest text without namespace processing (attribute names
    // keep their "android:" prefix, so another prefix finds no name). Fails on
    // bad XML, another root than "manifest", or an empty package.
    static ApkManifest parse(const QString& xmlText);

    // A class name completed as the manifest defines it: ".X" and "X" belong
    // to the package; a dotted name is complete already.
    static QString completeClassName(const QString& packageName, const QString& className);
    // The short component form Android uses for input-method ids:
    // "com.example/.Ime", or "com.example/other.pkg.Ime" for another package.
    static QString componentId(const QString& packageName, const QString& className);
};
