// The Askel menu editor at work: check states that run up and down the tree
// and the page flag byte they give, the saved flag, the property panel per
// kind of entry and after a keyboard move, the context menu with its links,
// submenus and deletions, and the add dialog.
#include "AppGlobals.h"
#include "AskelMenuColumn.h"
#include "AskelMenuPanel.h"
#include "AskelTree.h"
#include "Askel_AddDialog.h"
#include "Askel_MenuWidget.h"
#include "MenuTreeWidget.h"
#include "ModalAnswer.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "StubTranslator.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace AskelColumn;

namespace {

// Drives the Askel menu editor through its public widgets and checks the results: the check states
// and flag bytes, the saved flag, the property panel, context-menu actions and the add dialog.
// Each slot starts from a fresh working tree, and many write a small menu XML to kMenu and load it
// with readFile. The reader lists entries in reverse file order and makes the last read entry
// current. ScriptedMenuWidget and answerAdd script the context menu and the next add dialog ahead
// of the call that opens them, so nothing waits for a person. m_prompt holds queued file-dialog
// answers.
const QString kMenu = QStringLiteral("tmp/menu.xml");

// Runs the real context menu without showing it: records what it offers and
// triggers the chosen entry.
class ScriptedMenuWidget : public Askel_MenuWidget
{
public:
    // Exact action text to trigger, trailing spaces included, as in "addLink   ".
    QString choose;
    // Texts of every action in the last menu, in menu order, rewritten on each request.
    QStringList offered;

protected:
    void showContextMenu(QMenu* menu) override
    {
        offered.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            offered << action->text();
            if (action->text() == choose)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
    }
};

// Asks for the context menu over entry (nullptr: empty space below the rows).
void requestMenuOver(ScriptedMenuWidget& editor, QTreeWidgetItem* entry, const QString& choose)
{
    editor.choose = choose;
    MenuTreeWidget* tree = editor.treeWidget();
    // For empty space, x = 10 and 3 px above the viewport's bottom, which assumes the rows do not
    // fill the viewport.
    const QPoint pos =
        entry ? tree->visualItemRect(entry).center() : QPoint(10, tree->viewport()->height() - 3);
    // Checks that the chosen point really hits entry, or no row for nullptr, before the menu is
    // requested there.
    QCOMPARE(tree->itemAt(pos), entry);
    emit tree->customContextMenuRequested(pos);
}

// The next add dialog gets these three texts and is accepted.
void answerAdd(const QString& icon, const QString& dynamicIcon, const QString& name,
               QString* shownIcon = nullptr, QString* title = nullptr)
{
    // Registers the handler before the dialog exists. The lambda copies the texts and the two
    // out-pointers, so they must stay valid until the dialog opens. The preset icon and title are
    // read before the texts are overwritten.
    answerNext<Askel_AddDialog>([=](Askel_AddDialog* dialog) {
        if (shownIcon)
            *shownIcon = dialog->iconPath();
        if (title)
            *title = dialog->windowTitle();
        dialog->setIconPath(icon);
        dialog->setDynamicIconPath(dynamicIcon);
        dialog->setDisplayName(name);
        dialog->addButton()->click();
        // Rejecting keeps the dialog's exec from waiting when Add did not close it.
        if (dialog->isVisible()) // a refused picture: nothing is added
            dialog->reject();
    });
}

} // namespace

