// The Askel screen display page: its start and default file, the limits of
// its fields, the picture and folder copies that travel in the package, and
// what an opened package may make a save copy or remove.
#include "AppGlobals.h"
#include "Askel_ScreenDisplaySetting.h"
#include "OutsidePicture.h"
#include "Askel_ScreenDisplayWidget.h"
#include "ScriptedPrompt.h"
#include "StubTranslator.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// A relative path inside the working tree's tmp folder. The picture and folder copies land beside
// it in tmp.
const QString kFile = QStringLiteral("tmp/screen_display.xml");
using W = Askel_ScreenDisplayWidget;

// A picture of size bytes, padded after its end (sparse where the file
// system allows); where size is too small for one, a picture of a few
// dozen bytes. A folder the user chooses holds pictures only.
void writeSized(const QString& path, qint64 size)
{
    // Sizes such as 10 take the fallback. The checks on exact sizes, like the 2000-byte b.png,
    // need writePictureOfSize to succeed.
    if (!writePictureOfSize(path, size))
        writePicture(path, QSize(2, 2));
}

QByteArray displayFile(const QByteArray& saver, const QByteArray& background)
{
    // The saver and background texts go in unescaped and unindented, with no version element. A
    // caller that puts a name inside must escape it itself, as hostilePackage does.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<screen-display><screensaver>" + saver +
           "</screensaver><background>" + background + "</background></screen-display>\n";
}

// The entries of the working tree, sorted, files and folders ("/") alike.
QStringList tree()
{
    // Hidden entries are listed too, so a stray copy or leftover shows up when two listings are
    // compared.
    QStringList out;
    for (const QFileInfo& f :
         QDir("tmp").entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        out << f.fileName() + (f.isDir() ? "/" : "");
    return out;
}

} // namespace

