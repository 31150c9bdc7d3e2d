#pragma once
// The hosts of tests/httpd/crowd (httpd_crowd, built beside the tests) as a
// process: a crowd of loopback addresses that holds and misbehaves on the
// server's connections, or a phone that fetches its file and counts the
// answers. Its output is gathered as it comes, so the test's event loop,
// or a blocked one, decides nothing about it.

#include <QProcess>

class HostsProcess : public QProcess
{
    Q_OBJECT

public:
    HostsProcess();
    // Ends the crowd by closing its input, and waits for it.
    ~HostsProcess() override;

    // A crowd (idle, slowline, stall, trickle) of addresses times perAddress
    // connections from 127.0.0.2 on; "ready" once every connection was up.
    void startCrowd(quint16 port, const QString& mode, int addresses, int perAddress,
                    const QStringList& options = QStringList());
    // A phone at 127.0.0.from that fetches fenziccust count times, each
    // answer to be size bytes of body; "answered K of COUNT" at its end.
    void startPhone(quint16 port, int count, int from, qint64 size,
                    const QStringList& options = QStringList());

    // The output so far.
    QByteArray output();
    bool isReady() { return output().contains("ready"); }
    bool isDone() const { return state() == QProcess::NotRunning; }

    // False when this system cannot connect from other loopback addresses.
    static bool hasLoopbackAddresses();

private:
    void run(const QStringList& arguments);

    QByteArray m_output;
};
