// The screensaver page ("Screensaver Setting") of each product, driven
// through the product's own page class: its choice lists and the values they
// write, what it takes from an opened package, and the picture folder it
// carries (size limit, copy at save, never a folder a package names). A row
// is a product.
#include "ProfiledPageProducts.h"

#include "AppGlobals.h"
#include "SaveProblem.h"
#include "ScreensaverPage.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace {
// A file of exactly size bytes (sparse, so large sizes cost nothing).
void makeFile(const QString& path, qint64 size)
{
    // QFile does not create directories, so parents are made first; resize then extends the empty
    // file to exactly size bytes.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(f.resize(size));
}

// The same, a picture: a folder the user chooses holds pictures only.
void makePicture(const QString& path, qint64 size)
{
    QVERIFY(writePictureOfSize(path, size));
}

// Returns the text between the first opening tag and the first closing tag of name, or the marker
// <missing> when either tag is absent. The offset of 2 covers the angle brackets. For name folder
// (6 bytes) in <folder>x</folder>, start is 0 and end is 9, so mid(8, 1) gives x. An empty element
// yields an empty array.
QByteArray element(const QByteArray& xml, const QByteArray& name)
{
    const int start = xml.indexOf("<" + name + ">");
    const int end = xml.indexOf("</" + name + ">");
    return start < 0 || end < 0 ? QByteArray("<missing>")
                                : xml.mid(start + name.size() + 2, end - start - name.size() - 2);
}

// The list a read should leave selected: a null expected value means the
// file has no such element (the list stays where it was); a value the list
// does not offer selects its first entry.
int expectedIndex(const QList<QByteArray>& values, const QByteArray& expected, int before)
{
    if (expected.isNull())
        return before;
    // indexOf gives -1 for a value the list lacks, and max raises that to 0, the first entry; for
    // values {a, b} and expected c the result is 0.
    return std::max(0, values.indexOf(expected));
}
} // namespace

class TestScreensaverPageProducts : public QObject
{
    Q_OBJECT
    ProfiledPageProduct m_product;
    // Owns the setting under test; init rebuilds it for each row and cleanup releases it before
    // the prompt.
    std::unique_ptr<ScreensaverSetting> m_setting;
    // Found among the children of the setting's widget, so it lives only as long as m_setting.
    ScreensaverPage* m_page = nullptr;
    // Scripted dialog answers: browse queues folder names in fileNames, and the tests read back
    // the texts it was asked to show.
    std::unique_ptr<ScriptedPrompt> m_prompt;

