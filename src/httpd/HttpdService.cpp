/*
 * Wraps one HttpdServer for the main window. start replaces any server, hands it the stored limits
 * and checks the network, either the one set by setNetwork or the system's. It tries the preferred
 * port before any free one, then writes the addresses and port into the dialog. stop ends the
 * server and has it deleted later; the destructor deletes whatever server is left. The server's
 * log lines pass on as httpdMsg.
 */
#include "HttpdService.h"

#include "HttpdServer.h"
#include "UserPrompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkInterface>
#include <QPushButton>
#include <QVBoxLayout>

HttpdService::HttpdService() : QDialog(nullptr) {}

HttpdService::~HttpdService()
{
    delete server;
}

bool HttpdService::start()
{
    return start(QHostAddress(QHostAddress::AnyIPv4), 80);
}

bool HttpdService::start(const QHostAddress& address, quint16 preferredPort)
{
    // A running server is stopped and deleted before its replacement, so two never listen at once.
    if (server) {
        server->stopServing();
        delete server;
    }
    // The label and button are made on the first start only and reused by later ones.
    if (!infoLabel) {
        infoLabel = new QLabel(this);
        okButton = new QPushButton(tr("OK"), this);
        okButton->setAutoDefault(false);
    }
    server = new HttpdServer;
    server->setLimits(m_limits);
    connect(server, &HttpdServer::requestServer, this, &HttpdService::httpdMsg);

    // A network set for tests wins over the one the system reports.
    const Network network = m_network ? *m_network : systemNetwork();
    const QStringList addresses = displayAddresses(network.addresses);
    if (!network.hasInterfaces) {
        UserPrompt::instance()->critical(this, tr("Httpd Server"),
                                         tr("Unable to start the server: NIC device not found."));
        return false;
    }
    addressList = addresses;

    // The preferred port is tried first; if it is taken or denied, port 0 lets the system pick
    // one. The error shown is the one from the second try.
    if (!server->listen(address, preferredPort) && !server->listen(address, 0)) {
        UserPrompt::instance()->critical(this, tr("Httpd Server"),
                                         tr("Unable to start the server: %1.").arg(server->errorString()));
        return false;
    }
    fillDialog();
    return true;
}

void HttpdService::fillDialog()
{
    infoLabel->setText(tr("The server is running on") + QLatin1String("\n\n") +
                       tr("IP: %1").arg(addressList.join(QLatin1String(", "))) + QLatin1Char('\n') +
                       tr("port: %1").arg(server->serverPort()) + QLatin1String("\n\n"));
    // The layout is built on the first fill only; later starts just update the text.
    if (layout())
        return;
    connect(okButton, &QPushButton::clicked, this, &QWidget::hide);
    auto* buttonBox = new QHBoxLayout;
    buttonBox->addStretch(1);
    buttonBox->addWidget(okButton);
    buttonBox->addStretch(1);
    auto* mainBox = new QVBoxLayout;
    mainBox->addWidget(infoLabel);
    mainBox->addLayout(buttonBox);
    setLayout(mainBox);
    setWindowTitle(tr("Httpd Server"));
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void HttpdService::stop()
{
    close();
    if (server) {
        server->stopServing();
        // The server is deleted by the event loop rather than at once. Setting the pointer to null
        // makes isListening, port and the destructor see no server.
        server->deleteLater();
        server = nullptr;
    }
}

bool HttpdService::isListening() const
{
    return server && server->isListening();
}

quint16 HttpdService::port() const
{
    return server ? server->serverPort() : 0;
}

QStringList HttpdService::ipList() const
{
    return addressList;
}

void HttpdService::setLimits(const HttpdLimits& limits)
{
    m_limits = limits;
}

void HttpdService::setNetwork(const Network& network)
{
    m_network = network;
}

HttpdService::Network HttpdService::systemNetwork()
{
    Network network;
    network.hasInterfaces = !QNetworkInterface::allInterfaces().isEmpty();
    network.addresses = QNetworkInterface::allAddresses();
    return network;
}

QStringList HttpdService::displayAddresses(const QList<QHostAddress>& addresses)
{
    QStringList kept;
    for (const QHostAddress& address : addresses) {
        // An IPv4-mapped IPv6 address also has an IPv4 value; only real IPv4 counts.
        if (address.protocol() == QAbstractSocket::IPv4Protocol &&
            address != QHostAddress(QHostAddress::LocalHost) && address.toIPv4Address() != 0)
            kept << address.toString();
    }
    return kept;
}
