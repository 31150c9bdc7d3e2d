#pragma once
// The one object through which the main window switches the HTTP server on
// and off and learns where it listens. A dialog by descent that is never
// shown; it owns the server and relays its log lines as httpdMsg.

#include "HttpdLimits.h"

#include <QDialog>
#include <QHostAddress>
#include <QList>
#include <QStringList>

#include <optional>

class HttpdServer;
class QLabel;
class QPushButton;

class HttpdService : public QDialog
{
    Q_OBJECT

public:
    // What start() learns of the machine's network.
    struct Network
    {
        bool hasInterfaces = false;
        QList<QHostAddress> addresses;
    };

    HttpdService();
    // Ends a server that stop() did not take.
    ~HttpdService() override;

    // Listens on every IPv4 address at port 80, or else on a free port.
    bool start();
    // Listens on address at preferredPort, or else on a free port there.
    bool start(const QHostAddress& address, quint16 preferredPort);
    // Ends the server and every connection it serves; harmless without one.
    void stop();

    bool isListening() const;
    // The listening port; 0 without a server.
    quint16 port() const;
    QStringList ipList() const;

    // Settings for the next start (tests shorten times, fake the network).
    void setLimits(const HttpdLimits& limits);
    void setNetwork(const Network& network);

    static Network systemNetwork();
    // The IPv4 addresses to show, as text, in the given order: 127.0.0.1,
    // 0.0.0.0 and IPv6 addresses are left out, duplicates kept.
    static QStringList displayAddresses(const QList<QHostAddress>& addresses);

signals:
    void httpdMsg(const QString& line);

private:
    void fillDialog();

    QLabel* infoLabel = nullptr;
    QPushButton* okButton = nullptr;
    HttpdServer* server = nullptr;
    QStringList addressList;

    HttpdLimits m_limits;
    std::optional<Network> m_network;
};
