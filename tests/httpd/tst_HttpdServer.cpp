#include "HostsProcess.h"
#include "HttpClient.h"
#include "HttpdDescriptors.h"
#include "HttpdRequest.h"
#include "HttpdServer.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {
const QString served = QStringLiteral("Server has received the request, send cust file finished.");
const QString failed = QStringLiteral("Can not find the cust file, transmit failed.");
const QString brokenOff = QStringLiteral("The terminal did not take the whole cust file, transmit failed.");
// The server tells the terminals it turned away once a second, together.
constexpr qint64 kRefusalReportMs = 1000;

QString announcement(const QString& name)
{
    if (name == QLatin1String("halviccust") || name == QLatin1String("gorvidcust"))
        return QStringLiteral("one terminal request for %1,").arg(name);
    return QStringLiteral("One terminal request for %1.").arg(name);
}

QByteArray request(const QString& name)
{
    return "GET /" + name.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: phone\r\n\r\n";
}

// Every file of the working directory with its size, time and digest.
QStringList snapshot()
{
    QStringList out;
    const QFileInfoList files = QDir::current().entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& info : files)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(info.fileName())
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch())
                   .arg(QString::fromLatin1(
                       QCryptographicHash::hash(readFile(info.fileName()), QCryptographicHash::Md5).toHex()));
    return out;
}

QStringList lines(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toString();
    return out;
}

// A test row per way of sending a file: by the system, and by copying.
void addSendingWays()
{
    QTest::addColumn<bool>("zeroCopy");
    QTest::newRow("sendfile") << true;
    QTest::newRow("copy") << false;
}

// The limits for the row's way of sending; the rest at their defaults.
HttpdLimits sendingWay()
{
    QFETCH(bool, zeroCopy);
    HttpdLimits limits;
    limits.zeroCopy = zeroCopy;
    return limits;
}

// The server's debug lines, gathered from whichever thread writes them.
class HttpdTrace
{
public:
    HttpdTrace()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("vc.httpd.debug=true"));
        s_trace = this;
        m_previous = qInstallMessageHandler(&HttpdTrace::handle);
    }
    ~HttpdTrace()
    {
        qInstallMessageHandler(m_previous);
        s_trace = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    // The lines from the from-th on.
    QStringList lines(int from = 0) const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines.mid(from);
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (qstrcmp(context.category, "vc.httpd") == 0) {
            QMutexLocker lock(&s_trace->m_mutex);
            s_trace->m_lines << text;
            return;
        }
        s_trace->m_previous(type, context, text);
    }

    static HttpdTrace* s_trace;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
HttpdTrace* HttpdTrace::s_trace = nullptr;
} // namespace

class TestHttpdServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void servesEachName_data();
    void servesEachName();
    void sharedFileAnswersWithoutWriting_data();
    void sharedFileAnswersWithoutWriting();
    void missingFile();
    void refusedRequests_data();
    void refusedRequests();
    void splitAndSlowRequests_data();
    void splitAndSlowRequests();
    void idleOrUnfinishedRequestIsDropped_data();
    void idleOrUnfinishedRequestIsDropped();
    void halfClosedClientIsAnswered_data();
    void halfClosedClientIsAnswered();
    void sendingWayIsTheOneAsked_data();
    void sendingWayIsTheOneAsked();
    void shrinkingFileSendsNoForeignBytes_data();
    void shrinkingFileSendsNoForeignBytes();
    void changedFileIsServedAnew_data();
    void changedFileIsServedAnew();
    void stalledReaderIsNoSuccess_data();
    void stalledReaderIsNoSuccess();
    void concurrentClients();
    void connectionBounds_data();
    void connectionBounds();
    void newcomerWaitsForAPlace_data();
    void newcomerWaitsForAPlace();
    void refusalsAreLoggedTogether_data();
    void refusalsAreLoggedTogether();
    void busyAddressesLeavePlacesForOthers();
    void crowdLeavesPhoneItsFile_data();
    void crowdLeavesPhoneItsFile();
    void oneConnectionPerHostLeavesPhoneItsFile_data();
    void oneConnectionPerHostLeavesPhoneItsFile();
    void crowdThatComesBackAtOnceLeavesPhoneAWait_data();
    void crowdThatComesBackAtOnceLeavesPhoneAWait();
    void readerAboveTheFloorIsNeverCut();
    void lowOpenFileLimit();
    void acceptingGoesOnOnceFewerAreClosing();
    void lingeringCloseDeliversEveryByte_data();
    void lingeringCloseDeliversEveryByte();
    void stopEndsEveryConnection_data();
    void stopEndsEveryConnection();
    void curlFetchesByteForByte_data();
    void curlFetchesByteForByte();

private:
    void startServer(const HttpdLimits& limits = HttpdLimits());
    quint16 port() const { return m_server->serverPort(); }
    // Starts the server with places places for a crowd, which only the
    // places may close: slow readers fall under a floor of 16 KB a second.
    // A phone is judged by its rate since its answer began, and its system
    // takes the first window of it at once: below that floor only after
    // seconds in which this machine did not let it read at all.
    // The server's trace is gathered from then on.
    void startServerForCrowd(int places);
    // Waits until the crowd is up and holds at least held places. With
    // judged, also until the server has taken each of the crowd's first
    // judged addresses for part of a crowd, as its trace tells: a reader of
    // it cut off, or the address turned away three times. Until then hosts of
    // one or two connections look like phones, however slowly this machine
    // runs.
    void settleCrowd(HostsProcess& crowd, int held, int judged = 0);
    // count phones at 127.0.0.250 on ask for fenziccust of size bytes, one
    // after the other, each once, and each is answered in full; the log
    // tells why not. Each asks from an address of its own: the server may
    // still hold a phone's last connections a while after it has its file.
    // A phone that the trace tells was turned away the moment it came, for
    // want of a place to wait in, comes again, up to arrivals times in all,
    // as a phone does when the places are held by peers it cannot be told
    // from; turned away after it has waited, it is not answered.
    void expectAnswered(int count, qint64 size, const QStringList& options = QStringList(), int arrivals = 1);

    std::unique_ptr<HttpdTrace> m_trace;
    std::unique_ptr<HttpdServer> m_server;
    std::unique_ptr<QSignalSpy> m_log;
};

