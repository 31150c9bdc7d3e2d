#pragma once
// The program's one window: the product chooser or a product page in the
// middle, the menus and toolbar while a page is open, saving and opening
// cust files, language switching, and the HTTP server's controls and log.

#include <QMainWindow>
#include <QProcess>
#include <QTranslator>

class HttpdService;
class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTextEdit;
class QToolBar;
class TopMenuManager;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindow() override;

    bool isHttpdRunning() const;

    // Saving (true only when a cust file was written) and opening.
    bool maybeSave();
    bool save();
    bool saveAs();
    bool doSave();
    bool wrapCust();
    void openFile();
    // False when the archiver failed; the working tree then holds what it wrote.
    bool unpackCust();
    int checkCust();
    bool backupTmp();
    bool restoreTmp();

    bool startHttpd();
    bool stopHttpd();

    static QStringList readLanguageList(const QString& path);
    // The address and port texts of the running server, for the log and for
    // the toolbar field.
    struct ServerTexts
    {
        QString log;
        QString field;
    };
    static ServerTexts serverTexts(const QStringList& ips, quint16 port);

    TopMenuManager* topMenuManager = nullptr;
    QString custPath;
    QMenuBar* mainMenuBar = nullptr;
    QToolBar* fileToolBar = nullptr;
    QAction* openAct = nullptr;
    QAction* saveAct = nullptr;
    QAction* saveAsAct = nullptr;
    QAction* backToTopAct = nullptr;
    QAction* undoAct = nullptr;
    QAction* httpdAct = nullptr;
    QAction* aboutAct = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* languageMenu = nullptr;
    QMenu* serverMenu = nullptr;
    HttpdService* httpdService = nullptr;
    QTextEdit* httpdLogEdit = nullptr;
    QLineEdit* httpdInfoEdit = nullptr;
    QTranslator translator;

public slots:
    void onChangeCentralWidget(int flag);
    void onAction(QAction* action);
    void switchLanguage(QAction* action);
    void onHTTPDMsg(QString msg);
    void wrapFinished(int exitCode, QProcess::ExitStatus exitStatus);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createToolBars();
    void createMenus();
    void createLanguageMenu();
    void showMenus(bool show);
    void retranslateUi();
    void about();
    void makeWorkingTreeFolders();
    // True (after telling the user) while work on the working tree runs.
    bool refuseWhileBusy();
    void showServerSummary();

    void showSaveErrorBox();
    void showNotCustBox();
    void showWrongProductBox();
    void showZipErrorBox();
    void showOkBox(const QString& text);
};
