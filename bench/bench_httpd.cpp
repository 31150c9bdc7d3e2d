// Load on the provisioning server: a 5 MB cust file fetched by 1, 50 and 200
// clients at once on 127.0.0.1. Prints requests/s, MB/s, failures and the
// peak resident memory; makes no assertions.
// With "--serve FOLDER [--copy]" it only serves FOLDER on a free port of
// 127.0.0.1, printing the port, until it is killed (bench/httpd_load.sh drives
// it with wrk); --copy sends every file through memory instead of sendfile.
// All clients come from one address here, standing for as many phones, so the
// bound per peer address is lifted to the overall one.

#include "HttpdServer.h"

#include <QCoreApplication>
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
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    HttpdLimits limits;
    limits.maxConnectionsPerPeer = limits.maxConnections;
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], "--serve") == 0) {
        QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
        limits.zeroCopy = !(argc == 4 && qstrcmp(argv[3], "--copy") == 0);
        static HttpdServer server;
        server.setLimits(limits);
        if (!server.listen(QHostAddress::LocalHost, 0))
            return 1;
        std::printf("%u\n", unsigned(server.serverPort()));
        std::fflush(stdout);
        return app.exec();
    }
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
        // Let the server's own event loop accept while the clients run.
        while (std::any_of(runs.cbegin(), runs.cend(), [](const QFuture<void>& f) { return !f.isFinished(); }))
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