void TestHttpdServer::init()
{
    const QStringList files = QDir::current().entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files)
        QFile::remove(file);
}

void TestHttpdServer::cleanup()
{
    m_log.reset();
    m_server.reset();
    m_trace.reset();
}

void TestHttpdServer::startServer(const HttpdLimits& limits)
{
    m_server = std::make_unique<HttpdServer>();
    m_server->setLimits(limits);
    m_log = std::make_unique<QSignalSpy>(m_server.get(), &HttpdServer::requestServer);
    QVERIFY(m_server->listen(QHostAddress(QHostAddress::LocalHost), 0));
}

void TestHttpdServer::startServerForCrowd(int places)
{
    HttpdLimits limits;
    limits.maxConnections = places;
    limits.requestLineTimeoutMs = 30000;
    limits.sendIdleTimeoutMs = 30000;
    limits.stallMs = 1000;
    m_trace = std::make_unique<HttpdTrace>();
    startServer(limits);
}

void TestHttpdServer::settleCrowd(HostsProcess& crowd, int held, int judged)
{
    QTRY_VERIFY_WITH_TIMEOUT(crowd.isReady(), 20000);
    // The count moves as newcomers take the places of others: once is enough.
    bool filled = false;
    QTRY_VERIFY_WITH_TIMEOUT((filled = filled || m_server->connectionCount() >= held), 60000);
    if (judged == 0)
        return;
    // The crowd's addresses are 127.0.0.2 on; from its judgement on, a
    // phone's request goes ahead of the address's own.
    const QRegularExpression named(QStringLiteral("QHostAddress\\(\"127\\.0\\.0\\.(\\d+)\"\\)"));
    QHash<int, int> turnedAway;
    QSet<int> known;
    int read = 0;
    auto allJudged = [&] {
        const QStringList traced = m_trace->lines(read);
        read += traced.size();
        for (const QString& line : traced) {
            const int address = named.match(line).captured(1).toInt();
            if (address < 2 || address >= 2 + judged)
                continue;
            if (line.startsWith(QLatin1String("a slow reader at ")) ||
                (line.endsWith(QLatin1String("connection closed")) && ++turnedAway[address] >= 3))
                known.insert(address);
        }
        return known.size() == judged;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        allJudged(), qPrintable(QStringLiteral("%1 of %2 addresses judged").arg(known.size()).arg(judged)),
        60000);
}

void TestHttpdServer::expectAnswered(int count, qint64 size, const QStringList& options, int arrivals)
{
    for (int i = 0; i < count; ++i) {
        const QString turnedAway =
            QStringLiteral("no place to wait in for QHostAddress(\"127.0.0.%1\")").arg(250 + i);
        auto timesTurnedAway = [&] { return m_trace ? int(m_trace->lines().filter(turnedAway).size()) : 0; };
        QByteArray told;
        for (int arrival = 1;; ++arrival) {
            const int before = timesTurnedAway();
            HostsProcess phone;
            phone.startPhone(port(), 1, 250 + i, size, options);
            QTRY_VERIFY_WITH_TIMEOUT(phone.isDone(), 60000);
            told = phone.output().trimmed();
            if (told == "answered 1 of 1" || arrival >= arrivals || timesTurnedAway() == before)
                break;
        }
        QVERIFY2(told == "answered 1 of 1",
                 qPrintable(QStringLiteral("phone %1 of %2: ").arg(i + 1).arg(count) +
                            QString::fromLatin1(told) + QLatin1Char('\n') +
                            lines(*m_log).join(QLatin1Char('\n'))));
    }
}

void TestHttpdServer::servesEachName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("zeroCopy");
    for (const QString& name : HttpdRequest::servedNames()) {
        QTest::addRow("%s sendfile", qPrintable(name)) << name << true;
        QTest::addRow("%s copy", qPrintable(name)) << name << false;
    }
}

void TestHttpdServer::servesEachName()
{
    QFETCH(QString, name);
    const QByteArray file = patternBytes(200 * 1024 + 3, quint8(qHash(name)));
    QVERIFY(writeFile(name, file));
    startServer(sendingWay());

    HttpClient client(port());
    client.send(request(name));
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 10000);

    const QByteArray header = client.header();
    const QByteArray start = "HTTP/1.0 200 Ok\r\nServer: Revurer/1.0\r\nLast-Modified: ";
    const QByteArray end = "\r\nAccept-Ranges: bytes\r\n\r\n";
    QVERIFY2(header.startsWith(start) && header.endsWith(end), header.constData());
    const QString date =
        QString::fromUtf8(header.mid(start.size(), header.size() - start.size() - end.size()));
    const QDateTime when = QDateTime::fromString(date, Qt::TextDate);
    QVERIFY2(when.isValid(), qPrintable(date));
    QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) < 120);
    QCOMPARE(client.body(), file);

    QTRY_COMPARE(m_log->count(), 2);
    QCOMPARE(lines(*m_log), QStringList({announcement(name), served}));
}

void TestHttpdServer::sharedFileAnswersWithoutWriting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ownFile");
    QTest::newRow("brenitcust beside its own file") << "brenitcust" << true;
    QTest::newRow("imbrelcust beside its own file") << "imbrelcust" << true;
    QTest::newRow("brenitcust alone") << "brenitcust" << false;
    QTest::newRow("imbrelcust alone") << "imbrelcust" << false;
}

void TestHttpdServer::sharedFileAnswersWithoutWriting()
{
    QFETCH(QString, name);
    QFETCH(bool, ownFile);
    const QByteArray shared = patternBytes(300 * 1024, 1);
    QVERIFY(writeFile(QStringLiteral("brenitv2cust"), shared));
    if (ownFile)
        QVERIFY(writeFile(name, patternBytes(1000, 2)));
    const QStringList before = snapshot();
    startServer();

    HttpClient client(port());
    client.send(request(name));
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 10000);
    QCOMPARE(client.body(), shared);
    QTRY_COMPARE(m_log->count(), 2);
    QCOMPARE(lines(*m_log), QStringList({announcement(name), served}));
    QCOMPARE(snapshot(), before);
}

