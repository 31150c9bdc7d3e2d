// Load on the provisioning server: a 5 MB cust file fetched by 1, 50 and 200
// clients at once on 127.0.0.1. Prints requests/s, MB/s, failures and the
// peak resident memory; makes no assertions.
// bench/httpd_load.sh drives the two serving modes with wrk, beside nginx:
//   --window FOLDER   the program as the administrator runs it: the main
//                     window, its server opened as "&Open HTTPD" does (port
//                     80, or a free port), the request log shown, FOLDER the
//                     program's folder
//   --serve FOLDER [--copy] [--one-address]
//                     the server alone on a free port of 127.0.0.1; --copy
//                     sends every file through memory instead of sendfile;
//                     --one-address lifts the bounds per peer address for
//                     clients that all come from one address, standing for
//                     as many phones (wrk)
// Both print the port and their process id and serve until killed, with the
// program's own limits: their clients come from many loopback addresses, as
// phones do. Run alone, the benchmark's own clients come from one address,
// standing for as many phones, so the bounds per peer address (its share,
// the places kept for others) are lifted for it.

#include "HttpdDescriptors.h"
#include "HttpdServer.h"
#include "HttpdService.h"
#include "MainWindow.h"
#include "SilentPrompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>

namespace {
constexpr qint64 kFileSize = 5 * 1024 * 1024;

// One HTTP/1.0 fetch; true when the whole answer arrived.
bool fetch(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return false;
    socket.write("GET /fenziccust HTTP/1.0\r\n\r\n");
    qint64 received = 0;
    while (socket.waitForReadyRead(10000))
        received += socket.readAll().size();
    return received > kFileSize;
}

// The clients of the benchmark run alone all come from one address, standing
// for as many phones: the bounds per peer address are lifted.
HttpdLimits oneAddressForMany()
{
    HttpdLimits limits;
    limits.maxConnectionsPerPeer = 2 * limits.maxConnections;
    limits.reservedConnections = 0;
    return limits;
}

// The port to load, and the process whose memory to read.
void printPort(quint16 port)
{
    std::printf("%u %lld\n", unsigned(port), qint64(QCoreApplication::applicationPid()));
    std::fflush(stdout);
}

int serveInWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    SilentPrompt prompt;
    UserPrompt::setInstance(&prompt);
    MainWindow window;
    window.show();
    if (!window.startHttpd())
        return 1;
    printPort(window.httpdService->port());
    return QApplication::exec();
}

int serveAlone(const QString& folder, bool copy, bool oneAddress)
{
    QDir::setCurrent(folder);
    HttpdLimits limits = oneAddress ? oneAddressForMany() : HttpdLimits();
    limits.zeroCopy = !copy;
    static HttpdServer server;
    server.setLimits(limits);
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    printPort(server.serverPort());
    return QCoreApplication::exec();
}
} // namespace

int main(int argc, char** argv)
{
    // As the program itself does at start.
    HttpdDescriptors::raiseLimit();
    if (argc == 3 && qstrcmp(argv[1], "--window") == 0)
        return serveInWindow(argc, argv);
    QCoreApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--serve") == 0) {
        const QStringList options = QCoreApplication::arguments().mid(3);
        return serveAlone(QString::fromLocal8Bit(argv[2]), options.contains(QStringLiteral("--copy")),
                          options.contains(QStringLiteral("--one-address")));
    }
    const HttpdLimits limits = oneAddressForMany();

    QTemporaryDir work;
    QDir::setCurrent(work.path());
    QFile file(QStringLiteral("fenziccust"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(kFileSize, 'c')) != kFileSize)
        return 1;
    file.close();

    HttpdServer server;
    server.setLimits(limits);
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    const quint16 port = server.serverPort();

    for (int clients : {1, 50, 200}) {
        std::atomic<int> failures{0};
        QElapsedTimer timer;
        timer.start();
        QList<QFuture<void>> runs;
        QThreadPool pool;
        pool.setMaxThreadCount(clients);
        for (int i = 0; i < clients; ++i)
            runs << QtConcurrent::run(&pool, [&failures, port] {
                if (!fetch(port))
                    ++failures;
            });
        while (
            std::any_of(runs.cbegin(), runs.cend(), [](const QFuture<void>& f) { return !f.isFinished(); }))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        std::printf("%3d clients: %.1f requests/s, %.1f MB/s, %d failures\n", clients, clients / seconds,
                    clients * double(kFileSize) / 1048576.0 / seconds, failures.load());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %ld MB\n", usage.ru_maxrss / 1024);
    server.stopServing();
    return 0;
}
