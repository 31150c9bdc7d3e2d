// The Askel menu files: the default menu the tree starts from, a menu.xml
// laid over it (order, links, submenus, and what a crafted file must not
// do), the file written back, its warnings and the pictures it ships.
#include "AppGlobals.h"
#include "AskelMenuColumn.h"
#include "AskelMenuNames.h"
#include "AskelMenuReader.h"
#include "AskelMenuWriter.h"
#include "AskelTree.h"
#include "Askel_MenuSetting.h"
#include "Askel_MenuWidget.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTreeWidget>

// Lets QTreeWidgetItem* travel in a QVariant, which QSignalSpy needs for the editor's signals;
// initTestCase also registers the type at run time.
Q_DECLARE_METATYPE(QTreeWidgetItem*)

using namespace AskelColumn;

namespace {

const QString kMenu = QStringLiteral("tmp/menu.xml");

// The result of setContent is not checked; text that does not parse gives a null root element.
QDomElement parse(QDomDocument& doc, const QByteArray& xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

// An empty body gives "<menu></menu>", a menu that names nothing.
QByteArray menuFile(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu>" + body + "</menu>\n";
}

// Reads body as menu.xml into a fresh editor.
std::unique_ptr<Askel_MenuWidget> editorReading(const QByteArray& body)
{
    // readFile's result is dropped; callers judge the read by the tree.
    auto editor = std::make_unique<Askel_MenuWidget>();
    writeFile(kMenu, menuFile(body));
    editor->readFile(kMenu);
    return editor;
}

QByteArray written(Askel_MenuWidget& editor)
{
    const QString path = QStringLiteral("tmp/out.xml");
    // "not written" takes the place of the bytes when the write fails, so any comparison shows the
    // failure.
    return editor.writeFile(path) ? readFile(path) : QByteArray("not written");
}

} // namespace

// Tests of menu.xml reading, merging and writing, through the reader, the writer, the editor
// widget and the menu page.
class TestAskelMenuFile : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void initTestCase() { qRegisterMetaType<QTreeWidgetItem*>(); }

    void init()
    {
        QVERIFY(freshWorkingTree());
        m_prompt.clear();
    }

    void defaultTree()
    {
        QTreeWidget tree;
        QFile file(AskelMenuNames::defaultMenu);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        // The bundled default menu is read on its own, with pictures looked up under tmp/icon.
        AskelMenuReader(&tree, "tmp/icon").createTree(parse(doc, file.readAll()));

        QStringList top;
        QList<int> children;
        QStringList pageFiles;
        int entries = 0;
        // Preorder visits every entry once, with a submenu's children right after it.
        for (QTreeWidgetItem* e : MenuRow::preorder(tree.invisibleRootItem())) {
            ++entries;
            QCOMPARE(e->checkState(Label), Qt::Unchecked);
            // Every entry is unchecked, labelled with its func-name and has a picture; submenus
            // and leaves carry different flags.
            QCOMPARE(e->text(Label), e->text(FuncName));
            QVERIFY2(!e->icon(Label).isNull(), qPrintable(e->text(FuncName)));
            const bool submenu = e->text(Kind) == "submenu";
            QCOMPARE(int(e->flags()), submenu ? 0x3d : 0x35);
            if (submenu)
                children << e->childCount();
            if (!e->text(ConfigFile).isEmpty())
                pageFiles << e->text(FuncName) + "=" + e->text(ConfigFile);
        }
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            top << tree.topLevelItem(i)->text(FuncName);
        // Ten top-level entries plus 5 + 10 + 10 + 8 + 9 = 42 submenu children give 52 entries.
        QCOMPARE(top, QStringList({"phonebook", "callhistory", "messages", "socialnetwork", "webbrowser",
                                   "multimedia", "application", "settings", "personalize", "status"}));
        QCOMPARE(children, QList<int>({5, 10, 10, 8, 9}));
        QCOMPARE(entries, 52);
        // Only the six page entries carry a config file.
        QCOMPARE(pageFiles,
                 QStringList({"phonebook=phonebook_config.xml", "account=acct.xml",
                              "maintenance=maintenance.xml", "screen_layout=screen_layout.xml",
                              "screen_display=screen_display.xml", "language=language_config.xml"}));
        // The bundled pictures differ in size, and fxo.png keeps an alpha channel.
        QCOMPARE(QImage(":/askel/icon/facebook.png").size(), QSize(64, 64));
        QCOMPARE(QImage(":/askel/icon/Veltrona.png").size(), QSize(50, 50));
        QVERIFY(QImage(":/askel/icon/fxo.png").hasAlphaChannel());
    }

