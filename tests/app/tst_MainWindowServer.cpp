#include "HostsProcess.h"
#include "HttpdService.h"
#include "MainWindow.h"
#include "ProductWindow.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowUnderTest.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextDocument>

namespace {
// A pattern for the log line text gives in the language loaded now, %1
// standing for any count and %2 for second.
QRegularExpression logLine(const char* context, const char* text, const QString& second)
{
    QString pattern = QRegularExpression::escape(QCoreApplication::translate(context, text));
    pattern.replace(QStringLiteral("\\%1"), QStringLiteral("\\d+"));
    pattern.replace(QStringLiteral("\\%2"), QRegularExpression::escape(second));
    return QRegularExpression(pattern);
}
} // namespace

// The server as the administrator runs it: the main window with its request
// log shown, flooded with requests.
class TestMainWindowServer : public QObject, private WindowUnderTest
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramFiles()); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // The lines logged before a language switch stay as they were; the
    // summary and the lines that come after are in the new language.
    void logKeepsItsLinesThroughALanguageSwitch()
    {
        QVERIFY(openPage(kFenzic));
        const QByteArray file(4096, 'f');
        writeFile(QStringLiteral("fenziccust"), file);
        if (!window->startHttpd())
            QSKIP("no network interface to serve on");
        const quint16 port = window->httpdService->port();
        HostsProcess phone;
        phone.startPhone(port, 1, 1, file.size());
        QVERIFY(phone.waitForFinished(30000));
        QCOMPARE(phone.output().trimmed(), QByteArray("answered 1 of 1"));
        QTRY_VERIFY(window->httpdLogEdit->toPlainText().contains(
            QStringLiteral("Server has received the request, send cust file finished.")));
        const QString before = window->httpdLogEdit->toPlainText();

        QVERIFY(chooseLanguage(window, QStringLiteral("zh_CN")));
        const QString running = QCoreApplication::translate("MainWindow", "HTTPD server is running.");
        QVERIFY(running != QLatin1String("HTTPD server is running."));
        window->httpdLogEdit->flush();
        const QString after = window->httpdLogEdit->toPlainText();
        QVERIFY2(after.startsWith(before), qPrintable(after));
        QVERIFY(after.mid(before.size()).contains(running));

        HostsProcess again;
        again.startPhone(port, 1, 1, file.size());
        QVERIFY(again.waitForFinished(30000));
        QCOMPARE(again.output().trimmed(), QByteArray("answered 1 of 1"));
        const QString announced =
            QCoreApplication::translate("HttpdThread", "One terminal request for fenziccust.");
        QVERIFY(announced != QLatin1String("One terminal request for fenziccust."));
        QTRY_VERIFY(window->httpdLogEdit->toPlainText().mid(before.size()).contains(announced));
        QVERIFY(window->httpdLogEdit->toPlainText().startsWith(before));
    }

    // A host that opens more connections than one address may hold has the
    // rest turned away, and the log says so in a line of its own, in the
    // language shown.
    void refusalsReachTheLog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("Chinese") << "zh_CN";
    }
    void refusalsReachTheLog()
    {
        QFETCH(QString, language);
        QVERIFY(openPage(kFenzic));
        if (!language.isEmpty())
            QVERIFY(chooseLanguage(window, language));
        writeFile(QStringLiteral("fenziccust"), QByteArray(4096, 'f'));
        // The service "&Open HTTPD" makes, with a small bound per address.
        HttpdLimits limits;
        limits.maxConnectionsPerPeer = 2;
        window->httpdService = new HttpdService;
        window->httpdService->setLimits(limits);
        connect(window->httpdService, &HttpdService::httpdMsg, window, &MainWindow::onHTTPDMsg);
        if (!window->startHttpd())
            QSKIP("no network interface to serve on");
        QLoggingCategory::setFilterRules(QStringLiteral("vc.httpd.debug=false"));
        auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });

        HostsProcess host;
        host.startCrowd(window->httpdService->port(), QStringLiteral("idle"), 1, 6,
                        {QStringLiteral("--first"), QStringLiteral("1")});
        const QRegularExpression told =
            logLine("HttpdServer", "Terminals turned away: %1, their address already held %2 connections.",
                    QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(told.match(window->httpdLogEdit->toPlainText()).hasMatch(), 10000);
        if (language.isEmpty())
            QVERIFY(window->httpdLogEdit->toPlainText().contains(QRegularExpression(
                QStringLiteral("\n\nTerminals turned away: \\d+, their address already held 2 "
                               "connections\\.(\n|$)"))));
    }

    // While the log takes a flood of lines, the window's thread is kept from
    // everything else until a phone on another address has fetched its file
    // three times: the phone is served all the same, since neither accepting
    // nor serving waits for the window. The log then shows every line of the
    // flood, gathered in batches.
    void floodedWindowLeavesPhoneItsFile()
    {
        if (!HostsProcess::hasLoopbackAddresses())
            QSKIP("this system cannot connect from other loopback addresses");
        QByteArray file(1024 * 1024, 'f');
        writeFile(QStringLiteral("fenziccust"), file);
        writeFile(QStringLiteral("esquincust"), QByteArray(1024, 'e'));
        if (!window->startHttpd())
            QSKIP("no network interface to serve on");
        const quint16 port = window->httpdService->port();
        const int floodCount = 1000;
        // A line per answer would drown the test's output.
        QLoggingCategory::setFilterRules(QStringLiteral("vc.httpd.debug=false"));
        auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });

        HostsProcess flood;
        flood.startPhone(port, floodCount, 3, 1024, {QStringLiteral("--name"), QStringLiteral("esquincust")});
        QTRY_VERIFY_WITH_TIMEOUT(window->httpdLogEdit->toPlainText().contains(
                                     QStringLiteral("One terminal request for esquincust.")),
                                 20000);
        HostsProcess phone;
        phone.startPhone(port, 3, 250, file.size(), {QStringLiteral("--timeout-ms"), QStringLiteral("5000")});
        QVERIFY(phone.waitForFinished(60000));
        QCOMPARE(phone.output().trimmed(), QByteArray("answered 3 of 3"));

        QTRY_VERIFY_WITH_TIMEOUT(flood.isDone(), 60000);
        QCOMPARE(flood.output().trimmed(), QByteArray("answered 1000 of 1000"));
        const QString finished = QStringLiteral("Server has received the request, send cust file finished.");
        QTRY_COMPARE_WITH_TIMEOUT(window->httpdLogEdit->toPlainText().count(finished), floodCount + 3, 20000);
        QVERIFY(window->httpdLogEdit->document()->blockCount() <= RequestLogView::maxLines);
    }

private:
    static constexpr int kFenzic = 3;

    // Opens product id from the chooser, as a click on its button does.
    bool openPage(int id)
    {
        auto* group = window->centralWidget() ? window->centralWidget()->findChild<QButtonGroup*>() : nullptr;
        QAbstractButton* button = group ? group->button(id) : nullptr;
        if (!button)
            return false;
        button->click();
        QCoreApplication::processEvents();
        return window->languageMenu != nullptr;
    }
};

VC_TEST_MAIN(TestMainWindowServer)
#include "tst_MainWindowServer.moc"
