#include "HostsProcess.h"
#include "HttpdService.h"
#include "MainWindow.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowUnderTest.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTextDocument>

// The server as the administrator runs it: the main window with its request
// log shown, flooded with requests.
class TestMainWindowServer : public QObject, private WindowUnderTest
{
    Q_OBJECT

private slots:
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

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
};

VC_TEST_MAIN(TestMainWindowServer)
#include "tst_MainWindowServer.moc"
