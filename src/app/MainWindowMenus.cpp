// MainWindow: actions, menus, toolbar and language switching.

#include "MainWindow.h"

#include "HttpdService.h"
#include "InnerWidget.h"
#include "TopMenuManager.h"
#include "UserPrompt.h"
#include "XmlReport.h"
#include "BusyState.h"

#include <QActionGroup>
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextEdit>
#include <QToolBar>

namespace {
QAction* makeAction(QObject* parent, const QString& text, const QString& icon, const QKeySequence& key,
                    const QString& tip)
{
    auto* action = new QAction(text, parent);
    action->setFont(QFont(QStringLiteral("Times"), 11));
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    if (!key.isEmpty())
        action->setShortcut(key);
    action->setStatusTip(tip);
    return action;
}
} // namespace

void MainWindow::createActions()
{
    openAct = makeAction(this, tr("&Open..."), QStringLiteral("./config/open.png"), QKeySequence::Open,
                         tr("Open an existing cust file"));
    saveAct = makeAction(this, tr("&Save"), QStringLiteral("./config/save.png"), QKeySequence::Save,
                         tr("Save the cust file to disk"));
    saveAsAct = makeAction(this, tr("Save &As..."), QString(), QKeySequence(),
                           tr("Save the cust file under a new name"));
    backToTopAct = makeAction(this, tr("&Back To Top"), QStringLiteral("./config/back.png"),
                              QKeySequence(QStringLiteral("Ctrl+B")), tr("Back to top of window"));
    undoAct = makeAction(this, tr("&Undo"), QStringLiteral("./config/restore.png"),
                         QKeySequence(QStringLiteral("Ctrl+R")), tr("Restore the initial value"));
    httpdAct = makeAction(this, tr("&Open HTTPD"), QStringLiteral("./config/tftpopen.png"),
                          QKeySequence(QStringLiteral("Ctrl+T")), tr("Open the HTTPD server"));
    aboutAct = makeAction(this, tr("&About"), QString(), QKeySequence(), tr("Show the application's About box"));
    // Each action reaches the dispatcher itself: a menu does not pass on an
    // action triggered while the handler of one of its own still runs (a
    // shortcut pressed during an Open started from the menu), so the menu
    // bar's signal would drop it without a word.
    for (QAction* action : {openAct, saveAct, saveAsAct, backToTopAct, undoAct, httpdAct, aboutAct})
        connect(action, &QAction::triggered, this, [this, action] { onAction(action); });
}

void MainWindow::createToolBars()
{
    fileToolBar = addToolBar(tr("File"));
    fileToolBar->addAction(openAct);
    fileToolBar->addAction(saveAct);
    fileToolBar->addSeparator();
    fileToolBar->addAction(backToTopAct);
    fileToolBar->addAction(undoAct);
    fileToolBar->addAction(httpdAct);
    fileToolBar->setFloatable(false);
    fileToolBar->setMovable(false);

    httpdInfoEdit = new QLineEdit(fileToolBar);
    httpdInfoEdit->setGeometry(250, 1, 400, 30);
    httpdInfoEdit->setReadOnly(true);
    httpdInfoEdit->hide();
}

void MainWindow::createMenus()
{
    mainMenuBar = menuBar();
    mainMenuBar->setFont(QFont(QStringLiteral("Times"), 11));
    fileMenu = mainMenuBar->addMenu(tr("&File"));
    fileMenu->addAction(openAct);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    editMenu = mainMenuBar->addMenu(tr("&Edit"));
    editMenu->addAction(backToTopAct);
    editMenu->addAction(undoAct);
    serverMenu = mainMenuBar->addMenu(tr("&Server"));
    serverMenu->addAction(httpdAct);
    createLanguageMenu();
    mainMenuBar->addSeparator();
    helpMenu = mainMenuBar->addMenu(tr("&Help"));
    helpMenu->addAction(aboutAct);
}

void MainWindow::showMenus(bool show)
{
    if (!mainMenuBar)
        createMenus();
    if (!fileToolBar)
        createToolBars();
    mainMenuBar->setVisible(show);
    fileToolBar->setVisible(show);
}

void MainWindow::onAction(QAction* action)
{
    if (!action)
        return;
    const QString text = action->text();
    const bool touchesTree = text == tr("&Open...") || text == tr("&Save") || text == tr("Save &As...")
                             || text == tr("&Back To Top") || text == tr("&Undo");
    if (touchesTree && refuseWhileBusy())
        return;
    if (text == tr("&Open...")) {
        openFile();
    } else if (text == tr("&Save")) {
        save();
    } else if (text == tr("Save &As...")) {
        saveAs();
    } else if (text == tr("&Back To Top")) {
        onChangeCentralWidget(0);
    } else if (text == tr("&Undo")) {
        // It may unpack what it puts back from the last package.
        if (InnerWidget* page = topMenuManager->innerWidget)
            runShowingBusy(tr("taking the page back to the last package"),
                           [page] { page->restoreCurrent(); });
    } else if (text == tr("&Open HTTPD")) {
        if (startHttpd()) {
            httpdAct->setText(tr("&Close HTTPD"));
            httpdAct->setIcon(QIcon(QStringLiteral("./config/tftpclose.png")));
            httpdAct->setStatusTip(tr("Close the HTTPD server"));
        }
    } else if (text == tr("&Close HTTPD")) {
        stopHttpd();
        httpdAct->setText(tr("&Open HTTPD"));
        httpdAct->setIcon(QIcon(QStringLiteral("./config/tftpopen.png")));
        httpdAct->setStatusTip(tr("Open the HTTPD server"));
    } else if (text == tr("&About")) {
        about();
    }
}

