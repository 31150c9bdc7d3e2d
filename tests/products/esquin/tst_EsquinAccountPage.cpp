/*
 * Drives the Esquin account page through its Setting: init creates a fresh Esquin_AccountSetting
 * on tmpDir/account_config.xml, and cleanup deletes it, removes the tree and clears the global
 * former file name. The tests cover what a new page writes, edited accounts saved and read back by
 * a second Setting on the same file, a crafted file read and saved again, and a former file name
 * that is not a plain name. Widgets are reached only through their object names below the page.
 */
#include "AppGlobals.h"
#include "EsquinFormerFiles.h"
#include "Esquin_AccountSetting.h"
#include "Esquin_AccountWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

// The account page the Esquin product builds without a tab, driven through
// its Setting as a product page that listed it would.
class TestEsquinAccountPage : public QObject
{
    Q_OBJECT
    Esquin::Esquin_AccountSetting* m_setting = nullptr;
    // Found under the setting's widget in init; cleanup deletes only m_setting, never this
    // pointer.
    Esquin_AccountWidget* m_page = nullptr;

    // Searches every descendant of the page by objectName.
    QLineEdit* edit(const char* name) { return m_page->findChild<QLineEdit*>(QLatin1String(name)); }
    QTreeWidget* tree() { return m_page->findChild<QTreeWidget*>(QStringLiteral("treeWidget")); }
    // The file each setting is created on; the last test expects filePath to stay equal to it.
    QString path() const { return tmpDir + QStringLiteral("/account_config.xml"); }

private slots:
    void init()
    {
        // The tree is created here because cleanup removes it after each test.
        QDir().mkpath(tmpDir);
        m_setting = new Esquin::Esquin_AccountSetting(path(), QStringLiteral("Account Setting"));
        m_page = m_setting->widget()->findChild<Esquin_AccountWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        // The setting is deleted first and deferred deletions are flushed before the tree goes, so
        // the page is torn down before its directory disappears; clearing the global keeps one
        // test's former name out of the next.
        delete m_setting;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(tmpDir).removeRecursively();
        Esquin_accountConfigFile.clear();
    }

    void newPageWritesSixAccountsOfNineElements()
    {
        // A page that has not been edited counts as saved.
        QVERIFY(m_setting->isSaved());
        QVERIFY(!m_page->account(0)->icon(0).isNull());
        QCOMPARE(edit("authPwdLineEdit")->echoMode(), QLineEdit::Password);
        // The file carries no voice-mail ID, so the page offers no field for it.
        QVERIFY(edit("nameLineEdit")->isVisibleTo(m_page));
        // The voice-mail field exists but is hidden, because the file format has no element for
        // it.
        QVERIFY(!edit("voiceMailLineEdit")->isVisibleTo(m_page));
        QVERIFY(m_setting->saveResult());
        // Expected output, byte for byte: six accounts indexed 1 to 6, nine elements each,
        // four-space indentation per level and a closing newline.
        QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<acct-config>\n";
        for (int n = 1; n <= 6; ++n)
            expected += "    <account>\n        <index>" + QByteArray::number(n) +
                        "</index>\n"
                        "        <active>0</active>\n"
                        "        <name></name>\n"
                        "        <server></server>\n"
                        "        <outbound-proxy></outbound-proxy>\n"
                        "        <user-id></user-id>\n"
                        "        <auth-id></auth-id>\n"
                        "        <auth-pwd></auth-pwd>\n"
                        "        <display-name></display-name>\n"
                        "    </account>\n";
        expected += "</acct-config>\n";
        QCOMPARE(readFile(path()), expected);
    }

    void editedAccountsComeBackOnOpen()
    {
        tree()->setCurrentItem(m_page->account(2));
        m_page->findChild<QCheckBox*>(QStringLiteral("activeCheckBox"))->setChecked(true);
        // The ampersand and angle brackets check that the name is escaped on write and restored on
        // read.
        edit("nameLineEdit")->setText(QStringLiteral("Büro & <Lab>"));
        edit("serverLineEdit")->setText(QStringLiteral("sip.example"));
        edit("secondServerLineEdit")->setText(QStringLiteral("proxy.example"));
        edit("userIdLineEdit")->setText(QStringLiteral("301"));
        edit("authIdLineEdit")->setText(QStringLiteral("auth301"));
        edit("authPwdLineEdit")->setText(QStringLiteral("s3cret"));
        edit("displayNameLineEdit")->setText(QStringLiteral("Desk 3"));
        // Editing the fields marks the page unsaved; a successful save marks it saved again.
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(m_setting->isSaved());

        // A second Setting on the same file reads it as an opened package would.
        Esquin::Esquin_AccountSetting opened(path(), QStringLiteral("Account Setting"));
        opened.readFormerConfigFile();
        auto* page = opened.widget()->findChild<Esquin_AccountWidget*>();
        QTreeWidgetItem* third = page->account(2);
        QCOMPARE(third->text(AccountPage::ActiveColumn), QStringLiteral("1"));
        QCOMPARE(third->text(AccountPage::NameColumn), QStringLiteral("Büro & <Lab>"));
        QCOMPARE(third->text(AccountPage::ServerColumn), QStringLiteral("sip.example"));
        QCOMPARE(third->text(AccountPage::SecondServerColumn), QStringLiteral("proxy.example"));
        QCOMPARE(third->text(AccountPage::UserIdColumn), QStringLiteral("301"));
        QCOMPARE(third->text(AccountPage::AuthIdColumn), QStringLiteral("auth301"));
        QCOMPARE(third->text(AccountPage::AuthPwdColumn), QStringLiteral("s3cret"));
        QCOMPARE(third->text(AccountPage::DisplayNameColumn), QStringLiteral("Desk 3"));
        // An account that was not touched comes back with active "0".
        QCOMPARE(page->account(0)->text(AccountPage::ActiveColumn), QStringLiteral("0"));
        QVERIFY(opened.isSaved());
    }

    void aCraftedFileIsReadWithoutHarm()
    {
        // Eight records and a comment are more than the six rows can take; the asserts show row 0
        // left empty, row 5 holding n4, and the non-numeric active value kept as text.
        QByteArray xml = "<acct-config><!-- takes account 1 -->";
        for (int i = 0; i < 8; ++i)
            xml += "<account><name>n" + QByteArray::number(i) + "</name><active>x</active></account>";
        writeFile(path(), xml + "</acct-config>");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->account(0)->text(AccountPage::NameColumn), QString());
        QCOMPARE(m_page->account(5)->text(AccountPage::NameColumn), QStringLiteral("n4"));
        QCOMPARE(m_page->account(1)->text(AccountPage::ActiveColumn), QStringLiteral("x"));
        // Reading a file leaves the page saved, and the odd active value is written back
        // unchanged.
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(path()).contains("<active>x</active>"));
    }

    void formerFileNameMustBeAPlainName()
    {
        // A former name containing ".." is refused: the file path stays path() and the global is
        // cleared.
        Esquin_accountConfigFile = QStringLiteral("../../account_config.xml");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_setting->filePath, path());
        QVERIFY(Esquin_accountConfigFile.isEmpty());
    }
};

VC_TEST_MAIN(TestEsquinAccountPage)
#include "tst_EsquinAccountPage.moc"
