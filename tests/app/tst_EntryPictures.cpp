// A menu entry's picture in every product, through the main window and the
// real archiver: a picture the phone cannot show (a drawing, a PNG whose
// text inflates past the bound) is refused where the user browses for it and
// never reaches the entry; a chosen picture is decoded once; a path typed
// into the entry's icon field that names no file, or no picture, stops the
// save with a message that names the entry and the file, and no cust file is
// written until the entry is mended; an opened package's icon whose text
// inflates past the bound is left out before it is inflated. A package whose
// entries name such files is told at Open, every entry in one box, and a
// save refused for them names every one.

#include "ApkFixture.h"
#include "AppGlobals.h"
#include "AppTreeWidget.h"
#include "AskelMenuColumn.h"
#include "AskelMenuPanel.h"
#include "Askel_MenuWidget.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "Menu.h"
#include "MenuColumn.h"
#include "MenuEditor.h"
#include "MenuTreeWidget.h"
#include "ModalAnswer.h"
#include "OpenPackageFixture.h"
#include "OutsidePicture.h"
#include "PngChunks.h"
#include "ProductEdits.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "ThirdAppDialog.h"
#include "TreeClicks.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

#include <memory>

namespace {

const char* const kCustNames[] = {"halviccust", "gorvidcust",   "esquincust", "fenziccust",
                                  "delmorcust", "brenitv2cust", "askelcust"};

// The icon part of a product's panel and the tree it edits.
struct IconPanel
{
    QTreeWidget* tree = nullptr;
    QCheckBox* box = nullptr;
    QLineEdit* edit = nullptr;
    QPushButton* browse = nullptr;
    int kindColumn = KindColumn;
    int iconColumn = IconColumn;
};

IconPanel iconPanel(QWidget* tab)
{
    IconPanel p;
    if (auto* editor = tab->findChild<MenuEditor*>()) {
        p.tree = editor->treeWidget();
        p.box = editor->panel().checkBoxIcon;
        p.edit = editor->panel().lineEditIcon;
        p.browse = editor->panel().pushButtonBrowse;
    } else if (auto* menu = tab->findChild<Menu*>()) {
        p.tree = menu->treeWidget;
        p.box = menu->checkBoxIcon;
        p.edit = menu->lineEditIcon;
        p.browse = menu->pushButtonBrowse;
    } else if (auto* askel = tab->findChild<Askel_MenuWidget*>()) {
        p.tree = askel->treeWidget();
        p.box = askel->panel()->iconCheckBox;
        p.edit = askel->panel()->iconLineEdit;
        p.browse = askel->panel()->iconBrowseButton;
        p.kindColumn = AskelColumn::Kind;
        p.iconColumn = AskelColumn::Icon;
    }
    return p;
}

// The first shown built-in entry at the top level.
QTreeWidgetItem* shownItem(const IconPanel& p)
{
    for (int i = 0; i < p.tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = p.tree->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked && row->text(p.kindColumn) == QLatin1String("item"))
            return row;
    }
    return nullptr;
}

} // namespace

