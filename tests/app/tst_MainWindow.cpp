#include "AppGlobals.h"
#include "ApkImportOverlay.h"
#include "Archiver.h"
#include "LoadingWidget.h"
#include "BusyState.h"
#include "HttpdService.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

namespace {



// Everything below a folder, as relative path -> content digest.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        out.insert(rel, it.fileInfo().isDir() ? QByteArray("<dir>")
                                               : QCryptographicHash::hash(readFile(path), QCryptographicHash::Md5));
    }
    return out;
}

// A page that keeps one value in ./tmp/menu.xml, as a real menu page would.
class FakeSetting : public Setting
{
public:
    FakeSetting() : Setting(tmpDir + QStringLiteral("/menu.xml"), QStringLiteral("Fake")) {}
    void createWidget() override
    {
        if (!settingWidget)
            settingWidget = new QWidget;
    }
    void readFormerConfigFile() override { value = QString::fromUtf8(readFile(filePath)); }
    void setFormerValues() override { ++restored; }
    bool saveResult() override
    {
        if (failSave)
            return false;
        QFile f(filePath);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(value.toUtf8());
        saved = true;
        return true;
    }
    bool isSaved() override { return saved; }

    QString value = QStringLiteral("<menu version=\"4\"/>");
    bool failSave = false;
    bool saved = true;
    int restored = 0;
};

class FakePage : public InnerWidget
{
public:
    void createSettings() override
    {
        setting = new FakeSetting;
        settings << setting;
    }
    FakeSetting* setting = nullptr;
};

bool have7z()
{
    return !QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty();
}

