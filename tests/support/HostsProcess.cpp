/*
 * Runs the httpd_crowd helper that sits beside the test binary. startCrowd and startPhone turn
 * their numbers into command-line arguments and hand them to run. The helper's error output goes
 * to the test's own, and output() gathers its standard output.
 */
#include "HostsProcess.h"

#include <QCoreApplication>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

HostsProcess::HostsProcess()
{
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

HostsProcess::~HostsProcess()
{
    if (state() == QProcess::NotRunning)
        return;
    closeWriteChannel();
    // After its input closes, the helper gets two seconds to exit before it is killed.
    if (!waitForFinished(2000)) {
        kill();
        waitForFinished(2000);
    }
}

void HostsProcess::startCrowd(quint16 port, const QString& mode, int addresses, int perAddress,
                              const QStringList& options)
{
    run(QStringList{QString::number(port), mode, QString::number(addresses), QString::number(perAddress)} +
        options);
}

void HostsProcess::startPhone(quint16 port, int count, int from, qint64 size, const QStringList& options)
{
    run(QStringList{QString::number(port), QStringLiteral("phone"), QString::number(count),
                    QStringLiteral("--first"), QString::number(from), QStringLiteral("--size"),
                    QString::number(size)} +
        options);
}

QByteArray HostsProcess::output()
{
    // Reading drains the process buffer, so each call appends to m_output and returns everything
    // seen so far.
    m_output += readAllStandardOutput();
    return m_output;
}

bool HostsProcess::hasLoopbackAddresses()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The address is 127.0.0.2. Binding a socket to it succeeds only where the system accepts
    // loopback addresses other than 127.0.0.1.
    address.sin_addr.s_addr = htonl((127u << 24) | 2u);
    const bool bound =
        probe >= 0 && ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (probe >= 0)
        ::close(probe);
    return bound;
}

void HostsProcess::run(const QStringList& arguments)
{
    start(QCoreApplication::applicationDirPath() + QStringLiteral("/httpd_crowd"), arguments);
}