class TestEntryPictures : public QObject
{
    Q_OBJECT

    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<MainWindow> window;
    IconPanel panel;
    QTreeWidgetItem* entry = nullptr;

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }

    // The product's menu tab, its first shown entry current in the panel.
    void openEntry(int id)
    {
        window.reset(openProductWindow(id));
        QVERIFY(window);
        QWidget* tab = tabNamed(*page(), QStringLiteral("App Setting"));
        QVERIFY(tab);
        page()->tabWidget->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        panel = iconPanel(tab);
        QVERIFY(panel.tree && panel.box && panel.edit && panel.browse);
        entry = shownItem(panel);
        QVERIFY(entry);
        clickRow(panel.tree, entry);
        QCOMPARE(panel.tree->currentItem(), entry);
        if (!panel.box->isChecked())
            panel.box->click();
        QVERIFY(panel.edit->isEnabled());
    }
    QString absolute(const QString& path) const { return QDir::current().absoluteFilePath(path); }
    // A drawing named like a picture; its path.
    QString writeDrawing() const
    {
        const QString drawing = absolute(QStringLiteral("user/drawing.png"));
        writeFile(drawing, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"/>");
        return drawing;
    }
    static QString drawingRefusal()
    {
        return QStringLiteral("drawing.png is no picture that the phone can show (PNG, JPEG, BMP or GIF). "
                              "Nothing was added.");
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        QVERIFY(installProgramFiles());
    }
    void init()
    {
        for (const char* folder : {"tmp", "user"})
            QDir(QLatin1String(folder)).removeRecursively();
        for (const char* name : kCustNames)
            QFile::remove(QLatin1String(name));
        prompt = new ScriptedPrompt;
    }
    void cleanup()
    {
        if (window) {
            prompt->answers.enqueue(QMessageBox::Discard);
            window.reset();
        }
        entry = nullptr;
        delete prompt;
    }

    void typedPictureThatCannotShipStopsTheSave_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("content"); // empty: no file
        for (int id = 0; id < kProductCount; ++id) {
            QTest::addRow("%s, no file", kChooserProducts[id]) << id << QByteArray();
            QTest::addRow("%s, text named .png", kChooserProducts[id]) << id << QByteArray("not a picture");
        }
    }
    void typedPictureThatCannotShipStopsTheSave()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, content);
        const QString picture = absolute(QStringLiteral("user/icon.png"));
        if (!content.isEmpty())
            writeFile(picture, content);
        openEntry(id);
        if (QTest::currentTestFailed())
            return;
        const QString label = entry->text(0);
        panel.edit->selectAll();
        QTest::keyClicks(panel.edit, picture);
        QCOMPARE(entry->text(panel.iconColumn), picture);

        prompt->clear();
        QVERIFY(!window->save());
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{
                     QStringLiteral("Current system configure exist error, cust file creation failed.\n"
                                    "Page \"App Setting\", entry \"%1\": %2 %3")
                         .arg(label, QDir::toNativeSeparators(picture),
                              content.isEmpty() ? QStringLiteral("does not exist")
                                                : QStringLiteral("is no picture that the phone can show"))});
        QVERIFY(!QFileInfo::exists(QLatin1String(kCustNames[id])));
        QVERIFY(!page()->allSaved());

        // The icon switched off, the package is written.
        panel.box->click();
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(QFileInfo::exists(QLatin1String(kCustNames[id])));
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/icon/icon.png")));
    }

    void browsedPictureTheJudgeRefusesIsLeftOut_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("textHeavy"); // else a drawing
        for (int id = 0; id < kProductCount; ++id) {
            QTest::addRow("%s, drawing", kChooserProducts[id]) << id << false;
            QTest::addRow("%s, PNG of text past the bound", kChooserProducts[id]) << id << true;
        }
    }
    void browsedPictureTheJudgeRefusesIsLeftOut()
    {
        QFETCH(int, id);
        QFETCH(bool, textHeavy);
        const QString refused = textHeavy ? absolute(QStringLiteral("user/heavy.png")) : writeDrawing();
        if (textHeavy)
            writeFile(refused, textHeavyPng(8, int(MaxPictureMetadataBytes / 4)));
        openEntry(id);
        if (QTest::currentTestFailed())
            return;
        const QString before = entry->text(panel.iconColumn);
        prompt->clear();
        prompt->fileNames << refused;
        panel.browse->click();
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{textHeavy
                                 ? QStringLiteral("heavy.png is no picture that the phone can show (PNG, "
                                                  "JPEG, BMP or GIF). Nothing was added.")
                                 : drawingRefusal()});
        QCOMPARE(entry->text(panel.iconColumn), before);
        QVERIFY(panel.edit->text() != refused);
    }

    // A chosen icon is read and decoded once: the entry shows what the
    // judge decoded.
    void chosenIconIsDecodedOnce_data() { addProductRows(); }
    void chosenIconIsDecodedOnce()
    {
        QFETCH(int, id);
        const QString picture = absolute(QStringLiteral("user/chosen.png"));
        writePicture(picture, QSize(48, 48), Qt::darkGreen);
        openEntry(id);
        if (QTest::currentTestFailed())
            return;
        const int before = OutsidePictures::decodeCount();
        prompt->clear();
        prompt->fileNames << picture;
        panel.browse->click();
        QVERIFY(prompt->shown.size() == 1 && prompt->texts(QStringLiteral("warning")).isEmpty());
        QCOMPARE(entry->text(panel.iconColumn), picture);
        const QImage shown = entry->icon(0).pixmap(48, 48).toImage();
        QCOMPARE(QColor(shown.pixel(24, 24)), QColor(Qt::darkGreen));
        QCOMPARE(OutsidePictures::decodeCount() - before, 1);
    }

    // An opened package whose entry's icon carries compressed text past the
    // bound opens; the icon is left out, with a line, before it is inflated,
    // and the one box of left-out icons names the entry.
    void textHeavyIconOfAnOpenedPackageIsLeftOut_data() { addProductRows(); }
    void textHeavyIconOfAnOpenedPackageIsLeftOut()
    {
        QFETCH(int, id);
        const QString picture = absolute(QStringLiteral("user/entry-icon.png"));
        writePicture(picture, QSize(48, 48));
        openEntry(id);
        if (QTest::currentTestFailed())
            return;
        prompt->fileNames << picture;
        panel.browse->click();
        QCOMPARE(entry->text(panel.iconColumn), picture);
        const QString label = entry->text(0);
        QVERIFY(window->save());
        QString copy;
        const QDir tree(QDir(tmpDir).absolutePath());
        QDirIterator it(tree.path(), {QStringLiteral("entry-icon*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (copy.isEmpty() && it.hasNext())
            copy = tree.relativeFilePath(it.next());
        QVERIFY(!copy.isEmpty());
        QVERIFY(packChanged(copy, Change::Write, textHeavyPng(8, int(MaxPictureMetadataBytes / 4))));

        StderrCapture capture;
        openCust(window.get(), prompt, QStringLiteral("changed.cust"));
        const QStringList warned = prompt->texts(QStringLiteral("warning"));
        QCOMPARE(warned.size(), 1);
        QVERIFY2(
            warned.first().contains(
                QStringLiteral("Entry \"%1\": %2 is no picture that the phone can show").arg(label, copy)),
            qPrintable(warned.first()));
        const QList<QTreeWidgetItem*> rows =
            panel.tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY(!rows.isEmpty());
        QVERIFY(rows.first()->icon(0).pixmap(48, 48).isNull());
        const QByteArray lines = capture.take();
        QVERIFY2(lines.contains("Error: Picture of too much metadata: ") &&
                     lines.contains(QFileInfo(copy).fileName().toUtf8()),
                 lines.constData());
    }

    // A package whose entries name a file that is no picture: Open says so in
    // one box that lists every such entry, and a save stopped by them names
    // every one. Past ten lines the box shows the first and keeps the whole
    // list behind its details button.
    void refusedIconsAreListedAtOpenAndSave_data() { addProductRows(); }
    void refusedIconsAreListedAtOpenAndSave()
    {
        QFETCH(int, id);
        window.reset(openProductWindow(id));
        QVERIFY(window);
        QVERIFY(window->save());
        // Every application entry of the saved menu names one text file.
        QDir(QStringLiteral("changed")).removeRecursively();
        copyFolder(tmpDir, QStringLiteral("changed"));
        writeFile(QStringLiteral("changed/icon/broken.png"), "not a picture");
        QDomDocument menu;
        QVERIFY(menu.setContent(readFile(QStringLiteral("changed/menu.xml"))));
        const QDomNodeList items = menu.elementsByTagName(QStringLiteral("item"));
        for (int i = 0; i < items.size(); ++i)
            items.at(i).toElement().setAttribute(QStringLiteral("icon"), QStringLiteral("icon/broken.png"));
        const int entries = items.size();
        QVERIFY(entries > 0);
        writeFile(QStringLiteral("changed/menu.xml"), menu.toByteArray(4));
        QCOMPARE(int(CustPackage::pack(QStringLiteral("changed"), QStringLiteral("staging"),
                                       QStringLiteral("changed.cust"), false)
                         .status),
                 int(CustPackage::PackStatus::Ok));

        // Every listed line, in the box or behind its button.
        const auto listed = [](const ScriptedPrompt::Shown& box, const QString& line) {
            return (box.details.isEmpty() ? box.text : box.details).count(line);
        };
        prompt->clear();
        prompt->fileNames << absolute(QStringLiteral("changed.cust"));
        window->openFile();
        QCOMPARE(prompt->texts(QStringLiteral("warning")).size(), 1);
        const ScriptedPrompt::Shown opened = prompt->shown.last();
        QVERIFY2(opened.text.contains(QStringLiteral("(%1 in all)").arg(entries)), qPrintable(opened.text));
        QCOMPARE(listed(opened, QStringLiteral(": icon/broken.png is no picture that the phone can show")),
                 entries);
        QCOMPARE(opened.details.isEmpty(), entries <= 10);
        QVERIFY(opened.text.split(QLatin1Char('\n')).size() <= 12);

        prompt->clear();
        prompt->answers << QMessageBox::Yes; // replace the package saved first
        QVERIFY(!window->save());
        QCOMPARE(prompt->texts(QStringLiteral("warning")).size(), 1);
        const ScriptedPrompt::Shown refused = prompt->shown.last();
        QCOMPARE(listed(refused, QStringLiteral("broken.png is no picture that the phone can show")),
                 entries);
        QCOMPARE(listed(refused, QStringLiteral("Page \"App Setting\", entry \"")), entries);
        QVERIFY(refused.text.split(QLatin1Char('\n')).size() <= 12);
    }

    // Gorvid and Delmor ask for an imported application's icon: the import
    // dialog takes no drawing, says why, and nothing is imported.
    void importWithRefusedIconAddsNothing_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("Gorvid") << 1;
        QTest::newRow("Delmor") << 4;
    }
    void importWithRefusedIconAddsNothing()
    {
        QFETCH(int, id);
        const QString drawing = writeDrawing();
        openEntry(id);
        if (QTest::currentTestFailed())
            return;
        const int entries = panel.tree->topLevelItemCount();
        bool stayedOpen = false;
        answerNext<ThirdAppDialog>([&](ThirdAppDialog* dialog) {
            dialog->setIconPath(drawing);
            dialog->setDisplayName(QStringLiteral("Volume"));
            dialog->setApkPath(apkFixture("apk_launcher_widget.apk"));
            dialog->addButton()->click();
            stayedOpen = dialog->isVisible();
            dialog->reject();
        });
        prompt->clear();
        QVERIFY(QMetaObject::invokeMethod(page()->tabWidget->currentWidget()->findChild<MenuEditor*>(),
                                          "addThirdParty_Slot"));
        QVERIFY(stayedOpen);
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList{drawingRefusal()});
        QCOMPARE(panel.tree->topLevelItemCount(), entries);
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/apk/apk_launcher_widget.apk")));
    }
};

VC_TEST_MAIN(TestEntryPictures)
#include "tst_EntryPictures.moc"
