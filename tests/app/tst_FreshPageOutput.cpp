// Opening a product's page on an empty working tree prints nothing on
// standard error but the trace lines the pages are meant to write: no
// complaint about a file a fresh page cannot have yet, a missing picture or
// a malformed style.
#include "InnerWidget.h"
#include "MainWindow.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "StderrCapture.h"
#include "TestMain.h"
#include "WindowUnderTest.h"
#include "TopMenuManager.h"

#include <cstdio>

namespace {

// As the program's own handler prints them: the test framework would
// otherwise take Qt's messages into its log, out of the capture's sight.
void printToStderr(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    std::fflush(stderr);
}

QStringList lines(const QByteArray& text)
{
    return QString::fromLocal8Bit(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestFreshPageOutput : public QObject, private WindowUnderTest
{
    Q_OBJECT
private slots:
    // The program's folder, as it ships.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*"))); }

    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    void freshPagePrintsOnlyItsTraces_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("traces");
        const QString plus(30, QLatin1Char('+'));
        QTest::newRow("Halvic") << 0 << QStringList();
        QTest::newRow("Gorvid") << 1 << QStringList();
        QTest::newRow("Esquin") << 2 << QStringList{"vc.products: retranslateUi Esquin_LayoutConfigWidget " + plus};
        QTest::newRow("Fenzic") << 3 << QStringList{"vc.products: retranslateUi Fenzic_LayoutConfigWidget " + plus};
        QTest::newRow("Delmor") << 4 << QStringList();
        QTest::newRow("Corvad") << 5 << QStringList();
        QTest::newRow("Askel") << 6 << QStringList{"vc.products: saveResult in Askel_MenuSetting!"};
    }
    void freshPagePrintsOnlyItsTraces()
    {
        QFETCH(int, id);
        QFETCH(QStringList, traces);
        StderrCapture capture;
        const QtMessageHandler previous = qInstallMessageHandler(printToStderr);
        QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, id));
        // Whatever the page shows first is painted too.
        QTest::qWait(50);
        qInstallMessageHandler(previous);
        QStringList printed = lines(capture.take());
        QVERIFY(window->centralWidget() == window->topMenuManager->innerWidget);
        for (const QString& trace : qAsConst(traces))
            printed.removeAll(trace);
        QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    }
};

VC_TEST_MAIN(TestFreshPageOutput)
#include "tst_FreshPageOutput.moc"
