/*
 * Tests HttpdService without real network discovery: each start test first hands it a made-up
 * Network through setNetwork. The tests then check which addresses it shows, its fallback to
 * another port when the requested one is taken, and its failure prompts. They also check the
 * httpdMsg log lines sent for each request, and that stop ends running transfers and frees the
 * port. ScriptedPrompt is created before the service in the failure tests, and every message box
 * the service raises is read back from prompt.shown. Each test that starts a service also stops
 * it.
 */
#include "HttpClient.h"
#include "HttpdService.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"

#include <QLabel>
#include <QTcpServer>

namespace {
HttpdService::Network someNetwork()
{
    HttpdService::Network network;
    network.hasInterfaces = true;
    network.addresses = {QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress(QStringLiteral("10.0.0.5")),
                         QHostAddress(QStringLiteral("fe80::1")),
                         QHostAddress(QStringLiteral("192.168.1.2"))};
    return network;
}
} // namespace

class TestHttpdService : public QObject
{
    Q_OBJECT

private slots:
    void displayAddresses_data();
    void displayAddresses();
    void startsAndDescribesItself();
    void takenPortFallsBackToFreePort();
    void noInterface();
    void noPortAtAll();
    void stopWithoutStart();
    void relaysLogLines();
    void stopEndsConnections();
    void startStopStartOnSamePort();
};

void TestHttpdService::displayAddresses_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("loopback only") << QStringList{"127.0.0.1", "::1"} << QStringList();
    QTest::newRow("other loopback kept") << QStringList{"127.0.0.1", "127.0.0.2"} << QStringList{"127.0.0.2"};
    QTest::newRow("any and IPv6 dropped")
        << QStringList{"0.0.0.0", "fe80::1", "2001:db8::5", "::ffff:10.1.1.1"} << QStringList();
    QTest::newRow("order and duplicates kept") << QStringList{"192.168.1.2", "10.0.0.5", "::1", "192.168.1.2"}
                                               << QStringList{"192.168.1.2", "10.0.0.5", "192.168.1.2"};
    QTest::newRow("nothing") << QStringList() << QStringList();
}

void TestHttpdService::displayAddresses()
{
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, shown);
    // The strings are parsed into QHostAddress first, so displayAddresses sees parsed addresses,
    // not text.
    QList<QHostAddress> list;
    for (const QString& address : qAsConst(addresses))
        list << QHostAddress(address);
    QCOMPARE(HttpdService::displayAddresses(list), shown);
}

void TestHttpdService::startsAndDescribesItself()
{
    ScriptedPrompt prompt;
    HttpdService service;
    QVERIFY(!service.isListening());
    QVERIFY(service.ipList().isEmpty());
    service.setNetwork(someNetwork());

    // Port 0 lets the system choose a free port, so the test can only require that port() is
    // nonzero afterwards.
    QVERIFY(service.start(QHostAddress(QHostAddress::LocalHost), 0));
    QVERIFY(service.isListening());
    QVERIFY(service.port() != 0);
    QCOMPARE(service.ipList(), QStringList({"10.0.0.5", "192.168.1.2"}));
    QVERIFY(prompt.shown.isEmpty());
    // Starting succeeds without showing the window or raising any prompt.
    QVERIFY(!service.isVisible());
    QCOMPARE(service.windowTitle(), QStringLiteral("Httpd Server"));
    // There is exactly one label, and its text embeds the address list joined by ", " and the port
    // actually bound.
    const QList<QLabel*> labels = service.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(),
             QStringLiteral("The server is running on\n\nIP: 10.0.0.5, 192.168.1.2\nport: %1\n\n")
                 .arg(service.port()));

    service.stop();
    QVERIFY(!service.isListening());
}

void TestHttpdService::takenPortFallsBackToFreePort()
{
    ScriptedPrompt prompt;
    // A plain QTcpServer holds a free localhost port, so asking the service for that port is sure
    // to hit a taken one.
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress(QHostAddress::LocalHost), 0));

    HttpdService service;
    service.setNetwork(someNetwork());
    // Start still returns true, on a different port, and raises no prompt when it falls back.
    QVERIFY(service.start(QHostAddress(QHostAddress::LocalHost), occupant.serverPort()));
    QVERIFY(service.isListening());
    QVERIFY(service.port() != 0);
    QVERIFY(service.port() != occupant.serverPort());
    QVERIFY(prompt.shown.isEmpty());
    service.stop();
}

void TestHttpdService::noInterface()
{
    ScriptedPrompt prompt;
    HttpdService service;
    HttpdService::Network network = someNetwork();
    network.hasInterfaces = false;
    service.setNetwork(network);

    // With hasInterfaces false, start fails before any bind: nothing listens, ipList stays empty
    // and exactly one critical prompt appears. Calling stop afterwards is still allowed.
    QVERIFY(!service.start(QHostAddress(QHostAddress::LocalHost), 0));
    QVERIFY(!service.isListening());
    QVERIFY(service.ipList().isEmpty());
    QCOMPARE(prompt.shown.size(), 1);
    QCOMPARE(prompt.shown.first().kind, QStringLiteral("critical"));
    QCOMPARE(prompt.shown.first().title, QStringLiteral("Httpd Server"));
    QCOMPARE(prompt.shown.first().text, QStringLiteral("Unable to start the server: NIC device not found."));
    service.stop();
    QVERIFY(!service.isListening());
}