// A known name whose file is not there is answered as an unknown one.
void TestHttpdServer::missingFile()
{
    QVERIFY(writeFile(QStringLiteral("esquincust"), "not asked for"));
    startServer();

    HttpClient client(port());
    client.send(request(QStringLiteral("fenziccust")));
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 10000);
    QCOMPARE(client.received(), QByteArray("HTTP/1.0 404 Not Found\r\n\r\n"));
    QTRY_COMPARE(m_log->count(), 2);
    QCOMPARE(lines(*m_log), QStringList({announcement(QStringLiteral("fenziccust")), failed}));
}

void TestHttpdServer::refusedRequests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("answer");

    const QByteArray notFound = "HTTP/1.0 404 Not Found\r\n\r\n";
    const QByteArray end = "Host: 127.0.0.1\r\n\r\n";
    QTest::newRow("HEAD") << QByteArray("HEAD /esquincust HTTP/1.0\r\n") + end << notFound;
    QTest::newRow("lower-case get") << QByteArray("get /esquincust HTTP/1.0\r\n") + end << notFound;
    QTest::newRow("upper-case name") << QByteArray("GET /ESQUINCUST HTTP/1.0\r\n") + end << notFound;
    QTest::newRow("other file") << QByteArray("GET /index.html HTTP/1.1\r\n") + end << notFound;
    // Nothing to serve is answered at its line, long before the header could end.
    QTest::newRow("other file, header never ended")
        << QByteArray("GET /index.html HTTP/1.1\r\nHost: x\r\n") << notFound;
    QTest::newRow("served GET after a header line")
        << QByteArray("Host: x\r\nGET /esquincust HTTP/1.1\r\n") + end << notFound;
    QTest::newRow("over-long line") << QByteArray("GET /" + QByteArray(2000, 'a') +
                                                  "esquincust HTTP/1.1\r\n") +
                                           end
                                    << QByteArray("HTTP/1.0 400 Bad Request\r\n\r\n");
}

void TestHttpdServer::refusedRequests()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, answer);
    QVERIFY(writeFile(QStringLiteral("esquincust"), patternBytes(4096)));
    startServer();

    HttpClient client(port());
    client.send(bytes);
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 4000);
    QCOMPARE(client.received(), answer);
    QTRY_COMPARE(m_server->connectionCount(), 0);
    QCOMPARE(m_log->count(), 0);
}

void TestHttpdServer::splitAndSlowRequests_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("gapMs");

    const QByteArray whole = request(QStringLiteral("fenziccust"));
    QTest::newRow("two writes") << QList<QByteArray>{whole.left(9), whole.mid(9)} << 250;
    QList<QByteArray> bytes;
    for (int i = 0; i < 30; ++i)
        bytes << whole.mid(i, 1);
    bytes << whole.mid(30);
    QTest::newRow("byte by byte") << bytes << 10;
}

void TestHttpdServer::splitAndSlowRequests()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, gapMs);
    const QByteArray file = patternBytes(100 * 1024);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), file));
    HttpdLimits limits;
    // However slowly this machine sends the pieces, the line's deadline is not what the row is about.
    limits.requestLineTimeoutMs = 30000;
    startServer(limits);

    HttpClient client(port());
    QTRY_VERIFY(client.isConnected());
    for (const QByteArray& piece : qAsConst(pieces)) {
        client.send(piece);
        QTest::qWait(gapMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 10000);
    QCOMPARE(client.body(), file);
    QTRY_COMPARE(m_log->count(), 2);
    QCOMPARE(m_log->at(1).at(0).toString(), served);
}

// A host that opens connections and sends no request line loses them within
// the line deadline.
void TestHttpdServer::idleOrUnfinishedRequestIsDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("nothing sent") << QByteArray();
    QTest::newRow("blank lines only") << QByteArray("\r\n\r\n");
    QTest::newRow("line never ended") << QByteArray("GET /fenziccust");
}

void TestHttpdServer::idleOrUnfinishedRequestIsDropped()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), patternBytes(1024)));
    HttpdLimits limits;
    limits.requestLineTimeoutMs = 300;
    startServer(limits);

    HttpClient client(port());
    QTRY_VERIFY(client.isConnected());
    client.send(bytes);
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 5000);
    QCOMPARE(client.received(), QByteArray());
    QTRY_COMPARE(m_server->connectionCount(), 0);
    QCOMPARE(m_log->count(), 0);
}

// The end of a client's input is no disconnect: it has said all it had to.
void TestHttpdServer::halfClosedClientIsAnswered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("zeroCopy");
    const QByteArray file = patternBytes(4 * 1024 * 1024 + 1, 9);
    QTest::newRow("file, sendfile") << "halviccust" << file << true;
    QTest::newRow("file, copy") << "halviccust" << file << false;
    QTest::newRow("refusal") << "index.html" << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n") << true;
}

void TestHttpdServer::halfClosedClientIsAnswered()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, answer);
    QVERIFY(writeFile(QStringLiteral("halviccust"), patternBytes(4 * 1024 * 1024 + 1, 9)));
    startServer(sendingWay());

    HttpClient client(port());
    client.send(request(name));
    client.endInput();
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 10000);
    const bool isFile = name == QLatin1String("halviccust");
    QVERIFY((isFile ? client.body() : client.received()) == answer);
    if (isFile) {
        QTRY_COMPARE(m_log->count(), 2);
        QCOMPARE(m_log->at(1).at(0).toString(), served);
    }
    QTRY_COMPARE(m_server->connectionCount(), 0);
}

void TestHttpdServer::sendingWayIsTheOneAsked_data()
{
    addSendingWays();
}

void TestHttpdServer::sendingWayIsTheOneAsked()
{
    QFETCH(bool, zeroCopy);
#ifndef Q_OS_LINUX
    if (zeroCopy)
        QSKIP("sendfile is used on Linux only");
#endif
    const QByteArray file = patternBytes(1024 * 1024, 10);
    QVERIFY(writeFile(QStringLiteral("askelcust"), file));
    HttpdTrace trace;
    startServer(sendingWay());

    HttpClient client(port());
    client.send(request(QStringLiteral("askelcust")));
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 10000);
    QCOMPARE(client.body(), file);
    QTRY_COMPARE(m_log->count(), 2);
    const QString way = zeroCopy ? QStringLiteral("by sendfile") : QStringLiteral("by copying");
    const QStringList traced = trace.lines().filter(QStringLiteral("bytes sent"));
    QCOMPARE(traced.size(), 1);
    QVERIFY2(traced.first().endsWith(way), qPrintable(traced.first()));
}

