// The Corvad screensaver page: screensaver_config.xml as written and read,
// the rows each type shows, the number fields, the question before an online
// picture service whose application the menu lacks, and the picture folder:
// copied only when chosen with Browse in this run, within 5 MiB, never from
// the working tree, never through links, and kept when its source is gone.
#include "AppGlobals.h"
#include "CorvadModule.h"
#include "Corvad_ScreensaverSetting.h"
#include "SaveProblem.h"
#include "ScreensaverWidget.h"
#include "ScriptedPrompt.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {
// The exact message for a picture folder over the limit. folderSizeLimit compares the prompt text
// with it and limitCheckedAgainOnSave compares the save's reason, so it must match the widget's
// text character for character.
const QString kSizeError = QStringLiteral("Error : User-defined Folder size limit is 5M!");
// The question shown before choosing an online service whose application the menu lacks. It is
// compared verbatim, spacing included.
const QString kQuestion =
    QStringLiteral("The application need to be loaded first.Are you sure to load the application?");

// QVERIFY in a void helper returns from the helper only: a failure is recorded, but the calling
// test goes on.
void makeFile(const QString& path, qint64 size)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(f.resize(size)); // sparse where the file system allows
}

QString absolute(const QString& path)
{
    return QDir(path).absolutePath();
}

// Returns the text between the first <name> and the first </name>, or "(none)" when either tag is
// missing, so an absent element differs from an empty one. Example: in "<type>6</type>" from is 0
// and to is 7, so mid(6, 1) gives "6". "<folder>" needs the closing bracket, so it never matches
// inside "<folderRealName>".
QByteArray element(const QByteArray& file, const QByteArray& name)
{
    const int from = file.indexOf('<' + name + '>');
    const int to = file.indexOf("</" + name + '>');
    return from < 0 || to < 0 ? QByteArray("(none)") : file.mid(from + name.size() + 2, to - from - name.size() - 2);
}

// Browse answered with folder.
// As a user does: the folder row shows for "Customized Folder" only.
void browse(ScreensaverWidget& page, ScriptedPrompt& prompt, const QString& folder)
{
    // Index 3 is Customized Folder. The folder name is queued before the click so the page's file
    // dialog, answered by ScriptedPrompt, returns it; an empty string stands for a cancelled
    // dialog.
    page.screenSaverComboBox->setCurrentIndex(3);
    prompt.fileNames.enqueue(folder);
    page.browseButton->click();
}
} // namespace

class TestCorvadScreensaverPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row: user and tmp start empty, so every copy and every
    // size here comes only from what the test itself writes.
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        QDir(QStringLiteral("user")).removeRecursively();
        QVERIFY(freshWorkingTree());
        Corvad::startPackageOpen();
        // flagScreensaver is global state. Resetting it to 0 means no service application is in
        // the menu unless a test sets bits, so bits left by one row cannot silence the question in
        // the next.
        Corvad::flagScreensaver = 0;
    }

    void newPageGolden()
    {
        ScriptedPrompt prompt;
        ScreensaverWidget page;
        QSignalSpy asked(&page, &ScreensaverWidget::screensaverChanged);
        QCOMPARE(page.screenSaverComboBox->currentText(), QStringLiteral("None"));
        // Eleven types. This file uses 3 Customized Folder, 4 Analog Clock, 6 HTTP URL, 7 Flickr,
        // 8 Phanfare, 9 Photobucket and 10 World Photo.
        QCOMPARE(page.screenSaverComboBox->count(), 11);
        for (const QWidget* w : {static_cast<QWidget*>(page.folderLineEdit), static_cast<QWidget*>(page.httpLineEdit),
                                 static_cast<QWidget*>(page.browseButton)})
            QVERIFY(!w->isVisibleTo(&page));
        QVERIFY(page.isSaved());
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        QCOMPARE(readFile("tmp/screensaver_config.xml"), readFile(VC_TESTDATA_DIR "/screensaver_golden.xml"));
        // A save with no browsed folder creates no self_define_folder.
        QVERIFY(!QFileInfo::exists("tmp/self_define_folder"));
        // Neither the signal nor any prompt fires while the page is built or saved.
        QVERIFY(asked.isEmpty() && prompt.shown.isEmpty());
    }

    void rowsPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("http");
        QTest::newRow("Customized Folder") << 3 << true << false;
        QTest::newRow("HTTP URL") << 6 << false << true;
        QTest::newRow("Analog Clock") << 4 << false << false;
        QTest::newRow("Flickr") << 7 << false << false;
    }
    void rowsPerType()
    {
        QFETCH(int, type);
        // 0x0F holds the bits of all four online services (see applicationQuestion_data), so
        // choosing type 7 raises no question and needs no queued answer.
        Corvad::flagScreensaver = 0x0F;
        ScreensaverWidget page;
        page.screenSaverComboBox->setCurrentIndex(6);
        QTest::keyClicks(page.httpLineEdit, "http://x");
        page.screenSaverComboBox->setCurrentIndex(3);
        // The page goes through HTTP URL and Customized Folder before the row's type. Text typed
        // in the http field survives; switching types only hides rows.
        page.screenSaverComboBox->setCurrentIndex(type);
        QTEST(page.folderLineEdit->isVisibleTo(&page), "folder");
        QTEST(page.browseButton->isVisibleTo(&page), "folder");
        QTEST(page.httpLineEdit->isVisibleTo(&page), "http");
        // Changing the type counts as an edit.
        QVERIFY(!page.isSaved());
        QCOMPARE(page.httpLineEdit->text(), QStringLiteral("http://x"));
    }

    void numberFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The fields filter keystrokes, so "kept" is what remains after every key has been typed.
        QTest::newRow("time 0") << "time" << "0" << "0";
        QTest::newRow("time top") << "time" << "600000" << "600000";
        // A keystroke that would pass 600000 is refused: "60000" is accepted, but the final "1"
        // would make 600001, so the text stays "60000".
        QTest::newRow("time over the top") << "time" << "600001" << "60000";
        // The row uses the lcd field. The dot is dropped, giving "600000", which is exactly the
        // top of the range.
        QTest::newRow("time with separators") << "lcd" << "600.000" << "600000";
        // The minus sign is refused, leaving "5".
        QTest::newRow("lcd negative") << "lcd" << "-5" << "5";
        QTest::newRow("interval 10") << "interval" << "10" << "10";
        QTest::newRow("interval 999") << "interval" << "999" << "999";
        // The leading zero is dropped as it is typed, so "05" ends as "5".
        QTest::newRow("interval leading 0") << "interval" << "05" << "5";
        // The interval holds at most three digits: the fourth key is refused and "100" stays.
        QTest::newRow("interval four digits") << "interval" << "1000" << "100";
    }
    void numberFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        ScreensaverWidget page;
        QLineEdit* edit = field == QLatin1String("time") ? page.timeOutLineEdit
                          : field == QLatin1String("lcd") ? page.lcdOffLineEdit
                                                          : page.intervalLineEdit;
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTEST(edit->text(), "kept");
        QVERIFY(!page.isSaved());
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        // A successful write marks the page saved.
        QVERIFY(page.isSaved());
    }

    // The online services ask unless the menu has their application; Ok has
    // the menu tick it, Cancel goes back to the type chosen before.
    void applicationQuestion_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("before"); // -1: a new page
        // A bit mask of the service applications the menu holds. From the rows: Flickr 0x01,
        // Phanfare 0x02, Photobucket 0x04, World Photo 0x08. When the question is asked and
        // answered Ok, "emitted" is the bit of the missing application.
        QTest::addColumn<int>("applications");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("emitted"); // 0: nothing
        QTest::addColumn<int>("result");
        const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel;
        // Flickr's 0x01 bit is set, so no question is asked and no signal is sent.
        QTest::newRow("Flickr, application there") << 7 << 4 << 0x01 << ok << false << 0 << 7;
        // 0x0E lacks 0x01, so the question comes, and Ok sends 1 while keeping Flickr.
        QTest::newRow("Flickr, Ok") << 7 << 4 << 0x0E << ok << true << 1 << 7;
        QTest::newRow("Phanfare, Ok") << 8 << 4 << 0 << ok << true << 2 << 8;
        // 0x0B lacks Photobucket's 0x04. Cancel sends nothing and goes back to Analog Clock.
        QTest::newRow("Photobucket, Cancel") << 9 << 4 << 0x0B << cancel << true << 0 << 4;
        // 0x07 lacks 0x08, so Ok sends 8.
        QTest::newRow("World Photo, Ok") << 10 << 2 << 0x07 << ok << true << 8 << 10;
        // On a new page, Cancel goes back to index 0, None.
        QTest::newRow("new page, Cancel") << 7 << -1 << 0 << cancel << true << 0 << 0;
    }
    void applicationQuestion()
    {
        QFETCH(int, type);
        QFETCH(int, before);
        QFETCH(int, applications);
        QFETCH(int, answer);
        QFETCH(int, emitted);
        ScriptedPrompt prompt;
        Corvad::flagScreensaver = static_cast<unsigned char>(applications);
        ScreensaverWidget page;
        if (before >= 0)
            page.screenSaverComboBox->setCurrentIndex(before);
        // Writing first makes the page saved, so the later isSaved check shows that choosing a
        // type leaves the page unsaved even when Cancel restores the previous type.
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        QSignalSpy asks(&page, &ScreensaverWidget::screensaverChanged);
        // Exactly one answer is queued. If the page does not ask, the answer is left unused.
        prompt.answers.enqueue(QMessageBox::StandardButton(answer));
        page.screenSaverComboBox->setCurrentIndex(type);
        QTEST(prompt.texts("question") == QStringList{kQuestion}, "asked");
        QCOMPARE(asks.count(), emitted ? 1 : 0);
        if (emitted)
            QCOMPARE(asks.first().at(0).value<unsigned char>(), static_cast<unsigned char>(emitted));
        QTEST(page.screenSaverComboBox->currentIndex(), "result");
        QVERIFY(!page.isSaved());
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        // The written type always equals the type shown after the question.
        QTEST(element(readFile("tmp/screensaver_config.xml"), "type").toInt(), "result");
    }

    void readsAndWritesEveryElement()
    {
        // Separators are dropped from time ("1,000" becomes 1000) and lcdoff ("2,0" becomes 20),
        // as when typing, but interval keeps "1,5". Of the two http elements, the last one read
        // wins, and the unknown <other> element is skipped.
        writeFile("tmp/screensaver_config.xml",
                  "<screensaver><type>6</type><time>1,000</time><lcdoff>2,0</lcdoff><folder>x</folder>"
                  "<folderRealName>C:/Users/x/Pictures</folderRealName><interval>1,5</interval>"
                  "<http>a,b</http><other>7</other><http>http://p</http></screensaver>");
        ScreensaverWidget page;
        // A value set before reading is replaced, and the read leaves the page saved.
        page.timeOutLineEdit->setText("9");
        QVERIFY(page.readFile("tmp/screensaver_config.xml"));
        QVERIFY(page.isSaved());
        QCOMPARE(page.httpLineEdit->text(), QStringLiteral("http://p"));
        QVERIFY(page.httpLineEdit->isVisibleTo(&page));
        QVERIFY(page.writeFile("tmp/out.xml"));
        // An address for pictures: the package's own pictures serve no choice
        // and leave it.
        QCOMPARE(readFile("tmp/out.xml"),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<screensaver>\n    <type>6</type>\n"
                            "    <time>1000</time>\n    <lcdoff>20</lcdoff>\n"
                            "    <folder></folder>\n"
                            "    <folderRealName></folderRealName>\n"
                            "    <interval>1,5</interval>\n    <http>http://p</http>\n</screensaver>\n"));
        // The same file with the picture folder chosen keeps both.
        writeFile("tmp/screensaver_config.xml",
                  "<screensaver><type>3</type><folder>x</folder>"
                  "<folderRealName>C:/Users/x/Pictures</folderRealName></screensaver>");
        // For type 3 the written folder element is always self_define_folder, whatever name the
        // file gave, and folderRealName is kept.
        QVERIFY(page.readFile("tmp/screensaver_config.xml"));
        QVERIFY(page.writeFile("tmp/out.xml"));
        QVERIFY(readFile("tmp/out.xml").contains("    <folder>self_define_folder</folder>\n"
                                                 "    <folderRealName>C:/Users/x/Pictures</folderRealName>\n"));

        // A type that is no number is "None"; one out of range chooses none.
        writeFile("tmp/screensaver_config.xml", "<screensaver><type>x</type></screensaver>");
        QVERIFY(page.readFile("tmp/screensaver_config.xml"));
        // A type that is not a number selects None, and fields the file does not mention keep
        // their values: reading does not clear the page first.
        QCOMPARE(page.screenSaverComboBox->currentIndex(), 0);
        QCOMPARE(page.httpLineEdit->text(), QStringLiteral("http://p"));
        writeFile("tmp/screensaver_config.xml", "<screensaver><type>11</type></screensaver>");
        QVERIFY(page.readFile("tmp/screensaver_config.xml"));
        QVERIFY(page.writeFile("tmp/out.xml"));
        // Type 11 is past the last index, so nothing is selected and the page writes -1.
        QCOMPARE(element(readFile("tmp/out.xml"), "type"), QByteArray("-1"));
    }

    void unreadableFilesLeaveThePage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("error");
        // Each row's message goes to stderr. Only its start is compared, because the rest carries
        // a line number or a path.
        QTest::newRow("other root") << QByteArray("<screen><type>5</type></screen>")
                                    << QByteArray("Error: Not a screensaver file\n");
        QTest::newRow("not XML") << QByteArray("<screensaver><type>5</type>")
                                 << QByteArray("Error: Parse error at line ");
        // Empty content writes no file, so the read fails on a missing file.
        QTest::newRow("missing") << QByteArray() << QByteArray("Error: Cannot read file ");
    }
    void unreadableFilesLeaveThePage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, error);
        if (!content.isEmpty())
            writeFile("tmp/screensaver_config.xml", content);
        ScreensaverWidget page;
        QTest::keyClicks(page.httpLineEdit, "h");
        StderrCapture err;
        QVERIFY(!page.readFile("tmp/screensaver_config.xml"));
        QVERIFY2(err.take().startsWith(error), error.constData());
        // A failed read leaves the page as it was: None is still selected, and the typed "h" keeps
        // it unsaved.
        QCOMPARE(page.screenSaverComboBox->currentIndex(), 0);
        QVERIFY(!page.isSaved());
    }

    // A browsed folder goes into the package at every save, hidden files
    // left out; a changed folder replaces the copy.
    void browsedFolderIsCopied()
    {
        ScriptedPrompt prompt;
        writePicture("user/pics/a.png");
        const QByteArray b = writePicture("user/pics/sub/b.png", Qt::red);
        writeFile("user/pics/.hidden", "h");
        ScreensaverWidget page;
        // The page is written with the folder type before Browse, so it starts saved and the
        // unsaved state afterwards comes from Browse alone.
        page.screenSaverComboBox->setCurrentIndex(3);
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        browse(page, prompt, absolute("user/pics"));
        QCOMPARE(page.folderLineEdit->text(), absolute("user/pics"));
        QVERIFY(!page.isSaved());
        // Browse only fills the field and marks the page unsaved. Copying happens at save.
        QVERIFY(!QFileInfo::exists("tmp/self_define_folder"));
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        const QByteArray file = readFile("tmp/screensaver_config.xml");
        QCOMPARE(element(file, "folder"), QByteArray("self_define_folder"));
        QCOMPARE(element(file, "folderRealName"), absolute("user/pics").toUtf8());
        // Subfolders are copied with their content unchanged.
        QCOMPARE(readFile("tmp/self_define_folder/sub/b.png"), b);
        QVERIFY(!QFileInfo::exists("tmp/self_define_folder/.hidden"));

        QVERIFY(QFile::remove("user/pics/a.png"));
        writePicture("user/pics/c.png", Qt::green);
        // Every save copies the folder again, replacing the old copy: a.png, removed from the
        // source, is gone from the package, and c.png arrives.
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        QVERIFY(!QFileInfo::exists("tmp/self_define_folder/a.png"));
        QVERIFY(QFileInfo::exists("tmp/self_define_folder/c.png"));

        // Cancelling the dialog changes nothing.
        browse(page, prompt, QString());
        QCOMPARE(page.folderLineEdit->text(), absolute("user/pics"));
        // A cancelled dialog leaves the path and the saved state as they were.
        QVERIFY(page.isSaved());
    }

    void folderSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        // The limit is inclusive: 5242880 bytes is 5 × 1024 × 1024. The size is split between
        // a.png (size − 1000) and sub/b.png (1000), so files in subfolders count too, while the
        // 100-byte hidden file does not, or this row would be refused.
        QTest::newRow("5 MiB") << qint64(5242880) << true;
        QTest::newRow("one byte more") << qint64(5242881) << false;
        // 3 << 30 bytes is 3 GiB. writePictureOfSize may rely on sparse files, as makeFile does.
        QTest::newRow("gigabytes") << (qint64(3) << 30) << false;
    }
    void folderSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        ScriptedPrompt prompt;
        writePicture("user/old/a.png");
        QVERIFY(writePictureOfSize("user/big/a.png", size - 1000));
        QVERIFY(writePictureOfSize("user/big/sub/b.png", 1000));
        makeFile("user/big/.hidden", 100);
        ScreensaverWidget page;
        // Browsing and saving a small folder first gives a folder for a refused Browse to fall
        // back to.
        browse(page, prompt, absolute("user/old"));
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        prompt.clear();
        browse(page, prompt, absolute("user/big"));
        QCOMPARE(prompt.texts("question"), accepted ? QStringList{} : QStringList{kSizeError});
        QCOMPARE(page.folderLineEdit->text(), absolute(accepted ? "user/big" : "user/old"));
        // An accepted folder makes the page unsaved; a refused one leaves the old path and the
        // saved state.
        QCOMPARE(page.isSaved(), !accepted);
    }

    // A folder that grew over the limit after Browse is not saved.
    void limitCheckedAgainOnSave()
    {
        ScriptedPrompt prompt;
        // 5000000 bytes is under the 5242880 limit. Adding 300000 brings the folder to 5300000,
        // which is over, so the second save fails.
        QVERIFY(writePictureOfSize("user/pics/a.png", 5000000));
        ScreensaverWidget page;
        browse(page, prompt, absolute("user/pics"));
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        QVERIFY(writePictureOfSize("user/pics/b.png", 300000));
        prompt.clear();
        SaveProblem::clear();
        QVERIFY(!page.writeFile("tmp/screensaver_config.xml"));
        // Told by the save's message alone.
        QCOMPARE(SaveProblem::reason(), kSizeError);
        QVERIFY(prompt.shown.isEmpty());
        QVERIFY(QFileInfo::exists("tmp/self_define_folder/a.png"));
        // The failed save keeps the earlier copy and adds nothing from the grown folder.
        QVERIFY(!QFileInfo::exists("tmp/self_define_folder/b.png"));
    }

    // What a package names as the pictures' source is shown, never copied
    // from, wherever it points; the pictures it carries stay.
    void packageNamedFolderIsNeverCopied_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("outside the tree") << "user/secret";
        QTest::newRow("the tree itself") << "tmp";
        QTest::newRow("relative into the tree") << "./tmp";
    }
    void packageNamedFolderIsNeverCopied()
    {
        QFETCH(QString, source);
        writeFile("user/secret/key", "secret");
        writeFile("tmp/self_define_folder/p.png", "package picture");
        // "./tmp" is kept relative to test a relative path that leads into the tree; the other
        // sources are made absolute.
        const QString named = source.startsWith(QLatin1Char('.')) ? source : absolute(source);
        writeFile("tmp/screensaver_config.xml", "<screensaver><type>3</type><folder>self_define_folder</folder>"
                                                "<folderRealName>" + named.toUtf8() + "</folderRealName></screensaver>");
        ScriptedPrompt prompt;
        ScreensaverWidget page;
        QVERIFY(page.readFile("tmp/screensaver_config.xml"));
        // The named source is shown as the package gives it.
        QCOMPARE(page.folderLineEdit->text(), named);
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        QVERIFY(prompt.shown.isEmpty());
        // Hidden entries are listed too, yet only the package's own p.png remains: nothing came
        // from user/secret or from the tree.
        QCOMPARE(QDir("tmp/self_define_folder").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"p.png"});
        const QByteArray file = readFile("tmp/screensaver_config.xml");
        QCOMPARE(element(file, "folder"), QByteArray("self_define_folder"));
        // folderRealName is written back unchanged.
        QCOMPARE(element(file, "folderRealName"), named.toUtf8());
    }

    // Neither Browse nor a typed path brings the working tree into itself;
    // a typed path is never copied.
    void treeAndTypedFoldersAreRefused()
    {
        ScriptedPrompt prompt;
        writeFile("tmp/icon/i.png", "i");
        ScreensaverWidget page;
        // "." is the working directory, which contains tmp. Each of the three folders raises one
        // message and leaves the field empty.
        for (const char* folder : {"tmp", "tmp/icon", "."}) {
            // The prompt is cleared on each pass, so the count is per Browse.
            prompt.clear();
            browse(page, prompt, absolute(folder));
            QCOMPARE(prompt.texts("question").size(), 1);
            QVERIFY(page.folderLineEdit->text().isEmpty());
        }
        writePicture("user/pics/a.png");
        page.screenSaverComboBox->setCurrentIndex(3);
        // The path is typed rather than browsed, so it does not count as chosen with Browse in
        // this run.
        QTest::keyClicks(page.folderLineEdit, absolute("user/pics"));
        prompt.clear();
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        QCOMPARE(prompt.texts("question").size(), 1);
        QVERIFY(!QFileInfo::exists("tmp/self_define_folder"));
        // A refused typed path writes an empty folder element, which element() returns as an empty
        // array, not "(none)".
        QCOMPARE(element(readFile("tmp/screensaver_config.xml"), "folder"), QByteArray());
    }

    // The copy in an opened package may hold a link; replacing the copy
    // removes the link, not what it points to.
    void linkInThePackagesFolder()
    {
        ScriptedPrompt prompt;
        writeFile("user/outside/keep.txt", "keep");
        writeFile("tmp/self_define_folder/p.png", "p");
        // Two links sit in the package's copy: one to a sibling folder and one to the folder above
        // the browsed pictures.
        QVERIFY(QFile::link(absolute("user/outside"), "tmp/self_define_folder/link"));
        QVERIFY(QFile::link(absolute("user"), "tmp/self_define_folder/up"));
        writePicture("user/pics/new.png");
        ScreensaverWidget page;
        browse(page, prompt, absolute("user/pics"));
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        QCOMPARE(readFile("user/outside/keep.txt"), QByteArray("keep"));
        // Only new.png remains after the save, so both links were removed as links, and keep.txt,
        // checked above, still has its content.
        QCOMPARE(QDir("tmp/self_define_folder").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"new.png"});
    }

    // A chosen folder that is gone by the next save leaves the package its
    // pictures and their source.
    void missingSourceKeepsThePictures()
    {
        ScriptedPrompt prompt;
        const QByteArray a = writePicture("user/pics/a.png");
        ScreensaverWidget page;
        browse(page, prompt, absolute("user/pics"));
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        QVERIFY(QDir("user/pics").removeRecursively());
        StderrCapture err;
        // The save still returns true when the source is gone; the failure is only reported on
        // stderr.
        QVERIFY(page.writeFile("tmp/screensaver_config.xml"));
        QVERIFY(err.take().startsWith("Error: Cannot copy the picture folder "));
        // The earlier copy is kept, and the written file still names the vanished source.
        QCOMPARE(readFile("tmp/self_define_folder/a.png"), a);
        const QByteArray file = readFile("tmp/screensaver_config.xml");
        QCOMPARE(element(file, "folder"), QByteArray("self_define_folder"));
        QCOMPARE(element(file, "folderRealName"), absolute("user/pics").toUtf8());
    }

    void failedWriteLeavesPageUnsaved()
    {
        ScreensaverWidget page;
        QTest::keyClicks(page.httpLineEdit, "h");
        // mkpath makes a directory with the config file's name, so opening it for writing fails.
        QVERIFY(QDir().mkpath("tmp/screensaver_config.xml"));
        StderrCapture err;
        QVERIFY(!page.writeFile("tmp/screensaver_config.xml"));
        // A failed write leaves the typed "h" unsaved.
        QVERIFY(!page.isSaved());
        QVERIFY(err.take().startsWith("Error: Cannot write file"));
    }

    // The page: the name an opened package gives, Undo, and the relayed
    // request for an application.
    void settingPage()
    {
        ScriptedPrompt prompt;
        // The setting wraps a ScreensaverWidget. It is built with a path under tmpDir and a page
        // title.
        Corvad::ScreensaverSetting setting(tmpDir + QStringLiteral("/screensaver_config.xml"),
                                           QStringLiteral("Screensaver Setting"));
        QSignalSpy relayed(&setting, &Corvad::ScreensaverSetting::screensaverChanged);
        ScreensaverWidget* page = setting.screensaverWidget();
        // A new setting saves successfully before any file is read.
        QVERIFY(setting.saveResult());
        writeFile("tmp/ss.xml", "<screensaver><time>77</time></screensaver>");
        Corvad::screensaverConfigFile = QStringLiteral("ss.xml");
        // The file name is read from Corvad::screensaverConfigFile, here resolved within tmp, and
        // the name is cleared once used.
        setting.readFormerConfigFile();
        QVERIFY(Corvad::screensaverConfigFile.isEmpty());
        QCOMPARE(page->timeOutLineEdit->text(), QStringLiteral("77"));
        QTest::keyClicks(page->timeOutLineEdit, "1");
        QVERIFY(!setting.isSaved());
        // Undo restores the values last read, 77, and makes the setting saved again.
        setting.setFormerValues();
        QCOMPARE(page->timeOutLineEdit->text(), QStringLiteral("77"));
        QVERIFY(setting.isSaved());
        // Photobucket's bit 0x04 is missing because flagScreensaver is 0, so the page's signal is
        // relayed by the setting with 4. No answer is queued, and the choice still stays 9, as the
        // saved file shows.
        page->screenSaverComboBox->setCurrentIndex(9);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.first().at(0).value<unsigned char>(), static_cast<unsigned char>(4));
        QVERIFY(setting.saveResult());
        // saveResult writes to ss.xml, the file the package named, and not to the path given to
        // the constructor.
        QCOMPARE(element(readFile("tmp/ss.xml"), "type"), QByteArray("9"));
    }
};

VC_TEST_MAIN(TestCorvadScreensaverPage)
#include "tst_CorvadScreensaverPage.moc"