    void createItem_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("entry");       // describeEntry
        // As the rows show, column 1 holds the icon, 3 the display name, 7 the config file, 8 the
        // link address, 9 the kind and 15 the func-name.
        QTest::addColumn<QStringList>("columns"); // "n=value" for columns 1, 3, 7, 8, 9, 15
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("picture");

        // An unknown name still makes an item, but without a picture.
        QTest::newRow("unknown name")
            << QByteArray("<item func-name=\"nosuch\"/>") << "-nosuch"
            << QStringList({"1=", "3=", "7=", "8=", "9=item", "15=nosuch"}) << 0x35 << false;
        // callhistory is no page entry, so its config-file is dropped, while language keeps l.xml.
        QTest::newRow("config-file only for page files")
            << QByteArray("<item func-name=\"callhistory\"><config-file>x.xml</config-file></item>")
            << "-callhistory" << QStringList({"1=", "3=", "7=", "8=", "9=item", "15=callhistory"}) << 0x35
            << true;
        QTest::newRow("page file")
            << QByteArray("<item func-name=\"language\"><config-file>l.xml</config-file></item>")
            << "-language" << QStringList({"1=", "3=", "7=l.xml", "8=", "9=item", "15=language"}) << 0x35
            << true;
        // The tag decides, not the name: an item called multimedia stays a leaf, and a submenu
        // called skype takes children and skips the comment.
        QTest::newRow("item named like a submenu is a leaf")
            << QByteArray("<item func-name=\"multimedia\"/>") << "-multimedia"
            << QStringList({"1=", "3=", "7=", "8=", "9=item", "15=multimedia"}) << 0x35 << true;
        QTest::newRow("submenu named like an item takes drops")
            << QByteArray("<submenu func-name=\"skype\"><!-- none --><item func-name=\"fxo\"/></submenu>")
            << "-skype(-fxo)" << QStringList({"1=", "3=", "7=", "8=", "9=submenu", "15=skype"}) << 0x3d
            << true;
        // A link's display name fills the func-name column too, and its link-url goes to column 8.
        QTest::newRow("link") << QByteArray("<link func-name=\"x\" display-name=\"Veltrona\" icon=\"i.png\">"
                                            "<link-url>http://a</link-url></link>")
                              << "-Veltrona@"
                              << QStringList(
                                     {"1=i.png", "3=Veltrona", "7=", "8=http://a", "9=link", "15=Veltrona"})
                              << 0x35 << true;
        // An empty link keeps only its kind and gets no picture.
        QTest::newRow("link without address or name")
            << QByteArray("<link/>") << "-@" << QStringList({"1=", "3=", "7=", "8=", "9=link", "15="}) << 0x35
            << false;
    }
    void createItem()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, entry);
        QFETCH(QStringList, columns);
        QFETCH(int, flags);
        QFETCH(bool, picture);
        QTreeWidget tree;
        QDomDocument doc;
        // createItem is called without a reader object and hangs the new entry under the root.
        QTreeWidgetItem* made = AskelMenuReader::createItem(parse(doc, xml), tree.invisibleRootItem());
        // describeEntry writes "-" for unchecked, "+" for checked, "@" after a link and the
        // children in brackets; created entries are unchecked.
        QCOMPARE(describeEntry(made), entry);
        QStringList got;
        for (int c : {1, 3, 7, 8, 9, 15})
            got << QString::number(c) + "=" + made->text(c);
        QCOMPARE(got, columns);
        QCOMPARE(int(made->flags()), flags);
        QCOMPARE(!made->icon(Label).isNull(), picture);
    }

    // One reading of a menu.xml over the default menu: the first top-level
    // entries afterwards, and the whole tree's size.
    void merge_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("front");
        QTest::addColumn<int>("topLevel");

        // Nothing read: every default entry stays, unchecked and in order.
        QTest::newRow("empty menu") << QByteArray() << "-phonebook -callhistory" << 10;
        // MESSAGES matches messages, which is checked and moved to the front.
        QTest::newRow("case ignored")
            << QByteArray("<item func-name=\"MESSAGES\"/>") << "+messages -phonebook" << 10;
        QTest::newRow("unknown item dropped")
            << QByteArray("<item func-name=\"nosuch\"/>") << "-phonebook" << 10;
        // Each entry read goes to the front, so status, messages, phonebook come out as phonebook,
        // messages, status.
        QTest::newRow("one read reverses")
            << QByteArray("<item func-name=\"status\"/><item func-name=\"messages\"/><item "
                          "func-name=\"phonebook\"/>")
            << "+phonebook +messages +status -callhistory" << 10;
        // A link becomes a new top-level entry: 10 + 1 = 11.
        QTest::newRow("link at the top")
            << QByteArray("<link display-name=\"Web\"><link-url>http://w</link-url></link>")
            << "+Web@ -phonebook" << 11;
        // A known item and a link inside a built-in submenu are checked and follow its own
        // children.
        QTest::newRow("link inside a submenu")
            << QByteArray("<submenu func-name=\"socialnetwork\"><item func-name=\"IM\"/>"
                          "<link display-name=\"Chat\"/></submenu>")
            << "+socialnetwork(-skype -twitter -facebook -googlevoice +IM +Chat@)" << 10;
        // A new submenu without a display name shows an empty label and still holds fxo.
        QTest::newRow("new submenu without display name")
            << QByteArray("<submenu func-name=\"Mine\"><item func-name=\"fxo\"/></submenu>") << "+(+fxo)"
            << 11;
        // The user's submenu whose display name was switched off, with a link
        // inside, beside a link without a name: nothing is lost.
        QTest::newRow("submenu without display name holding a link")
            << QByteArray("<link display-name=\"\"/><submenu func-name=\"Foo\"><link display-name=\"\">"
                          "<link-url>http://a</link-url></link><link display-name=\"L\"/></submenu>")
            << "+(+@ +L@) +@ -phonebook" << 12;
        // A child named like its submenu is a child like any other, placed after the built-in
        // ones.
        QTest::newRow("child naming its own submenu")
            << QByteArray(
                   "<submenu func-name=\"settings\"><item func-name=\"settings\"/><item func-name=\"time\"/>"
                   "</submenu>")
            << "+settings(-account -connection -display -maintenance -camera -callfeature -video +settings "
               "+time)"
            << 10;
        // calendar leaves its submenu for the top level, making 11.
        QTest::newRow("built-in item at the top leaves its submenu")
            << QByteArray("<item func-name=\"calendar\"/>") << "+calendar -phonebook" << 11;
        // A link of the file takes the first link of its name, wherever
        // it stands, and one made by an earlier element of the file.
        QTest::newRow("link named twice")
            << QByteArray("<link display-name=\"Web\"/><link display-name=\"WEB\"><link-url>http://x</link-url>"
                          "</link>")
            << "+WEB@ -phonebook" << 11;
        // The top-level chat takes the link the submenu made, so no new top-level entry appears.
        QTest::newRow("link named like one in a submenu")
            << QByteArray("<submenu func-name=\"Foo\"><link display-name=\"Chat\"/></submenu>"
                          "<link display-name=\"chat\"/>")
            << "+(+chat@) -phonebook" << 11;
        // The top-level A adds nothing, so 12 = 10 + b + the submenu.
        QTest::newRow("link named like two in a submenu")
            << QByteArray("<submenu func-name=\"Foo\"><link display-name=\"a\"/><link display-name=\"A\"/>"
                          "</submenu><link display-name=\"b\"/><link display-name=\"A\"/>")
            << "+b@ +(+A@ +A@) -phonebook" << 12;
        // The name weather matches no link, so a new link appears and the built-in item stays as
        // it was.
        QTest::newRow("link does not take over a built-in entry")
            << QByteArray("<link display-name=\"weather\"/>") << "+weather@ -phonebook" << 11;
        // application moves into personalize, so the top level drops to 9.
        QTest::newRow("built-in submenu placed in another")
            << QByteArray("<submenu func-name=\"personalize\"><submenu func-name=\"application\">"
                          "<item func-name=\"weather\"/></submenu></submenu>")
            << "+personalize(-screen_layout -softkey_def -screen_display -language -myprofile -tones "
               "-rssnews "
               "-horoscope +application(+weather)) -phonebook"
            << 9;
    }
    void merge()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, front);
        QFETCH(int, topLevel);
        auto editor = editorReading(body);
        QTreeWidget* tree = editor->treeWidget();
        const QString all = describeTree(tree);
        // front must end at an entry boundary: either the whole description or followed by a
        // space.
        QVERIFY2(all == front || all.startsWith(front + " "), qPrintable(all));
        QCOMPARE(tree->topLevelItemCount(), topLevel);
        // A read leaves the editor saved, with the first top-level entry current.
        QVERIFY(editor->isSaved());
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
    }

    // A built-in entry that the user moved to the top level stays there
    // after the menu page's double read, checked.
    void topLevelItemSurvivesTheDoubleRead()
    {
        // readFormerConfigFile reads the file twice; each read moves entries to the front, so the
        // two passes reverse each other and messages comes before calendar again.
        Askel::Askel_MenuSetting page(kMenu, "App Setting");
        page.widget();
        writeFile(kMenu, menuFile("<item func-name=\"messages\"/><item func-name=\"calendar\"/>"));
        page.readFormerConfigFile();
        QTreeWidget* tree = page.menuWidget()->treeWidget();
        QCOMPARE(describeTree(tree, 3), QString("+messages +calendar -phonebook"));
        // The save writes calendar at the top level.
        QVERIFY(page.saveResult());
        QVERIFY(readFile(kMenu).contains("<item func-name=\"calendar\"/>"));
    }

    // Picture names from a package: only "icon/<name>" inside the icon folder.
    void craftedPicturePaths()
    {
        // secret.png lies outside tmp; ok.png lies inside the icon folder.
        writePicture("secret.png", {10, 10}, Qt::red);
        writePicture("tmp/icon/ok.png", {50, 50}, Qt::red);
        StderrCapture err;
        // status names secret.png by a parent path and by an absolute path, phonebook uses proper
        // icon paths, and the link climbs out of icon/.
        auto editor =
            editorReading("<item func-name=\"status\" icon=\"../../secret.png\" "
                          "dynamic-icon=\"" +
                          QFileInfo("secret.png").absoluteFilePath().toUtf8() +
                          "\"/>"
                          "<item func-name=\"phonebook\" icon=\"icon/ok.png\" dynamic-icon=\"icon/ok.png\"/>"
                          "<link display-name=\"W\" icon=\"icon/../../secret.png\"/>");
        const QByteArray lines = err.take();
        // Three names are refused: both of status's and the link's.
        QCOMPARE(lines.count("Error: Picture path refused: "), 3);
        QTreeWidget* tree = editor->treeWidget();
        QTreeWidgetItem* status = entryNamed(tree, "status");
        // Refused names leave their columns empty; accepted ones become absolute paths under
        // tmpDir.
        QCOMPARE(status->text(Icon), QString());
        QCOMPARE(status->text(DynamicIcon), QString());
        QCOMPARE(entryNamed(tree, "phonebook")->text(Icon), tmpDir + "/icon/ok.png");
        QCOMPARE(entryNamed(tree, "phonebook")->text(DynamicIcon), tmpDir + "/icon/ok.png");
        const QByteArray out = written(*editor);
        QVERIFY(
            out.contains("<item func-name=\"phonebook\" icon=\"icon/ok.png\" dynamic-icon=\"icon/ok.png\">"));
        // The written file keeps icon/ok.png and names no secret, and the icon folder holds only
        // ok.png.
        QVERIFY(!out.contains("secret"));
        QCOMPARE(QDir("tmp/icon").entryList(QDir::Files), QStringList("ok.png"));
    }

    void failedReadsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("missing") << QByteArray() << QByteArray("Error: Cannot read file tmp/menu.xml: ");
        QTest::newRow("not well-formed")
            << QByteArray("<menu><item></menu>") << QByteArray("Error: Parse error at line 1, column ");
        QTest::newRow("other root") << QByteArray("<screen-layout/>")
                                    << QByteArray("Error: Not a menu file\n");
    }
    void failedReadsChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, line);
        Askel_MenuWidget editor;
        // Unchecking status gives the editor an unsaved edit for the failed read to keep.
        entryNamed(editor.treeWidget(), "status")->setCheckState(Label, Qt::Unchecked);
        QVERIFY(!editor.isSaved());
        const QString before = describeTree(editor.treeWidget());
        // Neither signal may fire on a failed read.
        QSignalSpy flags(&editor, &Askel_MenuWidget::configFlagChanged);
        QSignalSpy selection(&editor, &Askel_MenuWidget::itemSelection);
        if (!content.isEmpty())
            writeFile(kMenu, content);
        StderrCapture err;
        QVERIFY(!editor.readFile(kMenu));
        QVERIFY2(err.take().startsWith(line), qPrintable(line));
        QCOMPARE(describeTree(editor.treeWidget()), before);
        QVERIFY(!editor.isSaved());
        QCOMPARE(flags.count(), 0);
        QCOMPARE(selection.count(), 0);
    }

    // A fresh editor's output must equal the stored file byte for byte, raise no box and leave the
    // editor saved.
    void goldenDefaultFile()
    {
        Askel_MenuWidget editor;
        const QByteArray out = written(editor);
        QCOMPARE(out, readFile(VC_TESTDATA_DIR "/menu_default_checked.xml"));
        QCOMPARE(m_prompt.shown.size(), 0);
        QVERIFY(editor.isSaved());
    }

    void nothingChecked()
    {
        Askel_MenuWidget editor;
        // One click of the select box leaves no entry checked, so the file is an empty menu
        // element.
        editor.selectCheckBox()->click();
        QCOMPARE(written(editor), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu/>\n"));
    }

    // Every checked entry is written, however many a level holds; more than
    // ten checked top-level entries, or a submenu of more than ten entries
    // checked or not, give their box at each write.
    void moreThanTenAreWrittenWithTheirBoxes()
    {
        // The read adds L at the top, making eleven top-level entries, and M inside multimedia,
        // making eleven children.
        auto editor = editorReading("<link display-name=\"L\"/>"
                                    "<submenu func-name=\"multimedia\"><link display-name=\"M\"/></submenu>");
        QTreeWidget* tree = editor->treeWidget();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setCheckState(Label, Qt::Checked);
        QTreeWidgetItem* multimedia = entryNamed(tree, "multimedia");
        QCOMPARE(multimedia->childCount(), 11);
        for (int i = 0; i < multimedia->childCount(); ++i)
            multimedia->child(i)->setCheckState(Label, i < 3 ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(tree->topLevelItemCount(), 11);
        QByteArray out = written(*editor);
        // Eleven checked top-level entries give the first box; multimedia's eleven entries give
        // the second although only three are checked.
        QCOMPARE(m_prompt.texts("question"),
                 QStringList({"More than ten top-level menu items, more items will not be loaded.",
                              "More than ten submenu items, more items will not be loaded."}));
        QDomDocument doc;
        QDomElement root = parse(doc, out);
        // Every checked top-level entry is written, and multimedia holds only its three checked
        // children.
        QCOMPARE(root.childNodes().count(), 11);
        QDomElement submenu = root.firstChildElement("submenu");
        while (submenu.attribute("func-name") != "multimedia")
            submenu = submenu.nextSiblingElement("submenu");
        QCOMPARE(submenu.childNodes().count(), 3);

        // Eleven checked entries in a submenu, ten top-level ones.
        for (int i = 0; i < multimedia->childCount(); ++i)
            multimedia->child(i)->setCheckState(Label, Qt::Checked);
        // With ten entries checked at the top only the submenu box remains, and all eleven
        // children are written.
        tree->topLevelItem(10)->setCheckState(Label, Qt::Unchecked);
        m_prompt.clear();
        out = written(*editor);
        QCOMPARE(m_prompt.texts("question"),
                 QStringList({"More than ten submenu items, more items will not be loaded."}));
        root = parse(doc, out);
        QCOMPARE(root.childNodes().count(), 10);
        submenu = root.firstChildElement("submenu");
        while (submenu.attribute("func-name") != "multimedia")
            submenu = submenu.nextSiblingElement("submenu");
        QCOMPARE(submenu.childNodes().count(), 11);
    }

    // A package of more entries a level than ten: the page reads every one,
    // in the file's order, and the copy it writes between its two reads
    // tells the user as a save does; the next save writes them all.
    void everyEntryIsRead_data()
    {
        QTest::addColumn<bool>("inSubmenu");
        QTest::addColumn<int>("count");
        QTest::newRow("menu, 12") << false << 12;
        QTest::newRow("menu, 25") << false << 25;
        QTest::newRow("submenu, 12") << true << 12;
        QTest::newRow("submenu, 25") << true << 25;
    }
    void everyEntryIsRead()
    {
        QFETCH(bool, inSubmenu);
        QFETCH(int, count);
        QByteArray links;
        QStringList names;
        // Builds count links named L0, L1 and so on, both as file text and as the names expected
        // back.
        for (int i = 0; i < count; ++i) {
            links += "<link display-name=\"L" + QByteArray::number(i) + "\"/>";
            names << "L" + QString::number(i);
        }
        Askel::Askel_MenuSetting page(kMenu, "App Setting");
        page.widget();
        // The links stand either at the top or inside a new submenu "mine", with phonebook after
        // them.
        writeFile(kMenu, menuFile(inSubmenu ? "<submenu func-name=\"mine\" display-name=\"Mine\">" + links +
                                                  "</submenu><item func-name=\"phonebook\"/>"
                                            : links + "<item func-name=\"phonebook\"/>"));
        page.readFormerConfigFile();
        const QString box = inSubmenu ? "More than ten submenu items, more items will not be loaded."
                                      : "More than ten top-level menu items, more items will not be loaded.";
        // The copy written between the two reads raises exactly one box, for the crowded level.
        QCOMPARE(m_prompt.texts("question"), QStringList{box});
        QStringList read;
        for (const QTreeWidgetItem* e :
             MenuRow::preorder(page.menuWidget()->treeWidget()->invisibleRootItem())) {
            // Checked links in preorder must come out in the file's order, L0 first.
            if (e->text(Kind) == "link" && e->checkState(Label) == Qt::Checked)
                read << e->text(Label);
        }
        QCOMPARE(read, names);
        QCOMPARE(entryNamed(page.menuWidget()->treeWidget(), "phonebook")->checkState(Label), Qt::Checked);
        QVERIFY(page.isSaved());

        m_prompt.clear();
        // The save shows the same box again and writes every name, all 25 in the larger rows.
        QVERIFY(page.saveResult());
        QCOMPARE(m_prompt.texts("question"), QStringList{box});
        const QByteArray out = readFile(kMenu);
        for (const QString& name : qAsConst(names))
            QVERIFY2(out.contains("display-name=\"" + name.toUtf8() + "\""), out.constData());
    }

    void uncheckedSubmenuIsLeftOut()
    {
        Askel_MenuWidget editor;
        // An unchecked submenu is left out whole, with its children's page files such as acct.xml,
        // while other submenus are still written.
        entryNamed(editor.treeWidget(), "settings")->setCheckState(Label, Qt::Unchecked);
        const QByteArray out = written(editor);
        QVERIFY(!out.contains("settings"));
        QVERIFY(!out.contains("acct.xml"));
        QVERIFY(out.contains("personalize"));
    }

    void linkUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("written");
        QTest::newRow("ftp") << "ftp://x"
                             << "ftp://x";
        QTest::newRow("https inside") << "a https://b"
                                      << "a https://b";
        QTest::newRow("capitals") << "HTTP://x"
                                  << "http://HTTP://x";
        QTest::newRow("bare host") << "example.com"
                                   << "http://example.com";
    }
    void linkUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, written);
        QCOMPARE(AskelMenuWriter::linkUrl(address), written);
    }

    // Chosen pictures ship into the icon folder at 50 by 50 under names of
    // their own; the file names them there.
    void picturesShip()
    {
        // Two pictures with the same file name from different folders, and sizes other than 50 by
        // 50.
        writePicture("home/a/logo.png", {80, 80}, Qt::red);
        writePicture("home/b/logo.png", {64, 32}, Qt::red);
        writePicture("plain.png", {20, 20}, Qt::red);
        Askel_MenuWidget editor;
        QTreeWidget* tree = editor.treeWidget();
        entryNamed(tree, "phonebook")->setText(Icon, "home/a/logo.png");
        entryNamed(tree, "status")->setText(Icon, "home/b/logo.png");
        entryNamed(tree, "status")->setText(DynamicIcon, "plain.png");
        const QByteArray out = written(editor);
        QVERIFY(out.contains("<item func-name=\"phonebook\" icon=\"icon/logo.png\">"));
        // phonebook is written first and keeps logo.png; status's picture of the same name becomes
        // logo_2.png.
        QVERIFY(out.contains(
            "<item func-name=\"status\" icon=\"icon/logo_2.png\" dynamic-icon=\"icon/plain.png\"/>"));
        // Every shipped picture is 50 by 50, whatever its size or shape, including the 64 by 32
        // one.
        for (const char* name : {"logo.png", "logo_2.png", "plain.png"})
            QCOMPARE(QImage(QString("tmp/icon/") + name).size(), QSize(50, 50));
    }
};

VC_TEST_MAIN(TestAskelMenuFile)
#include "tst_AskelMenuFile.moc"