    // Child widgets are looked up by object name each time they are needed rather than kept.
    QComboBox* combo(const QString& name) { return m_page->findChild<QComboBox*>(name); }
    QLineEdit* edit(const char* name) { return m_page->findChild<QLineEdit*>(QLatin1String(name)); }
    QLineEdit* local() { return edit("localPicturesLineEdit"); }
    QLineEdit* internet() { return edit("internetPicturesLineEdit"); }
    QCheckBox* landscapeBox() { return m_page->findChild<QCheckBox*>(QStringLiteral("landscapeCheckBox")); }
    // The config file the setting is built on; it lies in tmpDir, which init wipes, so each row
    // starts without it.
    static QString path() { return tmpDir + QStringLiteral("/screensaver_config.xml"); }
    // The place a saved picture folder is copied to: tmpDir joined with the product's
    // pictureFolder name, which is also what the folder element holds after a save.
    QString copy() const { return tmpDir + QLatin1Char('/') + m_product.pictureFolder; }
    // Reads the saved file afresh and extracts one element, <missing> when it is absent.
    static QByteArray saved(const QByteArray& name) { return element(readFile(path()), name); }
    // Queues the folder as the prompt's next answer, then clicks Browse so that the page asks for
    // a folder and receives this one.
    void browse(const QString& folder)
    {
        m_prompt->fileNames << folder;
        m_page->findChild<QPushButton*>(QStringLiteral("browseButton"))->click();
    }
    // Each list of the page with the values the product writes for it.
    QList<QPair<QString, QList<QByteArray>>> lists() const
    {
        // The order type, time, lcdoff, interval is the order that the before and expected arrays
        // in readsWhatAPackageHolds follow.
        return {{QStringLiteral("screensaverComboBox"), m_product.sources},
                {QStringLiteral("timeoutComboBox"), m_product.timeouts},
                {QStringLiteral("lcdOffComboBox"), m_product.lcdOffTimes},
                {QStringLiteral("intervalComboBox"), m_product.intervals}};
    }

private slots:
    void init()
    {
        // Every test here has a product column, so init can fetch the row's product before the
        // test body runs.
        QFETCH(ProfiledPageProduct, product);
        m_product = product;
        // The working tree and the user folder are both removed, so copies and pictures never
        // carry from one row into the next.
        QDir(tmpDir).removeRecursively();
        QDir(QStringLiteral("user")).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir));
        m_prompt = std::make_unique<ScriptedPrompt>();
        // The product builds a setting on the config path, and the page under test is searched for
        // among the children of the setting's widget.
        m_setting.reset(product.screensaver(path()));
        m_page = m_setting->widget()->findChild<ScreensaverPage*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        // The setting is released first, then the prompt; deferred deletes are then flushed so
        // widgets queued with deleteLater are gone before the next row.
        m_setting.reset();
        m_prompt.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // screensaverFile is reached through the product, so its state is cleared here to keep it
        // out of the next row.
        m_product.screensaverFile->clear();
    }

    void newPageWritesTheDefaultFile_data() { addProductRows(); }
    void newPageWritesTheDefaultFile()
    {
        // The page found must be the product's own editor class, compared by meta-object class
        // name.
        QCOMPARE(m_page->metaObject()->className(), m_product.screensaverEditor.constData());
        // A fresh page counts as saved before anything has been written.
        QVERIFY(m_setting->isSaved());
        QCOMPARE(combo(QStringLiteral("screensaverComboBox"))->currentText(),
                 QStringLiteral("Default Folder"));
        // Each list offers exactly one entry for each value the product writes for it.
        for (const auto& list : lists())
            QCOMPARE(combo(list.first)->count(), list.second.size());
        QVERIFY(!local()->isVisibleTo(m_page));
        QVERIFY(!internet()->isVisibleTo(m_page));
        QVERIFY(m_setting->saveResult());
        // The expected default file holds the first value of each list, empty folder,
        // folderRealName and http elements, and forceOrientation -1.
        const QByteArray lines[] = {"<type>" + m_product.sources.first() + "</type>",
                                    "<time>" + m_product.timeouts.first() + "</time>",
                                    "<lcdoff>" + m_product.lcdOffTimes.first() + "</lcdoff>",
                                    "<folder></folder>",
                                    "<folderRealName></folderRealName>",
                                    "<interval>" + m_product.intervals.first() + "</interval>",
                                    "<forceOrientation>-1</forceOrientation>",
                                    "<http></http>"};
        // Without the orientation row there is no orientation element.
        QCOMPARE(landscapeBox() != nullptr, m_product.orientation);
        QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<screensaver>\n";
        for (const QByteArray& line : lines) {
            // forceOrientation is left out for products without the landscape row; every other
            // line is written for every product.
            if (m_product.orientation || !line.startsWith("<forceOrientation>"))
                expected += "    " + line + "\n";
        }
        QCOMPARE(readFile(path()), expected + "</screensaver>\n");
    }

    void sourceChoosesTheVisibleRow_data() { addProductRows(); }
    void sourceChoosesTheVisibleRow()
    {
        QComboBox* source = combo(QStringLiteral("screensaverComboBox"));
        // Index 1 shows the local pictures field and index 2 the internet field; changing the
        // source clears the saved state.
        source->setCurrentIndex(1);
        QVERIFY(local()->isVisibleTo(m_page));
        QVERIFY(!internet()->isVisibleTo(m_page));
        QVERIFY(!m_setting->isSaved());
        local()->setText(QStringLiteral("kept"));
        source->setCurrentIndex(2);
        QVERIFY(!local()->isVisibleTo(m_page));
        QVERIFY(internet()->isVisibleTo(m_page));
        // Text typed while the local field was shown survives it being hidden and shown again.
        source->setCurrentIndex(1);
        QCOMPARE(local()->text(), QStringLiteral("kept"));
    }

    // Every entry of every list is written as its value, whatever the entry
    // reads, and selects itself again when the file is read back.
    void everyChoiceRoundTrips_data()
    {
        QTest::addColumn<ProfiledPageProduct>("product");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("element");
        // Four rows per product, one per list, each naming the combo box and the element it
        // writes.
        for (const ProfiledPageProduct& p : profiledPageProducts()) {
            productRow(p, "type") << "screensaverComboBox" << QByteArray("type");
            productRow(p, "time") << "timeoutComboBox" << QByteArray("time");
            productRow(p, "lcdoff") << "lcdOffComboBox" << QByteArray("lcdoff");
            productRow(p, "interval") << "intervalComboBox" << QByteArray("interval");
        }
    }
    void everyChoiceRoundTrips()
    {
        QFETCH(QString, box);
        QFETCH(QByteArray, element);
        QList<QByteArray> values;
        for (const auto& list : lists()) {
            if (list.first == box)
                values = list.second;
        }
        QComboBox* list = combo(box);
        // Entry texts are replaced so that the written value can only come from the entry's
        // position, not its displayed text.
        for (int i = 0; i < list->count(); ++i)
            list->setItemText(i, QStringLiteral("translated %1").arg(i));
        // Walks from the last entry down. After each save the list is moved away, to 1 when at 0
        // and to 0 otherwise, so setFormerValues must really bring it back to i.
        for (int i = values.size() - 1; i >= 0; --i) {
            list->setCurrentIndex(i);
            QVERIFY(m_setting->saveResult());
            QCOMPARE(saved(element), values.at(i));
            list->setCurrentIndex(i == 0 ? 1 : 0);
            // setFormerValues restores the page from what was last saved, and the restored page
            // reports itself saved again.
            m_setting->setFormerValues();
            QCOMPARE(list->currentIndex(), i);
            QVERIFY(m_setting->isSaved());
        }
    }

    // Times and the interval must match a value exactly, the type as a
    // number; a later element wins; forceOrientation -1 clears the box, 1
    // leaves it, anything else ticks it.
    void readsWhatAPackageHolds_data()
    {
        QTest::addColumn<ProfiledPageProduct>("product");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("landscapeBefore");
        QTest::addColumn<QByteArray>("type"); // the value whose entry is then selected
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("lcdoff");
        QTest::addColumn<QByteArray>("interval");
        QTest::addColumn<bool>("landscape");
        // A null QByteArray marks an element the body lacks, and expectedIndex then expects the
        // list to stay at its before index; a blank but non-null value such as QByteArray("") is a
        // value to match instead.
        const QByteArray none; // no such element: the list stays
        for (const ProfiledPageProduct& p : profiledPageProducts()) {
            // Expected values go through expectedIndex, so whether a product offers a value or
            // not, the entry that must be selected is worked out from that product's own list.
            productRow(p, "unknown values")
                << QByteArray("<type>5</type><time>45</time><lcdoff>60</lcdoff>") << false << QByteArray("5")
                << QByteArray("45") << QByteArray("60") << none << false;
            // The time ' 30' with a leading space is superseded by the later 3600, and the blank
            // type selects the entry it matches, or else the first.
            productRow(p, "blank, and a later value wins")
                << QByteArray("<type></type><time> 30</time><time>3600</time>") << false << QByteArray("")
                << QByteArray("3600") << none << none << false;
            // 05 and abc are compared as written, not as numbers; forceOrientation 0 leaves the
            // already ticked box ticked.
            productRow(p, "values compared exactly")
                << QByteArray("<type>abc</type><time>3600</time><interval>05</interval>"
                              "<forceOrientation>0</forceOrientation>")
                << true << QByteArray("abc") << QByteArray("3600") << none << QByteArray("05") << true;
            productRow(p, "local") << QByteArray("<type>3</type><time>1800</time><lcdoff>-1</lcdoff>")
                                   << false << QByteArray("3") << QByteArray("1800") << QByteArray("-1")
                                   << none << false;
            // forceOrientation 1 leaves the box as it was, here ticked.
            productRow(p, "later element wins, odd orientation kept")
                << QByteArray("<type>6</type><time>60</time><time>1800</time><interval>8</interval>"
                              "<forceOrientation>1</forceOrientation>")
                << true << QByteArray("6") << QByteArray("1800") << none << QByteArray("8") << true;
            // An empty orientation, like the non-numeric one next, ticks a box that started
            // unticked.
            productRow(p, "orientation empty") << QByteArray("<forceOrientation></forceOrientation>") << false
                                               << none << none << none << none << true;
            productRow(p, "orientation abc") << QByteArray("<forceOrientation>abc</forceOrientation>")
                                             << false << none << none << none << none << true;
            productRow(p, "orientation 1 keeps") << QByteArray("<forceOrientation>1</forceOrientation>")
                                                 << false << none << none << none << none << false;
            // -1 clears a box that started ticked.
            productRow(p, "orientation -1 clears") << QByteArray("<forceOrientation>-1</forceOrientation>")
                                                   << true << none << none << none << none << false;
        }
    }
    void readsWhatAPackageHolds()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, landscapeBefore);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, lcdoff);
        QFETCH(QByteArray, interval);
        QFETCH(bool, landscape);
        // Starting indexes for the lists in lists() order, none of them 0, so a value that falls
        // back to the first entry can be told apart from a list the read left alone.
        const int before[] = {1, 4, 2, 3};
        int n = 0;
        for (const auto& list : lists())
            combo(list.first)->setCurrentIndex(before[n++]);
        if (m_product.orientation)
            landscapeBox()->setChecked(landscapeBefore);
        // The body is wrapped in a screensaver root so that each row needs to give only the
        // elements it tests.
        writeFile(path(), "<screensaver>" + body + "</screensaver>");
        // After a file of the right kind is read, the page counts as saved, whatever it selected.
        m_setting->readFormerConfigFile();
        const QByteArray expected[] = {type, time, lcdoff, interval};
        n = 0;
        for (const auto& list : lists()) {
            // For a list whose element the body lacks, expected is null and the before index must
            // remain.
            QCOMPARE(combo(list.first)->currentIndex(), expectedIndex(list.second, expected[n], before[n]));
            ++n;
        }
        if (m_product.orientation)
            QCOMPARE(landscapeBox()->isChecked(), landscape);
        QVERIFY(m_setting->isSaved());
    }

    void aFileOfAnotherKindChangesNothing_data()
    {
        // Rows differ only in the root element name; the body holds a time and an http value that
        // must not be applied.
        addProductRows<QByteArray>(
            "root", {{"screen-saver", QByteArray("screen-saver")}, {"menu", QByteArray("menu")}});
    }
    void aFileOfAnotherKindChangesNothing()
    {
        QFETCH(QByteArray, root);
        combo(QStringLiteral("timeoutComboBox"))->setCurrentIndex(4);
        internet()->setText(QStringLiteral("before"));
        writeFile(path(), "<" + root + "><time>30</time><http>after</http></" + root + ">");
        m_setting->readFormerConfigFile();
        QCOMPARE(combo(QStringLiteral("timeoutComboBox"))->currentIndex(), 4);
        QCOMPARE(internet()->text(), QStringLiteral("before"));
        // The edits made before the read stay unsaved, because the refused file changed nothing.
        QVERIFY(!m_setting->isSaved());
    }

    // The sizes of all files below the folder count: a folder of exactly the
    // limit is taken; hidden files neither count nor travel. A refused folder
    // leaves the page as it was.
    void folderSizeLimit_data()
    {
        addProductRows<qint64>("excess", {{"exactly the limit", qint64(0)}, {"one byte more", qint64(1)}});
    }
    void folderSizeLimit()
    {
        QFETCH(qint64, excess);
        makePicture(QStringLiteral("user/pics/a.jpg"), 1000);
        // 1000 plus folderLimit - 1000 + excess makes the counted total folderLimit + excess, with
        // the 100000-byte hidden file left out.
        makePicture(QStringLiteral("user/pics/deep/er/b.jpg"), m_product.folderLimit - 1000 + excess);
        makeFile(QStringLiteral("user/pics/.hidden"), 100000);
        // A previous text that a refused folder must leave in place.
        local()->setText(QStringLiteral("previous"));
        const QString folder = QDir(QStringLiteral("user/pics")).absolutePath();
        browse(folder);
        const bool taken = excess == 0;
        QCOMPARE(local()->text(), taken ? folder : QStringLiteral("previous"));
        // A taken folder marks the page unsaved; a refused one leaves it saved, which shows that
        // the setText above did not count as an edit.
        QCOMPARE(m_setting->isSaved(), !taken);
        // A refusal is shown once through the prompt as a question carrying the size-limit
        // message; a taken folder shows no question.
        QCOMPARE(m_prompt->texts(QStringLiteral("question")),
                 taken ? QStringList()
                       : QStringList{QStringLiteral("Error : User-defined Folder size limit is 5M!")});
        if (!taken)
            return;
        QVERIFY(m_setting->saveResult());
        // Pictures nested below the folder are copied into the product's picture folder, and the
        // hidden file is not.
        QVERIFY(QFile::exists(copy() + QStringLiteral("/deep/er/b.jpg")));
        QVERIFY(!QFile::exists(copy() + QStringLiteral("/.hidden")));
    }

    void browsedFolderIsCopiedAtEverySave_data() { addProductRows(); }
    void browsedFolderIsCopiedAtEverySave()
    {
        const QByteArray a = writePicture(QStringLiteral("user/pics/a.png"));
        const QByteArray b = writePicture(QStringLiteral("user/pics/sub/b.png"), Qt::red);
        const QString chosen = QDir(QStringLiteral("user/pics")).absolutePath();
        browse(chosen);
        QCOMPARE(local()->text(), chosen);
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // folder holds the product's fixed picture folder name, and folderRealName the absolute
        // path that was browsed.
        QCOMPARE(saved("folder"), m_product.pictureFolder.toUtf8());
        QCOMPARE(saved("folderRealName"), chosen.toUtf8());
        QCOMPARE(readFile(copy() + QStringLiteral("/sub/b.png")), b);
        // A file removed from the source after one save is gone from the copy after the next save,
        // since each save copies again.
        QVERIFY(QFile::remove(QStringLiteral("user/pics/sub/b.png")));
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(copy() + QStringLiteral("/a.png")), a);
        QVERIFY(!QFile::exists(copy() + QStringLiteral("/sub/b.png")));
    }

    void folderThatGrewIsRefusedAtSave_data() { addProductRows(); }
    void folderThatGrewIsRefusedAtSave()
    {
        writePicture(QStringLiteral("user/pics/a.png"));
        browse(QDir(QStringLiteral("user/pics")).absolutePath());
        // The folder grows past the limit only after it was taken, so only the check at save time
        // can catch it: the save fails, no copy is made and the page stays unsaved.
        QVERIFY(QFile(QStringLiteral("user/pics/a.png")).resize(m_product.folderLimit + 1));
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!QFileInfo::exists(copy()));
        QVERIFY(!m_setting->isSaved());
    }

    // The copy in the working tree is what ships: the save goes on with it
    // and keeps naming the folder it came from.
    void aBrowsedFolderThatVanishedKeepsTheCopy_data() { addProductRows(); }
    void aBrowsedFolderThatVanishedKeepsTheCopy()
    {
        const QByteArray a = writePicture(QStringLiteral("user/pics/a.png"));
        const QString chosen = QDir(QStringLiteral("user/pics")).absolutePath();
        browse(chosen);
        QVERIFY(m_setting->saveResult());
        // With the source folder gone, the next save still succeeds using the copy already made.
        QVERIFY(QDir(QStringLiteral("user/pics")).removeRecursively());
        QVERIFY(m_setting->saveResult());
        QVERIFY(m_setting->isSaved());
        QCOMPARE(readFile(copy() + QStringLiteral("/a.png")), a);
        QCOMPARE(saved("folder"), m_product.pictureFolder.toUtf8());
        QCOMPARE(saved("folderRealName"), chosen.toUtf8());
        // Chosen again once it is back, it is copied afresh.
        const QByteArray b = writePicture(QStringLiteral("user/pics/b.png"), Qt::red);
        // Recreating the source with a new picture is enough: this save copies b.png without
        // another browse.
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(copy() + QStringLiteral("/b.png")), b);
    }

    // A package names the folder its pictures came from: shown, never copied
    // from (were it a folder of this machine), and the pictures the package
    // carries survive the next save.
    void aFolderNamedByAPackageIsNeverCopied_data()
    {
        addProductRows<bool>("onThisMachine",
                             {{"a folder of this machine", true}, {"a folder of another machine", false}});
    }
    void aFolderNamedByAPackageIsNeverCopied()
    {
        QFETCH(bool, onThisMachine);
        // A file in the folder the package will name; finding it in the copy would mean that
        // folder was copied from.
        makeFile(QStringLiteral("user/secret/key.txt"), 10);
        // The pictures the package carries are already at the copy location before the read.
        makeFile(copy() + QStringLiteral("/carried.jpg"), 10);
        const QString named = onThisMachine ? QDir(QStringLiteral("user/secret")).absolutePath()
                                            : QStringLiteral("D:/pictures/holiday");
        const QByteArray folder = m_product.pictureFolder.toUtf8();
        // A package file that names the picture folder and, as folderRealName, either a real
        // folder here or a path of another machine.
        writeFile(path(), "<screensaver><type>3</type><folder>" + folder + "</folder><folderRealName>" +
                              named.toUtf8() + "</folderRealName></screensaver>");
        m_setting->readFormerConfigFile();
        QCOMPARE(local()->text(), named);
        QVERIFY(m_setting->saveResult());
        // Whichever folder was named, the save keeps carried.jpg and never brings in key.txt.
        QVERIFY(!QFile::exists(copy() + QStringLiteral("/key.txt")));
        QVERIFY(QFile::exists(copy() + QStringLiteral("/carried.jpg")));
        QCOMPARE(saved("folder"), folder);
        QCOMPARE(saved("folderRealName"), named.toUtf8());
    }

    // A path typed into the field is taken like a browsed folder, after the
    // same checks, or refused with a message and nothing written.
    void typedPathIsCopiedOrRefused_data()
    {
        // Only user/pics is accepted; the other rows are a missing folder, the working tree
        // itself, a folder inside it, and a folder over the limit.
        addProductRows<QString>("typed", {{"a folder of this machine", QStringLiteral("user/pics")},
                                          {"no such folder", QStringLiteral("user/none")},
                                          {"the working tree", tmpDir},
                                          {"inside the working tree", tmpDir + QStringLiteral("/icon")},
                                          {"over the limit", QStringLiteral("user/big")}});
    }
    void typedPathIsCopiedOrRefused()
    {
        QFETCH(QString, typed);
        const QByteArray a = writePicture(QStringLiteral("user/pics/a.png"));
        makePicture(QStringLiteral("user/big/b.jpg"), m_product.folderLimit + 1);
        makeFile(tmpDir + QStringLiteral("/icon/i.png"), 10);
        // The path is typed as an absolute path with keyClicks, so the page sees a user edit and
        // goes unsaved.
        const QString typedPath = QDir(typed).absolutePath();
        QTest::keyClicks(local(), typedPath);
        QVERIFY(!m_setting->isSaved());
        const bool taken = typed == QLatin1String("user/pics");
        // SaveProblem holds the reason of a failed save; it is cleared so that the reason checked
        // below comes from this save.
        SaveProblem::clear();
        QCOMPARE(m_setting->saveResult(), taken);
        QCOMPARE(m_setting->isSaved(), taken);
        if (taken) {
            // An accepted typed path raises no dialog at all.
            QVERIFY(m_prompt->shown.isEmpty());
            QCOMPARE(saved("folder"), m_product.pictureFolder.toUtf8());
            QCOMPARE(saved("folderRealName"), typedPath.toUtf8());
            QCOMPARE(readFile(copy() + QStringLiteral("/a.png")), a);
            return;
        }
        // A folder over the limit gives the size message; every other refusal names the typed
        // path.
        const QString message = typed == QLatin1String("user/big")
                                    ? QStringLiteral("Error : User-defined Folder size limit is 5M!")
                                    : QStringLiteral("The folder \"%1\" cannot be used for the pictures. "
                                                     "Please choose a folder with Browse.")
                                          .arg(typedPath);
        // Told by the save's message alone.
        QCOMPARE(SaveProblem::reason(), message);
        QVERIFY(m_prompt->shown.isEmpty());
        // A refused save writes neither the config file nor the copy.
        QVERIFY(!QFileInfo::exists(path()));
        QVERIFY(!QFileInfo::exists(copy()));
    }

    // An emptied field writes no folder and takes the pictures out, whether
    // they came from a browsed folder or with an opened package.
    void emptiedFieldDropsThePictures_data()
    {
        addProductRows<bool>("fromPackage", {{"browsed", false}, {"from a package", true}});
    }
    void emptiedFieldDropsThePictures()
    {
        QFETCH(bool, fromPackage);
        // The copy exists either from reading a package file that names another machine's folder,
        // or from a browsed folder that was already saved.
        if (fromPackage) {
            makeFile(copy() + QStringLiteral("/carried.jpg"), 10);
            writeFile(path(), "<screensaver><type>3</type><folder>" + m_product.pictureFolder.toUtf8() +
                                  "</folder><folderRealName>D:/pictures</folderRealName></screensaver>");
            m_setting->readFormerConfigFile();
        } else {
            writePicture(QStringLiteral("user/pics/a.png"));
            browse(QDir(QStringLiteral("user/pics")).absolutePath());
            QVERIFY(m_setting->saveResult());
        }
        QVERIFY(QFileInfo::exists(copy()));
        // Clearing the field with a key press counts as a user edit, so the page goes unsaved.
        local()->selectAll();
        QTest::keyClick(local(), Qt::Key_Delete);
        QVERIFY(local()->text().isEmpty());
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // Both folder elements are written empty, and the copy is removed.
        QCOMPARE(saved("folder"), QByteArray());
        QCOMPARE(saved("folderRealName"), QByteArray());
        QVERIFY(!QFileInfo::exists(copy()));
        QVERIFY(m_setting->isSaved());
    }

    void bareNameIsWrittenAndNothingCopied_data() { addProductRows(); }
    void bareNameIsWrittenAndNothingCopied()
    {
        // A bare name with no path is written as the folder value as it stands, and nothing is
        // copied.
        local()->setText(QStringLiteral("holiday"));
        QVERIFY(m_setting->saveResult());
        QCOMPARE(saved("folder"), QByteArray("holiday"));
        QVERIFY(!QFileInfo::exists(copy()));
    }

    void undoRestoresTheSavedValues_data() { addProductRows(); }
    void undoRestoresTheSavedValues()
    {
        // The defaults are saved first, so setFormerValues has them to return to: timeout index 0,
        // box unticked and an empty internet field.
        QVERIFY(m_setting->saveResult());
        combo(QStringLiteral("timeoutComboBox"))->setCurrentIndex(3);
        if (m_product.orientation)
            landscapeBox()->click();
        internet()->setText(QStringLiteral("http://a"));
        QVERIFY(!m_setting->isSaved());
        m_setting->setFormerValues();
        QCOMPARE(combo(QStringLiteral("timeoutComboBox"))->currentIndex(), 0);
        if (m_product.orientation)
            QVERIFY(!landscapeBox()->isChecked());
        QCOMPARE(internet()->text(), QString());
        QVERIFY(m_setting->isSaved());
    }

    void failedWriteIsNotSaved_data() { addProductRows(); }
    void failedWriteIsNotSaved()
    {
        combo(QStringLiteral("intervalComboBox"))->setCurrentIndex(2);
        checkFailedWrite(*m_setting);
    }

    void languageSwitchKeepsChoicesAndSavedState_data() { addProductRows(); }
    void languageSwitchKeepsChoicesAndSavedState()
    {
        combo(QStringLiteral("screensaverComboBox"))->setCurrentIndex(2);
        combo(QStringLiteral("lcdOffComboBox"))->setCurrentIndex(3);
        QVERIFY(m_setting->saveResult());
        // A language change is sent straight to the page; it must keep both selections, keep the
        // internet field that index 2 shows visible, and leave the page saved.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page, &change);
        QCOMPARE(combo(QStringLiteral("screensaverComboBox"))->currentIndex(), 2);
        QCOMPARE(combo(QStringLiteral("lcdOffComboBox"))->currentIndex(), 3);
        QVERIFY(internet()->isVisibleTo(m_page));
        QVERIFY(m_setting->isSaved());
    }

    void editorsSignalIsThePagesOwn_data() { addProductRows(); }
    void editorsSignalIsThePagesOwn()
    {
        // The page's signal must come out of the setting's signal of the same name, once, with its
        // byte argument unchanged.
        QSignalSpy relayed(m_setting.get(), &ScreensaverSetting::screensaverChanged);
        emit m_page->screensaverChanged(0x08);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.first().first().value<unsigned char>(), static_cast<unsigned char>(0x08));
    }

    void formerFileNameMustBeAPlainName_data() { formerFileNameRows(); }
    void formerFileNameMustBeAPlainName()
    {
        QFETCH(QString, former);
        QFETCH(bool, taken);
        // The shared check of which former file names the setting takes for the product's
        // screensaver file.
        checkFormerFileName(*m_setting, *m_product.screensaverFile, former, taken);
    }
};

VC_TEST_MAIN(TestScreensaverPageProducts)
#include "tst_ScreensaverPageProducts.moc"
