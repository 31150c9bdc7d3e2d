/*
 * Tests the Fenzic account page by building a new account setting on a config file in tmpDir for
 * each test and reaching the page's widgets through findChild by object name. The checks cover the
 * six default accounts, edits landing only in the tree row that is current, saving and restoring
 * with setFormerValues, reading files, a failed write and a language change. init creates the
 * directory before the setting is built. cleanup deletes the setting, runs its deferred deletions
 * and then removes the directory, so every test starts with no config file on disk.
 */
#include "AppGlobals.h"
#include "Fenzic_AccountSetting.h"
#include "Fenzic_AccountWidget.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

class TestFenzicAccountPage : public QObject
{
    Q_OBJECT
    Fenzic::Fenzic_AccountSetting* m_setting = nullptr;
    // Borrowed from the setting's widget tree and never deleted here; deleting m_setting in
    // cleanup is what releases it.
    Fenzic_AccountWidget* m_page = nullptr;

    // Callers use the result without checking it, so the name must match a child's objectName
    // exactly or the test dereferences null.
    QLineEdit* edit(const char* name) { return m_page->findChild<QLineEdit*>(QLatin1String(name)); }
    QCheckBox* active() { return m_page->findChild<QCheckBox*>(QStringLiteral("activeCheckBox")); }
    QTreeWidget* tree() { return m_page->findChild<QTreeWidget*>(QStringLiteral("treeWidget")); }
    // Sets the current item and also emits itemClicked, as a real mouse click would, so the page
    // sees both the selection change and the click.
    void click(int row)
    {
        tree()->setCurrentItem(m_page->account(row));
        emit tree()->itemClicked(m_page->account(row), 0);
    }

private slots:
    void init()
    {
        // saveResult in roundTripAndUndo must succeed, so the directory that holds the config file
        // has to exist first.
        QDir().mkpath(tmpDir);
        m_setting = new Fenzic::Fenzic_AccountSetting(tmpDir + QStringLiteral("/account_config.xml"),
                                                      QStringLiteral("Account Setting"));
        // QVERIFY inside init fails the current test if the page is not among the setting widget's
        // children.
        m_page = m_setting->widget()->findChild<Fenzic_AccountWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        // Objects queued with deleteLater while the setting is destroyed are deleted now, before
        // the directory goes and before the next init builds a new setting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Leaves no config file behind; missingFileKeepsEdits depends on starting without one.
        QDir(tmpDir).removeRecursively();
    }