// The file is cut short while its answer is under way, as an in-place save
// would do: the peer never gets a byte that was not in the file. Read from
// the file itself, the answer breaks off with a true prefix and the log tells
// of the failure; from the private copy, the file as it was goes out whole.
void TestHttpdServer::shrinkingFileSendsNoForeignBytes_data()
{
    QTest::addColumn<bool>("zeroCopy");
    QTest::addColumn<bool>("whole");
    QTest::newRow("sendfile") << true << true;
    QTest::newRow("copy") << false << false;
}

void TestHttpdServer::shrinkingFileSendsNoForeignBytes()
{
    QFETCH(bool, whole);
#ifndef Q_OS_LINUX
    if (whole)
        QSKIP("files are sent from private copies on Linux only");
#endif
    const QByteArray file = patternBytes(32 * 1024 * 1024, 3);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), file));
    startServer(sendingWay());

    HttpClient client(port());
    client.pause(64 * 1024);
    client.send(request(QStringLiteral("fenziccust")));
    QTRY_VERIFY_WITH_TIMEOUT(client.pendingBytes() > 0, 10000);
    QTest::qWait(300); // let the server fill every buffer on the way and stall
    QVERIFY(QFile::resize(QStringLiteral("fenziccust"), 1024 * 1024));
    client.resume();

    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 20000);
    const QByteArray body = client.body();
    QVERIFY(body == file.left(body.size()));
    QCOMPARE(body.size() == file.size(), whole);
    QTRY_COMPARE(m_log->count(), 2);
    QCOMPARE(lines(*m_log),
             QStringList({announcement(QStringLiteral("fenziccust")), whole ? served : brokenOff}));
}

// A copy kept for later phones never outlives the version of the file it holds.
void TestHttpdServer::changedFileIsServedAnew_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rewritten in place") << "in place";
    QTest::newRow("replaced") << "replaced";
    QTest::newRow("cut") << "cut";
}

void TestHttpdServer::changedFileIsServedAnew()
{
    QFETCH(QString, change);
    const QString name = QStringLiteral("fenziccust");
    const QByteArray before = patternBytes(300 * 1024, 11);
    QVERIFY(writeFile(name, before));
    startServer();

    HttpClient first(port());
    first.send(request(name));
    QTRY_VERIFY_WITH_TIMEOUT(first.isClosed(), 10000);
    QVERIFY(first.body() == before);

    QByteArray after = patternBytes(before.size(), 12);
    if (change == QLatin1String("in place")) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(after), qint64(after.size()));
    } else if (change == QLatin1String("replaced")) {
        QVERIFY(writeFile(QStringLiteral("new"), after));
        QVERIFY(QFile::remove(name));
        QVERIFY(QFile::rename(QStringLiteral("new"), name));
    } else {
        after = before.left(1000);
        QVERIFY(QFile::resize(name, after.size()));
    }

    HttpClient second(port());
    second.send(request(name));
    QTRY_VERIFY_WITH_TIMEOUT(second.isClosed(), 10000);
    QVERIFY(second.body() == after);
    QTRY_COMPARE(m_log->count(), 4);
    QCOMPARE(m_log->at(3).at(0).toString(), served);
}

void TestHttpdServer::stalledReaderIsNoSuccess_data()
{
    addSendingWays();
}

void TestHttpdServer::stalledReaderIsNoSuccess()
{
    const QByteArray file = patternBytes(32 * 1024 * 1024, 4);
    QVERIFY(writeFile(QStringLiteral("esquincust"), file));
    HttpdLimits limits = sendingWay();
    limits.sendIdleTimeoutMs = 400;
    startServer(limits);

    HttpClient client(port());
    client.pause(64 * 1024);
    client.send(request(QStringLiteral("esquincust")));
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(), 2, 15000);
    QCOMPARE(lines(*m_log), QStringList({announcement(QStringLiteral("esquincust")), brokenOff}));

    client.resume();
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 10000);
    QVERIFY(client.body().size() < file.size());
    QVERIFY(client.body() == file.left(client.body().size()));
}

// Half the phones ask for brenitcust, which shares brenitv2cust's bytes, while
// the others fetch their own file: every answer is whole and nothing is written.
void TestHttpdServer::concurrentClients()
{
    const QByteArray own = patternBytes(2 * 1024 * 1024, 5);
    const QByteArray shared = patternBytes(2 * 1024 * 1024 + 5, 6);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), own));
    QVERIFY(writeFile(QStringLiteral("brenitv2cust"), shared));
    const QStringList before = snapshot();
    startServer();

    const int count = 24;
    std::vector<std::unique_ptr<HttpClient>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<HttpClient>(port()));
        clients.back()->send(request(i % 2 ? QStringLiteral("brenitcust") : QStringLiteral("fenziccust")));
    }
    for (int i = 0; i < count; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(clients[size_t(i)]->isClosed(), 30000);
        QVERIFY2(clients[size_t(i)]->body() == (i % 2 ? shared : own), qPrintable(QString::number(i)));
    }
    QTRY_COMPARE(m_log->count(), 2 * count);
    const QStringList log = lines(*m_log);
    QCOMPARE(log.count(served), count);
    QCOMPARE(log.count(announcement(QStringLiteral("brenitcust"))), count / 2);
    QCOMPARE(log.count(announcement(QStringLiteral("fenziccust"))), count / 2);
    QCOMPARE(snapshot(), before);
    QTRY_COMPARE(m_server->connectionCount(), 0);
}

// A connection over the bound per peer address, or one that asks while every
// place is held by an answer under way, is closed unanswered once it has
// waited its while, and a freed place is taken again. The bound per peer
// address keeps one host from taking every place while another host is
// still served.
void TestHttpdServer::connectionBounds_data()
{
    QTest::addColumn<bool>("perPeer");
    QTest::newRow("overall") << false;
    QTest::newRow("per peer") << true;
}