class TestAskelScreenDisplay : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        QVERIFY(freshWorkingTree());
        // Both the prompt's records and its queued file names are emptied, so a name queued by one
        // test never answers another test's browse click.
        m_prompt.clear();
        m_prompt.fileNames.clear();
    }

    void startsWithTheDefaultFile()
    {
        Askel::Askel_ScreenDisplaySetting setting(kFile, "Screen Display Setting");
        setting.widget();
        W* page = setting.screenDisplayWidget();
        // The saver starts on "Default Folder" out of seven choices, with the folder and HTTP rows
        // hidden.
        QCOMPARE(page->screenSaverComboBox->currentText(), QString("Default Folder"));
        QCOMPARE(page->screenSaverComboBox->count(), 7);
        for (QWidget* w :
             std::initializer_list<QWidget*>{page->pictureFolderLineEdit, page->pictureFolderPushButton,
                                             page->httpUrlLineEdit, page->httpUrlLabel})
            QVERIFY(w->isHidden());
        QCOMPARE(page->backgroundComboBox->currentText(), QString("Default"));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 page->pictureLabel, page->pictureLineEdit, page->picturePushButton, page->imagePositionLabel,
                 page->wholeTileRadioButton, page->scaleTileRadioButton})
            QVERIFY(!w->isEnabled());
        // With the Default background the picture row and the other positions are disabled, while
        // stretch stays checked and enabled.
        QVERIFY(page->stretchRadioButton->isChecked() && page->stretchRadioButton->isEnabled());
        // Unlike the phonebook setting, a fresh screen display setting starts unsaved.
        QVERIFY(!setting.isSaved());
        // The listing is taken before saving. After the save the only new entry may be the XML
        // file itself: the defaults copy no picture or folder.
        QStringList expected = tree() << "screen_display.xml";
        expected.sort();
        QVERIFY(setting.saveResult());
        QVERIFY(setting.isSaved());
        // The defaults: version 1, saver type 0, time 5, lcdoff 15, interval 10, background type
        // 0, image-pos 0, and empty folder, http and picture.
        QCOMPARE(readFile(kFile), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<screen-display>\n"
                                             "    <version>1</version>\n"
                                             "    <screensaver>\n"
                                             "        <type>0</type>\n"
                                             "        <time>5</time>\n"
                                             "        <lcdoff>15</lcdoff>\n"
                                             "        <folder></folder>\n"
                                             "        <interval>10</interval>\n"
                                             "        <http></http>\n"
                                             "    </screensaver>\n"
                                             "    <background>\n"
                                             "        <type>0</type>\n"
                                             "        <picture></picture>\n"
                                             "        <image-pos>0</image-pos>\n"
                                             "    </background>\n"
                                             "</screen-display>\n"));
        QCOMPARE(tree(), expected);
    }

    void choicesShowTheirRows()
    {
        W page;
        // Each saver choice shows only its own row. The customized folder shows the folder field,
        // and the HTTP URL choice swaps it for the url field.
        page.screenSaverComboBox->setCurrentIndex(W::CustomizedFolder);
        QVERIFY(!page.pictureFolderLineEdit->isHidden());
        QVERIFY(page.httpUrlLineEdit->isHidden());
        page.screenSaverComboBox->setCurrentIndex(W::HttpUrl);
        QVERIFY(page.pictureFolderLineEdit->isHidden());
        QVERIFY(!page.httpUrlLineEdit->isHidden());
        page.backgroundComboBox->setCurrentIndex(W::CustomizedBackground);
        QVERIFY(page.pictureLineEdit->isEnabled() && page.scaleTileRadioButton->isEnabled());
        // The write makes the page saved, so the next check shows that clicking a position radio
        // button alone marks it unsaved.
        QVERIFY(page.writeScreenDisplayFile(kFile));
        page.wholeTileRadioButton->click();
        QVERIFY(!page.isSaved());
        // At background index 2 the whole tile stays enabled while stretch is disabled, so each
        // background choice enables its own set of positions.
        page.backgroundComboBox->setCurrentIndex(2);
        QVERIFY(page.wholeTileRadioButton->isEnabled());
        QVERIFY(!page.stretchRadioButton->isEnabled());
    }

    void validators_data()
    {
        QTest::addColumn<QString>("field"); // "interval" or "time"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("interval 10") << "interval"
                                     << "10"
                                     << "10";
        QTest::newRow("interval 999") << "interval"
                                      << "999"
                                      << "999";
        QTest::newRow("interval leading 0") << "interval"
                                            << "05"
                                            << "5";
        // The interval stops at three digits: the fourth key of "1000" is refused, leaving "100".
        // A leading 0 is dropped, as "05" shows.
        QTest::newRow("interval 1000") << "interval"
                                       << "1000"
                                       << "100";
        QTest::newRow("time 600000") << "time"
                                     << "600000"
                                     << "600000";
        // The time may reach 600000 but no further: the last key of "600001" is refused. In
        // "999999" the sixth nine is refused.
        QTest::newRow("time 600001") << "time"
                                     << "600001"
                                     << "60000";
        QTest::newRow("time 999999") << "time"
                                     << "999999"
                                     << "99999";
        QTest::newRow("time -1") << "time"
                                 << "-1"
                                 << "1";
        // A minus sign and a group separator are refused, while the digits after them are kept.
        QTest::newRow("time grouped") << "time"
                                      << "1,000"
                                      << "1000";
    }
    void validators()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        W page;
        QLineEdit* edit = field == "interval" ? page.intervalLineEdit : page.timeOutLineEdit;
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    // The picture and folder the user chose travel as copies in the working
    // tree; the next choice replaces them; a reopened page keeps them.
    void copiesFollowTheChoices()
    {
        writeSized("home/summer/a.png", 1000);
        writeSized("home/summer/deep/b.png", 2000);
        writeSized("home/autumn/c.png", 10);
        // A folder whose name holds a dot, so the picture's copy name cannot come from splitting
        // at the first dot.
        writePicture("home/my.pics/photo.png", QSize(8, 8));
        W page;
        page.screenSaverComboBox->setCurrentIndex(W::CustomizedFolder);
        // The folder is chosen by an absolute path and the picture, further down, by a relative
        // one. Browsing accepts both.
        m_prompt.fileNames << QDir::currentPath() + "/home/summer";
        page.pictureFolderPushButton->click();
        QVERIFY(!page.isSaved());
        page.backgroundComboBox->setCurrentIndex(W::CustomizedBackground);
        // Writing here makes the page saved, so the unsaved check after the picture browse is
        // caused by that click alone.
        QVERIFY(page.writeScreenDisplayFile(kFile));
        m_prompt.fileNames << "home/my.pics/photo.png";
        page.picturePushButton->click();
        QVERIFY(!page.isSaved());
        QVERIFY(page.writeScreenDisplayFile(kFile));
        const QString picture = page.pictureCopy();
        // The copy's name is seventeen digits plus the source's extension, so it does not depend
        // on the source's name.
        QVERIFY2(QRegularExpression("^\\d{17}\\.png$").match(picture).hasMatch(), qPrintable(picture));
        // The folder copy keeps the source folder's last name and its nested files, byte for byte.
        QCOMPARE(page.folderCopy(), QString("summer"));
        QCOMPARE(QFileInfo("tmp/summer/deep/b.png").size(), 2000);
        QVERIFY(readFile(kFile).contains("<folder>summer</folder>"));
        QVERIFY(readFile(kFile).contains("<picture>" + picture.toUtf8() + "</picture>"));

        // A reopened page finds the copies and keeps them.
        W reopened;
        // Reading the file puts the copy names into the fields. The copies already in tmp count as
        // found, so the page is saved.
        reopened.readScreenDisplayFile(kFile);
        QCOMPARE(reopened.pictureFolderLineEdit->text(), QString("summer"));
        QCOMPARE(reopened.pictureLineEdit->text(), picture);
        QVERIFY(reopened.isSaved());
        const QStringList kept = tree();
        QVERIFY(reopened.writeScreenDisplayFile(kFile));
        // Writing an unchanged page adds and removes nothing in tmp.
        QCOMPARE(tree(), kept);

        // Another folder and picture replace them.
        writePicture("home/other.bmp");
        // Paths typed into the fields, without browsing, are copied at the next write. That write
        // also removes the earlier copies.
        reopened.pictureFolderLineEdit->setText("home/autumn");
        reopened.pictureLineEdit->setText("home/other.bmp");
        QVERIFY(reopened.writeScreenDisplayFile(kFile));
        QVERIFY(!QFileInfo::exists("tmp/summer"));
        QVERIFY(!QFileInfo::exists("tmp/" + picture));
        QVERIFY(QFileInfo::exists("tmp/autumn/c.png"));
        QVERIFY(reopened.pictureCopy().endsWith(".bmp"));
        QVERIFY(QFileInfo::exists("tmp/" + reopened.pictureCopy()));
    }

    // A folder named like the working tree's own entries gets a name of its
    // own; a folder with no name, or gone, keeps the copy and fails the save.
    void folderCopyNames()
    {
        writeSized("home/icon/a.png", 10);
        // tmp already holds an "icon" folder, so the new copy must take another name instead of
        // writing into it.
        writeFile("tmp/icon/menu.png", "menu");
        W page;
        page.screenSaverComboBox->setCurrentIndex(W::CustomizedFolder);
        page.pictureFolderLineEdit->setText("home/icon/");
        QVERIFY(page.writeScreenDisplayFile(kFile));
        // The trailing slash in "home/icon/" still yields the name "icon", which is taken, so the
        // copy becomes icon_1. The existing menu.png is left alone.
        QCOMPARE(page.folderCopy(), QString("icon_1"));
        QVERIFY(QFileInfo::exists("tmp/icon_1/a.png"));
        QCOMPARE(readFile("tmp/icon/menu.png"), QByteArray("menu"));

        // "/" has no last name, "home/gone" does not exist, and "tmp" is the working tree itself.
        // Each fails the save and keeps the earlier icon_1 copy.
        for (const char* source : {"/", "home/gone", "tmp"}) {
            page.pictureFolderLineEdit->setText(source);
            QVERIFY2(!page.writeScreenDisplayFile(kFile), source);
            QCOMPARE(page.folderCopy(), QString("icon_1"));
            QVERIFY(QFileInfo::exists("tmp/icon_1/a.png"));
        }
    }

    void sizeLimits_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        // Exactly SizeLimit bytes is accepted; one byte more is refused, for a single picture and
        // for a folder alike.
        QTest::newRow("picture at the limit") << false << W::SizeLimit << true;
        QTest::newRow("picture over") << false << W::SizeLimit + 1 << false;
        QTest::newRow("folder at the limit") << true << W::SizeLimit << true;
        QTest::newRow("folder over") << true << W::SizeLimit + 1 << false;
    }
    void sizeLimits()
    {
        QFETCH(bool, folder);
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        // In a folder the size is shared by a nested file; hidden files do not count.
        writeSized("home/pics/a.png", size / 2);
        writeSized("home/pics/sub/b.png", size - size / 2);
        writeSized("home/pics/.hidden", 100);
        // A picture, padded after its end to the size.
        writePicture("home/big.png");
        QFile big("home/big.png");
        // resize pads the picture with trailing bytes up to exactly size.
        QVERIFY(big.open(QIODevice::ReadWrite) && big.resize(size));
        W page;
        page.backgroundComboBox->setCurrentIndex(W::CustomizedBackground);
        // Writing first makes the page saved. A refused browse then leaves it saved with the field
        // empty, and an accepted one makes it unsaved.
        QVERIFY(page.writeScreenDisplayFile(kFile));
        m_prompt.fileNames << (folder ? "home/pics" : "home/big.png");
        (folder ? page.pictureFolderPushButton : page.picturePushButton)->click();
        QLineEdit* field = folder ? page.pictureFolderLineEdit : page.pictureLineEdit;
        QCOMPARE(field->text().isEmpty(), !accepted);
        QCOMPARE(page.isSaved(), !accepted);
        // A refusal is asked as a question, once, worded for a folder or for a single picture. An
        // accepted choice shows no question.
        QCOMPARE(m_prompt.texts("question"),
                 accepted ? QStringList()
                 : folder ? QStringList({"Error : User-defined Folder size limit is 5M!"})
                          : QStringList({"Error : Single picture size limit is 5M!"}));
    }

    // Browse takes only a picture the phone shows, judged as a wallpaper is
    // and refused in its words: the field and the page stay as they were.
    void browseJudgesThePicture_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("text named .png")
            << QByteArray("not a picture")
            << "chosen.png is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.";
        // Only a header claiming 16000 x 16000 pixels, enough for the refusal to name the size.
        QTest::newRow("16000 x 16000") << bmpHeaderOnly(16000, 16000)
                                       << "chosen.png is 16000 x 16000 pixels. A picture may be at most 4096 "
                                          "x 4096 pixels. Nothing was added.";
    }
    void browseJudgesThePicture()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        writeFile("home/chosen.png", content);
        W page;
        page.backgroundComboBox->setCurrentIndex(W::CustomizedBackground);
        QVERIFY(page.writeScreenDisplayFile(kFile));
        m_prompt.fileNames << "home/chosen.png";
        page.picturePushButton->click();
        // A refused picture leaves the field empty and the page saved, and shows one warning with
        // the row's words.
        QVERIFY(page.pictureLineEdit->text().isEmpty());
        QVERIFY(page.isSaved());
        QCOMPARE(m_prompt.texts("warning"), QStringList{refusal});

        // Typed instead, it stops the save.
        page.pictureLineEdit->setText("home/chosen.png");
        // A typed path skips the browse check, but the write still judges it. The save fails and
        // no copy is named.
        QVERIFY(!page.writeScreenDisplayFile(kFile));
        QVERIFY(page.pictureCopy().isEmpty());
    }

    // Names from an opened package: only the page's own copies in the
    // working tree; a later save removes nothing else and copies nothing the
    // user did not choose.
    void hostilePackage_data()
    {
        QTest::addColumn<QString>("name");
        // Names reaching outside tmp, naming a nested path, naming tmp's own entries, or empty.
        QTest::newRow("parent") << "..";
        QTest::newRow("outside") << "../outside";
        QTest::newRow("path") << "a/b";
        QTest::newRow("absolute") << QDir::currentPath() + "/outside";
        QTest::newRow("icon folder") << "icon";
        QTest::newRow("page file") << "menu.xml";
        QTest::newRow("empty") << "";
    }
    void hostilePackage()
    {
        QFETCH(QString, name);
        writeFile("outside/keep.png", "outside");
        // Entries that must outlive both saves: one outside tmp and three inside it that the page
        // did not create.
        writeFile("tmp/icon/keep.png", "icon");
        writeFile("tmp/menu.xml", "<menu/>");
        writeFile("tmp/a/b", "ab");
        writeSized("home/mine/new.png", 10);
        writeSized("home/new.png", 10);
        // Escaping keeps each name as element text, since displayFile inserts it raw.
        const QByteArray n = name.toHtmlEscaped().toUtf8();
        writeFile(kFile, displayFile("<type>1</type><folder>" + n + "</folder>",
                                     "<type>4</type><picture>" + n + "</picture>"));
        W page;
        page.readScreenDisplayFile(kFile);
        // No such name is taken as a copy, so both fields stay empty after the read.
        QVERIFY(page.pictureFolderLineEdit->text().isEmpty());
        QVERIFY(page.pictureLineEdit->text().isEmpty());
        QVERIFY(page.writeScreenDisplayFile(kFile));
        m_prompt.fileNames << "home/mine";
        page.pictureFolderPushButton->click();
        m_prompt.fileNames << "home/new.png";
        page.picturePushButton->click();
        // Browsing then saving copies only the chosen folder and picture. The checks below show
        // nothing named by the package was removed or copied in.
        QVERIFY(page.writeScreenDisplayFile(kFile));
        QCOMPARE(readFile("outside/keep.png"), QByteArray("outside"));
        QCOMPARE(readFile("tmp/icon/keep.png"), QByteArray("icon"));
        QCOMPARE(readFile("tmp/menu.xml"), QByteArray("<menu/>"));
        QCOMPARE(readFile("tmp/a/b"), QByteArray("ab"));
        QVERIFY(!QFileInfo::exists("tmp/outside"));
        QCOMPARE(page.folderCopy(), QString("mine"));
    }

    // Odd values: an unknown type keeps the choice; the picture and its
    // position count only for a customized background.
    // The background a package names is judged by its content: what is no
    // picture the phone shows, or one far larger than its screen, is
    // dropped, and the drawing is never decoded.
    void hostileBackground_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("kept");
        QByteArray png;
        {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QBuffer buffer(&png);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QVERIFY(image.save(&buffer, "PNG"));
        }
        QByteArray wide;
        {
            QImage image(MaxPictureSide + 1, 1, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QBuffer buffer(&wide);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QVERIFY(image.save(&buffer, "PNG"));
        }
        // A 64 x 64 PNG is kept.
        QTest::newRow("picture") << png << true;
        // The rows dropped: a drawing, plain text, a picture one pixel wider than MaxPictureSide,
        // and only the first 40 bytes of the kept PNG.
        QTest::newRow("drawing named .png")
            << QByteArray("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9000\" "
                          "height=\"9000\"/>")
            << false;
        QTest::newRow("text named .png") << QByteArray("not a picture") << false;
        QTest::newRow("wider than any screen") << wide << false;
        QTest::newRow("header without its data") << png.left(40) << false;
    }
    void hostileBackground()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, kept);
        writeFile("tmp/back.png", content);
        writeFile(kFile, displayFile("", "<type>4</type><picture>back.png</picture>"));
        // The decode count is sampled after beginOpen. The read may then decode the background at
        // most once, and the drawing not at all.
        OutsidePictures::beginOpen();
        const int decodes = OutsidePictures::decodeCount();
        W page;
        page.readScreenDisplayFile(kFile);
        QCOMPARE(page.pictureLineEdit->text(), kept ? QString("back.png") : QString());
        // The copy name follows the field: kept as back.png, or empty when refused.
        QCOMPARE(page.pictureCopy(), kept ? QString("back.png") : QString());
        QVERIFY(OutsidePictures::decodeCount() - decodes <= 1);
        if (content.startsWith("<?xml"))
            QCOMPARE(OutsidePictures::decodeCount(), decodes);
        // What the page refused, the package it saves names no more.
        QVERIFY(page.writeScreenDisplayFile(kFile));
        QCOMPARE(readFile(kFile).contains("<picture>back.png</picture>"), kept);
        // Whether the name was kept or dropped, the save leaves the file in tmp byte for byte as
        // it was.
        QCOMPARE(readFile("tmp/back.png"), content);
    }

    // The folder is read by one rule whichever reader reads it: an element
    // with a prefix is not the folder, and the folder after it is.
    void prefixedFolderIsNoFolder_data()
    {
        QTest::addColumn<QByteArray>("saver");
        QTest::addColumn<QString>("folder");
        // A prefixed folder element is skipped whether or not its prefix is declared, so the
        // unprefixed folder after it is read.
        QTest::newRow("a prefixed element before the folder")
            << QByteArray("<type>1</type><x:folder xmlns:x=\"urn:x\">pics</x:folder><folder>mine</folder>")
            << "mine";
        QTest::newRow("a prefixed element alone")
            << QByteArray("<type>1</type><x:folder xmlns:x=\"urn:x\">pics</x:folder>") << "";
        QTest::newRow("an undeclared prefix before the folder")
            << QByteArray("<type>1</type><x:folder>pics</x:folder><folder>mine</folder>") << "mine";
        // A default namespace adds no prefix, so this element still counts as the folder.
        QTest::newRow("the folder in a default namespace")
            << QByteArray("<type>1</type><folder xmlns=\"urn:x\">mine</folder>") << "mine";
    }
    void prefixedFolderIsNoFolder()
    {
        QFETCH(QByteArray, saver);
        QFETCH(QString, folder);
        // Both folders exist in tmp, so only the reading rule decides which name the field shows.
        writeSized("tmp/pics/p.png", 10);
        writeSized("tmp/mine/p.png", 10);
        writeFile(kFile, displayFile(saver, "<type>0</type>"));
        W page;
        page.readScreenDisplayFile(kFile);
        QCOMPARE(page.pictureFolderLineEdit->text(), folder);
        // The copy name equals the name shown in the field.
        QCOMPARE(page.folderCopy(), folder);
    }

    void oddValues()
    {
        writePicture("tmp/pic.png", QSize(4, 4));
        W page;
        // The saver is moved to index 2 so that an unknown type can be seen to keep it.
        page.screenSaverComboBox->setCurrentIndex(2);
        // Saver type 7 matches no choice and keeps index 2, while time 9 is taken. In the
        // background, the picture comes before the type and is not taken, and position 5 leaves
        // stretch checked.
        writeFile(kFile, displayFile("<type>7</type><time>9</time>",
                                     "<picture>pic.png</picture><type>4</type><image-pos>5</image-pos>"));
        page.readScreenDisplayFile(kFile);
        QCOMPARE(page.screenSaverComboBox->currentIndex(), 2);
        QCOMPARE(page.timeOutLineEdit->text(), QString("9"));
        QCOMPARE(page.backgroundComboBox->currentIndex(), 4);
        QVERIFY(page.pictureLineEdit->text().isEmpty());
        QVERIFY(page.stretchRadioButton->isChecked());
        QVERIFY(page.isSaved());

        // Here the type precedes the picture, so pic.png is kept and position 2 checks the scaled
        // tile. Non-numeric saver text moves the saver to index 0, unlike 7.
        writeFile(kFile, displayFile("<type>abc</type>",
                                     "<type>4</type><picture>pic.png</picture><image-pos>2</image-pos>"));
        page.readScreenDisplayFile(kFile);
        QCOMPARE(page.screenSaverComboBox->currentIndex(), 0);
        QCOMPARE(page.pictureLineEdit->text(), QString("pic.png"));
        QVERIFY(page.scaleTileRadioButton->isChecked());

        writeFile(kFile, "<screen-display>");
        // A file that does not parse changes nothing, unsaved edits included.
        page.timeOutLineEdit->setText("1,500");
        QTest::keyClicks(page.httpUrlLineEdit, "http://x");
        page.readScreenDisplayFile(kFile);
        QVERIFY(!page.isSaved());
        QVERIFY(page.writeScreenDisplayFile(kFile));
        // The grouped "1,500" typed earlier is written as 1500.
        QVERIFY(readFile(kFile).contains("<time>1500</time>"));
        QVERIFY(readFile(kFile).contains("<http>http://x</http>"));
    }

    void retranslation()
    {
        W page;
        page.screenSaverComboBox->setCurrentIndex(W::HttpUrl);
        page.backgroundComboBox->setCurrentIndex(W::CustomizedBackground);
        // Writing makes the page saved, so the checks show retranslation does not mark it unsaved.
        QVERIFY(page.writeScreenDisplayFile(kFile));
        QSignalSpy spy(page.screenSaverComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged));
        StubTranslator translator({{"Askel_ScreenDisplayWidget|HTTP URL", "Adresse"},
                                   {"Askel_ScreenDisplayWidget|Customized", "Eigenes"}});
        // Once the translator exists, the combo boxes show translated text. Their choices, the
        // rows they show, and the saved state stay as they were.
        QCOMPARE(page.screenSaverComboBox->currentText(), QString("Adresse"));
        QCOMPARE(page.backgroundComboBox->currentText(), QString("Eigenes"));
        QVERIFY(!page.httpUrlLineEdit->isHidden());
        QVERIFY(page.pictureLineEdit->isEnabled());
        QVERIFY(page.isSaved());
        // Retranslating the items emits no currentIndexChanged, so nothing that listens for a new
        // choice fires.
        QCOMPARE(spy.count(), 0);
    }
};

VC_TEST_MAIN(TestAskelScreenDisplay)
#include "tst_AskelScreenDisplay.moc"