void TestHttpdService::noPortAtAll()
{
    ScriptedPrompt prompt;
    HttpdService service;
    service.setNetwork(someNetwork());
    // An address of no local interface: neither the port asked for nor a free one binds.
    QVERIFY(!service.start(QHostAddress(QStringLiteral("192.0.2.1")), 0));
    QVERIFY(!service.isListening());
    QCOMPARE(prompt.shown.size(), 1);
    QCOMPARE(prompt.shown.first().kind, QStringLiteral("critical"));
    QCOMPARE(prompt.shown.first().title, QStringLiteral("Httpd Server"));
    const QString text = prompt.shown.first().text;
    // Only the shape of the message is fixed. The prefix is 28 characters, so a size above 30
    // leaves at least three more characters, the final period among them.
    QVERIFY2(text.startsWith(QLatin1String("Unable to start the server: ")) &&
                 text.endsWith(QLatin1Char('.')) && text.size() > 30,
             qPrintable(text));
    service.stop();
}

void TestHttpdService::stopWithoutStart()
{
    // Stop on a service that never started leaves port 0 and an empty ipList.
    HttpdService service;
    service.stop();
    QVERIFY(!service.isListening());
    QVERIFY(service.ipList().isEmpty());
    QCOMPARE(service.port(), quint16(0));
}

void TestHttpdService::relaysLogLines()
{
    // The file is written into the working tree under the name the client then requests. No
    // setNetwork is needed to serve it.
    QVERIFY(writeFile(QStringLiteral("halviccust"), patternBytes(5000)));
    HttpdService service;
    QSignalSpy log(&service, &HttpdService::httpdMsg);
    QVERIFY(service.start(QHostAddress(QHostAddress::LocalHost), 0));

    HttpClient client(service.port());
    // An HTTP/1.0 request: the test waits for the server to close the connection and then compares
    // the whole 5000-byte body.
    client.send("GET /halviccust HTTP/1.0\r\n\r\n");
    QTRY_VERIFY(client.isClosed());
    QCOMPARE(client.body(), patternBytes(5000));
    // Each served request gives two httpdMsg lines, the request first and the finish second.
    QTRY_COMPARE(log.count(), 2);
    QCOMPARE(log.at(0).at(0).toString(), QStringLiteral("one terminal request for halviccust,"));
    QCOMPARE(log.at(1).at(0).toString(),
             QStringLiteral("Server has received the request, send cust file finished."));
    service.stop();
}

void TestHttpdService::stopEndsConnections()
{
    // 32 MiB cannot be delivered while the client is paused at 64 KiB, so the transfer is surely
    // still running when stop is called.
    QVERIFY(writeFile(QStringLiteral("fenziccust"), patternBytes(32 * 1024 * 1024)));
    HttpdService service;
    QSignalSpy log(&service, &HttpdService::httpdMsg);
    QVERIFY(service.start(QHostAddress(QHostAddress::LocalHost), 0));
    HttpClient stalled(service.port());
    stalled.pause(64 * 1024);
    stalled.send("GET /fenziccust HTTP/1.0\r\n\r\n");
    // The first log line means the request was taken and the transfer has begun.
    QTRY_COMPARE(log.count(), 1);

    service.stop();
    QVERIFY(!service.isListening());
    stalled.resume();
    // The send time-out is half a minute; only the stop closes it this soon.
    QTRY_VERIFY(stalled.isClosed());
    // The body is shorter than the file, so the close came from stop and not from a finished send.
    QVERIFY(stalled.body().size() < 32 * 1024 * 1024);
}

void TestHttpdService::startStopStartOnSamePort()
{
    QVERIFY(writeFile(QStringLiteral("askelcust"), patternBytes(70000)));
    // unique_ptr lets the first service be destroyed before the second is built, so the second
    // start proves the port was freed.
    auto first = std::make_unique<HttpdService>();
    QVERIFY(first->start(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = first->port();
    {
        HttpClient client(port);
        client.send("GET /askelcust HTTP/1.0\r\n\r\n");
        QTRY_VERIFY(client.isClosed());
        QCOMPARE(client.body(), patternBytes(70000));
    }
    first->stop();
    first.reset();

    HttpdService second;
    QSignalSpy log(&second, &HttpdService::httpdMsg);
    // The second service must bind exactly the old port, not fall back to a free one, and serve
    // the same 70000 bytes.
    QVERIFY(second.start(QHostAddress(QHostAddress::LocalHost), port));
    QCOMPARE(second.port(), port);
    HttpClient client(port);
    client.send("GET /askelcust HTTP/1.0\r\n\r\n");
    QTRY_VERIFY(client.isClosed());
    QCOMPARE(client.body(), patternBytes(70000));
    QTRY_COMPARE(log.count(), 2);
    second.stop();
}

VC_TEST_MAIN(TestHttpdService)
#include "tst_HttpdService.moc"