    void freshPageListsSixInactiveAccounts()
    {
        // A new setting with no file on disk counts as saved.
        QVERIFY(m_setting->isSaved());
        QCOMPARE(tree()->topLevelItemCount(), 6);
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(m_page->account(row)->text(0), QStringLiteral("Account %1").arg(row + 1));
            // The active state is stored as text, "0" or "1", in its own column.
            QCOMPARE(m_page->account(row)->text(AccountPage::ActiveColumn), QStringLiteral("0"));
            // The index is 1-based: row 0 holds "1" and row 5 holds "6".
            QCOMPARE(m_page->account(row)->text(AccountPage::IndexColumn), QString::number(row + 1));
            QVERIFY(!m_page->account(row)->icon(0).isNull());
        }
        // The first account is selected from the start, so the fields show account 1.
        QCOMPARE(tree()->currentItem(), m_page->account(0));
        QVERIFY(!active()->isChecked());
    }

    void passwordIsMasked() { QCOMPARE(edit("authPwdLineEdit")->echoMode(), QLineEdit::Password); }

    void editsGoToTheCurrentAccountOnly()
    {
        click(2);
        active()->setChecked(true);
        QCOMPARE(m_page->account(2)->text(AccountPage::ActiveColumn), QStringLiteral("1"));
        QCOMPARE(m_page->account(0)->text(AccountPage::ActiveColumn), QStringLiteral("0"));
        // Any edit marks the whole setting unsaved.
        QVERIFY(!m_setting->isSaved());
        click(1);
        QTest::keyClicks(edit("serverLineEdit"), QStringLiteral("sip"));
        QCOMPARE(m_page->account(1)->text(AccountPage::ServerColumn), QStringLiteral("sip"));
        QCOMPARE(m_page->account(2)->text(AccountPage::ServerColumn), QString());
        // After the click on row 1 the check box shows row 1's state, not the state just set on
        // row 2.
        QVERIFY(!active()->isChecked());
    }

    void keyboardMovesRefillTheFields()
    {
        click(1);
        edit("nameLineEdit")->setText(QStringLiteral("second"));
        // Changing the current item without a click, as keyboard navigation does, also refills the
        // fields: row 3 has no name yet, so the field becomes empty and "fourth" goes only to row
        // 3.
        tree()->setCurrentItem(m_page->account(3));
        QCOMPARE(edit("nameLineEdit")->text(), QString());
        edit("nameLineEdit")->setText(QStringLiteral("fourth"));
        QCOMPARE(m_page->account(1)->text(AccountPage::NameColumn), QStringLiteral("second"));
    }

    void roundTripAndUndo()
    {
        click(4);
        edit("nameLineEdit")->setText(QStringLiteral("five"));
        edit("authPwdLineEdit")->setText(QStringLiteral("secret"));
        edit("voiceMailLineEdit")->setText(QStringLiteral("vm"));
        active()->setChecked(true);
        QVERIFY(m_setting->saveResult());
        QVERIFY(m_setting->isSaved());
        edit("nameLineEdit")->setText(QStringLiteral("edited"));
        QVERIFY(!m_setting->isSaved());
        // Rereads the file saved above, which drops "edited", brings back the saved values and
        // selects account 0 again.
        m_setting->setFormerValues();
        QVERIFY(m_setting->isSaved());
        QCOMPARE(tree()->currentItem(), m_page->account(0));
        QCOMPARE(m_page->account(4)->text(AccountPage::NameColumn), QStringLiteral("five"));
        QCOMPARE(m_page->account(4)->text(AccountPage::AuthPwdColumn), QStringLiteral("secret"));
        QCOMPARE(m_page->account(4)->text(AccountPage::VoiceMailColumn), QStringLiteral("vm"));
        QCOMPARE(m_page->account(4)->text(AccountPage::ActiveColumn), QStringLiteral("1"));
    }

    void aFileWithMoreAccountsReadsWithoutCrashing()
    {
        QFile f(m_setting->filePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Eight accounts for a page with six rows; the test only checks that rows 1 to 6 take n0
        // to n5 and that reading does not crash.
        QByteArray xml = "<acct-config>";
        for (int i = 0; i < 8; ++i)
            xml += "<account><name>n" + QByteArray::number(i) + "</name></account>";
        f.write(xml + "</acct-config>");
        f.close();
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->account(5)->text(AccountPage::NameColumn), QStringLiteral("n5"));
        // After the read the fields show the current row, account 0.
        QCOMPARE(edit("nameLineEdit")->text(), QStringLiteral("n0"));
    }

    void missingFileKeepsEdits()
    {
        edit("nameLineEdit")->setText(QStringLiteral("kept"));
        // cleanup left no file, so there is nothing to restore: the edit stays and the setting
        // stays unsaved.
        m_setting->setFormerValues();
        QCOMPARE(m_page->account(0)->text(AccountPage::NameColumn), QStringLiteral("kept"));
        QVERIFY(!m_setting->isSaved());
    }

    void failedWriteIsNotSaved()
    {
        edit("nameLineEdit")->setText(QStringLiteral("x"));
        // A relative path inside a directory that does not exist, so the write fails.
        m_setting->filePath = QStringLiteral("no/dir/account_config.xml");
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }

    void languageChangeKeepsValuesAndState()
    {
        QEvent change(QEvent::LanguageChange);
        // Sent straight to the page, which retranslates; the saved state has to survive and a
        // label must read "User-ID :" afterwards.
        QApplication::sendEvent(m_page, &change);
        QVERIFY(m_setting->isSaved());
        bool found = false;
        for (QLabel* label : m_page->findChildren<QLabel*>())
            found |= label->text() == QLatin1String("User-ID :");
        QVERIFY(found);
    }
};

VC_TEST_MAIN(TestFenzicAccountPage)
#include "tst_FenzicAccountPage.moc"
