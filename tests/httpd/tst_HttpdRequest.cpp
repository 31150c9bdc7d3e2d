/*
 * Checks with Qt Test's data-driven slots how HttpdRequest::parse judges received bytes under
 * default HttpdLimits, the order of served names, the exact bytes HttpdAnswer builds for its
 * answers, and which file HttpdAnswer::sourceFile picks. Each *_data slot fills a table of rows,
 * and the slot of the same name fetches every row in turn and compares. The sourceFile rows create
 * and remove a file in the current directory, so they depend on where the test runs.
 */
#include "HttpdAnswer.h"
#include "HttpdRequest.h"
#include "TestMain.h"

#include <QFile>

using HttpdRequest::Status;

// Registers Status as a metatype so that it can be a column type in QTest::addColumn and be read
// back with QFETCH.
Q_DECLARE_METATYPE(HttpdRequest::Status)

class TestHttpdRequest : public QObject
{
    Q_OBJECT

private slots:
    void servedNamesInSearchOrder();
    void parse_data();
    void parse();
    void lineAndHeaderLimits_data();
    void lineAndHeaderLimits();
    void answerHeaderBytes();
    void sourceFile_data();
    void sourceFile();
};

void TestHttpdRequest::servedNamesInSearchOrder()
{
    // Compared in order: the "askel before fenzic" and "askel after fenzic" rows show that when a
    // line holds two names, the one earlier in this list wins, wherever it stands in the line.
    QCOMPARE(HttpdRequest::servedNames(),
             QStringList({"askelcust", "brenitcust", "brenitv2cust", "imbrelcust", "delmorcust", "fenziccust",
                          "esquincust", "halviccust", "gorvidcust"}));
}

void TestHttpdRequest::parse_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("name");

    const QByteArray end = "Host: 10.0.0.2\r\n\r\n";
    QTest::newRow("plain") << QByteArray("GET /esquincust HTTP/1.1\r\n") + end << Status::Served
                           << "esquincust";
    QTest::newRow("answered at its line")
        << QByteArray("GET /fenziccust HTTP/1.0\r\n") << Status::Served << "fenziccust";
    QTest::newRow("bare LF") << QByteArray("GET /halviccust HTTP/1.0\n") << Status::Served << "halviccust";
    // One row per served name, so a name added to servedNames is covered here without touching
    // this table.
    for (const QString& name : HttpdRequest::servedNames())
        QTest::addRow("name %s", qPrintable(name))
            << QByteArray("GET /" + name.toLatin1() + " HTTP/1.1\r\n") << Status::Served << name;
    QTest::newRow("askel before fenzic")
        << QByteArray("GET /fenziccust?askelcust HTTP/1.1\r\n") << Status::Served << "askelcust";
    QTest::newRow("askel after fenzic")
        << QByteArray("GET /askelcust/fenziccust HTTP/1.1\r\n") << Status::Served << "askelcust";
    QTest::newRow("brenitv2 is not brenit")
        << QByteArray("GET /brenitv2cust HTTP/1.1\r\n") << Status::Served << "brenitv2cust";
    // A line that starts with "GETX", has no HTTP version and holds the name after other text is
    // still served: the name is searched for in the whole line.
    QTest::newRow("anywhere in the line")
        << QByteArray("GETX /../../etc?gorvidcust\r\n") << Status::Served << "gorvidcust";
    QTest::newRow("blank lines first")
        << QByteArray("\r\n\r\nGET /delmorcust HTTP/1.0\r\n") << Status::Served << "delmorcust";
    QTest::newRow("upper-case name") << QByteArray("GET /ESQUINCUST HTTP/1.1\r\n") + end << Status::NotServed
                                     << "";
    QTest::newRow("lower-case method")
        << QByteArray("get /esquincust HTTP/1.1\r\n") + end << Status::NotServed << "";
    QTest::newRow("HEAD") << QByteArray("HEAD /esquincust HTTP/1.1\r\n") + end << Status::NotServed << "";
    QTest::newRow("unknown name") << QByteArray("GET /index.html HTTP/1.1\r\n") + end << Status::NotServed
                                  << "";
    QTest::newRow("name only in a header")
        << QByteArray("GET / HTTP/1.1\r\nReferer: /fenziccust\r\n\r\n") << Status::NotServed << "";
    // The request line decides at once: no header is waited for, and no later line serves.
    QTest::newRow("headers not ended")
        << QByteArray("GET /x HTTP/1.1\r\nHost: x\r\n") << Status::NotServed << "";
    QTest::newRow("only the line") << QByteArray("GET /index.html HTTP/1.1\r\n") << Status::NotServed << "";
    QTest::newRow("served GET after a header line")
        << QByteArray("Host: x\r\nGET /imbrelcust HTTP/1.0\r\n") << Status::NotServed << "";
    QTest::newRow("served GET as the second request line")
        << QByteArray("GET /nothing HTTP/1.1\r\nGET /askelcust HTTP/1.1\r\n") << Status::NotServed << "";

    // Without a line end, or with only blank lines so far, parse cannot decide yet and waits for
    // more bytes.
    QTest::newRow("nothing yet") << QByteArray() << Status::Incomplete << "";
    QTest::newRow("line not ended") << QByteArray("GET /esquincust HTTP/1.1") << Status::Incomplete << "";
    QTest::newRow("split name") << QByteArray("GET /esq") << Status::Incomplete << "";
    QTest::newRow("only blank lines") << QByteArray("\r\n\r\n") << Status::Incomplete << "";
}

