#pragma once
// What the settings pages need of an APK's AndroidManifest.xml, read from its
// XML text (as the binary XML decoder gives it): the package and the
// input-method service. A pure function of the text, so it can be tested and
// used from any thread.

#include <QString>

struct ApkManifest
{
    bool ok = false;
    QString error; // the error line when !ok, as the program prints it
    QString packageName;
    // android:name of the last application/service that holds the
    // input-method permission; empty when there is none.
    QString inputMethodService;

    // Parses the manifest text without namespace processing (attribute names
    // keep their "android:" prefix). Fails on bad XML, another root than
    // "manifest", or an empty package.
    static ApkManifest parse(const QString& xmlText);

    // A class name completed as the manifest defines it: ".X" and "X" belong
    // to the package; a dotted name is complete already.
    static QString completeClassName(const QString& packageName, const QString& className);
    // The short component form Android uses for input-method ids:
    // "com.example/.Ime", or "com.example/other.pkg.Ime" for another package.
    static QString componentId(const QString& packageName, const QString& className);
};
