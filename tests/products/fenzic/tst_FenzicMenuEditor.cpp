// The Fenzic launcher menu editor: construction, panel, context menu, folders,
// drops, saving and rereading.
#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_AddLinkDialog.h"
#include "Fenzic_ConfigFlags.h"
#include "Fenzic_Menu.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// TestMenu replaces the editor's two interactive steps, asking for a folder and popping up the
// context menu, with answers taken from its public fields. A test sets those fields before calling
// a slot. The using-declarations make three MenuEditor slots callable directly from the test
// methods.
class TestMenu : public Fenzic_Menu
{
public:
    // When false, askNewFolder declines, so a test can check that a refused prompt adds no folder
    // and no icon.
    bool acceptFolder = true;
    // Handed back for each accepted folder. Changing it between calls gives successive folders
    // different names, as addingFolders does.
    QString folderName = QStringLiteral("Folder");
    QString folderIcon = QStringLiteral("./config/file.png");
    // Holds the action texts of the latest context menu only, because showContextMenu clears it
    // before each fill.
    QStringList menuTexts;

    using MenuEditor::addSubmenu_Slot;
    using MenuEditor::customContextMenuRequested_Slot;
    using MenuEditor::deleteItem_Slot;
    // Returns the values of the editor's icon list, which tests compare with bare file names such
    // as "file.png".
    QStringList iconList() const { return m_iconList.values(); }

protected:
    // On decline neither out-parameter is touched. On acceptance both are written, so callers must
    // pass valid pointers.
    bool askNewFolder(QString* name, QString* iconPath) override
    {
        if (!acceptFolder)
            return false;
        *name = folderName;
        *iconPath = folderIcon;
        return true;
    }
    // The menu is recorded rather than executed, so no popup waits for input during a test.
    void showContextMenu(QMenu* menu) override
    {
        menuTexts.clear();
        for (QAction* a : menu->actions())
            menuTexts << a->text();
    }
};


// Wraps the body in an XML prolog and a version 4 menu root, then writes it to tmp/menu.xml.
// init() deletes tmp before every test, so each test starts from its own file.
void writeMenu(const QByteArray& body)
{
    writeFile(QStringLiteral("tmp/menu.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu version=\"4\">\n" + body + "\n</menu>\n");
}

QTreeWidgetItem* byLabel(MenuEditor& menu, const QString& label)
{
    // The walk is preorder from the invisible root, so rows nested inside folders are found as
    // well. With duplicate labels, the earlier row in preorder wins.
    for (QTreeWidgetItem* row : MenuRow::preorder(menu.treeWidget()->invisibleRootItem())) {
        if (row->text(LabelColumn) == label)
            return row;
    }
    // Null means no row carries the label. Tests rely on this to check that a deleted folder is
    // gone.
    return nullptr;
}

QStringList topLabels(MenuEditor& menu, int count)
{
    QStringList out;
    // Both bounds apply, so topLabels(menu, 4) on a tree of two rows returns two labels rather
    // than failing.
    for (int i = 0; i < count && i < menu.treeWidget()->topLevelItemCount(); ++i)
        out << menu.treeWidget()->topLevelItem(i)->text(LabelColumn);
    return out;
}

void click(MenuEditor& menu, QTreeWidgetItem* row)
{
    // Emitting the signal by hand runs the editor's click handling without real mouse events. It
    // does not change the current item, so callers that need a current row set it first.
    emit menu.treeWidget()->itemClicked(row, 0);
}

// The user clicks the row with that label, which becomes the current one.
QTreeWidgetItem* select(MenuEditor& menu, const QString& label)
{
    QTreeWidgetItem* row = byLabel(menu, label);
    // The row is made current before the click, so the click handling sees the same row that the
    // panel shows.
    menu.treeWidget()->setCurrentItem(row);
    click(menu, row);
    return row;
}

} // namespace