void TestHttpdServer::connectionBounds()
{
    QFETCH(bool, perPeer);
    const QHostAddress other(QStringLiteral("127.0.0.2"));
    if (perPeer && !HostsProcess::hasLoopbackAddresses())
        QSKIP("this system cannot connect from 127.0.0.2");
    const QByteArray file = patternBytes(perPeer ? 10 * 1024 : 32 * 1024 * 1024);
    QVERIFY(writeFile(QStringLiteral("gorvidcust"), file));
    HttpdLimits limits;
    limits.maxConnections = perPeer ? 8 : 2;
    limits.maxConnectionsPerPeer = perPeer ? 2 : 8;
    // Only the bounds may close them.
    limits.requestLineTimeoutMs = 30000;
    limits.stallMs = 60000;
    limits.placeWaitMs = 200;
    startServer(limits);

    HttpClient first(port());
    HttpClient second(port());
    if (!perPeer) {
        // Two readers that take nothing for now hold both places.
        first.pause(64 * 1024);
        second.pause(64 * 1024);
        first.send(request(QStringLiteral("gorvidcust")));
        second.send(request(QStringLiteral("gorvidcust")));
        QTRY_COMPARE(m_log->count(), 2);
    }
    QTRY_COMPARE(m_server->connectionCount(), 2);
    HttpClient third(port());
    if (!perPeer)
        third.send(request(QStringLiteral("gorvidcust")));
    QTRY_VERIFY(third.isClosed());
    QCOMPARE(third.received(), QByteArray());
    QCOMPARE(m_server->connectionCount(), 2);

    if (perPeer) {
        HttpClient elsewhere(port(), other);
        elsewhere.send(request(QStringLiteral("gorvidcust")));
        QTRY_VERIFY(elsewhere.isClosed());
        QCOMPARE(elsewhere.body(), file);
    }

    auto go = [perPeer](HttpClient& client) {
        if (perPeer)
            client.send(request(QStringLiteral("gorvidcust")));
        else
            client.resume();
    };
    go(first);
    QTRY_VERIFY_WITH_TIMEOUT(first.isClosed(), 20000);
    QVERIFY(first.body() == file);
    QTRY_COMPARE(m_server->connectionCount(), 1);
    HttpClient again(port());
    again.send(request(QStringLiteral("gorvidcust")));
    go(second);
    QTRY_VERIFY_WITH_TIMEOUT(again.isClosed() && second.isClosed(), 20000);
    QVERIFY(again.body() == file);
    QVERIFY(second.body() == file);
    QTRY_COMPARE(m_server->connectionCount(), 0);
}

// A connection that asks while every place is held by a reader that reads,
// or while its address holds all it may, is not turned away at once: it
// waits, and is answered in the place the first reader to finish leaves.
void TestHttpdServer::newcomerWaitsForAPlace_data()
{
    QTest::addColumn<bool>("addressFull");
    QTest::newRow("every place is taken") << false;
    QTest::newRow("its address holds all it may") << true;
}

void TestHttpdServer::newcomerWaitsForAPlace()
{
    QFETCH(bool, addressFull);
    const QByteArray file = patternBytes(32 * 1024 * 1024, 16);
    QVERIFY(writeFile(QStringLiteral("gorvidcust"), file));
    HttpdLimits limits;
    if (addressFull)
        limits.maxConnectionsPerPeer = 2;
    else
        limits.maxConnections = 2;
    // The readers hold their places until they end, however long they pause.
    limits.stallMs = 600000;
    limits.sendIdleTimeoutMs = 600000;
    limits.placeWaitMs = 600000;
    startServer(limits);

    HttpClient first(port());
    HttpClient second(port());
    first.pause(64 * 1024);
    second.pause(64 * 1024);
    first.send(request(QStringLiteral("gorvidcust")));
    second.send(request(QStringLiteral("gorvidcust")));
    QTRY_COMPARE(m_log->count(), 2);
    HttpClient newcomer(port());
    newcomer.send(request(QStringLiteral("gorvidcust")));
    QTRY_COMPARE(m_server->connectionCount(), 3);

    first.resume();
    QTRY_VERIFY_WITH_TIMEOUT(first.isClosed() && newcomer.isClosed(), 30000);
    QVERIFY(first.body() == file);
    QVERIFY(newcomer.body() == file);
    second.resume();
    QTRY_VERIFY_WITH_TIMEOUT(second.isClosed(), 30000);
    QVERIFY(second.body() == file);
    QTRY_COMPARE(m_log->count(), 6);
    QCOMPARE(lines(*m_log).count(served), 3);
}

// Connections turned away for want of a place are told in the log, gathered
// into a line for many, with how many and why.
void TestHttpdServer::refusalsAreLoggedTogether_data()
{
    QTest::addColumn<bool>("addressFull");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("why");
    QTest::newRow("an address holds all it may")
        << true << 0 << "Terminals turned away: \\d+, their address already held 2 connections\\.";
    QTest::newRow("no place to answer in came in time")
        << false << 0 << "Terminals turned away: \\d+, all 2 places to answer in were taken\\.";
    QTest::newRow("every place to wait in is taken")
        << false << 2 << "Terminals turned away on arrival: \\d+, all 2 places to wait in were taken\\.";
}

