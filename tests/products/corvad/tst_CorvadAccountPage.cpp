// The three-account page as Corvad builds it: account_config.xml written and
// read, index and position kept apart by swapping, the password hidden, and
// edits landing in the account the form shows.
#include "AccountWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

class TestCorvadAccountPage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        // Each test starts from an emptied tmp folder and a fresh working tree.
        QVERIFY(freshWorkingTree());
    }

    void freshPageWritesThreeAccounts()
    {
        // A new page counts as saved and hides the password field.
        AccountWidget page;
        QVERIFY(page.isSaved());
        QCOMPARE(page.authPwdLineEdit->echoMode(), QLineEdit::Password);
        QVERIFY(page.writeConfigFile("tmp/account_config.xml"));
        // Expected file: three accounts, each unlocked and inactive, with index and pos both set
        // to 1, 2 and 3. Each has seven empty text elements in a fixed order, indented by four
        // spaces per level.
        QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<acct-config>\n";
        for (int n = 1; n <= 3; ++n) {
            expected += "    <account lock=\"0\">\n        <index>" + QByteArray::number(n) +
                        "</index>\n        <active>0</active>\n        <pos>" + QByteArray::number(n) + "</pos>\n";
            for (const char* e : {"name", "server", "outbound-proxy", "auth-id", "auth-pwd", "user-id",
                                  "display-name"})
                expected += QByteArray("        <") + e + "></" + e + ">\n";
            expected += "    </account>\n";
        }
        expected += "</acct-config>\n";
        QCOMPARE(readFile("tmp/account_config.xml"), expected);
    }

    void indexesSwap()
    {
        AccountWidget page;
        // The form shows account(0) at first, so its index becomes 3. The account that held 3
        // takes 1 in exchange, and the page becomes unsaved.
        page.indexLineEdit->setText(QStringLiteral("3"));
        QCOMPARE(page.account(0)->text(ThreeAccountPage::IndexColumn), QStringLiteral("3"));
        QCOMPARE(page.account(2)->text(ThreeAccountPage::IndexColumn), QStringLiteral("1"));
        QVERIFY(!page.isSaved());
        page.indexLineEdit->clear();
        // A 5 typed as a key is not accepted, so the field stays empty.
        QTest::keyClicks(page.indexLineEdit, "5");
        QVERIFY(page.indexLineEdit->text().isEmpty());
    }

    void editsGoToTheShownAccount()
    {
        AccountWidget page;
        // Keys move the current account; the form follows.
        page.treeWidget->setCurrentItem(page.account(1));
        QCOMPARE(page.shownAccount(), page.account(1));
        // Moving the current account alone does not unsave the page.
        QVERIFY(page.isSaved());
        page.nameLineEdit->setText(QStringLiteral("second"));
        // The name lands only in account(1), the account now shown.
        QCOMPARE(page.account(1)->text(ThreeAccountPage::NameColumn), QStringLiteral("second"));
        QVERIFY(page.account(0)->text(ThreeAccountPage::NameColumn).isEmpty());
    }

    void readsByPosition()
    {
        // Other root name, two accounts, and a comment between them.
        writeFile("tmp/account_config.xml",
                  "<account-config><account lock=\"1\"><name>one</name><active>yes</active></account>"
                  "<!-- c --><account><name>three</name></account></account-config>");
        AccountWidget page;
        page.readConfigFile("tmp/account_config.xml");
        QCOMPARE(page.account(0)->text(ThreeAccountPage::LockColumn), QStringLiteral("1"));
        // Values are kept as text: active reads "yes", not a number.
        QCOMPARE(page.account(0)->text(ThreeAccountPage::ActiveColumn), QStringLiteral("yes"));
        // account(1) stays empty and "three" lands in account(2), so the comment node between the
        // accounts also takes a position.
        QCOMPARE(page.account(1)->text(ThreeAccountPage::LockColumn), QString());
        QCOMPARE(page.account(2)->text(ThreeAccountPage::NameColumn), QStringLiteral("three"));
        // After reading, the form shows account(0) and the lock box follows its lock of 1. Reading
        // leaves the page saved.
        QCOMPARE(page.nameLineEdit->text(), QStringLiteral("one"));
        QVERIFY(page.lockCheckBox->isChecked());
        QVERIFY(page.isSaved());
    }
};

VC_TEST_MAIN(TestCorvadAccountPage)
#include "tst_CorvadAccountPage.moc"
