// The account page of each product, driven through the product's own page
// class as a product page that listed it would: six accounts, edits that go
// to the current account only, the file in the product's own format (which
// fields it carries, under which names) and what comes back from it. A row
// is a product.
#include "ProfiledPageProducts.h"

#include "AppGlobals.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

namespace {
// The nine columns that hold editable account values, with IndexColumn left out.
// everyWrittenFieldComesBack fills each of them in every row.
const int kValueColumns[] = {
    AccountPage::ActiveColumn,       AccountPage::NameColumn,      AccountPage::ServerColumn,
    AccountPage::SecondServerColumn, AccountPage::UserIdColumn,    AccountPage::AuthIdColumn,
    AccountPage::AuthPwdColumn,      AccountPage::VoiceMailColumn, AccountPage::DisplayNameColumn};
} // namespace

// Each test slot runs once per product row from addProductRows. init builds a fresh AccountSetting
// for that row's product over an emptied tmpDir, and cleanup deletes it.
class TestAccountPageProducts : public QObject
{
    Q_OBJECT
    ProfiledPageProduct m_product;
    // m_page is found inside this setting's widget, so it is valid only while m_setting holds the
    // setting.
    std::unique_ptr<AccountSetting> m_setting;
    AccountPage* m_page = nullptr;

    QLineEdit* edit(const char* name) { return m_page->findChild<QLineEdit*>(QLatin1String(name)); }
    QCheckBox* active() { return m_page->findChild<QCheckBox*>(QStringLiteral("activeCheckBox")); }
    QTreeWidget* tree() { return m_page->findChild<QTreeWidget*>(QStringLiteral("treeWidget")); }
    static QString path() { return tmpDir + QStringLiteral("/account_config.xml"); }
    // Makes the row current and then emits itemClicked by hand, so a slot reached either way sees
    // the same account a mouse click would select.
    void click(int row)
    {
        tree()->setCurrentItem(m_page->account(row));
        emit tree()->itemClicked(m_page->account(row), 0);
    }
    // Searches the product's (element name, column) pairs and returns true when some element of
    // its format is paired with this column.
    bool carries(int column) const
    {
        for (const auto& element : m_product.accountElements) {
            if (element.second == column)
                return true;
        }
        return false;
    }
    // What a value set in this column reads as after the file went round.
    QString afterFile(int column, const QString& value) const { return carries(column) ? value : QString(); }
    // The file the page should write for what its rows hold now (plain
    // values only: nothing here is escaped).
    QByteArray expectedFile() const
    {
        // The header and root lines match what AccountConfigFile::write produces, as
        // tst_AccountConfigFile shows.
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<acct-config>\n";
        for (int row = 0; row < AccountPage::AccountCount; ++row) {
            xml += "    <account>\n";
            // Each account gets the product's elements in the product's own order, each filled
            // from the column paired with that element name.
            for (const auto& element : m_product.accountElements) {
                xml += "        <" + element.first + ">" +
                       m_page->account(row)->text(element.second).toUtf8() + "</" + element.first + ">\n";
            }
            xml += "    </account>\n";
        }
        return xml + "</acct-config>\n";
    }

private slots:
    void init()
    {
        QFETCH(ProfiledPageProduct, product);
        m_product = product;
        // Removing and recreating tmpDir means no file left by an earlier row is found at path().
        QDir(tmpDir).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir));
        // The product's factory gives the setting for path(), and the unique_ptr owns it from here
        // on.
        m_setting.reset(product.account(path()));
        m_page = m_setting->widget()->findChild<AccountPage*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        m_setting.reset();
        // Deleting the setting can leave widgets waiting for deferred deletion. Sending those
        // events here removes them before the next row starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Empties what the product's accountFile points to, so the next row does not start with
        // this row's file name.
        m_product.accountFile->clear();
    }

    void freshPageListsSixInactiveAccounts_data() { addProductRows(); }
    void freshPageListsSixInactiveAccounts()
    {
        // The page must be the product's own page class, named by accountEditor, and not a shared
        // base.
        QCOMPARE(m_page->metaObject()->className(), m_product.accountEditor.constData());
        QVERIFY(m_setting->isSaved());
        QCOMPARE(tree()->topLevelItemCount(), AccountPage::AccountCount);
        for (int row = 0; row < AccountPage::AccountCount; ++row) {
            // Rows are labelled "Account 1" to "Account 6" with a 1-based index: row 0 gets index
            // "1". Every row starts inactive.
            QCOMPARE(m_page->account(row)->text(0), QStringLiteral("Account %1").arg(row + 1));
            QCOMPARE(m_page->account(row)->text(AccountPage::ActiveColumn), QStringLiteral("0"));
            QCOMPARE(m_page->account(row)->text(AccountPage::IndexColumn), QString::number(row + 1));
            QVERIFY(!m_page->account(row)->icon(0).isNull());
        }
        QCOMPARE(tree()->currentItem(), m_page->account(0));
        QVERIFY(!active()->isChecked());
        QCOMPARE(edit("authPwdLineEdit")->echoMode(), QLineEdit::Password);
    }

    // A field the product's file does not carry is not offered for editing.
    void offersTheFieldsTheFileCarries_data() { addProductRows(); }
    void offersTheFieldsTheFileCarries()
    {
        // isVisible is false for any widget whose window is not shown, so the page must be shown
        // before the voice-mail field is checked.
        m_setting->widget()->show();
        QCOMPARE(edit("voiceMailLineEdit")->isVisible(), carries(AccountPage::VoiceMailColumn));
        QVERIFY(edit("nameLineEdit")->isVisible());
        QVERIFY(edit("secondServerLineEdit")->isVisible());
        // A LanguageChange event makes the page set its label texts again, so the product's user
        // ID label must survive retranslation.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page, &change);
        QStringList labels;
        for (QLabel* label : m_page->findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.contains(m_product.userIdLabel), qPrintable(labels.join(QLatin1Char('|'))));
        QVERIFY(m_setting->isSaved());
    }

    void editsGoToTheCurrentAccountOnly_data() { addProductRows(); }
    void editsGoToTheCurrentAccountOnly()
    {
        click(2);
        // Ticking the box on account 3 writes "1" into that row only and makes the setting
        // unsaved.
        active()->setChecked(true);
        QCOMPARE(m_page->account(2)->text(AccountPage::ActiveColumn), QStringLiteral("1"));
        QCOMPARE(m_page->account(0)->text(AccountPage::ActiveColumn), QStringLiteral("0"));
        QVERIFY(!m_setting->isSaved());
        click(1);
        QTest::keyClicks(edit("serverLineEdit"), QStringLiteral("sip"));
        QCOMPARE(m_page->account(1)->text(AccountPage::ServerColumn), QStringLiteral("sip"));
        QCOMPARE(m_page->account(2)->text(AccountPage::ServerColumn), QString());
        // After moving to account 2, the box shows that account's own inactive state and not
        // account 3's.
        QVERIFY(!active()->isChecked());
    }

    void keyboardMovesRefillTheFields_data() { addProductRows(); }
    void keyboardMovesRefillTheFields()
    {
        click(1);
        edit("nameLineEdit")->setText(QStringLiteral("second"));
        // Only the current item changes here, with no itemClicked signal; the fields still refill
        // from account 4, whose name is empty.
        tree()->setCurrentItem(m_page->account(3));
        QCOMPARE(edit("nameLineEdit")->text(), QString());
        edit("nameLineEdit")->setText(QStringLiteral("fourth"));
        // Each text set before the move stayed in its own row: "second" in row 1 and "fourth" in
        // row 3.
        QCOMPARE(m_page->account(1)->text(AccountPage::NameColumn), QStringLiteral("second"));
        QCOMPARE(m_page->account(3)->text(AccountPage::NameColumn), QStringLiteral("fourth"));
    }

    // Exactly the product's elements, in its order, for every account; a
    // value in a field the format lacks is not written.
    void writesSixAccountsInTheProductsFormat_data() { addProductRows(); }
    void writesSixAccountsInTheProductsFormat()
    {
        m_page->account(0)->setText(AccountPage::SecondServerColumn, QStringLiteral("proxy.example"));
        // The voice-mail value is set even for products whose format lacks it, and it must then be
        // left out of the file.
        m_page->account(0)->setText(AccountPage::VoiceMailColumn, QStringLiteral("vm"));
        QVERIFY(m_setting->saveResult());
        QVERIFY(m_setting->isSaved());
        const QByteArray file = readFile(path());
        QCOMPARE(file, expectedFile());
        QCOMPARE(file.contains("<void-mail-id>vm</void-mail-id>"), carries(AccountPage::VoiceMailColumn));
    }

    void everyWrittenFieldComesBack_data() { addProductRows(); }
    void everyWrittenFieldComesBack()
    {
        for (int row = 0; row < AccountPage::AccountCount; ++row) {
            for (int column : kValueColumns)
                m_page->account(row)->setText(column, QStringLiteral("r%1c%2 <&>").arg(row).arg(column));
        }
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(path()).count("<account>"), AccountPage::AccountCount);

        // A second setting over the same path reads the file back into a page of its own, so
        // nothing is shared with m_page.
        const std::unique_ptr<AccountSetting> opened(m_product.account(path()));
        opened->readFormerConfigFile();
        auto* page = opened->widget()->findChild<AccountPage*>();
        QVERIFY(opened->isSaved());
        for (int row = 0; row < AccountPage::AccountCount; ++row) {
            for (int column : kValueColumns)
                QCOMPARE(page->account(row)->text(column),
                         afterFile(column, m_page->account(row)->text(column)));
        }
    }

    void editedAccountsComeBackOnOpen_data() { addProductRows(); }
    void editedAccountsComeBackOnOpen()
    {
        tree()->setCurrentItem(m_page->account(2));
        active()->setChecked(true);
        // The non-ASCII letter and the & and < characters go in through the line edit and must
        // come back unchanged from the file.
        edit("nameLineEdit")->setText(QStringLiteral("Büro & <Lab>"));
        edit("serverLineEdit")->setText(QStringLiteral("sip.example"));
        edit("secondServerLineEdit")->setText(QStringLiteral("proxy.example"));
        edit("userIdLineEdit")->setText(QStringLiteral("301"));
        edit("authIdLineEdit")->setText(QStringLiteral("auth301"));
        edit("authPwdLineEdit")->setText(QStringLiteral("s3cret"));
        edit("voiceMailLineEdit")->setText(QStringLiteral("vm301"));
        edit("displayNameLineEdit")->setText(QStringLiteral("Desk 3"));
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(m_setting->isSaved());

        const std::unique_ptr<AccountSetting> opened(m_product.account(path()));
        opened->readFormerConfigFile();
        auto* page = opened->widget()->findChild<AccountPage*>();
        QTreeWidgetItem* third = page->account(2);
        QCOMPARE(third->text(AccountPage::ActiveColumn), QStringLiteral("1"));
        QCOMPARE(third->text(AccountPage::NameColumn), QStringLiteral("Büro & <Lab>"));
        QCOMPARE(third->text(AccountPage::ServerColumn), QStringLiteral("sip.example"));
        QCOMPARE(third->text(AccountPage::SecondServerColumn), QStringLiteral("proxy.example"));
        QCOMPARE(third->text(AccountPage::UserIdColumn), QStringLiteral("301"));
        QCOMPARE(third->text(AccountPage::AuthIdColumn), QStringLiteral("auth301"));
        QCOMPARE(third->text(AccountPage::AuthPwdColumn), QStringLiteral("s3cret"));
        QCOMPARE(third->text(AccountPage::VoiceMailColumn),
                 afterFile(AccountPage::VoiceMailColumn, QStringLiteral("vm301")));
        QCOMPARE(third->text(AccountPage::DisplayNameColumn), QStringLiteral("Desk 3"));
        // Account 1 was never touched, so it reads back inactive.
        QCOMPARE(page->account(0)->text(AccountPage::ActiveColumn), QStringLiteral("0"));
        QVERIFY(opened->isSaved());
    }

    void roundTripAndUndo_data() { addProductRows(); }
    void roundTripAndUndo()
    {
        click(4);
        edit("nameLineEdit")->setText(QStringLiteral("five"));
        edit("authPwdLineEdit")->setText(QStringLiteral("secret"));
        const bool voiceMail = carries(AccountPage::VoiceMailColumn);
        if (voiceMail)
            edit("voiceMailLineEdit")->setText(QStringLiteral("vm"));
        active()->setChecked(true);
        QVERIFY(m_setting->saveResult());
        QVERIFY(m_setting->isSaved());
        edit("nameLineEdit")->setText(QStringLiteral("edited"));
        QVERIFY(!m_setting->isSaved());
        // setFormerValues reads the saved file again. It drops the unsaved "edited", puts back row
        // 4's saved values and makes account 1 current again.
        m_setting->setFormerValues();
        QVERIFY(m_setting->isSaved());
        QCOMPARE(tree()->currentItem(), m_page->account(0));
        QCOMPARE(m_page->account(4)->text(AccountPage::NameColumn), QStringLiteral("five"));
        QCOMPARE(m_page->account(4)->text(AccountPage::AuthPwdColumn), QStringLiteral("secret"));
        QCOMPARE(m_page->account(4)->text(AccountPage::VoiceMailColumn),
                 voiceMail ? QStringLiteral("vm") : QString());
        QCOMPARE(m_page->account(4)->text(AccountPage::ActiveColumn), QStringLiteral("1"));
    }

    // Every name a product has used for the secondary server and the
    // voice-mail ID is taken back; within an account the later one wins.
    void olderNamesAreStillTakenAndTheLaterOneWins_data() { addProductRows(); }
    void olderNamesAreStillTakenAndTheLaterOneWins()
    {
        // Account 1 names the second server secondServer; account 2 names it twice, as
        // outbound-proxy first and then secondServer. The later element's value, "second", must
        // win.
        writeFile(path(),
                  "<acct-config><account><secondServer>old</secondServer><void-mail-id>vm</void-mail-id>"
                  "</account><account><outbound-proxy>first</outbound-proxy>"
                  "<secondServer>second</secondServer></account></acct-config>");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->account(0)->text(AccountPage::SecondServerColumn), QStringLiteral("old"));
        QCOMPARE(m_page->account(0)->text(AccountPage::VoiceMailColumn), QStringLiteral("vm"));
        QCOMPARE(m_page->account(1)->text(AccountPage::SecondServerColumn), QStringLiteral("second"));
    }

    // Every child node of the root takes an account's place, a comment too;
    // what lies past the sixth is ignored and odd values are kept as they are.
    void aCraftedFileIsReadWithoutHarm_data()
    {
        // Each product gets two rows: eight accounts alone, and the same eight with a comment in
        // front.
        addProductRows<bool>("comment", {{"eight accounts", false}, {"a comment first", true}});
    }
    void aCraftedFileIsReadWithoutHarm()
    {
        QFETCH(bool, comment);
        QByteArray xml = "<acct-config>";
        if (comment)
            xml += "<!-- takes account 1 -->";
        for (int i = 0; i < 8; ++i)
            xml += "<account><name>n" + QByteArray::number(i) + "</name><active>x</active></account>";
        writeFile(path(), xml + "</acct-config>");
        m_setting->readFormerConfigFile();
        const int skipped = comment ? 1 : 0;
        QCOMPARE(m_page->account(0)->text(AccountPage::NameColumn),
                 comment ? QString() : QStringLiteral("n0"));
        // With the comment, row 5 holds n4 (5 - 1), otherwise n5. Either way n6 and n7 lie past
        // the sixth node and are dropped.
        QCOMPARE(m_page->account(5)->text(AccountPage::NameColumn), QStringLiteral("n%1").arg(5 - skipped));
        QCOMPARE(m_page->account(1)->text(AccountPage::ActiveColumn), QStringLiteral("x"));
        // After reading, the name field shows account 1, which is empty when the comment took its
        // place.
        QCOMPARE(edit("nameLineEdit")->text(), m_page->account(0)->text(AccountPage::NameColumn));
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // Saving writes the odd "x" back unchanged instead of turning it into 0 or 1.
        QVERIFY(readFile(path()).contains("<active>x</active>"));
    }

    void missingFileKeepsEdits_data() { addProductRows(); }
    void missingFileKeepsEdits()
    {
        edit("nameLineEdit")->setText(QStringLiteral("kept"));
        // No file exists at path(), so setFormerValues leaves the typed name in row 0 and the
        // setting stays unsaved.
        m_setting->setFormerValues();
        QCOMPARE(m_page->account(0)->text(AccountPage::NameColumn), QStringLiteral("kept"));
        QVERIFY(!m_setting->isSaved());
    }

    void failedWriteIsNotSaved_data() { addProductRows(); }
    void failedWriteIsNotSaved()
    {
        edit("nameLineEdit")->setText(QStringLiteral("x"));
        // The edit makes the setting unsaved before the shared checkFailedWrite helper checks that
        // a failed write does not mark it saved.
        checkFailedWrite(*m_setting);
    }

    void formerFileNameMustBeAPlainName_data() { formerFileNameRows(); }
    void formerFileNameMustBeAPlainName()
    {
        QFETCH(QString, former);
        QFETCH(bool, taken);
        // Each row gives a former file name and whether it is taken, checked against the product's
        // accountFile.
        checkFormerFileName(*m_setting, *m_product.accountFile, former, taken);
    }
};

VC_TEST_MAIN(TestAccountPageProducts)
#include "tst_AccountPageProducts.moc"
