// MainWindow: the HTTP server's controls and request log.

#include "MainWindow.h"

#include "HttpdService.h"

#include <QLineEdit>
#include <QTextDocument>

MainWindow::ServerTexts MainWindow::serverTexts(const QStringList& ips, quint16 port)
{
    ServerTexts texts;
    if (ips.size() == 1) {
        const QString a = tr("ServerIP:%1").arg(ips.first());
        texts.log = a + QLatin1Char('\n');
        texts.field = a + QStringLiteral("; ");
    } else {
        for (int i = 0; i < ips.size(); ++i) {
            const QString a = tr("ServerIP%1:%2").arg(i + 1).arg(ips.at(i));
            texts.log += a + QLatin1Char('\n');
            texts.field += a + QStringLiteral("; ");
        }
    }
    const QString p = tr("Port:%1").arg(port);
    texts.log += p + QLatin1Char('\n');
    texts.field += p;
    return texts;
}

void MainWindow::showServerSummary()
{
    const ServerTexts texts = serverTexts(httpdService->ipList(), httpdService->port());
    httpdLogEdit->flush();
    // Shown again after a language switch, it stands apart from the lines before, as each line does.
    if (!httpdLogEdit->document()->isEmpty())
        httpdLogEdit->appendPlainText(QString());
    httpdLogEdit->appendPlainText(tr("HTTPD server is running.") + QLatin1Char('\n') + texts.log);
    httpdLogEdit->setVisible(true);
    httpdLogEdit->showNormal();
    if (httpdInfoEdit) {
        httpdInfoEdit->setText(texts.field);
        httpdInfoEdit->setVisible(true);
    }
}

bool MainWindow::startHttpd()
{
    if (!httpdService) {
        httpdService = new HttpdService;
        connect(httpdService, &HttpdService::httpdMsg, this, &MainWindow::onHTTPDMsg);
    }
    if (!httpdService->start()) {
        stopHttpd();
        return false;
    }
    showServerSummary();
    return true;
}

bool MainWindow::stopHttpd()
{
    if (!httpdService)
        return true;
    httpdService->stop();
    delete httpdService;
    httpdService = nullptr;
    httpdLogEdit->clearLog();
    httpdLogEdit->hide();
    if (httpdInfoEdit) {
        httpdInfoEdit->setText(QString());
        httpdInfoEdit->hide();
    }
    return true;
}

void MainWindow::onHTTPDMsg(QString msg)
{
    httpdLogEdit->appendLater(QString());
    httpdLogEdit->appendLater(msg);
}