void TestHttpdServer::refusalsAreLoggedTogether()
{
    QFETCH(bool, addressFull);
    QFETCH(int, waiting);
    QFETCH(QString, why);
    QVERIFY(writeFile(QStringLiteral("gorvidcust"), patternBytes(32 * 1024 * 1024)));
    HttpdLimits limits;
    limits.maxConnections = 2;
    limits.maxConnectionsPerPeer = addressFull ? 2 : 32;
    limits.requestLineTimeoutMs = 30000;
    limits.stallMs = 60000;
    limits.placeWaitMs = waiting > 0 ? 30000 : 200;
    startServer(limits);

    // Two connections hold what their address, or the server, has room for,
    // and as many may wait for a place while newcomers come.
    std::vector<std::unique_ptr<HttpClient>> clients;
    for (int i = 0; i < 2 + waiting; ++i) {
        clients.push_back(std::make_unique<HttpClient>(port()));
        if (!addressFull) {
            clients.back()->pause(64 * 1024);
            clients.back()->send(request(QStringLiteral("gorvidcust")));
        }
        // One by one: a newcomer may not push out one whose request line is on its way.
        QTRY_COMPARE(m_server->connectionCount(), i + 1);
        // The first two are answered before the next comes, however slowly this machine reads.
        if (!addressFull && i < 2)
            QTRY_VERIFY(clients.back()->pendingBytes() > 0 || !clients.back()->received().isEmpty());
    }
    QTest::qWait(200); // their request lines are read: they have asked
    QElapsedTimer refusing;
    refusing.start();
    const int turnedAway = 8;
    for (int i = 0; i < turnedAway; ++i) {
        clients.push_back(std::make_unique<HttpClient>(port()));
        clients.back()->send(request(QStringLiteral("gorvidcust")));
    }
    auto closed = [&clients] {
        return int(
            std::count_if(clients.begin(), clients.end(), [](const auto& c) { return c->isClosed(); }));
    };
    QTRY_COMPARE_WITH_TIMEOUT(closed(), turnedAway, 10000);

    // Every connection turned away is counted, whichever way it went. (A
    // QTcpSocket reset while it connects may connect again by itself, so a
    // client may be turned away more than once.)
    const QRegularExpression told(QStringLiteral(
        "(?:turned away|turned away on arrival|asked for a file|waited for a place): (\\d+), "));
    auto toldCount = [this, &told] {
        int count = 0;
        for (const QString& line : lines(*m_log)) {
            for (auto match = told.globalMatch(line); match.hasNext();)
                count += match.next().captured(1).toInt();
        }
        return count;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(toldCount() >= turnedAway, qPrintable(lines(*m_log).join(QLatin1Char('\n'))),
                              10000);
    const QStringList toldLines = lines(*m_log).filter(told);
    QVERIFY2(toldLines.join(QLatin1Char('\n')).contains(QRegularExpression(why)),
             qPrintable(toldLines.join(QLatin1Char('\n'))));
    // Gathered: a line a report, however long this machine took to turn them away.
    const int reports = int(refusing.elapsed() / kRefusalReportMs) + 1;
    QVERIFY2(toldLines.size() <= qMax(2, reports), qPrintable(toldLines.join(QLatin1Char('\n'))));
}

// A few addresses whose answers take every place they may hold still leave
// the last places to the other addresses: phones elsewhere are served.
void TestHttpdServer::busyAddressesLeavePlacesForOthers()
{
    const QStringList busy = {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    const QStringList phones = {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.4")};
    if (!HostsProcess::hasLoopbackAddresses())
        QSKIP("this system cannot connect from other loopback addresses");
    QVERIFY(writeFile(QStringLiteral("gorvidcust"), patternBytes(32 * 1024 * 1024)));
    const QByteArray file = patternBytes(10 * 1024);
    QVERIFY(writeFile(QStringLiteral("halviccust"), file));
    HttpdLimits limits;
    limits.maxConnections = 8;
    limits.maxConnectionsPerPeer = 4;
    limits.reservedConnections = 2;
    limits.lightPeerConnections = 1;
    limits.stallMs = 60000; // only the bounds may close them
    limits.placeWaitMs = 200;
    startServer(limits);

    // Each busy host asks for every place it may hold, together every place
    // there is, and takes nothing for now.
    std::vector<std::unique_ptr<HttpClient>> held;
    for (const QString& address : busy) {
        for (int i = 0; i < limits.maxConnectionsPerPeer; ++i) {
            held.push_back(std::make_unique<HttpClient>(port(), QHostAddress(address)));
            held.back()->pause(64 * 1024);
            held.back()->send(request(QStringLiteral("gorvidcust")));
        }
    }
    auto refused = [&held] {
        return int(std::count_if(held.begin(), held.end(), [](const auto& c) { return c->isClosed(); }));
    };
    const int answered = limits.maxConnections - limits.reservedConnections;
    QTRY_COMPARE(refused(), int(held.size()) - answered);
    QTRY_COMPARE(m_server->connectionCount(), answered);

    std::vector<std::unique_ptr<HttpClient>> served;
    for (const QString& address : phones) {
        served.push_back(std::make_unique<HttpClient>(port(), QHostAddress(address)));
        served.back()->send(request(QStringLiteral("halviccust")));
    }
    for (const auto& phone : served) {
        QTRY_VERIFY(phone->isClosed());
        QCOMPARE(phone->body(), file);
    }
}

// Many addresses of the network each hold a few connections that ask for
// nothing, ask slowly, or stop reading, together more than there are places:
// phones elsewhere, one after the other, still get their file, as the
// connections without a request line, or the stalled readers, give their
// places up.
void TestHttpdServer::crowdLeavesPhoneItsFile_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("connections that ask for nothing") << "idle";
    QTest::newRow("request lines sent slowly") << "slowline";
    QTest::newRow("readers that stall") << "stall";
}

void TestHttpdServer::crowdLeavesPhoneItsFile()
{
    QFETCH(QString, mode);
    if (!HostsProcess::hasLoopbackAddresses())
        QSKIP("this system cannot connect from other loopback addresses");
    const QByteArray file = patternBytes(1024 * 1024, 14);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), file));
    startServerForCrowd(60);

    HostsProcess crowd;
    crowd.startCrowd(port(), mode, 40, 3, {QStringLiteral("--reconnect-ms"), QStringLiteral("200")});
    settleCrowd(crowd, 60);

    expectAnswered(3, file.size());
}

// Hosts that each hold one connection, together more than there are places:
// readers under the floor rate, fetchers that keep their connections open
// after the answer, readers that stall. Phones elsewhere, one after the
// other, still get their file: each waits for a place, the slow readers give
// theirs up whatever their addresses hold, and a lingering answer the peer
// has taken holds none.
// The log tells the readers that were cut off for it.
void TestHttpdServer::oneConnectionPerHostLeavesPhoneItsFile_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("cutOff");
    QTest::newRow("readers under the floor rate") << "trickle" << true;
    QTest::newRow("fetchers that linger") << "linger" << false;
    QTest::newRow("readers that stall") << "stall" << true;
}

