/*
 * Tests the account page's XML round trip under two profiles: the default one and the one
 * `profile(true)` builds from `proxyFormat`. Each test makes a page from a profile and fills every
 * account row in every column of `kColumns`. It writes the file, then reads it into a fresh page
 * and compares the cells. Other tests check the exact bytes of the proxy format's first account,
 * that older element names are still read and the later one wins, and that the voice-mail editor
 * is hidden and the user-ID label retranslated for that profile.
 */
#include "AccountPage.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

// The shared account page over the two file formats the products write: the
// ten-element one, and one that names the secondary server "outbound-proxy"
// and writes no voice-mail element, while still taking the older name back.
namespace {
AccountFormat proxyFormat()
{
    using namespace AccountField;
    // `written` sets both the element order and which fields reach the file, so this list's order
    // is the order `proxyFormatIsNineElementsInOrder` expects. VoiceMail is left out, so its cell
    // is never saved.
    AccountFormat f;
    f.written = {{Index, "index"},
                 {Active, "active"},
                 {Name, "name"},
                 {Server, "server"},
                 {SecondServer, "outbound-proxy"},
                 {UserId, "user-id"},
                 {AuthId, "auth-id"},
                 {AuthPwd, "auth-pwd"},
                 {DisplayName, "display-name"}};
    // `read` has no `Index` entry, and it maps two element names to SecondServer. An old file's
    // `secondServer` and a newer `outbound-proxy` both fill the same cell. VoiceMail is kept here,
    // so a file that has the element still fills the cell.
    f.read = {{Active, "active"},
              {Name, "name"},
              {Server, "server"},
              {SecondServer, "secondServer"},
              {SecondServer, "outbound-proxy"},
              {UserId, "user-id"},
              {AuthId, "auth-id"},
              {AuthPwd, "auth-pwd"},
              {VoiceMail, "void-mail-id"},
              {DisplayName, "display-name"}};
    return f;
}

// With `proxy` false the profile is returned as it was default-constructed. With true, three
// settings change: the format, the voice-mail editor's visibility and the label text that the
// language-change test looks for.
AccountProfile profile(bool proxy)
{
    AccountProfile p;
    if (proxy) {
        p.format = proxyFormat();
        p.voiceMailShown = false;
        p.retranslatedUserIdLabel = "SIP User ID :";
    }
    return p;
}

// These are the nine data columns the loops fill and compare. The account index is not among them;
// the writer numbers it itself.
const int kColumns[] = {
    AccountPage::ActiveColumn,       AccountPage::NameColumn,      AccountPage::ServerColumn,
    AccountPage::SecondServerColumn, AccountPage::UserIdColumn,    AccountPage::AuthIdColumn,
    AccountPage::AuthPwdColumn,      AccountPage::VoiceMailColumn, AccountPage::DisplayNameColumn};

// The file is truncated, so no leftover bytes from an earlier run stay after the new text.
void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
} // namespace

class TestPagesAccount : public QObject
{
    Q_OBJECT

    static void formats()
    {
        QTest::addColumn<bool>("proxy");
        QTest::newRow("ten elements") << false;
        QTest::newRow("outbound-proxy") << true;
    }

private slots:
    void everyWrittenFieldComesBack_data() { formats(); }
    // Every cell gets a distinct text made from its row and column, with `<&>` added. A swapped
    // field or a missing XML escape therefore shows up as a mismatch.
    void everyWrittenFieldComesBack()
    {
        QFETCH(bool, proxy);
        AccountPage written(profile(proxy), "AccountPage");
        for (int row = 0; row < AccountPage::AccountCount; ++row) {
            for (int column : kColumns)
                written.account(row)->setText(column, QStringLiteral("r%1c%2 <&>").arg(row).arg(column));
        }
        QVERIFY(written.writeXml(QStringLiteral("account.xml")));
        // The test expects six `<account>` elements, one per row.
        QCOMPARE(readFile(QStringLiteral("account.xml")).count("<account>"), 6);

        AccountPage read(profile(proxy), "AccountPage");
        read.readXml(QStringLiteral("account.xml"));
        // The test expects the save flag to be set after a read.
        QVERIFY(read.getSaveFlag());
        for (int row = 0; row < AccountPage::AccountCount; ++row) {
            for (int column : kColumns) {
                // Only the voice-mail ID has no element in the proxy format.
                const bool carried = !(proxy && column == AccountPage::VoiceMailColumn);
                QCOMPARE(read.account(row)->text(column),
                         carried ? written.account(row)->text(column) : QString());
            }
        }
    }