void MainWindow::about()
{
    QMessageBox::about(this, tr("About Custrina"),
                       tr("<h2>Custrina</h2><p>Version: 3.9.0</p>")
                           + tr("<p>Builds and serves the customisation package of the phones.</p>"));
}

QStringList MainWindow::readLanguageList(const QString& path)
{
    QStringList list;
    QDomDocument doc;
    if (!loadXmlDocument(path, &doc))
        return list;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("standardlanguagelist")) {
        reportNotA(QStringLiteral("standardlanguagelist"));
        return list;
    }
    const QDomNodeList languages = root.firstChild().childNodes();
    for (int i = 0; i < languages.count(); ++i) {
        const QDomElement e = languages.at(i).toElement();
        if (!e.isNull())
            list << e.tagName() + QLatin1Char('@') + e.text();
    }
    return list;
}

void MainWindow::createLanguageMenu()
{
    languageMenu = mainMenuBar->addMenu(tr("&Language"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    connect(group, &QActionGroup::triggered, this, &MainWindow::switchLanguage);
    const QStringList languages = readLanguageList(QStringLiteral("./config/standardlanguagelist.xml"));
    QStringList codes;
    for (const QString& entry : languages) {
        const QStringList parts = entry.split(QLatin1Char('@'));
        codes << parts.value(0);
        auto* action = new QAction(parts.value(1), this);
        action->setFont(QFont(QStringLiteral("Times"), 11));
        action->setCheckable(true);
        action->setData(codes.last());
        languageMenu->addAction(action);
        group->addAction(action);
    }
    const int current = currentLanguage(codes, languageCode);
    if (current >= 0)
        group->actions().at(current)->setChecked(true);
}

int MainWindow::matchingLanguage(const QStringList& codes, const QString& localeName)
{
    int match = -1;
    for (int i = 0; i < codes.size(); ++i) {
        if (localeName.contains(codes.at(i)))
            match = i;
    }
    return match;
}

int MainWindow::currentLanguage(const QStringList& codes, const QString& localeName)
{
    const int match = matchingLanguage(codes, localeName);
    return match >= 0 ? match : int(codes.indexOf(QStringLiteral("en")));
}

void MainWindow::loadLanguage(const QString& code)
{
    languageCode = code;
    // Reinstalling the translators sends every widget a LanguageChange.
    qApp->removeTranslator(&translator);
    qApp->removeTranslator(&qtTranslator);
    // A failed load leaves a translator empty: the source texts show.
    translator.load(code, QStringLiteral("language/"));
    // A copy beside the program wins over the one Qt was installed with.
    const QString qtCatalogue = QStringLiteral("qtbase_") + code;
    if (!qtTranslator.load(qtCatalogue, QStringLiteral("language/")))
        qtTranslator.load(qtCatalogue, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    qApp->installTranslator(&qtTranslator);
    qApp->installTranslator(&translator);
}

void MainWindow::switchLanguage(QAction* action)
{
    if (!action)
        return;
    loadLanguage(action->data().toString());
    retranslateUi();
}

void MainWindow::retranslateUi()
{
    const bool running = isHttpdRunning();
    openAct->setText(tr("&Open..."));
    saveAct->setText(tr("&Save"));
    saveAsAct->setText(tr("Save &As..."));
    backToTopAct->setText(tr("&Back To Top"));
    undoAct->setText(tr("&Undo"));
    httpdAct->setText(running ? tr("&Close HTTPD") : tr("&Open HTTPD"));
    aboutAct->setText(tr("&About"));
    if (fileMenu) {
        fileMenu->setTitle(tr("&File"));
        editMenu->setTitle(tr("&Edit"));
        helpMenu->setTitle(tr("&Help"));
        serverMenu->setTitle(tr("&Server"));
        languageMenu->setTitle(tr("&Language"));
    }
    openAct->setStatusTip(tr("Open an existing cust file"));
    saveAct->setStatusTip(tr("Save the cust file to disk"));
    saveAsAct->setStatusTip(tr("Save the cust file under a new name"));
    backToTopAct->setStatusTip(tr("Back to top of window"));
    undoAct->setStatusTip(tr("Restore the initial value"));
    httpdAct->setStatusTip(running ? tr("Close the HTTPD server") : tr("Open the HTTPD server"));
    aboutAct->setStatusTip(tr("Show the application's About box"));
    setWindowTitle(tr("Veltrona Custrina"));
    httpdLogEdit->setWindowTitle(tr("HTTPD server request informations"));
    // What the log holds stays as it was written; the summary comes again in the new language.
    if (httpdService)
        showServerSummary();
}
