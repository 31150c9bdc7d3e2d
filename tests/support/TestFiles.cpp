#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(content), qint64(content.size()));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool freshWorkingTree()
{
    QDir tree(QStringLiteral("tmp"));
    tree.removeRecursively();
    for (const char* folder : {"wallpaper", "icon", "webfile", "apk", "input_method"}) {
        if (!tree.mkpath(QLatin1String(folder)))
            return false;
    }
    return true;
}
