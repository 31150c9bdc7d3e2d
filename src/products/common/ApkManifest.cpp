/*
 * Reads the package name and the input-method service out of manifest XML text, and turns manifest
 * class names into full names and into Android's short component ids. parse stops at the first
 * failed check and leaves ok false with the message in error. completeClassName feeds componentId.
 */
#include "ApkManifest.h"

#include <QDomDocument>

namespace {
const QString kInputMethodPermission = QStringLiteral("android.permission.BIND_INPUT_METHOD");
}

ApkManifest ApkManifest::parse(const QString& xmlText)
{
    ApkManifest m;
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    // Namespace processing is off, so attributes are looked up by their literal prefixed names
    // such as "android:name". On failure the parser fills line, column and message for the error
    // text.
    if (!doc.setContent(xmlText, false, &message, &line, &column)) {
        m.error =
            QStringLiteral("Error: Parse error at line %1, column %2: %3").arg(line).arg(column).arg(message);
        return m;
    }
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("manifest")) {
        m.error = QStringLiteral("Error: It is not Android Manifest file.");
        return m;
    }
    m.packageName = root.attribute(QStringLiteral("package"));
    if (m.packageName.isEmpty()) {
        m.error = QStringLiteral("Error: packageName is not right.");
        return m;
    }
    // Every application element and every service inside it is scanned with no break, so each
    // match overwrites the one before and the last in document order is kept.
    for (QDomElement app = root.firstChildElement(QStringLiteral("application")); !app.isNull();
         app = app.nextSiblingElement(QStringLiteral("application"))) {
        for (QDomElement service = app.firstChildElement(QStringLiteral("service")); !service.isNull();
             service = service.nextSiblingElement(QStringLiteral("service"))) {
            if (service.attribute(QStringLiteral("android:permission")) == kInputMethodPermission)
                m.inputMethodService = service.attribute(QStringLiteral("android:name"));
        }
    }
    m.ok = true;
    return m;
}

QString ApkManifest::completeClassName(const QString& packageName, const QString& className)
{
    if (className.startsWith(QLatin1Char('.')))
        return packageName + className;
    if (!className.contains(QLatin1Char('.')))
        return packageName + QLatin1Char('.') + className;
    return className;
}

QString ApkManifest::componentId(const QString& packageName, const QString& className)
{
    const QString full = completeClassName(packageName, className);
    const QString prefix = packageName + QLatin1Char('.');
    // The prefix includes the dot, so a class under "com.exampleX" does not count as part of
    // "com.example" and keeps its full name. mid(packageName.size()) keeps the leading dot:
    // "com.example.ui.Ime" gives "com.example/.ui.Ime".
    if (full.startsWith(prefix))
        return packageName + QLatin1Char('/') + full.mid(packageName.size());
    return packageName + QLatin1Char('/') + full;
}