    // Only account 0 is edited. The others stay empty, so the first block is fully predictable:
    // index 1 for row 0, active 0 for an untouched row.
    void proxyFormatIsNineElementsInOrder()
    {
        AccountPage page(profile(true), "AccountPage");
        page.account(0)->setText(AccountPage::SecondServerColumn, QStringLiteral("proxy.example"));
        // This voice-mail text must not reach the file, because the proxy format writes no element
        // for it.
        page.account(0)->setText(AccountPage::VoiceMailColumn, QStringLiteral("not written"));
        QVERIFY(page.writeXml(QStringLiteral("nine.xml")));
        const QByteArray first = "    <account>\n"
                                 "        <index>1</index>\n"
                                 "        <active>0</active>\n"
                                 "        <name></name>\n"
                                 "        <server></server>\n"
                                 "        <outbound-proxy>proxy.example</outbound-proxy>\n"
                                 "        <user-id></user-id>\n"
                                 "        <auth-id></auth-id>\n"
                                 "        <auth-pwd></auth-pwd>\n"
                                 "        <display-name></display-name>\n"
                                 "    </account>\n";
        const QByteArray file = readFile(QStringLiteral("nine.xml"));
        // `QVERIFY2` prints the whole file when the prefix differs, which shows the mismatch
        // directly.
        QVERIFY2(file.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<acct-config>\n" + first),
                 file);
        QVERIFY(!file.contains("void-mail-id"));
        QVERIFY(!file.contains("secondServer"));
    }

    // Account 1 has `outbound-proxy` first and then `secondServer`. Both names map to
    // SecondServer, and the later element, "second", is expected to win.
    void olderNamesAreStillTakenAndTheLaterOneWins()
    {
        writeText(
            QStringLiteral("old.xml"),
            "<acct-config><account><secondServer>old</secondServer><void-mail-id>vm</void-mail-id>"
            "</account><account><outbound-proxy>first</outbound-proxy><secondServer>second</secondServer>"
            "</account></acct-config>");
        AccountPage page(profile(true), "AccountPage");
        page.readXml(QStringLiteral("old.xml"));
        QCOMPARE(page.account(0)->text(AccountPage::SecondServerColumn), QStringLiteral("old"));
        QCOMPARE(page.account(0)->text(AccountPage::VoiceMailColumn), QStringLiteral("vm"));
        QCOMPARE(page.account(1)->text(AccountPage::SecondServerColumn), QStringLiteral("second"));
    }

    void aFieldTheFileLacksIsNotOffered_data() { formats(); }
    void aFieldTheFileLacksIsNotOffered()
    {
        QFETCH(bool, proxy);
        AccountPage page(profile(proxy), "AccountPage");
        // The page is shown first because `isVisible` is false for any widget whose window is not
        // shown. Without this, the voice-mail check would pass for the wrong reason.
        page.show();
        QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("voiceMailLineEdit"))->isVisible(), !proxy);
        QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("nameLineEdit"))->isVisible(), true);
        QEvent change(QEvent::LanguageChange);
        // The language-change event makes the page retranslate. The test then expects the
        // profile's user-ID label text ("SIP User ID :" for proxy, otherwise "User-ID :").
        QApplication::sendEvent(&page, &change);
        QStringList labels;
        for (QLabel* label : page.findChildren<QLabel*>())
            labels << label->text();
        QVERIFY(labels.contains(proxy ? QStringLiteral("SIP User ID :") : QStringLiteral("User-ID :")));
        QVERIFY(page.getSaveFlag());
    }
};

VC_TEST_MAIN(TestPagesAccount)
#include "tst_PagesAccount.moc"