// Every slot that calls readFile or writeFile works in the tmp tree that init rebuilds, so slots
// do not see each other's files.
class TestAskelMenuWidget : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        QVERIFY(freshWorkingTree());
        // Drops file answers and shown-dialog records left by the previous slot.
        m_prompt.clear();
    }

    void startsCheckedAndSaved()
    {
        Askel_MenuWidget editor;
        // Every built-in entry starts checked, because the described tree has no '-' mark.
        QVERIFY(!describeTree(editor.treeWidget()).contains('-'));
        QVERIFY(editor.selectCheckBox()->isChecked());
        QCOMPARE(editor.treeWidget()->currentItem(), entryNamed(editor.treeWidget(), "phonebook"));
        QVERIFY(editor.panel()->displayNameGroupBox->isEnabled());
        QVERIFY(editor.isSaved());
        // The config-file field is hidden for phonebook but still holds its file name.
        QVERIFY(editor.panel()->configFileLineEdit->isHidden());
        QCOMPARE(editor.panel()->configFileLineEdit->text(), QString("phonebook_config.xml"));
    }

    void checkStatesPropagate_data()
    {
        // Entry to uncheck before the spy starts, so its flag changes are not counted; empty means
        // none.
        QTest::addColumn<QString>("before"); // unchecked first, outside the spy
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("emitted");

        // skype sets no page bit, so checking it emits nothing even though its submenu becomes
        // checked.
        QTest::newRow("child checks its submenu")
            << "socialnetwork"
            << "skype" << true << "socialnetwork"
            << "+socialnetwork(+skype -IM -twitter -facebook -googlevoice)" << QList<int>();
        // Unchecking settings emits once per page bit it clears. From 0x1F it clears 0x04, the bit
        // of account as the last row shows, and then 0x10.
        QTest::newRow("submenu unchecks its children")
            << ""
            << "settings" << false << "settings"
            << "-settings(-account -connection -time -display -maintenance -camera -callfeature -video)"
            << QList<int>({0x1B, 0x0B});
        // Personalize is unchecked outside the spy. Checking screen_layout checks personalize
        // again but leaves its other children unchecked. The result 0x17 is 0x1F without 0x08, so
        // screen_layout's bit is 0x01.
        QTest::newRow("page function under an unchecked submenu")
            << "personalize"
            << "screen_layout" << true << "personalize"
            << "+personalize(+screen_layout -softkey_def -screen_display -language -myprofile -tones "
               "-rssnews "
               "-weather -horoscope)"
            << QList<int>({0x17});
        // 0x1F without 0x04 gives 0x1B. The siblings and the submenu stay checked.
        QTest::newRow("account changes only its own bit")
            << ""
            << "account" << false << "settings"
            << "+settings(-account +connection +time +display +maintenance +camera +callfeature +video)"
            << QList<int>({0x1B});
    }
    void checkStatesPropagate()
    {
        QFETCH(QString, before);
        QFETCH(QString, entry);
        QFETCH(bool, check);
        QFETCH(QString, submenu);
        QFETCH(QString, after);
        QFETCH(QList<int>, emitted);
        Askel_MenuWidget editor;
        QTreeWidget* tree = editor.treeWidget();
        if (!before.isEmpty())
            entryNamed(tree, before)->setCheckState(Label, Qt::Unchecked);
        // The spy starts after the before-step, so emitted lists only the changes caused by the
        // tested click.
        QSignalSpy spy(&editor, &Askel_MenuWidget::configFlagChanged);
        entryNamed(tree, entry)->setCheckState(Label, check ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(describeEntry(entryNamed(tree, submenu)), after);
        QCOMPARE(caughtBytes(spy), emitted);
        // A check change counts as an edit.
        QVERIFY(!editor.isSaved());
    }

    void selectBox()
    {
        Askel_MenuWidget editor;
        QSignalSpy spy(&editor, &Askel_MenuWidget::configFlagChanged);
        // One click clears every check and reports 0; a second click checks all and reports 0x1F.
        editor.selectCheckBox()->click();
        QVERIFY(!describeTree(editor.treeWidget()).contains('+'));
        QCOMPARE(caughtBytes(spy).last(), 0);
        editor.selectCheckBox()->click();
        QVERIFY(!describeTree(editor.treeWidget()).contains('-'));
        QCOMPARE(caughtBytes(spy).last(), 0x1F);
    }

    // A link that shows a page function's name decides nothing.
    void pageBitsComeFromItems()
    {
        Askel_MenuWidget editor;
        // Only the item carries a page bit.
        writeFile(kMenu,
                  "<menu><link display-name=\"screen_layout\"/><item func-name=\"phonebook\"/></menu>");
        QSignalSpy spy(&editor, &Askel_MenuWidget::configFlagChanged);
        QVERIFY(editor.readFile(kMenu));
        // Reading first reports 0 and then phonebook's bit 0x02; the link named screen_layout adds
        // nothing.
        QCOMPARE(caughtBytes(spy), QList<int>({0, 0x02}));
        spy.clear();
        // Row 1 is the link, because the reader reverses file order.
        editor.treeWidget()->topLevelItem(1)->setText(LinkUrl, "x");
        // Changing the link's URL leaves its shown name and the flag byte as they were.
        QCOMPARE(editor.treeWidget()->topLevelItem(1)->text(Label), QString("screen_layout"));
        QCOMPARE(spy.count(), 0);
    }

    void savedFlag()
    {
        Askel_MenuWidget editor;
        MenuTreeWidget* tree = editor.treeWidget();
        // Showing entries is no edit.
        tree->setCurrentItem(entryNamed(tree, "weather"));
        QVERIFY(editor.isSaved());
        editor.panel()->displayNameCheckBox->click();
        QVERIFY(!editor.isSaved());
        // A successful write sets the saved flag again.
        QVERIFY(editor.writeFile("tmp/out.xml"));
        QVERIFY(editor.isSaved());

        // A drop reorders the file: an edit.
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        tree->clearSelection();
        QTreeWidgetItem* status = entryNamed(tree, "status");
        status->setSelected(true);
        // Builds the drag data from the selection, as a real drag would. The test deletes it after
        // the drop.
        QMimeData* mime = tree->model()->mimeData(tree->selectionModel()->selectedIndexes());
        const QRect target = tree->visualItemRect(tree->topLevelItem(0));
        // A drop point 1 px below row 0's top edge places status above that row.
        QVERIFY(tree->handleDrop(mime, QPoint(target.center().x(), target.top() + 1), tree));
        delete mime;
        QCOMPARE(tree->topLevelItem(0), status);
        QVERIFY(!editor.isSaved());

        writeFile(kMenu, "<menu><item func-name=\"status\"/></menu>");
        // Loading a file resets the saved flag.
        QVERIFY(editor.readFile(kMenu));
        QVERIFY(editor.isSaved());

        // A language change renames the built-in entries and is no edit; the
        // reader finds entries by their new names.
        QSignalSpy spy(&editor, &Askel_MenuWidget::configFlagChanged);
        {
            // The translation lives only inside this block, and leaving it puts the untranslated
            // names back.
            StubTranslator translator(
                {{"Askel_MenuWidget|phonebook", "Contacts"}, {"Askel_MenuWidget|Select", "All"}});
            QCOMPARE(entryNamed(tree, "phonebook")->text(Label), QString("Contacts"));
            QCOMPARE(editor.selectCheckBox()->text(), QString("All"));
            QVERIFY(editor.isSaved());
            QCOMPARE(spy.count(), 0);
            writeFile(kMenu, "<menu><item func-name=\"phonebook\" display-name=\"PB\"/></menu>");
            QVERIFY(editor.readFile(kMenu));
            // The built-in phonebook shows its translated label, not the file's display-name PB.
            // The rest of the built-ins follow unchecked.
            QCOMPARE(describeTree(tree, 2), QString("+Contacts -callhistory"));
        }
        QCOMPARE(entryNamed(tree, "phonebook")->text(Label), QString("phonebook"));
    }

    void panelPerKind_data()
    {
        QTest::addColumn<QString>("entry");
        // Names from the fields table below, in that table's order, joined by spaces.
        QTest::addColumn<QString>("enabled"); // the panel's fields that take input
        QTest::addColumn<QString>("name");    // displayNameLineEdit
        QTest::addColumn<QString>("url");     // linkUrlLineEdit

        // The shown entry has hide set and a config-file element, so both fields take input.
        QTest::newRow("page-file item") << "screen_display"
                                        << "display-name icon dynamic-icon hide config-file"
                                        << "Show"
                                        << "";
        QTest::newRow("other item") << "status"
                                    << "display-name icon dynamic-icon"
                                    << ""
                                    << "";
        // The type field is checked through the zylapp radio button only, matching the file's type
        // attribute.
        QTest::newRow("link") << "Web"
                              << "display-name icon dynamic-icon type url"
                              << "Web"
                              << "http://w";
        QTest::newRow("submenu") << "personalize"
                                 << "display-name icon dynamic-icon"
                                 << ""
                                 << "";
        // A hidden entry shows its own values, never the last entry's, all
        // disabled.
        QTest::newRow("unchecked") << "weather"
                                   << ""
                                   << ""
                                   << "";
    }
    void panelPerKind()
    {
        QFETCH(QString, entry);
        QFETCH(QString, enabled);
        QFETCH(QString, name);
        QFETCH(QString, url);
        Askel_MenuWidget editor;
        writeFile(kMenu,
                  "<menu><submenu func-name=\"personalize\"><item func-name=\"screen_display\" "
                  "display-name=\"Show\" hide=\"1\"><config-file>screen_display.xml</config-file></item>"
                  "</submenu><item func-name=\"status\"/><link display-name=\"Web\" type=\"zylapp\">"
                  "<link-url>http://w</link-url></link></menu>");
        QVERIFY(editor.readFile(kMenu));
        QTreeWidget* tree = editor.treeWidget();
        // Showing the link first fills the panel with its values, so each row checks that moving
        // on replaces them.
        tree->setCurrentItem(entryNamed(tree, "Web"));
        tree->setCurrentItem(entryNamed(tree, entry));
        const AskelMenuPanel* p = editor.panel();
        // Fixed order of panel fields, so the joined list can be compared to the enabled column.
        const struct
        {
            const char* name;
            QWidget* widget;
        } fields[] = {{"display-name", p->displayNameCheckBox},
                      {"icon", p->iconCheckBox},
                      {"dynamic-icon", p->dynamicIconCheckBox},
                      {"hide", p->hideCheckBox},
                      {"config-file", p->configFileLineEdit},
                      {"type", p->zylappRadioButton},
                      {"url", p->linkUrlLineEdit}};
        QStringList on;
        for (const auto& f : fields) {
            if (f.widget->isEnabled())
                on << f.name;
        }
        QCOMPARE(on.join(' '), enabled);
        QCOMPARE(p->displayNameLineEdit->text(), name);
        QCOMPARE(p->linkUrlLineEdit->text(), url);
        if (entry == "screen_display") {
            QVERIFY(p->hideCheckBox->isChecked());
            QCOMPARE(p->configFileLineEdit->text(), QString("screen_display.xml"));
        }
        if (entry == "Web")
            QVERIFY(p->zylappRadioButton->isChecked());
        // Moving between entries changes only the panel, never the saved flag.
        QVERIFY(editor.isSaved());
    }

    // The panel shows the entry its edits go to, also after a keyboard move.
    void panelFollowsTheKeyboard()
    {
        Askel_MenuWidget editor;
        writeFile(
            kMenu,
            "<menu><item func-name=\"phonebook\" display-name=\"PB\"/><item func-name=\"status\"/></menu>");
        QVERIFY(editor.readFile(kMenu));
        QTreeWidget* tree = editor.treeWidget();
        // The last entry in the file, status, is current and shows in row 0. Key_Down moves to
        // phonebook in row 1.
        QCOMPARE(tree->currentItem()->text(FuncName), QString("status"));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->currentItem()->text(FuncName), QString("phonebook"));
        const AskelMenuPanel* p = editor.panel();
        QCOMPARE(p->displayNameLineEdit->text(), QString("PB"));
        QVERIFY(editor.isSaved());
        QTest::keyClick(tree, Qt::Key_Up);
        // Status has no display name, so the field empties instead of keeping PB.
        QCOMPARE(p->displayNameLineEdit->text(), QString());
        p->displayNameCheckBox->click();
        // Typing goes to status, the entry the panel now shows. Phonebook's PB stays, and status's
        // label stays its built-in name.
        QTest::keyClicks(p->displayNameLineEdit, "Home");
        QCOMPARE(entryNamed(tree, "status")->text(DisplayName), QString("Home"));
        QCOMPARE(entryNamed(tree, "status")->text(Label), QString("status"));
        QCOMPARE(entryNamed(tree, "phonebook")->text(DisplayName), QString("PB"));
        QVERIFY(!editor.isSaved());
    }

    void propertyBoxKeepsTheValue()
    {
        Askel_MenuWidget editor;
        writeFile(kMenu, "<menu><link display-name=\"Web\" icon=\"icon/w.png\"/></menu>");
        QVERIFY(editor.readFile(kMenu));
        QTreeWidgetItem* web = editor.treeWidget()->currentItem();
        const QString path = web->text(Icon);
        // The reader stores the icon as an absolute path under the working tree.
        QVERIFY(path.endsWith("/icon/w.png"));
        editor.panel()->iconCheckBox->click();
        // Unchecking moves the path to SavedIcon and clears Icon, so the written file has no icon
        // attribute.
        QCOMPARE(web->text(Icon), QString());
        QCOMPARE(web->text(SavedIcon), path);
        QVERIFY(editor.writeFile("tmp/out.xml"));
        QVERIFY(!readFile("tmp/out.xml").contains("icon="));
        // Checking again brings back the kept path in both the entry and the field.
        editor.panel()->iconCheckBox->click();
        QCOMPARE(web->text(Icon), path);
        QCOMPARE(editor.panel()->iconLineEdit->text(), path);
        // A link's name is its shown text; a built-in entry keeps its own.
        QTest::keyClicks(editor.panel()->displayNameLineEdit, "2");
        QCOMPARE(web->text(Label), QString("Web2"));
        QCOMPARE(web->text(FuncName), QString("Web2"));
    }

    void pictureFromBrowse()
    {
        Askel_MenuWidget editor;
        writePicture("home/pic.png");
        // The icon box must be checked before Browse can set a picture.
        editor.panel()->iconCheckBox->click();
        // Queued answer for the file dialog that Browse opens.
        m_prompt.fileNames << "home/pic.png";
        editor.panel()->iconBrowseButton->click();
        QTreeWidgetItem* phonebook = editor.treeWidget()->currentItem();
        QCOMPARE(phonebook->text(Icon), QString("home/pic.png"));
        QCOMPARE(editor.panel()->iconLineEdit->text(), QString("home/pic.png"));
        // The label icon is built from the chosen file; its centre pixel at 16 px is compared with
        // blue.
        QCOMPARE(phonebook->icon(Label).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
        QCOMPARE(m_prompt.shown.last().title, QString("select icon dialog"));
    }

    void contextActions_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QStringList>("offered");
        // Texts as the editor gives them, trailing spaces included.
        const QStringList two = {"addSubmenu", "addLink   "};
        QTest::newRow("empty space") << "" << two;
        QTest::newRow("built-in item") << "status" << two;
        // Only links and submenus can be deleted; built-in items and empty space get the two add
        // actions.
        QTest::newRow("link") << "Web" << QStringList(two) + QStringList("delete");
        QTest::newRow("submenu") << "settings" << QStringList(two) + QStringList("delete");
    }
    void contextActions()
    {
        QFETCH(QString, over);
        QFETCH(QStringList, offered);
        ScriptedMenuWidget editor;
        writeFile(kMenu, "<menu><link display-name=\"Web\"/></menu>");
        QVERIFY(editor.readFile(kMenu));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // An empty choose records the menu without picking anything.
        requestMenuOver(editor, over.isEmpty() ? nullptr : entryNamed(editor.treeWidget(), over), QString());
        QCOMPARE(editor.offered, offered);
        // The static list for the same entry must match what the real menu showed.
        QCOMPARE(Askel_MenuWidget::contextActionsFor(over.isEmpty() ? nullptr
                                                                    : entryNamed(editor.treeWidget(), over)),
                 offered);
    }

    void addLink_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("expected"); // where the link stands, described
        QTest::newRow("empty space") << ""
                                     << "top";
        QTest::newRow("top-level item") << "status"
                                        << "top";
        QTest::newRow("submenu") << "application"
                                 << "application";
        // A link added over an entry inside a submenu goes to the end of that submenu, not beside
        // the entry.
        QTest::newRow("inside a submenu") << "calendar"
                                          << "application";
    }
    void addLink()
    {
        QFETCH(QString, over);
        QFETCH(QString, expected);
        ScriptedMenuWidget editor;
        MenuTreeWidget* tree = editor.treeWidget();
        // Unchecked first, so adding into it shows that a checked child checks its parent.
        entryNamed(tree, "application")->setCheckState(Label, Qt::Unchecked);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        if (over == "calendar")
            entryNamed(tree, "application")->setExpanded(true);
        writePicture("home/pic.png");
        writePicture("dyn.png");
        answerAdd("home/pic.png", "dyn.png", "News");
        requestMenuOver(editor, over.isEmpty() ? nullptr : entryNamed(tree, over), "addLink   ");
        QTreeWidgetItem* link = tree->currentItem();
        QCOMPARE(describeEntry(link), QString("+News@"));
        // In Qt's ItemFlags, 0x35 is selectable, drag-enabled, user-checkable and enabled, with no
        // drop-enabled.
        QCOMPARE(int(link->flags()), 0x35);
        QCOMPARE(link->text(Icon), QString("home/pic.png"));
        QCOMPARE(link->text(DynamicIcon), QString("dyn.png"));
        QCOMPARE(link->text(DisplayName), QString("News"));
        // The label icon comes from the chosen picture.
        QVERIFY(!link->icon(Label).isNull());
        QCOMPARE(editor.panel()->displayNameLineEdit->text(), QString("News"));
        if (expected == "top") {
            QCOMPARE(tree->topLevelItem(0), link);
        } else {
            QTreeWidgetItem* submenu = entryNamed(tree, expected);
            QCOMPARE(submenu->child(submenu->childCount() - 1), link);
            // Checked inside an unchecked submenu: the submenu is checked too.
            QCOMPARE(submenu->checkState(Label), Qt::Checked);
        }
        QVERIFY(!editor.isSaved());
    }

    void addSubmenuGoesToTheTop()
    {
        ScriptedMenuWidget editor;
        MenuTreeWidget* tree = editor.treeWidget();
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        entryNamed(tree, "application")->setExpanded(true);
        QString preset, title;
        QVERIFY(installShippedConfig(QStringLiteral("file.png")));
        writePicture("d.png");
        // The shipped config picture gives the path the dialog offers first; it is captured before
        // the texts are replaced.
        answerAdd("./config/file.png", "d.png", "Tools", &preset, &title);
        // Asked for over calendar inside application, yet the new submenu lands at row 0.
        requestMenuOver(editor, entryNamed(tree, "calendar"), "addSubmenu");
        QCOMPARE(preset, QString("./config/file.png"));
        QCOMPARE(title, QString("AddSubmenu"));
        QTreeWidgetItem* submenu = tree->topLevelItem(0);
        QCOMPARE(tree->currentItem(), submenu);
        QCOMPARE(describeEntry(submenu), QString("+Tools"));
        QCOMPARE(submenu->text(FuncName), QString("Tools"));
        QCOMPARE(submenu->text(Kind), QString("submenu"));
        // 0x3d is 0x35 plus ItemIsDropEnabled (0x08), so a submenu, unlike a link, accepts drops.
        QCOMPARE(int(submenu->flags()), 0x3d);
    }

    void rejectedDialogAddsNothing()
    {
        ScriptedMenuWidget editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QString before = describeTree(editor.treeWidget());
        // Close leaves without adding, so the tree and the saved flag stay unchanged.
        answerNext<Askel_AddDialog>([](Askel_AddDialog* dialog) { dialog->closeButton()->click(); });
        requestMenuOver(editor, nullptr, "addLink   ");
        QCOMPARE(describeTree(editor.treeWidget()), before);
        QVERIFY(editor.isSaved());
    }

    // Deleting a submenu brings unchecked copies of what it held to the top.
    void deletePersonalize()
    {
        ScriptedMenuWidget editor;
        MenuTreeWidget* tree = editor.treeWidget();
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy spy(&editor, &Askel_MenuWidget::configFlagChanged);
        requestMenuOver(editor, entryNamed(tree, "personalize"), "delete");
        // The nine children come out reversed and unchecked, ahead of phonebook, which was row 0.
        QCOMPARE(describeTree(tree, 10), QString("-horoscope -weather -rssnews -tones -myprofile -language "
                                                 "-screen_display -softkey_def -screen_layout +phonebook"));
        // Eighteen top-level rows remain after the submenu row is gone.
        QCOMPARE(tree->topLevelItemCount(), 18);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        // The copies keep each built-in's config file, item flags and icon.
        QCOMPARE(entryNamed(tree, "language")->text(ConfigFile), QString("language_config.xml"));
        QCOMPARE(int(entryNamed(tree, "language")->flags()), 0x35);
        QVERIFY(!entryNamed(tree, "language")->icon(Label).isNull());
        // With all former personalize children unchecked, 0x1F loses 0x08 and screen_layout's
        // 0x01, leaving 0x16.
        QCOMPARE(caughtBytes(spy).last(), 0x16);
        QVERIFY(!editor.isSaved());
    }

    // A deleted link's picture stays until a save names it no more; a link
    // deleted at once is still an unsaved edit.
    void deleteLinkKeepsPicturesUntilTheSave()
    {
        ScriptedMenuWidget editor;
        MenuTreeWidget* tree = editor.treeWidget();
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        writePicture("home/pic.png");
        answerAdd("home/pic.png", "home/pic.png", "Web");
        requestMenuOver(editor, nullptr, "addLink   ");
        // A second entry now names the same picture, so the link's deletion alone cannot free it.
        entryNamed(tree, "status")->setText(Icon, "home/pic.png");
        QVERIFY(editor.writeFile(kMenu));
        // After adding and saving, the picture is present at tmp/icon/pic.png, and pruning keeps
        // it because the saved file names it.
        editor.removeUnusedIcons();
        QVERIFY(QFileInfo::exists("tmp/icon/pic.png"));
        QVERIFY(editor.isSaved());

        // The new link sits in row 0.
        requestMenuOver(editor, tree->topLevelItem(0), "delete");
        QVERIFY(!entryNamed(tree, "Web"));
        QVERIFY(!editor.isSaved());
        // Deleting only edits the tree; the picture stays until a save and prune.
        QVERIFY(QFileInfo::exists("tmp/icon/pic.png"));
        QVERIFY(editor.writeFile(kMenu));
        editor.removeUnusedIcons();
        // Status still names the picture, so it survives this prune.
        QVERIFY(QFileInfo::exists("tmp/icon/pic.png"));

        entryNamed(tree, "status")->setText(Icon, QString());
        QVERIFY(editor.writeFile(kMenu));
        editor.removeUnusedIcons();
        // No saved entry names it any more, so pruning removes it.
        QVERIFY(!QFileInfo::exists("tmp/icon/pic.png"));
    }

    // A picture an opened package brought goes with the last entry that
    // names it; a hidden entry keeps its picture for when it comes back.
    void deletedPackageEntryTakesItsPicture()
    {
        // The pictures exist in the working tree before reading, as if an opened package brought
        // them.
        writeFile("tmp/icon/web.png", "web");
        writeFile("tmp/icon/hidden.png", "hidden");
        writeFile(kMenu, "<menu><link display-name=\"Web\" icon=\"icon/web.png\"><link-url>http://w/</link-url>"
                         "</link><item func-name=\"status\" icon=\"icon/hidden.png\"/></menu>");
        ScriptedMenuWidget editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(editor.readFile(kMenu));
        MenuTreeWidget* tree = editor.treeWidget();
        // Unchecked, status still names hidden.png, so its picture must survive.
        entryNamed(tree, "status")->setCheckState(Label, Qt::Unchecked);
        requestMenuOver(editor, entryNamed(tree, "Web"), "delete");
        QVERIFY(!entryNamed(tree, "Web"));
        QVERIFY(editor.writeFile(kMenu));
        editor.removeUnusedIcons();
        QVERIFY(!QFileInfo::exists("tmp/icon/web.png"));
        QVERIFY(QFileInfo::exists("tmp/icon/hidden.png"));
    }

    void addDialogEnablesAdd_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("dynamicIcon");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("preset icon alone") << "./config/file.png"
                                           << ""
                                           << "" << false;
        QTest::newRow("no dynamic icon") << "a.png"
                                         << ""
                                         << "A" << false;
        QTest::newRow("no name") << "a.png"
                                 << "b.png"
                                 << "" << false;
        QTest::newRow("all three") << "a.png"
                                   << "b.png"
                                   << "A" << true;
        // Whitespace counts as text, so three blanks enable Add.
        QTest::newRow("blanks count") << " "
                                      << " "
                                      << " " << true;
    }
    void addDialogEnablesAdd()
    {
        QFETCH(QString, icon);
        QFETCH(QString, dynamicIcon);
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        Askel_AddDialog dialog(nullptr);
        // The default title is AddLink; the editor gives the submenu dialog AddSubmenu instead.
        QCOMPARE(dialog.windowTitle(), QString("AddLink"));
        dialog.setIconPath(icon);
        dialog.setDynamicIconPath(dynamicIcon);
        dialog.setDisplayName(name);
        QCOMPARE(dialog.addButton()->isEnabled(), enabled);
        // An empty answer acts as a cancelled file dialog and must leave the dynamic path
        // unchanged.
        m_prompt.fileNames << QString();
        dialog.openDynamicIconFile();
        QCOMPARE(dialog.dynamicIconPath(), dynamicIcon);
        writePicture("chosen.png");
        m_prompt.fileNames << "chosen.png";
        dialog.openDynamicIconFile();
        QCOMPARE(dialog.dynamicIconPath(), QString("chosen.png"));
        // The click is queued until exec's event loop runs, so exec returns Rejected instead of
        // blocking.
        QTimer::singleShot(0, dialog.closeButton(), &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
};

VC_TEST_MAIN(TestAskelMenuWidget)
#include "tst_AskelMenuWidget.moc"