void TestHttpdServer::oneConnectionPerHostLeavesPhoneItsFile()
{
    QFETCH(QString, mode);
    QFETCH(bool, cutOff);
    if (!HostsProcess::hasLoopbackAddresses())
        QSKIP("this system cannot connect from other loopback addresses");
    const QByteArray file = patternBytes(1024 * 1024, 17);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), file));
    startServerForCrowd(24);

    HostsProcess crowd;
    crowd.startCrowd(port(), mode, 60, 1,
                     {QStringLiteral("--reconnect-ms"), QStringLiteral("200"), QStringLiteral("--size"),
                      QString::number(file.size())});
    settleCrowd(crowd, 24, cutOff ? 60 : 0);
    // The fetchers are so many phones that came first: until the server
    // has taken their addresses for a crowd, a phone that finds every place
    // to wait in held by them, their answers not yet lingering, is turned
    // away at once and comes again, as a phone does. The phones come once
    // there are answers that linger.
    const bool fetchers = mode == QLatin1String("linger");
    if (fetchers)
        QTRY_VERIFY_WITH_TIMEOUT(!m_trace->lines().filter(QStringLiteral("lingers")).isEmpty(), 60000);

    expectAnswered(5, file.size(), QStringList(), fetchers ? 3 : 1);
    if (cutOff) {
        const QString told =
            QStringLiteral("each had taken less than 16 KB a second while others waited for a place.");
        QTRY_VERIFY2(!lines(*m_log)
                          .filter(QRegularExpression(QStringLiteral("Terminals cut off: \\d+, ") +
                                                     QRegularExpression::escape(told)))
                          .isEmpty(),
                     qPrintable(lines(*m_log).filter(QStringLiteral("Terminals")).join(QLatin1Char('\n'))));
    }
}

// Crowds that come back the moment a connection of theirs is turned away,
// together more than twice the places, keep every place to wait in taken by
// requests: many slow readers from a few hosts, one slow or zero-window reader
// from each of many hosts, and two slow readers from each host beside hosts
// that send their request line slowly. Phones elsewhere, one after the
// other, still find a place to wait in and are answered: a newcomer takes the
// place to wait in of a request whose address was turned away lately or holds
// others, and waits ahead of them for a place to be answered in.
void TestHttpdServer::crowdThatComesBackAtOnceLeavesPhoneAWait_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("addresses");
    QTest::addColumn<int>("perAddress");
    QTest::addColumn<int>("slowLines");
    QTest::newRow("slow readers, many from each host") << "trickle" << 4 << 16 << 0;
    QTest::newRow("slow readers, one from each host") << "trickle" << 80 << 1 << 0;
    QTest::newRow("zero-window readers, one from each host") << "stall" << 80 << 1 << 0;
    QTest::newRow("slow readers, two from each host, and slow lines") << "trickle" << 30 << 2 << 20;
}

void TestHttpdServer::crowdThatComesBackAtOnceLeavesPhoneAWait()
{
    QFETCH(QString, mode);
    QFETCH(int, addresses);
    QFETCH(int, perAddress);
    QFETCH(int, slowLines);
    if (!HostsProcess::hasLoopbackAddresses())
        QSKIP("this system cannot connect from other loopback addresses");
    const QByteArray file = patternBytes(512 * 1024, 18);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), file));
    startServerForCrowd(12);

    const QStringList atOnce = {QStringLiteral("--reconnect-ms"), QStringLiteral("10")};
    HostsProcess lineSenders;
    if (slowLines > 0) {
        lineSenders.startCrowd(port(), QStringLiteral("slowline"), slowLines, 1,
                               atOnce +
                                   QStringList{QStringLiteral("--first"), QString::number(2 + addresses)});
        QTRY_VERIFY_WITH_TIMEOUT(lineSenders.isReady(), 20000);
    }
    HostsProcess crowd;
    crowd.startCrowd(port(), mode, addresses, perAddress, atOnce);
    // Hosts of one or two connections each look like phones until the
    // server has judged their readers; a host of many is known as it comes.
    settleCrowd(crowd, 2 * 12, perAddress <= 2 ? addresses : 0);

    expectAnswered(5, file.size());
}

// Phones that read at one and a half times the floor rate while a crowd of
// slow readers waits for places are never taken for slow readers, though the
// peer's system acknowledges their bytes only now and then, a receive window
// at a time: each gets its file whole.
void TestHttpdServer::readerAboveTheFloorIsNeverCut()
{
    if (!HostsProcess::hasLoopbackAddresses())
        QSKIP("this system cannot connect from other loopback addresses");
    const QByteArray file = patternBytes(384 * 1024, 19);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), file));
    startServerForCrowd(24);

    HostsProcess crowd;
    crowd.startCrowd(port(), QStringLiteral("trickle"), 60, 1,
                     {QStringLiteral("--reconnect-ms"), QStringLiteral("200")});
    settleCrowd(crowd, 24, 60);

    const HttpdLimits& limits = m_server->limits();
    const qint64 floor = qint64(limits.stallBytes) * 1000 / limits.stallMs;
    expectAnswered(2, file.size(),
                   {QStringLiteral("--rate"), QString::number(floor * 3 / 2), QStringLiteral("--timeout-ms"),
                    QStringLiteral("30000")});
}

