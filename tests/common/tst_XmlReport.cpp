// The shared XML loader: nesting deeper than our formats use is refused, with
// the parse-error line, before the DOM parser (which recurses once per level)
// sees it.
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace {
QByteArray nested(int depth)
{
    return QByteArray("<e>").repeated(depth) + QByteArray("</e>").repeated(depth);
}
} // namespace

class TestXmlReport : public QObject
{
    Q_OBJECT

private slots:
    void nestingIsBoundedBeforeTheDomParse_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("error"); // the whole stderr output as a pattern; empty when it loads
        const QString tooDeep = QStringLiteral(
            "^Error: Parse error at line 1, column \\d+: Elements nested deeper than 64 levels\\.\\n$");
        QTest::newRow("as deep as allowed") << nested(MaxXmlDepth) << QString();
        QTest::newRow("one level deeper") << nested(MaxXmlDepth + 1) << tooDeep;
        QTest::newRow("50,000 levels") << nested(50000) << tooDeep;
        QTest::newRow("not well-formed")
            << QByteArray("<e><f></e>")
            << QStringLiteral("^Error: Parse error at line 1, column \\d+: \\S.*\\n$");
    }
    void nestingIsBoundedBeforeTheDomParse()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, error);
        writeFile(QStringLiteral("deep.xml"), xml);
        QDomDocument doc;
        StderrCapture capture;
        QCOMPARE(loadXmlDocument(QStringLiteral("deep.xml"), &doc), error.isEmpty());
        const QString printed = QString::fromLocal8Bit(capture.take());
        if (error.isEmpty()) {
            QCOMPARE(printed, QString());
            QCOMPARE(doc.documentElement().tagName(), QStringLiteral("e"));
        } else {
            QVERIFY2(QRegularExpression(error).match(printed).hasMatch(), qPrintable(printed));
        }

        // Text already in memory (a decoded APK manifest) takes the same check.
        XmlParseError parseError;
        QCOMPARE(parseXmlDocument(QString::fromLatin1(xml), &doc, &parseError), error.isEmpty());
    }
};

VC_TEST_MAIN(TestXmlReport)
#include "tst_XmlReport.moc"
