#pragma once
// The program's one window: the product chooser or a product page in the
// middle, the menus and toolbar while a page is open, saving and opening
// cust files, language switching, and the HTTP server's controls and log.

#include "CustPackage.h"
#include "InnerWidget.h"
#include "RefusedPictures.h"
#include "RequestLogView.h"

#include <QMainWindow>
#include <QProcess>
#include <QTranslator>

#include <functional>

class HttpdService;
class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolBar;
class TopMenuManager;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindow() override;

    bool isHttpdRunning() const;

    // Saving (true only when a cust file was written) and opening. The
    // archiver runs off the GUI thread behind the loading overlay; meanwhile
    // the window stays responsive and refuses the tree commands.
    bool maybeSave();
    bool save();
    bool saveAs();
    bool doSave();
    // Packs the working tree into the cust file at custPath; kept, when
    // given, receives the length and MD5 of the page's copy for Undo when
    // one was written beside it.
    bool wrapCust(FileDigest* kept = nullptr);
    // Asks about unsaved edits first; the working tree is replaced only by a
    // package that was accepted. The chosen file is judged before anything
    // is copied or unpacked: what is no file, or whose header cannot
    // describe it, is refused at once.
    void openFile();
    // Unpacks the cust file at path (the page's own copy of the file at
    // custPath, while it opens one) into a fresh tmpOpenDir (see
    // CustPackage::unpack); ./tmp is not touched.
    CustPackage::UnpackResult unpackCust(const QString& path);
    // checkMenu on the menu.xml of the package being opened (tmpOpenDir).
    int checkCust(QString* damage = nullptr);

    bool startHttpd();
    bool stopHttpd();

    static QStringList readLanguageList(const QString& path);
    // The index of the language code that the locale name selects: the last
    // code that the name contains (case-sensitive); -1 when none does.
    static int matchingLanguage(const QStringList& codes, const QString& localeName);
    // The entry of codes the program shows after loading localeName: the
    // matching one, else English, whose texts show when nothing is loaded;
    // -1 when the list has neither.
    static int currentLanguage(const QStringList& codes, const QString& localeName);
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
    RequestLogView* httpdLogEdit = nullptr;
    QLineEdit* httpdInfoEdit = nullptr;
    QTranslator translator;
    // Qt's own texts (file dialogs, standard buttons) in the same language.
    QTranslator qtTranslator;
    // The locale name or language code last loaded.
    QString languageCode;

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
    // Replaces the program's and Qt's catalogues by those of code; a missing
    // catalogue leaves the source (English) texts.
    void loadLanguage(const QString& code);
    void about();
    // Makes root and its standard subfolders (existing ones stay).
    void makeWorkingTreeFolders(const QString& root);
    // True (after telling the user) while work on the working tree runs.
    bool refuseWhileBusy();
    // Runs work with runInBackground, holding the busy mark named what and
    // showing the loading overlay over the page.
    void runBusy(const QString& what, const std::function<void()>& work);
    // The same for work the window's own thread must do (the pages reading
    // or writing their files): the overlay is drawn before it starts, so
    // that a long read or write of a large package shows the window busy.
    void runShowingBusy(const QString& what, const std::function<void()>& work);
    // True when custFile may be written: it does not exist, or it is the
    // file the page's content came from (contentSource), or the user agreed
    // to replace it.
    bool confirmReplace(const QString& custFile);
    static QString fileKey(const QString& path);
    void showServerSummary();

    // Names each page that refused and the file that stopped it.
    void showSaveErrorBox(const QList<InnerWidget::SaveFailure>& failures);
    // One line of a save's message: the page and what stopped it.
    static QString saveFailureLine(const InnerWidget::SaveFailure& failure);
    // A warning of text and lines, one a line, however many: the box lists
    // the first few and keeps them all behind its details button.
    void showListBox(const QString& title, const QString& text, const QStringList& lines);
    // The pictures of the package just opened that the pages left out: the
    // entries whose icons, and the other pictures (wallpapers, a background).
    void showRefusedPictures(const RefusedPicturesAtOpen& refused);
    // An opened package that a save would refuse for its size: the user hears
    // of it now, not only at the next save.
    void warnIfOverSizeLimit(qint64 custFileSize);
    void showNotCustBox();
    // The box of an Open that failed on the program's own folder.
    void showOpenFolderBox(const QString& folder, const QString& why);
    // failures: "path: reason" lines of files in the opened package.
    void showDamagedBox(const QStringList& failures);
    void showWrongProductBox();
    void showZipErrorBox();
    void showOkBox(const QString& text);

    // The cust file the page's content came from: the one opened or written
    // last (absolute, cleaned path); empty while the page holds the defaults
    // of a newly chosen product. Saving over it asks nothing; any other
    // existing file may hold another package, which a save would replace.
    QString contentSource;
};
