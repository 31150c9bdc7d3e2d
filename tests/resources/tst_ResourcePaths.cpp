// Every resource file is compiled into the same program, so a path that two
// of them register shows whichever picture the linker happened to put first:
// one product then shows another's.
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QMap>
#include <QXmlStreamReader>

namespace {

// The ":/..." path of every file a resource list registers, in its order.
QStringList registeredPaths(const QString& qrcFile)
{
    // An unreadable file gives one entry naming that file instead of any paths, so it shows in the
    // result and cannot collide with another file's entry.
    QStringList paths;
    QFile file(qrcFile);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + qrcFile};
    QXmlStreamReader xml(&file);
    QString prefix;
    // Only start elements matter. The prefix of the latest qresource applies to every file element
    // inside it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            prefix = xml.attributes().value(QLatin1String("prefix")).toString();
        } else if (xml.name() == QLatin1String("file")) {
            // An alias replaces the file's own name in the registered path. Without one, the name
            // as written in the list is used.
            const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
            const QString name = xml.readElementText();
            // cleanPath folds doubled slashes, so spellings of one path meet. For example, prefix
            // "icon/" with alias "arrow.png" gives ":/icon//arrow.png", which becomes
            // ":/icon/arrow.png". Prefix "/" with "icon/arrow.png" reaches the same path.
            paths << QDir::cleanPath(QStringLiteral(":/") + prefix + QLatin1Char('/') +
                                     (alias.isEmpty() ? name : alias));
        }
    }
    // A parse error is added as an entry of its own. The paths read before it are kept.
    if (xml.hasError())
        paths << QStringLiteral("parse error in ") + qrcFile;
    return paths;
}

// "path: first.qrc second.qrc" for every path registered more than once.
QStringList doublyRegistered(const QStringList& qrcFiles)
{
    // The QMap keeps clashes sorted by path. Each owner list follows the order of qrcFiles, and a
    // path registered twice in one file names that file twice.
    QMap<QString, QStringList> owners;
    for (const QString& qrc : qrcFiles) {
        for (const QString& path : registeredPaths(qrc))
            owners[path] << QFileInfo(qrc).fileName();
    }
    QStringList clashes;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1)
            clashes << it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char(' '));
    }
    return clashes;
}

// Wraps the given qresource sections in a whole RCC document. An empty argument gives a list that
// registers nothing.
QByteArray qrc(const QByteArray& sections)
{
    return "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n" + sections + "</RCC>\n";
}

} // namespace

class TestResourcePaths : public QObject
{
    Q_OBJECT
private slots:
    void clashIsFound_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QStringList>("clashes");
        const QByteArray arrow = "<qresource prefix=\"/icon\"><file alias=\"arrow.png\">a/arrow.png</file></qresource>";
        QTest::newRow("one alias, two files")
            << arrow << QByteArray("<qresource prefix=\"/icon\"><file alias=\"arrow.png\">b/x.png</file></qresource>")
            << QStringList{":/icon/arrow.png: a.qrc b.qrc"};
        QTest::newRow("prefix spelled otherwise")
            << arrow << QByteArray("<qresource prefix=\"icon/\"><file alias=\"arrow.png\">b/x.png</file></qresource>")
            << QStringList{":/icon/arrow.png: a.qrc b.qrc"};
        QTest::newRow("path without alias")
            << arrow << QByteArray("<qresource prefix=\"/\"><file>icon/arrow.png</file></qresource>")
            << QStringList{":/icon/arrow.png: a.qrc b.qrc"};
        // The second list is empty, so the clash comes from a.qrc alone and is reported as "a.qrc
        // a.qrc".
        QTest::newRow("twice in one file")
            << QByteArray("<qresource prefix=\"/icon\"><file alias=\"arrow.png\">a/1.png</file>"
                          "<file alias=\"arrow.png\">a/2.png</file></qresource>")
            << QByteArray() << QStringList{":/icon/arrow.png: a.qrc a.qrc"};
        // A different prefix makes a different path, so the same alias does not clash.
        QTest::newRow("own prefix") << arrow
                                    << QByteArray("<qresource prefix=\"/corvad/icon\">"
                                                  "<file alias=\"arrow.png\">b/x.png</file></qresource>")
                                    << QStringList();
    }
    void clashIsFound()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QStringList, clashes);
        writeFile(QStringLiteral("a.qrc"), qrc(first));
        writeFile(QStringLiteral("b.qrc"), qrc(second));
        // Owners are reported by file name only, which is why the expected strings read "a.qrc
        // b.qrc".
        QCOMPARE(doublyRegistered({QStringLiteral("a.qrc"), QStringLiteral("b.qrc")}), clashes);
    }

    void everyPathIsRegisteredOnce()
    {
        const QDir resources(QStringLiteral(VC_SOURCE_DIR "/resources"));
        QStringList files;
        for (const QString& name : resources.entryList({QStringLiteral("*.qrc")}, QDir::Files))
            files << resources.filePath(name);
        // If the folder matched no lists, there would be no clashes and the test would pass on
        // nothing. The message names the folder searched.
        QVERIFY2(files.size() >= 7, qPrintable(resources.path()));
        const QStringList clashes = doublyRegistered(files);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
};

VC_TEST_MAIN(TestResourcePaths)
#include "tst_ResourcePaths.moc"
