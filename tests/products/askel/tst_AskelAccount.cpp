// The Askel account page, built but never listed: acct.xml written and read
// back, accounts taken by their place among the elements, and its captions
// before and after a language switch.
#include "Askel_AccountSetting.h"
#include "Askel_AccountWidget.h"
#include "StubTranslator.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// A relative path: init rebuilds the working tree before each test, so each test starts from a
// fresh tree.
const QString kFile = QStringLiteral("tmp/acct.xml");
using W = Askel_AccountWidget;

// account is a 0-based row, so account 1 is the second account.
QString column(const W& page, int account, int column)
{
    return page.account(account)->text(column);
}

// Sorted, so the checks do not depend on child widget order.
QStringList labels(const W& page)
{
    QStringList out;
    for (const QLabel* l : page.findChildren<QLabel*>())
        out << l->text();
    out.sort();
    return out;
}

} // namespace

class TestAskelAccount : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(freshWorkingTree()); }

    void writesThreeAccounts()
    {
        Askel::Askel_AccountSetting setting(kFile, "Account Setting");
        // widget() builds the page before accountWidget() is read. A fresh page already counts as
        // saved.
        setting.widget();
        W* page = setting.accountWidget();
        QVERIFY(setting.isSaved());
        QCOMPARE(page->authPwdLineEdit->echoMode(), QLineEdit::Password);
        QVERIFY(page->activeCheckBox->text().isEmpty());
        QVERIFY(setting.saveResult());
        // For n from 1 to 3, index and pos both equal n, active is 0, lock is "0", and seven empty
        // elements follow with four-space indents.
        QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<acct-config>\n";
        for (int n = 1; n <= 3; ++n) {
            expected += "    <account lock=\"0\">\n        <index>" + QByteArray::number(n) +
                        "</index>\n        <active>0</active>\n        <pos>" + QByteArray::number(n) +
                        "</pos>\n";
            for (const char* e :
                 {"name", "server", "outbound-proxy", "auth-id", "auth-pwd", "user-id", "display-name"})
                expected += QByteArray("        <") + e + "></" + e + ">\n";
            expected += "    </account>\n";
        }
        expected += "</acct-config>\n";
        QCOMPARE(readFile(kFile), expected);
    }

    void roundTrip()
    {
        W page;
        // Edits go to the current account: with row 1 selected, row 1 receives them and row 0's
        // name stays empty.
        page.treeWidget->setCurrentItem(page.account(1));
        page.activeCheckBox->setChecked(true);
        page.nameLineEdit->setText("second");
        // The password holds XML-special and non-ASCII characters that must survive the write and
        // the read back unchanged.
        page.authPwdLineEdit->setText("p&<ü>");
        page.displayNameLineEdit->setText("Zwei");
        QVERIFY(!page.isSaved());
        QCOMPARE(column(page, 1, W::AuthPwdColumn), QString("p&<ü>"));
        QVERIFY(column(page, 0, W::NameColumn).isEmpty());
        QVERIFY(page.writeAccountFile(kFile));
        QVERIFY(page.isSaved());

        W other;
        other.readAccountFile(kFile);
        // Every column from ActiveColumn to LockColumn of row 1 must match. After reading, the
        // first account is shown and the page counts as saved.
        for (int c = W::ActiveColumn; c <= W::LockColumn; ++c)
            QCOMPARE(column(other, 1, c), column(page, 1, c));
        QCOMPARE(other.shownAccount(), other.account(0));
        QVERIFY(other.isSaved());
    }

    // Accounts are taken by their place among the root's elements.
    void readsByPlace_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("names"); // accounts 1 to 3
        QTest::addColumn<QString>("locks");
        // The root's name is not checked. An account without a lock attribute reads as an empty
        // lock, and rows not in the file keep their default 0.
        QTest::newRow("one account") << QByteArray("<account lock=\"1\"><name>a</name></account>") << "a,,"
                                     << "1,0,0";
        QTest::newRow("no children") << QByteArray("<account/>") << ",,"
                                     << ",0,0";
        // The comment and the text node are skipped, so the two account elements fill rows 0 and 1
        // and row 2 keeps lock 0.
        QTest::newRow("comment first") << QByteArray("<!-- c --><account><name>a</name></account>text"
                                                     "<account><name>b</name></account>")
                                       << "a,b,"
                                       << ",,0";
        // Element names are not checked. Only the first three elements are read, so "d" in the
        // fourth is dropped and all three locks are empty.
        QTest::newRow("four accounts")
            << QByteArray("<x><name>a</name></x><x/><x/><x><name>d</name></x>") << "a,,"
            << ",,";
    }
    void readsByPlace()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, names);
        QFETCH(QString, locks);
        writeFile(kFile, "<other>" + body + "</other>");
        W page;
        page.readAccountFile(kFile);
        QStringList n;
        QStringList l;
        for (int i = 0; i < 3; ++i) {
            n << column(page, i, W::NameColumn);
            l << column(page, i, W::LockColumn);
        }
        QCOMPARE(n.join(','), names);
        QCOMPARE(l.join(','), locks);
        QVERIFY(page.isSaved());
    }

    // Showing another account is no save.
    void showingKeepsEditsUnsaved()
    {
        W page;
        page.nameLineEdit->setText("x");
        // Showing account 2 fills the name field with its empty name, while the earlier edit still
        // leaves the page unsaved.
        page.treeWidget->setCurrentItem(page.account(2));
        QVERIFY(page.nameLineEdit->text().isEmpty());
        QVERIFY(!page.isSaved());
    }

    void captionsChangeWithTheLanguage()
    {
        W page;
        QVERIFY(labels(page).contains("SIP Auth PassWord:"));
        page.nameLineEdit->setText("kept");
        // The stub knows only "Account 2". Qt falls back to the source text for the rest, so the
        // labels carry the texts set on retranslation, such as "Authenticate Pwd :", which replace
        // the initial "SIP Auth PassWord:".
        StubTranslator translator({{"Askel_AccountWidget|Account 2", "Konto 2"}});
        const QStringList after = labels(page);
        for (const char* text : {"Outbound-proxy :", "Authenticate Id :", "Authenticate Pwd :", "User-ID :",
                                 "Name :", "Pos(1~3)"})
            QVERIFY2(after.contains(text), text);
        // Row 1's caption is translated, while the typed name and the unsaved state survive the
        // language switch.
        QCOMPARE(page.account(1)->text(0), QString("Konto 2"));
        QCOMPARE(column(page, 0, W::NameColumn), QString("kept"));
        QVERIFY(!page.isSaved());
    }
};

VC_TEST_MAIN(TestAskelAccount)
#include "tst_AskelAccount.moc"