void TestHttpdRequest::parse()
{
    QFETCH(QByteArray, received);
    QFETCH(Status, status);
    QFETCH(QString, name);

    // Default limits here; in every row that is not Served, the expected name is empty.
    const HttpdRequest::Verdict verdict = HttpdRequest::parse(received, HttpdLimits());
    QCOMPARE(verdict.status, status);
    QCOMPARE(verdict.name, name);
}

// Lines are judged whole: a line over the limit is refused, never cut into
// pieces that might each look like a request.
void TestHttpdRequest::lineAndHeaderLimits_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<Status>("status");

    const HttpdLimits limits;
    const QByteArray get = "GET /esquincust";
    // Builds a line of exactly length bytes, counting its CRLF: head "GET /esquincust" (15 bytes)
    // with length 100 gives 83 'a's and then "\r\n".
    auto line = [](const QByteArray& head, int length) { // length with "\r\n"
        return head + QByteArray(length - head.size() - 2, 'a') + "\r\n";
    };
    QTest::newRow("line at the limit") << line(get, limits.maxLineBytes) << Status::Served;
    // A single byte over maxLineBytes makes the line TooLarge even though the name lies well
    // inside it.
    QTest::newRow("line one over") << line(get, limits.maxLineBytes + 1) << Status::TooLarge;
    QTest::newRow("name after the limit") << line("GET /", limits.maxLineBytes + 30) + "esquincust\r\n"
                                          << Status::TooLarge;
    QTest::newRow("name after the limit, one line")
        << QByteArray("GET /" + QByteArray(limits.maxLineBytes, 'a') + "esquincust HTTP/1.1\r\n")
        << Status::TooLarge;
    // One byte short, a bare "\n" would still end the line at exactly maxLineBytes, so parse
    // waits. At maxLineBytes even the shortest line end would overflow, so it refuses at once.
    QTest::newRow("open line one short") << QByteArray(limits.maxLineBytes - 1, 'a') << Status::Incomplete;
    QTest::newRow("open line at the limit") << QByteArray(limits.maxLineBytes, 'a') << Status::TooLarge;

    // Blank lines before the request line count towards the header limit.
    const QByteArray request = "GET /fenziccust HTTP/1.0\r\n";
    // Fills what the request leaves of the header limit with CRLF pairs. pad then adds the odd
    // byte as a single LF: with a limit of 101 and the 26-byte request, 37 pairs (74 bytes) and 1
    // LF give exactly 101.
    const QByteArray blanks = QByteArray("\r\n").repeated((limits.maxHeaderBytes - request.size()) / 2);
    const QByteArray pad(limits.maxHeaderBytes - blanks.size() - request.size(), '\n');
    QTest::newRow("GET line ends at the header limit") << blanks + pad + request << Status::Served;
    // The extra "\n" moves the request line's end one byte past the header limit.
    QTest::newRow("GET line ends one past it") << blanks + pad + "\n" + request << Status::TooLarge;
    // No line end ever arrives, and the bytes already exceed the header limit, so parse refuses
    // without waiting.
    QTest::newRow("header limit without a line end")
        << blanks + pad + QByteArray(request.size() + 1, 'a') << Status::TooLarge;
    // The served line decides at once, so the junk after it, far beyond both limits, does not
    // change the verdict.
    QTest::newRow("served line before junk")
        << QByteArray(request + QByteArray(20000, 'z')) << Status::Served;
}

void TestHttpdRequest::lineAndHeaderLimits()
{
    QFETCH(QByteArray, received);
    QFETCH(Status, status);
    QCOMPARE(HttpdRequest::parse(received, HttpdLimits()).status, status);
}

void TestHttpdRequest::answerHeaderBytes()
{
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
    // Last-Modified carries when in Qt::TextDate form, so the expected bytes follow that
    // formatting.
    QCOMPARE(HttpdAnswer::header(when), QByteArray("HTTP/1.0 200 Ok\r\n"
                                                   "Server: Revurer/1.0\r\n"
                                                   "Last-Modified: ") +
                                            when.toString(Qt::TextDate).toUtf8() +
                                            QByteArray("\r\n"
                                                       "Accept-Ranges: bytes\r\n"
                                                       "\r\n"));
    QCOMPARE(HttpdAnswer::notFound(), QByteArray("HTTP/1.0 404 Not Found\r\n\r\n"));
    QCOMPARE(HttpdAnswer::badRequest(), QByteArray("HTTP/1.0 400 Bad Request\r\n\r\n"));
}

void TestHttpdRequest::sourceFile_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");

    // brenitcust and imbrelcust are redirected to brenitv2cust only while that file exists; other
    // names keep their own file.
    QTest::newRow("brenit from shared") << true << "brenitcust"
                                        << "brenitv2cust";
    QTest::newRow("imbrel from shared") << true << "imbrelcust"
                                        << "brenitv2cust";
    QTest::newRow("brenitv2 itself") << true << "brenitv2cust"
                                     << "brenitv2cust";
    QTest::newRow("others keep theirs") << true << "fenziccust"
                                        << "fenziccust";
    QTest::newRow("brenit without shared") << false << "brenitcust"
                                           << "brenitcust";
    QTest::newRow("imbrel without shared") << false << "imbrelcust"
                                           << "imbrelcust";
}

void TestHttpdRequest::sourceFile()
{
    QFETCH(bool, shared);
    QFETCH(QString, name);
    QFETCH(QString, file);

    // Removes any file left by an earlier row so that each row starts without it. An empty file
    // created below is enough for it to be picked.
    QFile::remove(QStringLiteral("brenitv2cust"));
    if (shared) {
        QFile f(QStringLiteral("brenitv2cust"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(HttpdAnswer::sourceFile(name), file);
}

VC_TEST_MAIN(TestHttpdRequest)
#include "tst_HttpdRequest.moc"
