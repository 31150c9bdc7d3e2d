/*
 * Checks AccountConfigFile's writer and reader against small files in the working directory. The
 * writer must give every account the same ten child elements in a fixed order, each with its text
 * XML-escaped. The reader fills accounts by the position of the root's child nodes, not by the
 * root's name. Within an account it keeps the known elements it reads, with a later duplicate
 * replacing an earlier one. It stops at the account count the caller passes, and reports ok as
 * false for a missing or malformed file.
 */
#include "AccountConfigFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>

class TestAccountConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void writesTenElementsPerAccountInOrder()
    {
        // Only three fields are set, yet the expected file lists all ten elements; fields with no
        // value still come out as empty element pairs.
        AccountValues a;
        a[AccountField::Index] = QStringLiteral("1");
        a[AccountField::Active] = QStringLiteral("1");
        // This value checks escaping: & must be written as &amp; and < as &lt;, as in the auth-pwd
        // line below.
        a[AccountField::AuthPwd] = QStringLiteral("p&<w");
        QVERIFY(AccountConfigFile::write(QStringLiteral("a.xml"), {a}));
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<acct-config>\n"
                                    "    <account>\n"
                                    "        <index>1</index>\n"
                                    "        <active>1</active>\n"
                                    "        <name></name>\n"
                                    "        <server></server>\n"
                                    "        <secondServer></secondServer>\n"
                                    "        <user-id></user-id>\n"
                                    "        <auth-id></auth-id>\n"
                                    "        <auth-pwd>p&amp;&lt;w</auth-pwd>\n"
                                    "        <void-mail-id></void-mail-id>\n"
                                    "        <display-name></display-name>\n"
                                    "    </account>\n"
                                    "</acct-config>\n";
        QCOMPARE(readFile(QStringLiteral("a.xml")), expected);
    }

    void readsByPosition()
    {
        // The comment is the root's first child and takes account 1's place, so account 0 reads
        // empty. In the second account the later <name> replaces "two". Neither <index> nor
        // <unknown> is stored, which leaves that account with two fields.
        writeFile(QStringLiteral("r.xml"),
                  "<other><!-- first --><account><index>3</index><name>two</name><name>later</name>"
                  "<unknown>x</unknown><active>7</active></account>"
                  "<account><void-mail-id>vm</void-mail-id></account></other>");
        // Six is the most accounts read; the root has three children, so three accounts come back.
        const AccountConfigRead r = AccountConfigFile::read(QStringLiteral("r.xml"), 6);
        QVERIFY(r.ok);
        QCOMPARE(r.accounts.size(), 3);
        QVERIFY(r.accounts.at(0).isEmpty());
        QCOMPARE(r.accounts.at(1).value(AccountField::Name), QStringLiteral("later"));
        QCOMPARE(r.accounts.at(1).value(AccountField::Active), QStringLiteral("7"));
        QVERIFY(!r.accounts.at(1).contains(AccountField::Index));
        QCOMPARE(r.accounts.at(1).size(), 2);
        QCOMPARE(r.accounts.at(2).value(AccountField::VoiceMail), QStringLiteral("vm"));
    }

    void nodesBeyondTheLastAccountAreIgnored()
    {
        QByteArray xml = "<acct-config>";
        // Nine accounts are written against a limit of six, so only n0 to n5 come back and the
        // last one is n5.
        for (int i = 0; i < 9; ++i)
            xml += "<account><name>n" + QByteArray::number(i) + "</name></account>";
        writeFile(QStringLiteral("many.xml"), xml + "</acct-config>");
        const AccountConfigRead r = AccountConfigFile::read(QStringLiteral("many.xml"), 6);
        QCOMPARE(r.accounts.size(), 6);
        QCOMPARE(r.accounts.last().value(AccountField::Name), QStringLiteral("n5"));
    }

    void badFilesFail()
    {
        QVERIFY(!AccountConfigFile::read(QStringLiteral("missing.xml"), 6).ok);
        writeFile(QStringLiteral("bad.xml"), "<a>");
        QVERIFY(!AccountConfigFile::read(QStringLiteral("bad.xml"), 6).ok);
        // The write fails because its folder does not exist.
        QVERIFY(!AccountConfigFile::write(QStringLiteral("no/dir/a.xml"), {}));
    }
};

VC_TEST_MAIN(TestAccountConfigFile)
#include "tst_AccountConfigFile.moc"