// A minimal stored zip with one entry named name.
QByteArray zipWithEntry(const QByteArray& name, const QByteArray& data)
{
    auto le16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); };
    auto le32 = [&](QByteArray& b, quint32 v) { le16(b, quint16(v & 0xffff)); le16(b, quint16(v >> 16)); };
    const quint32 crc = [&] {
        quint32 c = 0xffffffffu;
        for (unsigned char ch : data) {
            c ^= ch;
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    }();
    QByteArray local;
    le32(local, 0x04034b50); le16(local, 10); le16(local, 0); le16(local, 0); le16(local, 0); le16(local, 0);
    le32(local, crc); le32(local, quint32(data.size())); le32(local, quint32(data.size()));
    le16(local, quint16(name.size())); le16(local, 0);
    local += name + data;
    QByteArray central;
    le32(central, 0x02014b50); le16(central, 20); le16(central, 10); le16(central, 0); le16(central, 0);
    le16(central, 0); le16(central, 0); le32(central, crc); le32(central, quint32(data.size()));
    le32(central, quint32(data.size())); le16(central, quint16(name.size())); le16(central, 0); le16(central, 0);
    le16(central, 0); le16(central, 0); le32(central, 0); le32(central, 0);
    central += name;
    QByteArray end;
    le32(end, 0x06054b50); le16(end, 0); le16(end, 0); le16(end, 1); le16(end, 1);
    le32(end, quint32(central.size())); le32(end, quint32(local.size())); le16(end, 0);
    return local + central + end;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    ScriptedPrompt* prompt = nullptr;
    MainWindow* window = nullptr;
    FakePage* page = nullptr;

    // Opens the fake product page as the chooser would.
    void openPage(const QString& custName = QStringLiteral("fenziccust"))
    {
        page = new FakePage;
        window->topMenuManager->innerWidget = page;
        currentCustName = custName;
        window->onChangeCentralWidget(1);
    }

private slots:
    void init()
    {
        setArchiverProgram(QString());
        QDir(QStringLiteral("tmp")).removeRecursively();
        QDir(QStringLiteral("tmp_backup")).removeRecursively();
        prompt = new ScriptedPrompt;
        window = new MainWindow;
        window->show();
    }
    void cleanup()
    {
        prompt->answers.enqueue(QMessageBox::Discard);
        delete window;
        delete prompt;
        window = nullptr;
        page = nullptr;
    }

    void startsOnTheChooser()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Veltrona Custrina"));
        QVERIFY(!window->mainMenuBar);
        QVERIFY(!window->fileToolBar);
        QVERIFY(!window->findChild<QStatusBar*>());
        QCOMPARE(window->size(), QSize(850, 630));
    }

    void choosingAProductEmptiesTreeAndWritesDefaults()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/old")));
        writeFile(QStringLiteral("tmp/left-over.xml"), "x");
        openPage();
        QCOMPARE(window->centralWidget(), page);
        QVERIFY(!QFile::exists(QStringLiteral("tmp/left-over.xml")));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/old")));
        for (const char* sub : {"wallpaper", "icon", "webfile", "apk", "input_method"})
            QVERIFY2(QDir(QStringLiteral("tmp/") + QLatin1String(sub)).exists(), sub);
        QCOMPARE(readFile(QStringLiteral("tmp/menu.xml")), QByteArray("<menu version=\"4\"/>"));
        QVERIFY(window->mainMenuBar && window->mainMenuBar->isVisible());
        QVERIFY(window->fileToolBar && window->fileToolBar->isVisible());
        QVERIFY(window->custPath.endsWith(QStringLiteral("/fenziccust")));
    }

    void backToTop_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("left");
        QTest::newRow("cancel keeps page") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard leaves") << int(QMessageBox::Discard) << true;
    }
    void backToTop()
    {
        QFETCH(int, answer);
        QFETCH(bool, left);
        openPage();
        page->setting->saved = false;
        prompt->answers.enqueue(QMessageBox::StandardButton(answer));
        window->onChangeCentralWidget(0);
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList{QStringLiteral("Do you want to save your changes?")});
        QCOMPARE(QFile::exists(QStringLiteral("tmp")), !left);
        QCOMPARE(window->centralWidget() == page, !left);
        QCOMPARE(window->mainMenuBar->isVisible(), !left);
    }

    void failedSaveAllKeepsUserOnPage()
    {
        openPage();
        page->setting->saved = false;
        page->setting->failSave = true;
        prompt->answers.enqueue(QMessageBox::Save);
        QVERIFY(!window->maybeSave());
        QVERIFY(prompt->texts(QStringLiteral("warning"))
                    .contains(QStringLiteral("Current system configure exist error, cust file creation failed.")));
    }

    void failedPackIsNotSuccess()
    {
        openPage();
        setArchiverProgram(QStringLiteral("/nonexistent/7z"));
        QVERIFY(!window->save());
        QVERIFY(!QFile::exists(QStringLiteral("fenziccust")));
        QCOMPARE(prompt->lastText(), QStringLiteral("Error : Generate CUST zip file error, tool may damaged!"));
        QVERIFY(prompt->texts(QStringLiteral("information")).isEmpty());
    }

    void saveAndOpenRoundTrip()
    {
        if (!have7z())
            QSKIP("7z is not installed");
        openPage();
        page->setting->value = QStringLiteral("<menu version=\"4\">saved</menu>");
        QVERIFY(window->save());
        QCOMPARE(prompt->lastText(),
                 QStringLiteral("Current configuration has been preserved in") + QDir::currentPath()
                     + QStringLiteral("/fenziccust"));
        QVERIFY(!QFile::exists(QStringLiteral("fenziccust.zip")));
        QVERIFY(!QFile::exists(QStringLiteral("package_tmp_dir")));

        page->setting->value = QStringLiteral("<menu version=\"4\">edited</menu>");
        page->setting->saveResult();
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("fenziccust")));
        window->openFile();
        QCOMPARE(page->setting->value, QStringLiteral("<menu version=\"4\">saved</menu>"));
        QVERIFY(!QFile::exists(QStringLiteral("tmp_backup")));
        QVERIFY(QDir(QStringLiteral("tmp/input_method")).exists());
    }

    void badFilesLeaveTreeUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a cust file")
            << "garbage" << "Error : Not a CUST file!Recommend: fenziccust";
        QTest::newRow("another product")
            << "esquin" << "Error : Not the corresponding product's CUST file!Recommend: fenziccust";
        QTest::newRow("truncated") << "truncated" << "Error : Not a CUST file!Recommend: fenziccust";
        QTest::newRow("stale backup") << "stale" << "Error : Not a CUST file!Recommend: fenziccust";
    }
    void badFilesLeaveTreeUntouched()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        if (!have7z())
            QSKIP("7z is not installed");
        // Make the files to open with another product's page first.
        openPage(QStringLiteral("esquincust"));
        page->setting->value = QStringLiteral("<menu version=\"5\"/>");
        QByteArray noise(300000, '\0');
        for (char& c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        writeFile(QStringLiteral("tmp/big.bin"), noise);
        QVERIFY(window->save());
        const QByteArray esquin = readFile(QStringLiteral("esquincust"));
        writeFile(QStringLiteral("truncated"), esquin.left(esquin.size() / 2));
        writeFile(QStringLiteral("garbage"), "not an archive");
        QFile::rename(QStringLiteral("esquincust"), QStringLiteral("esquin"));

        window->onChangeCentralWidget(0);
        openPage();
        writeFile(QStringLiteral("tmp/icon/mine.png"), "my icon");
        if (kind == QLatin1String("stale")) {
            QVERIFY(QDir().mkpath(QStringLiteral("tmp_backup/old")));
            kind = QStringLiteral("garbage");
        }
        const auto before = snapshot(QStringLiteral("tmp"));
        prompt->clear();
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(kind));
        window->openFile();
        QCOMPARE(prompt->lastText(), message);
        QCOMPARE(snapshot(QStringLiteral("tmp")), before);
        QVERIFY(!QFile::exists(QStringLiteral("tmp_backup")));
    }

    void openCancelledChangesNothing()
    {
        openPage();
        const QString path = window->custPath;
        const auto before = snapshot(QStringLiteral("tmp"));
        window->openFile();
        QCOMPARE(window->custPath, path);
        QCOMPARE(snapshot(QStringLiteral("tmp")), before);
    }

    void craftedEntryStaysInside()
    {
        if (!have7z())
            QSKIP("7z is not installed");
        openPage();
        QByteArray cust(20, '\0');
        cust += zipWithEntry("../escaped.txt", "outside");
        writeFile(QStringLiteral("crafted"), cust);
        QVERIFY(QDir().mkdir(QStringLiteral("sub")));
        QDir::setCurrent(QStringLiteral("sub"));
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
        prompt->fileNames.enqueue(QDir(QStringLiteral("..")).absoluteFilePath(QStringLiteral("crafted")));
        window->openFile();
        QDir::setCurrent(QStringLiteral(".."));
        QVERIFY(!QFile::exists(QStringLiteral("escaped.txt")));
        QDir(QStringLiteral("sub")).removeRecursively();
    }

    void serverTexts_data()
    {
        QTest::addColumn<QStringList>("ips");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("field");
        QTest::newRow("none") << QStringList() << "Port:80\n" << "Port:80";
        QTest::newRow("one") << QStringList{"10.0.0.2"} << "ServerIP:10.0.0.2\nPort:80\n"
                             << "ServerIP:10.0.0.2; Port:80";
        QTest::newRow("three") << QStringList{"a", "b", "c"}
                               << "ServerIP1:a\nServerIP2:b\nServerIP3:c\nPort:80\n"
                               << "ServerIP1:a; ServerIP2:b; ServerIP3:c; Port:80";
    }
    void serverTexts()
    {
        QFETCH(QStringList, ips);
        QFETCH(QString, log);
        QFETCH(QString, field);
        const auto texts = MainWindow::serverTexts(ips, 80);
        QCOMPARE(texts.log, log);
        QCOMPARE(texts.field, field);
    }

    void serverToggleAndLog()
    {
        openPage();
        window->onAction(window->httpdAct);
        if (!window->isHttpdRunning())
            QSKIP("no network interface to serve on");
        QCOMPARE(window->httpdAct->text(), QStringLiteral("&Close HTTPD"));
        QCOMPARE(window->httpdAct->statusTip(), QStringLiteral("Close the HTTPD server"));
        QVERIFY(window->httpdLogEdit->isVisible());
        QVERIFY(window->httpdInfoEdit->isVisible());
        QVERIFY(window->httpdLogEdit->toPlainText().startsWith(QStringLiteral("HTTPD server is running.")));
        window->onHTTPDMsg(QStringLiteral("one"));
        window->onHTTPDMsg(QStringLiteral("two"));
        QVERIFY(window->httpdLogEdit->toPlainText().endsWith(QStringLiteral("\n\none\n\ntwo")));

        window->onAction(window->httpdAct);
        QCOMPARE(window->httpdAct->text(), QStringLiteral("&Open HTTPD"));
        QVERIFY(!window->isHttpdRunning());
        QVERIFY(window->httpdLogEdit->toPlainText().isEmpty());
        QVERIFY(!window->httpdLogEdit->isVisible());
        QVERIFY(!window->httpdInfoEdit->isVisible());
    }

    // A flood of requests keeps the latest few thousand messages, not all of them.
    void requestLogKeepsTheLatestLines()
    {
        const int count = 10000;
        for (int i = 0; i < count; ++i)
            window->onHTTPDMsg(QStringLiteral("request %1").arg(i));
        const QTextDocument* log = window->httpdLogEdit->document();
        QVERIFY2(log->blockCount() < count, qPrintable(QString::number(log->blockCount())));
        const QString text = window->httpdLogEdit->toPlainText();
        QVERIFY(text.endsWith(QStringLiteral("\n\nrequest 9999")));
        QVERIFY(text.contains(QStringLiteral("\n\nrequest 7500\n\n")));
        QVERIFY(!text.contains(QStringLiteral("request 0\n")));
    }

    void undoReachesCurrentPage()
    {
        openPage();
        window->onAction(window->undoAct);
        QCOMPARE(page->setting->restored, 1);
    }

    void toolbarActionsReachDispatcher()
    {
        openPage();
        QSignalSpy spy(window->mainMenuBar, &QMenuBar::triggered);
        window->undoAct->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(page->setting->restored, 1);
    }

    void busyWorkRefusesTreeCommands()
    {
        QFile::remove(QStringLiteral("fenziccust"));
        openPage();
        {
            BusyState::Token busy(QStringLiteral("the import"));
            window->onAction(window->saveAct);
            window->onAction(window->backToTopAct);
            QVERIFY(!window->close());
            QCOMPARE(prompt->texts(QStringLiteral("information")).size(), 3);
            QCOMPARE(prompt->lastText(), QStringLiteral("Please wait until the import has finished."));
            QVERIFY(!QFile::exists(QStringLiteral("fenziccust")));
            QCOMPARE(window->centralWidget(), page);
        }
        QVERIFY(window->close());
    }

    void productPagesGetTheLoadingOverlay()
    {
        openPage();
        ApkImportOverlay::start(page, 120000);
        auto* overlay = page->findChild<LoadingWidget*>();
        QVERIFY(overlay);
        QVERIFY(!overlay->isHidden());
        ApkImportOverlay::stop(page);
        QVERIFY(overlay->isHidden());
    }

    void closeWithCancelKeepsEverything()
    {
        openPage();
        page->setting->saved = false;
        prompt->answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!window->close());
        QVERIFY(QFile::exists(QStringLiteral("tmp")));
        prompt->answers.enqueue(QMessageBox::Discard);
        QVERIFY(window->close());
        QVERIFY(!QFile::exists(QStringLiteral("tmp")));
    }

    void languageList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("two") << QByteArray("<standardlanguagelist><list><zh_CN>Chinese</zh_CN><en>English</en></list>"
                                           "</standardlanguagelist>")
                             << QStringList{"zh_CN@Chinese", "en@English"};
        QTest::newRow("wrong root") << QByteArray("<languages><list><en>English</en></list></languages>")
                                    << QStringList();
        QTest::newRow("broken") << QByteArray("<standardlanguagelist>") << QStringList();
    }
    void languageList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        writeFile(QStringLiteral("languages.xml"), file);
        QCOMPARE(MainWindow::readLanguageList(QStringLiteral("languages.xml")), entries);
    }
};

VC_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