// m_prompt records the prompts the editor shows, read back through shown and texts. It also
// supplies queued file names to file choosers, and init() empties it before each test.
class TestFenzicMenuEditor : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    // Imported applications and new folders take their pictures from config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    // Runs before every test function so that no files, global config names, flags or prompts
    // carry over from the previous test.
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        // The icon folder is recreated because saving copies entry pictures into tmp/icon and a
        // later save removes unused ones.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/icon")));
        QVERIFY(QDir().mkpath(QStringLiteral("config")));
        Fenzic_settingsConfigFile.clear();
        Fenzic_phonebookConfigFile.clear();
        // 0xFF is the baseline that the reading tests clear single flags from, for example 0xFF &
        // ~LanguageFlag.
        Fenzic::flagConfig = 0xFF;
        m_prompt.clear();
    }

    // A default editor shows the built-in catalogue of 45 top-level rows. It counts as saved, has
    // Select All checked, has row 0 current and triggers no prompt.
    void newEditorShowsTheCatalogue()
    {
        TestMenu menu;
        QCOMPARE(menu.treeWidget()->topLevelItemCount(), 45);
        QVERIFY(menu.isSaved());
        QVERIFY(menu.selectAllCheckBox()->isChecked());
        QCOMPARE(menu.treeWidget()->currentItem(), menu.treeWidget()->topLevelItem(0));
        QCOMPARE(menu.treeWidget()->currentItem()->text(0), QStringLiteral("Account(2X2) applet"));
        QCOMPARE(menu.treeWidget()->columnCount(), 1);
        QCOMPARE(menu.treeWidget()->headerItem()->text(0), QStringLiteral("      "));
        MenuPanel& p = menu.panel();
        QCOMPARE(p.comboBoxBootUp->count(), 3);
        QCOMPARE(p.comboBoxBootUp->itemText(0), QStringLiteral("Not boot"));
        QCOMPARE(p.comboBoxBootUp->itemText(2), QStringLiteral("Boot after network connection"));
        QVERIFY(p.radioButtonNormal->isChecked());
        // The boot choice starts disabled while the argument field is enabled, because the current
        // row 0 is an applet.
        QVERIFY(p.lineEditArg->isEnabled()); // row 0 is an applet
        QVERIFY(!p.comboBoxBootUp->isEnabled());
        // Only "other:" stands in the page.
        QCOMPARE(p.groupBoxOther->parentWidget(), static_cast<QWidget*>(&menu));
        QVERIFY(!p.groupBoxIcon->parentWidget());
        QVERIFY(!p.groupBoxDisplayName->parentWidget());
        QVERIFY(m_prompt.shown.isEmpty());
    }

    void clickMarksUnsavedAndReports()
    {
        TestMenu menu;
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        QTreeWidgetItem* email = byLabel(menu, QStringLiteral("Email"));
        // Unchecking alone does nothing visible here. The click afterwards makes the editor notice
        // the change, emit one menuCheckStateChanged with the func-name and false, and mark the
        // menu unsaved.
        email->setCheckState(0, Qt::Unchecked);
        click(menu, email);
        QVERIFY(!menu.isSaved());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Email"));
        QCOMPARE(spy.at(0).at(1).toBool(), false);
        // Hiding an entry writes "0" into its boot column. Later tests rely on this to free the
        // boot choice when the booting application is hidden.
        QCOMPARE(MenuRow::text(email, BootColumn), QStringLiteral("0"));
        // The panel shows a hidden entry greyed out.
        QVERIFY(!menu.panel().groupBoxOther->isEnabled());
    }

    void keyboardToggleIsAnEdit()
    {
        TestMenu menu;
        QTreeWidgetItem* phone = byLabel(menu, QStringLiteral("Phone"));
        menu.treeWidget()->setCurrentItem(phone);
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        // Space toggles the current row through the tree's own key handling. The editor treats
        // that like a click: unsaved, and one warning prompt.
        QTest::keyClick(menu.treeWidget(), Qt::Key_Space);
        QCOMPARE(phone->checkState(0), Qt::Unchecked);
        QVERIFY(!menu.isSaved());
        QCOMPARE(spy.count(), 3); // Phone, then Conf and Voice Mail follow
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")).size(), 1);
    }

    void contextMenuOffersDeleteForOwnEntries_data()
    {
        // Each row pairs a kind column value with the expected number of context actions. A null
        // kind stands for a click on empty space, so no row is passed.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("entries");
        QTest::newRow("empty space") << QString() << 2;
        QTest::newRow("item") << QString(MenuKind::Item) << 2;
        QTest::newRow("applet") << QString(MenuKind::Applet) << 2;
        QTest::newRow("market link") << QString(MenuKind::MarketApp) << 2;
        // Links, folders and further applications get a third action, while built-in items,
        // applets and market links keep only the first two.
        QTest::newRow("link") << QString(MenuKind::Link) << 3;
        QTest::newRow("folder") << QString(MenuKind::Submenu) << 3;
        QTest::newRow("further application") << QString(MenuKind::ThirdApp) << 3;
    }
    void contextMenuOffersDeleteForOwnEntries()
    {
        QFETCH(QString, kind);
        QFETCH(int, entries);
        TestMenu menu;
        // This row belongs to no tree. contextActionsFor only reads its kind column here.
        QTreeWidgetItem row;
        MenuRow::setText(&row, KindColumn, kind);
        const QStringList actions = menu.contextActionsFor(kind.isNull() ? nullptr : &row);
        QCOMPARE(actions.size(), entries);
        // Whatever the kind, the list always begins with addFolder and add3rdApp.
        QCOMPARE(actions.mid(0, 2), QStringList({"addFolder", "add3rdApp"}));
    }

    void contextMenuOnARow()
    {
        TestMenu menu;
        // The widget is shown and events are processed so that visualItemRect returns real
        // geometry. Without it the computed point would not hit row 0.
        menu.resize(800, 480);
        menu.show();
        QApplication::processEvents();
        QTreeWidgetItem* top = menu.treeWidget()->topLevelItem(0);
        // Row 0 is a built-in applet, so the recorded menu has only the two add actions.
        menu.customContextMenuRequested_Slot(menu.treeWidget()->visualItemRect(top).center());
        QCOMPARE(menu.menuTexts, QStringList({"addFolder", "add3rdApp"}));
    }

    void addingFolders()
    {
        TestMenu menu;
        menu.acceptFolder = false;
        // The declined prompt leaves all 45 rows and adds no icon.
        menu.addSubmenu_Slot();
        QCOMPARE(menu.treeWidget()->topLevelItemCount(), 45);
        QVERIFY(menu.iconList().isEmpty());

        menu.acceptFolder = true;
        // Each accepted folder is inserted at the top. "Folder" is added first and "Second" after,
        // so the order reads Second, Folder.
        menu.addSubmenu_Slot();
        menu.folderName = QStringLiteral("Second");
        menu.addSubmenu_Slot();
        QCOMPARE(topLabels(menu, 2), QStringList({"Second", "Folder"}));
        QTreeWidgetItem* folder = menu.treeWidget()->topLevelItem(0);
        QCOMPARE(MenuRow::kind(folder), QString(MenuKind::Submenu));
        QCOMPARE(MenuRow::funcName(folder), QStringLiteral("Second"));
        // The folder keeps the icon path as given. Its func-name equals the chosen name.
        QCOMPARE(MenuRow::text(folder, IconColumn), QStringLiteral("./config/file.png"));
        // A folder accepts drops but cannot be dragged itself.
        QVERIFY(folder->flags() & Qt::ItemIsDropEnabled);
        QVERIFY(!(folder->flags() & Qt::ItemIsDragEnabled));
        QCOMPARE(menu.treeWidget()->currentItem(), folder);
        // Both folders use config/file.png, yet the icon list holds that name once.
        QCOMPARE(menu.iconList(), QStringList({"file.png"}));
        QVERIFY(!menu.isSaved());
    }

    void addLinkDialogNeedsBothFields()
    {
        Fenzic_AddLinkDialog dialog(nullptr);
        // The Add button needs both a non-empty icon path and a non-empty display name. The path
        // alone leaves it off, both turn it on, and clearing the path turns it off again.
        QVERIFY(!dialog.addButton()->isEnabled());
        dialog.setIconPath(QStringLiteral("./config/file.png"));
        QVERIFY(!dialog.addButton()->isEnabled());
        dialog.setDisplayName(QStringLiteral("F"));
        QVERIFY(dialog.addButton()->isEnabled());
        dialog.setIconPath(QString());
        QVERIFY(!dialog.addButton()->isEnabled());
        // The picture is written for real under the working directory, so the chosen path names an
        // existing file.
        const QString picture = QDir().absoluteFilePath(QStringLiteral("home/u/pic.png"));
        writePicture(picture);
        m_prompt.fileNames.enqueue(picture);
        dialog.openIconFile();
        QCOMPARE(dialog.iconPath(), picture);
        // The prompt queue is now empty, which the dialog treats as a cancelled choice, so the
        // earlier path stays.
        dialog.openIconFile(); // cancelled: the path stays
        QCOMPARE(dialog.iconPath(), picture);
    }

    void deletingAFolderKeepsItsEntriesWhole()
    {
        // The file nests Email, a further application and an inner folder with a market link
        // inside the folder Outer. This tests that deleting Outer moves all three out intact.
        writeMenu("<submenu func-name=\"Outer\" display-name=\"Outer\" hide=\"0\">"
                  "<item func-name=\"Email\" hide=\"0\" display-name=\"Mail\" arg=\"-a\" boot=\"0\" "
                  "icon-animation=\"zoomin\"/>"
                  "<thirdApp func-name=\"app\" packageName=\"p.app\" className=\"p.app.Main\" hide=\"0\" "
                  "display-name=\"App\" icon=\"icon/app.png\" boot=\"1\"/>"
                  "<submenu func-name=\"Inner\" display-name=\"Inner\" hide=\"0\">"
                  "<marketApp display-name=\"Shop\" hide=\"0\"><link-url>market://x</link-url></marketApp>"
                  "</submenu></submenu>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        menu.resize(800, 480);
        menu.show();
        QApplication::processEvents();
        QTreeWidgetItem* outer = menu.treeWidget()->topLevelItem(0);
        menu.customContextMenuRequested_Slot(menu.treeWidget()->visualItemRect(outer).center());
        // Three actions mean the delete action is offered for the folder under the cursor.
        // deleteItem_Slot then acts on that row.
        QCOMPARE(menu.menuTexts.size(), 3);
        menu.deleteItem_Slot();

        // They stand where the folder stood, in their order.
        QCOMPARE(topLabels(menu, 4), QStringList({"Email", "App", "Inner", "Account(2X2) applet"}));
        // The children take Outer's place in their original order. Account(2X2) applet, a
        // catalogue entry the file does not list, follows them.
        QTreeWidgetItem* email = menu.treeWidget()->topLevelItem(0);
        QCOMPARE(MenuRow::text(email, DisplayNameColumn), QStringLiteral("Mail"));
        QCOMPARE(MenuRow::text(email, ArgColumn), QStringLiteral("-a"));
        QCOMPARE(MenuRow::text(email, IconAnimationColumn), QStringLiteral("zoomin"));
        // The package name is not in the file. It comes from the built-in Email entry, matched by
        // func-name, and survives the move.
        QCOMPARE(MenuRow::text(email, PackageNameColumn), QStringLiteral("com.android.email"));
        QTreeWidgetItem* app = menu.treeWidget()->topLevelItem(1);
        QCOMPARE(MenuRow::text(app, DisplayNameColumn), QStringLiteral("App"));
        QCOMPARE(MenuRow::text(app, ApkNameColumn), QStringLiteral("app"));
        // The file's relative "icon/app.png" is stored with the menu file's directory in front,
        // giving "./tmp/icon/app.png".
        QCOMPARE(MenuRow::text(app, IconColumn), QStringLiteral("./tmp/icon/app.png"));
        QCOMPARE(MenuRow::text(app, BootColumn), QStringLiteral("1"));
        QTreeWidgetItem* inner = menu.treeWidget()->topLevelItem(2);
        // The inner folder moves as one row and keeps its own child.
        QCOMPARE(inner->childCount(), 1);
        QCOMPARE(MenuRow::text(inner->child(0), LinkUrlColumn), QStringLiteral("market://x"));
        QCOMPARE(menu.treeWidget()->currentItem(), email);
        QVERIFY(!byLabel(menu, QStringLiteral("Outer")));
    }

    void appletsDroppedIntoFoldersGoBackToTheTop()
    {
        writeMenu("<submenu func-name=\"F\" display-name=\"F\" hide=\"0\">"
                  "<submenu func-name=\"G\" display-name=\"G\" hide=\"0\"/></submenu>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        menu.resize(800, 480);
        menu.show();
        QApplication::processEvents();
        MenuTreeWidget* tree = menu.treeWidget();
        QTreeWidgetItem* f = tree->topLevelItem(0);
        QTreeWidgetItem* g = f->child(0);
        QTreeWidgetItem* browser = byLabel(menu, QStringLiteral("Browser"));
        QTreeWidgetItem* music = byLabel(menu, QStringLiteral("Music applet"));
        QTreeWidgetItem* clock = byLabel(menu, QStringLiteral("DigitalClock applet"));

        // An application dropped on a folder goes in; a drop from elsewhere is refused.
        tree->clearSelection();
        browser->setSelected(true);
        std::unique_ptr<QMimeData> mime(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
        // The third argument is the drag source. A null source, meaning a drop from outside the
        // tree, is refused, while a drop from the tree itself is accepted.
        QVERIFY(!tree->handleDrop(mime.get(), tree->visualItemRect(f).center(), nullptr));
        QVERIFY(tree->handleDrop(mime.get(), tree->visualItemRect(f).center(), tree));
        QCOMPARE(browser->parent(), f);
        // afterDrop is emitted by hand because it runs the check that moves applets out of
        // folders. An application stays inside without a warning.
        emit tree->afterDrop();
        QVERIFY(m_prompt.shown.isEmpty());

        // Two applets dropped together: both return, one warning.
        tree->clearSelection();
        music->setSelected(true);
        clock->setSelected(true);
        mime.reset(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
        // Both applets first land in F. afterDrop then lifts them to the top in their dragged
        // order with a single warning, leaving F with Browser and G.
        QVERIFY(tree->handleDrop(mime.get(), tree->visualItemRect(f).center(), tree));
        QCOMPARE(music->parent(), f);
        emit tree->afterDrop();
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")),
                 QStringList({"Can not move applet in to Folder,Place on top."}));
        QCOMPARE(topLabels(menu, 2), QStringList({"Music applet", "DigitalClock applet"}));
        QCOMPARE(f->childCount(), 2);
        QCOMPARE(tree->currentItem(), music);

        // An applet in an inner folder goes to the top level, not the outer folder.
        m_prompt.clear();
        // Detaching and re-adding stands in for a drop into the inner folder G. afterDrop puts the
        // applet at top level index 0, not into the outer folder F.
        MenuRow::detach(clock);
        g->addChild(clock);
        emit tree->afterDrop();
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")).size(), 1);
        QCOMPARE(tree->topLevelItem(0), clock);
        QCOMPARE(g->childCount(), 0);

        // A row dropped at the upper edge of a built-in lands above it;
        // a folder cannot go into itself.
        QTreeWidgetItem* email = byLabel(menu, QStringLiteral("Email"));
        tree->clearSelection();
        clock->setSelected(true);
        mime.reset(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
        // Scrolling first keeps Email's rectangle inside the viewport, so the computed point hits
        // it.
        tree->scrollToItem(email);
        const QRect r = tree->visualItemRect(email);
        // One pixel below the row's upper edge counts as a drop above it. The applet ends directly
        // before Email: its index plus one equals Email's.
        QVERIFY(tree->handleDrop(mime.get(), QPoint(r.center().x(), r.top() + 1), tree));
        QCOMPARE(tree->indexOfTopLevelItem(clock) + 1, tree->indexOfTopLevelItem(email));
        tree->clearSelection();
        f->setSelected(true);
        mime.reset(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
        tree->scrollToItem(g);
        // F is dropped onto its own child G, and the drop is refused.
        QVERIFY(!tree->handleDrop(mime.get(), tree->visualItemRect(g).center(), tree));
    }

    void panelWritesTheCurrentEntry()
    {
        // Portal has the known type zylapp. Odd has type "other", which matches neither radio
        // button.
        writeMenu("<link display-name=\"Portal\" hide=\"0\" type=\"zylapp\"><link-url>u</link-url></link>"
                  "<link display-name=\"Odd\" hide=\"0\" type=\"other\"/>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        MenuPanel& p = menu.panel();
        QTreeWidgetItem* portal = byLabel(menu, QStringLiteral("Portal"));
        menu.treeWidget()->setCurrentItem(portal);
        click(menu, portal);
        QVERIFY(p.radioButtonZylapp->isChecked());
        QVERIFY(p.radioButtonNormal->isEnabled());
        QTreeWidgetItem* odd = byLabel(menu, QStringLiteral("Odd"));
        menu.treeWidget()->setCurrentItem(odd);
        click(menu, odd);
        // An unknown type shows neither, never the type of the link before.
        QVERIFY(!p.radioButtonZylapp->isChecked());
        QVERIFY(!p.radioButtonNormal->isChecked());
        p.radioButtonNormal->click();
        // Clicking Normal writes "normal" into the type column of the current entry.
        QCOMPARE(MenuRow::text(odd, TypeColumn), QStringLiteral("normal"));

        // Editing a link's display name renames it.
        p.lineEditDisplayName->setEnabled(true);
        QTest::keyClicks(p.lineEditDisplayName, QStringLiteral("X"));
        QCOMPARE(odd->text(0), QStringLiteral("OddX"));
        QCOMPARE(MenuRow::funcName(odd), QStringLiteral("OddX"));

        QTreeWidgetItem* settings = byLabel(menu, QStringLiteral("Settings"));
        menu.treeWidget()->setCurrentItem(settings);
        click(menu, settings);
        // Settings shows its config file field enabled, with the built-in name. Typing into the
        // argument field writes straight to the arg column.
        QVERIFY(p.lineEditConfigFile->isEnabled());
        QCOMPARE(p.lineEditConfigFile->text(), QStringLiteral("settings_config.xml"));
        QTest::keyClicks(p.lineEditArg, QStringLiteral("--go"));
        QCOMPARE(MenuRow::text(settings, ArgColumn), QStringLiteral("--go"));
        QVERIFY(!menu.isSaved());
    }

    void oneFurtherApplicationBoots()
    {
        // C comes first and is shown as the page opens.
        writeMenu("<thirdApp func-name=\"c\" display-name=\"C\" hide=\"0\"/>"
                  "<thirdApp func-name=\"b\" display-name=\"B\" hide=\"0\" boot=\"0\"/>"
                  "<thirdApp func-name=\"a\" display-name=\"A\" hide=\"0\" boot=\"0\"/>"
                  "<thirdApp func-name=\"d\" display-name=\"D\" hide=\"0\" boot=\"x\"/>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        MenuPanel& p = menu.panel();
        auto show = [&](const char* label) {
            QTreeWidgetItem* row = byLabel(menu, QLatin1String(label));
            menu.treeWidget()->setCurrentItem(row);
            click(menu, row);
            return row;
        };
        // Without a boot value an application shows "Not boot" and gets none.
        QTreeWidgetItem* c = show("C");
        // C has no boot attribute, so index 0 is shown and nothing is written: showing a row is
        // not an edit.
        QCOMPARE(p.comboBoxBootUp->currentIndex(), 0);
        QVERIFY(!MenuRow::isSet(c, BootColumn));
        QVERIFY(p.comboBoxBootUp->isEnabled());

        QTreeWidgetItem* a = show("A");
        QVERIFY(p.comboBoxBootUp->isEnabled());
        // Index 1 writes "1". Once A boots, B's boot choice is disabled, because only one
        // application may boot.
        p.comboBoxBootUp->setCurrentIndex(1);
        QCOMPARE(MenuRow::text(a, BootColumn), QStringLiteral("1"));
        show("B");
        QVERIFY(!p.comboBoxBootUp->isEnabled());
        show("A");
        QCOMPARE(p.comboBoxBootUp->currentIndex(), 1);
        // Going back to index 0 writes "0", and B's choice is enabled again.
        p.comboBoxBootUp->setCurrentIndex(0);
        QCOMPARE(MenuRow::text(a, BootColumn), QStringLiteral("0"));
        show("B");
        QVERIFY(p.comboBoxBootUp->isEnabled());

        // Another value shows "Boot after network connection"; showing it
        // is no edit, and the value stays as read. It boots: the others'
        // choice is closed.
        QTreeWidgetItem* d = show("D");
        // Values other than "0" and "1", such as "x" here or "2" in later tests, show index 2. The
        // stored text stays as read.
        QCOMPARE(p.comboBoxBootUp->currentIndex(), 2);
        QCOMPARE(MenuRow::text(d, BootColumn), QStringLiteral("x"));
        show("B");
        QVERIFY(!p.comboBoxBootUp->isEnabled());
        show("D");
        // Hiding the booting application frees the choice again.
        d->setCheckState(0, Qt::Unchecked);
        click(menu, d);
        QCOMPARE(MenuRow::text(d, BootColumn), QStringLiteral("0"));
        show("B");
        QVERIFY(p.comboBoxBootUp->isEnabled());
    }

    void hidingAnotherEntryKeepsTheCurrentBootValue_data()
    {
        // The hidden entry is either Email or the folder Tools. Tools holds application B, whose
        // boot value is "2".
        QTest::addColumn<bool>("folder"); // hide a folder holding another application
        QTest::newRow("one entry") << false;
        QTest::newRow("folder") << true;
    }

    void hidingAnotherEntryKeepsTheCurrentBootValue()
    {
        QFETCH(bool, folder);
        writeMenu("<submenu func-name=\"Tools\" display-name=\"Tools\" hide=\"0\">"
                  "<thirdApp func-name=\"b\" display-name=\"B\" hide=\"0\" boot=\"2\"/></submenu>"
                  "<thirdApp func-name=\"a\" display-name=\"A\" hide=\"0\" boot=\"1\"/>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QTreeWidgetItem* a = select(menu, QStringLiteral("A"));
        // A reads boot "1", so the panel shows index 1 when A is selected.
        QCOMPARE(menu.panel().comboBoxBootUp->currentIndex(), 1);

        // Hiding another entry by its check box makes that one current; A's
        // value stays as it was.
        QTreeWidgetItem* other = byLabel(menu, QLatin1String(folder ? "Tools" : "Email"));
        other->setCheckState(0, Qt::Unchecked);
        // The click makes the hidden entry current. The boot choice now belongs to that entry and
        // shows 0, while A's stored "1" is left as it was.
        click(menu, other);
        QCOMPARE(menu.treeWidget()->currentItem(), other);
        QCOMPARE(menu.panel().comboBoxBootUp->currentIndex(), 0);
        QCOMPARE(MenuRow::text(a, BootColumn), QStringLiteral("1"));
        // The hidden entry itself gets "0", whether it is the plain entry or the folder.
        QCOMPARE(MenuRow::text(other, BootColumn), QStringLiteral("0"));
        QVERIFY(!menu.isSaved());
    }

    void contactsPageOfOnePackageDoesNotReachTheNext()
    {
        // The first package hides its contacts page but its settings file is
        // missing, so nothing applies that.
        writeMenu("<item func-name=\"Settings\" hide=\"0\"><config-file>missing.xml</config-file></item>"
                  "<item func-name=\"Contacts\" hide=\"0\"><config-file></config-file></item>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));

        // The second file has a readable settings file and a non-empty contacts config. Only
        // LanguageFlag is cleared, because the contacts setting of the first read is not carried
        // over.
        writeMenu("<item func-name=\"Settings\" hide=\"0\"><config-file>s2.xml</config-file></item>"
                  "<item func-name=\"Contacts\" hide=\"0\"><config-file>phonebook_config.xml</config-file></item>");
        // The language-settings element is what clears LanguageFlag in this read.
        writeFile(QStringLiteral("tmp/s2.xml"), "<settings><language-settings/></settings>");
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(int(Fenzic::flagConfig), 0xFF & ~Fenzic::LanguageFlag);

        // A package that hides it still does.
        writeMenu("<item func-name=\"Settings\" hide=\"0\"><config-file>s2.xml</config-file></item>"
                  "<item func-name=\"Contacts\" hide=\"0\"><config-file></config-file></item>");
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(int(Fenzic::flagConfig), 0xFF & ~Fenzic::LanguageFlag & ~Fenzic::ContactsFlag);
    }

    void furtherApplicationsReportTheNameTheLayoutKnows()
    {
        writeMenu("<thirdApp func-name=\"a2dp_vol\" display-name=\"Volume\" hide=\"0\" "
                  "packageName=\"a2dp.Vol\" className=\"a2dp.Vol.Main\"/>");
        TestMenu menu;
        QSignalSpy announced(&menu, &MenuEditor::addFinished);
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        // Reading a further application emits addFinished once, with its display name "Volume"
        // rather than its func-name.
        QCOMPARE(announced.count(), 1);
        const QString name = announced.at(0).at(0).toString();
        QCOMPARE(name, QStringLiteral("Volume"));

        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        QTreeWidgetItem* row = byLabel(menu, name);
        row->setCheckState(0, Qt::Unchecked);
        click(menu, row);
        row->setCheckState(0, Qt::Checked);
        click(menu, row);
        // Each check toggle followed by a click reports once. Two toggles give false, then true,
        // under the display name.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0), QVariantList({name, false}));
        QCOMPARE(spy.at(1), QVariantList({name, true}));

        // "Select All" reports it by the same name; built-in entries keep
        // their func-name.
        spy.clear();
        // Select All starts checked, so this click hides every entry. Each report carries the
        // display name for further applications and the func-name for built-in entries.
        menu.selectAllCheckBox()->click();
        QStringList hidden;
        for (const QList<QVariant>& args : qAsConst(spy))
            hidden << args.at(0).toString();
        QVERIFY(hidden.contains(name));
        QVERIFY(!hidden.contains(QStringLiteral("a2dp_vol")));
        QVERIFY(hidden.contains(QStringLiteral("Email")));
    }

    void languageChangeLeavesTheEntryAlone()
    {
        writeMenu("<link display-name=\"Phone\" hide=\"0\"/>"
                  "<thirdApp func-name=\"a\" display-name=\"A\" hide=\"0\" boot=\"2\"/>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QTreeWidgetItem* a = select(menu, QStringLiteral("A"));
        QCOMPARE(menu.panel().comboBoxBootUp->currentIndex(), 2);
        // Saving right after reading sets the saved mark, which the language change below must not
        // clear.
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(menu.isSaved());

        QEvent change(QEvent::LanguageChange);
        // A language change rebuilds the boot choice with its three texts. The current index and
        // A's "2" survive, and the menu stays saved.
        QApplication::sendEvent(&menu, &change);
        QCOMPARE(menu.panel().comboBoxBootUp->currentIndex(), 2);
        QCOMPARE(menu.panel().comboBoxBootUp->count(), 3);
        QCOMPARE(MenuRow::text(a, BootColumn), QStringLiteral("2"));
        QVERIFY(menu.isSaved());

        // With an entry current that has no boot value, the rebuilt choice
        // gives it none.
        QTreeWidgetItem* email = byLabel(menu, QStringLiteral("Email"));
        menu.treeWidget()->setCurrentItem(email);
        // setCurrentItem alone updates the panel, so Email, which has no boot value, shows index
        // 0.
        QCOMPARE(menu.panel().comboBoxBootUp->currentIndex(), 0);
        QApplication::sendEvent(&menu, &change);
        // Rebuilding the choice while Email is current must not write a boot value into it.
        QVERIFY(!MenuRow::isSet(email, BootColumn));
        QCOMPARE(MenuRow::text(a, BootColumn), QStringLiteral("2"));
        QVERIFY(menu.isSaved());
        QCOMPARE(menu.selectAllCheckBox()->text(), QStringLiteral("Select All"));
        // A file entry labelled Phone keeps its label, and catalogue labels such as SMS are not
        // retranslated away.
        QCOMPARE(menu.treeWidget()->topLevelItem(0)->text(0), QStringLiteral("Phone"));
        QCOMPARE(byLabel(menu, QStringLiteral("SMS"))->text(0), QStringLiteral("SMS"));
    }

    void layoutPlacementsCheckTheirEntries()
    {
        // All four entries are hidden in the file: a link, a further application, a built-in item
        // and an applet.
        writeMenu("<link display-name=\"Portal\" hide=\"1\"/>"
                  "<thirdApp func-name=\"mail\" display-name=\"Mail\" hide=\"1\"/>"
                  "<item func-name=\"Email\" hide=\"1\"/><applet func-name=\"MPK(6X1) applet\" hide=\"1\"/>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        for (const char* name : {"Portal", "Mail", "Email", "MPK(6X1) applet", "Unknown", "SMS"})
            menu.setAppletCheckState(QLatin1String(name), true);
        for (const char* label : {"Portal", "Mail", "Email", "MPK(4X4) applet"})
            QVERIFY2(MenuRow::isChecked(byLabel(menu, QLatin1String(label))), label);
        // Checking from the layout side emits nothing and keeps the menu saved.
        QCOMPARE(spy.count(), 0);
        QVERIFY(menu.isSaved());
    }

    void savingNeedsBothFiles()
    {
        TestMenu menu;
        menu.addSubmenu_Slot();
        // The folder's picture must exist under config before saving copies it into tmp/icon.
        writePicture(QStringLiteral("config/file.png"));
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(menu.isSaved());
        QVERIFY(QFile::exists(QStringLiteral("tmp/icon/file.png")));
        // The saved folder refers to the copy by the path "icon/file.png", relative to the menu
        // file.
        QVERIFY(readFile(QStringLiteral("tmp/menu.xml")).contains("<submenu func-name=\"Folder\" hide=\"0\" "
                                                                  "icon=\"icon/file.png\" display-name=\"Folder\"/>"));

        // The folder goes; a failed save keeps its icon and the unsaved mark.
        menu.resize(800, 480);
        menu.show();
        QApplication::processEvents();
        menu.customContextMenuRequested_Slot(
            menu.treeWidget()->visualItemRect(menu.treeWidget()->topLevelItem(0)).center());
        menu.deleteItem_Slot();
        QFile::remove(QStringLiteral("tmp/menu.xml"));
        // A directory now occupies the menu file's path, so the next save of the menu must fail.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/menu.xml")));
        QFile::remove(QStringLiteral("tmp/settings_config.xml"));
        // Hiding row 0 makes the menu unsaved again before the failing save.
        menu.treeWidget()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        click(menu, menu.treeWidget()->topLevelItem(0));
        QVERIFY(!menu.writeFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(!menu.isSaved());
        // The settings file is written again even though the menu file could not be written.
        QVERIFY(QFile::exists(QStringLiteral("tmp/settings_config.xml")));
        QVERIFY(QFile::exists(QStringLiteral("tmp/icon/file.png")));
        // After a failed save the unused icon and its list entry stay. The saved menu file still
        // names them.
        QCOMPARE(menu.iconList(), QStringList({"file.png"}));

        // The next good save drops the icon no entry uses.
        QDir(QStringLiteral("tmp/menu.xml")).removeRecursively();
        // With the path free again the save succeeds. Only then is the icon no entry uses deleted
        // and removed from the list.
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/icon/file.png")));
        QVERIFY(menu.iconList().isEmpty());
    }

    void readingAppliesSettingsAndUndoesEdits()
    {
        writeMenu("<item func-name=\"Settings\" hide=\"0\"><config-file>s2.xml</config-file></item>"
                  "<item func-name=\"Contacts\" hide=\"0\"><config-file></config-file></item>");
        // disHomeButton 1 should check the panel's Disable Home Button box.
        writeFile(QStringLiteral("tmp/s2.xml"),
                  "<settings><language-settings/><disHomeButton>1</disHomeButton></settings>");
        TestMenu menu;
        QSignalSpy parsed(&menu, &MenuEditor::signal_parse_config);
        menu.addSubmenu_Slot();
        // Reading emits signal_parse_config once. It applies both flag changes and leaves the
        // global settings file name empty.
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(parsed.count(), 1);
        QCOMPARE(int(Fenzic::flagConfig), 0xFF & ~Fenzic::LanguageFlag & ~Fenzic::ContactsFlag);
        QVERIFY(menu.panel().checkBoxDisableHomeButton->isChecked());
        QVERIFY(Fenzic_settingsConfigFile.isEmpty());
        QVERIFY(menu.isSaved());
        // The folder added before reading is gone, because reading rebuilds the tree. Row 0 is
        // current and the menu counts as saved.
        QVERIFY(!byLabel(menu, QStringLiteral("Folder")));
        QCOMPARE(menu.treeWidget()->currentItem(), menu.treeWidget()->topLevelItem(0));

        // A file that cannot be read changes nothing.
        menu.addSubmenu_Slot();
        // A settings document is not a menu. readFile returns false, and the folder and the
        // unsaved mark stay.
        writeFile(QStringLiteral("tmp/bad.xml"), "<settings/>");
        QVERIFY(!menu.readFile(QStringLiteral("tmp/bad.xml")));
        QVERIFY(byLabel(menu, QStringLiteral("Folder")));
        QVERIFY(!menu.isSaved());
    }

    void hiddenMainApplicationWarnsWhileReading()
    {
        // Reading Conf as hidden shows one warning. It also leaves Phone unchecked, so Select All
        // is unchecked as well.
        writeMenu("<item func-name=\"Conf\" hide=\"1\"/>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")),
                 QStringList({"Hide main app may cause system instability"}));
        QVERIFY(!MenuRow::isChecked(byLabel(menu, QStringLiteral("Phone"))));
        QVERIFY(!menu.selectAllCheckBox()->isChecked());
    }
};

VC_TEST_MAIN(TestFenzicMenuEditor)
#include "tst_FenzicMenuEditor.moc"