// Under an open-file limit far below what the connections would take, the
// server holds no more of them than its descriptors allow: the program lives
// on and phones get their file.
void TestHttpdServer::lowOpenFileLimit()
{
    if (!HostsProcess::hasLoopbackAddresses())
        QSKIP("this system cannot connect from other loopback addresses");
    const qint64 free = HttpdDescriptors::available();
    if (free < 0)
        QSKIP("this system does not tell how many descriptors are open");
    const QByteArray file = patternBytes(1024 * 1024, 15);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), file));
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(qint64(saved.rlim_cur) - free + 120);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    auto restore = qScopeGuard([&saved] { ::setrlimit(RLIMIT_NOFILE, &saved); });
    HttpdLimits limits;
    limits.requestLineTimeoutMs = 30000; // only the bounds may close them
    startServer(limits);
    QVERIFY2(m_server->places() < 120, qPrintable(QString::number(m_server->places())));

    HostsProcess crowd;
    crowd.startCrowd(port(), QStringLiteral("idle"), 50, 4,
                     {QStringLiteral("--reconnect-ms"), QStringLiteral("200")});
    QTRY_VERIFY_WITH_TIMEOUT(crowd.isReady(), 20000);
    // The count moves as newcomers take the places of others: once is enough.
    bool filled = false;
    QTRY_VERIFY_WITH_TIMEOUT((filled = filled || m_server->connectionCount() == m_server->places()), 60000);
    // The crowd asks for more than the places: the log tells some turned away.
    QTRY_VERIFY_WITH_TIMEOUT(
        !lines(*m_log)
             .filter(QRegularExpression(QStringLiteral("^(Terminals turned away|Connections closed before)")))
             .isEmpty(),
        20000);

    expectAnswered(3, file.size());
}

// While too many connections that gave their places up are still closing
// (here one), newcomers wait in the system's queue; accepting goes on the
// moment fewer are, not at the serving thread's next look at its clocks
// (which here never comes within the test), and each rest is told in the
// trace with its end.
void TestHttpdServer::acceptingGoesOnOnceFewerAreClosing()
{
    if (!HostsProcess::hasLoopbackAddresses())
        QSKIP("this system cannot connect from other loopback addresses");
    const QByteArray file = patternBytes(64 * 1024, 21);
    QVERIFY(writeFile(QStringLiteral("fenziccust"), file));
    HttpdLimits limits;
    limits.maxConnections = 8;
    limits.descriptorMargin = 2;
    limits.pollSliceMs = 600000;
    limits.requestLineTimeoutMs = 600000;
    m_trace = std::make_unique<HttpdTrace>();
    startServer(limits);

    // Silent connections that come back at once: each newcomer takes the
    // place to wait in of one that has waited, whose thread then closes it.
    HostsProcess crowd;
    crowd.startCrowd(port(), QStringLiteral("idle"), 40, 1,
                     {QStringLiteral("--reconnect-ms"), QStringLiteral("20")});
    QTRY_VERIFY_WITH_TIMEOUT(crowd.isReady(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_trace->lines().filter(QStringLiteral("accepting rests")).isEmpty(), 60000);
    expectAnswered(3, file.size(), QStringList(), 3);
    const QStringList rests = m_trace->lines().filter(QStringLiteral("accepting rests"));
    QTRY_VERIFY_WITH_TIMEOUT(m_trace->lines().filter(QStringLiteral("accepting resumes")).size() >=
                                 rests.size() - limits.serveThreads,
                             20000);
}

// A client that goes on talking while it takes the answer gets every byte:
// the server reads and drops what it says until the whole file has arrived,
// and only then logs the transfer as finished.
void TestHttpdServer::lingeringCloseDeliversEveryByte_data()
{
    addSendingWays();
}

void TestHttpdServer::lingeringCloseDeliversEveryByte()
{
    const QByteArray file = patternBytes(8 * 1024 * 1024, 13);
    QVERIFY(writeFile(QStringLiteral("delmorcust"), file));
    startServer(sendingWay());

    HttpClient client(port());
    client.keepTalking();
    client.send(request(QStringLiteral("delmorcust")));
    QTRY_VERIFY_WITH_TIMEOUT(client.isClosed(), 20000);
    QCOMPARE(client.body().size(), file.size());
    QVERIFY(client.body() == file);
    QTRY_COMPARE(m_log->count(), 2);
    QCOMPARE(lines(*m_log), QStringList({announcement(QStringLiteral("delmorcust")), served}));
    QTRY_COMPARE(m_server->connectionCount(), 0);
}

// With the default half-minute times, only a stop that really ends the
// connections lets them close within QTRY's few seconds.
void TestHttpdServer::stopEndsEveryConnection_data()
{
    addSendingWays();
}

void TestHttpdServer::stopEndsEveryConnection()
{
    const QByteArray file = patternBytes(32 * 1024 * 1024, 7);
    QVERIFY(writeFile(QStringLiteral("delmorcust"), file));
    HttpdLimits limits = sendingWay();
    limits.requestLineTimeoutMs = 30000;
    startServer(limits);

    HttpClient idle(port());
    HttpClient stalled(port());
    stalled.pause(64 * 1024);
    stalled.send(request(QStringLiteral("delmorcust")));
    QTRY_COMPARE(m_log->count(), 1);
    QTRY_COMPARE(m_server->connectionCount(), 2);

    m_server->stopServing();
    QVERIFY(!m_server->isListening());
    QTRY_COMPARE(m_server->connectionCount(), 0);
    QTRY_VERIFY(idle.isClosed());
    stalled.resume();
    QTRY_VERIFY(stalled.isClosed());
    QVERIFY(stalled.body().size() < file.size());
    QTRY_COMPARE(m_log->count(), 2);
    QCOMPARE(m_log->at(1).at(0).toString(), brokenOff);

    HttpClient late(port());
    QTRY_VERIFY(late.isClosed());
    QCOMPARE(late.received(), QByteArray());
}

void TestHttpdServer::curlFetchesByteForByte_data()
{
    addSendingWays();
}

void TestHttpdServer::curlFetchesByteForByte()
{
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty())
        QSKIP("curl is not installed");
    const QByteArray file = patternBytes(3 * 1024 * 1024 + 11, 8);
    QVERIFY(writeFile(QStringLiteral("esquincust"), file));
    startServer(sendingWay());

    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(curl, {QStringLiteral("-sS"), QStringLiteral("-0"), QStringLiteral("--max-time"),
                         QStringLiteral("20"), QStringLiteral("-o"), QStringLiteral("fetched"),
                         QStringLiteral("http://127.0.0.1:%1/esquincust").arg(port())});
    // Waiting through the event loop: the server accepts in this thread.
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(readFile(QStringLiteral("fetched")) == file);
    QTRY_COMPARE(m_log->count(), 2);
    QCOMPARE(lines(*m_log), QStringList({announcement(QStringLiteral("esquincust")), served}));
}

VC_TEST_MAIN(TestHttpdServer)
#include "tst_HttpdServer.moc"
