// The dialogs of the Fenzic menu editor's imports: the application dialog,
// the widget size dialog and the market link dialog.
#include "Fenzic_AddMarketLinkAppDialog.h"
#include "Fenzic_AddThirdPartyAppletDialog.h"
#include "Fenzic_AddThirdPartyDialog.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QPushButton>

class TestFenzicApkDialogs : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    // Clears the scripted prompt's record of shown boxes and its queued file names, so counts and
    // titles from one test do not reach the next.
    void init() { m_prompt.clear(); }

    // The Add button needs a display name and an APK path. The icon makes no difference, and blank
    // strings count as filled because nothing is trimmed.
    void addEnabledWithNameAndApk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "icon.png" << false;
        QTest::newRow("name only") << "App"
                                   << ""
                                   << "icon.png" << false;
        QTest::newRow("apk only") << ""
                                  << "a.apk"
                                  << "icon.png" << false;
        QTest::newRow("both") << "App"
                              << "a.apk"
                              << "" << true;
        // A name of two spaces still enables Add.
        QTest::newRow("blanks count") << "  "
                                      << "a.apk"
                                      << "" << true;
    }
    void addEnabledWithNameAndApk()
    {
        QFETCH(QString, name);
        QFETCH(QString, apk);
        QFETCH(QString, icon);
        QFETCH(bool, enabled);
        Fenzic_AddThirdPartyDialog dialog(nullptr);
        // Add starts disabled, before any field is set.
        QVERIFY(!dialog.addButton()->isEnabled());
        dialog.setIconPath(icon);
        dialog.setDisplayName(name);
        dialog.setApkPath(apk);
        QCOMPARE(dialog.addButton()->isEnabled(), enabled);
        // The icon path round-trips through the dialog even though it has no line edit for it.
        QCOMPARE(dialog.iconPath(), icon);
    }

    void applicationDialogShowsNameAndApkOnly()
    {
        Fenzic_AddThirdPartyDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Third Party Application"));
        // Exactly two line edits, for the name and the APK path.
        QCOMPARE(dialog.findChildren<QLineEdit*>().size(), 2);
        QCOMPARE(dialog.addButton()->maximumWidth(), 100);
    }

    void addAcceptsOnlyAnExistingPath()
    {
        // A real folder in the working directory, used below as an APK path that exists.
        QVERIFY(QDir().mkpath(QStringLiteral("folder")));
        Fenzic_AddThirdPartyDialog dialog(nullptr);
        dialog.setDisplayName(QStringLiteral("App"));
        dialog.setApkPath(QStringLiteral("missing.apk"));
        dialog.addButton()->click();
        // A path that does not exist makes Add reject the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Exactly one warning, titled like the dialog, and the path typed in stays in the field.
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")),
                 QStringList{QStringLiteral("Icon or apk not exist,Please check!")});
        QCOMPARE(m_prompt.shown.first().title, QStringLiteral("Add Third Party Application"));
        QCOMPARE(dialog.apkPath(), QStringLiteral("missing.apk"));

        // A folder passes here; the inspection refuses it later.
        dialog.setApkPath(QStringLiteral("folder"));
        dialog.addButton()->click();
        // Add checks only that the path exists, so the dialog is accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void browseForTheApk()
    {
        Fenzic_AddThirdPartyDialog dialog(nullptr);
        dialog.setApkPath(QStringLiteral("before.apk"));
        dialog.openApkFile(); // cancelled
        // With no file name queued the prompt acts as a cancelled file dialog, so the earlier path
        // is kept; the prompt still records the file dialog's title.
        QCOMPARE(dialog.apkPath(), QStringLiteral("before.apk"));
        QCOMPARE(m_prompt.shown.last().title, QStringLiteral("select apk dialog"));
        // The next browse takes this queued answer and uses it as the APK path as given.
        m_prompt.fileNames.enqueue(QStringLiteral("/data/chosen.apk"));
        dialog.openApkFile();
        QCOMPARE(dialog.apkPath(), QStringLiteral("/data/chosen.apk"));
    }

    // The rows cover the accepted range, widths 1 to 5 and heights 1 to 3. "01" and "02" parse as
    // 1 and 2, while 0, negative numbers, letters and an empty field all leave Add disabled.
    void appletSizeRange_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("largest") << "5"
                                 << "3" << true;
        QTest::newRow("smallest") << "1"
                                  << "1" << true;
        QTest::newRow("leading zero") << "01"
                                      << "02" << true;
        QTest::newRow("too wide") << "6"
                                  << "3" << false;
        QTest::newRow("too high") << "5"
                                  << "4" << false;
        QTest::newRow("zero") << "0"
                              << "1" << false;
        QTest::newRow("negative") << "-1"
                                  << "1" << false;
        QTest::newRow("letters") << "a"
                                 << "1" << false;
        QTest::newRow("empty") << "2"
                               << "" << false;
    }
    void appletSizeRange()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(bool, enabled);
        Fenzic_AddThirdPartyAppletDialog dialog(nullptr);
        // Empty width and height keep Add disabled from the start.
        QVERIFY(!dialog.addButton()->isEnabled());
        dialog.widthEdit()->setText(width);
        dialog.heightEdit()->setText(height);
        QCOMPARE(dialog.addButton()->isEnabled(), enabled);
    }

    void appletDialogEndsOnlyByAddOrEscape()
    {
        Fenzic_AddThirdPartyAppletDialog dialog(nullptr);
        dialog.widthEdit()->setText(QStringLiteral("2"));
        dialog.heightEdit()->setText(QStringLiteral("x"));
        QCOMPARE(dialog.appletWidth(), 2);
        // A height that is not a number reads as 0, while the width "2" reads as 2.
        QCOMPARE(dialog.appletHeight(), 0);
        dialog.show();
        // close() returns false and the dialog stays open; only Escape, which rejects, or Add can
        // end it.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        Fenzic_AddThirdPartyAppletDialog accepted(nullptr);
        accepted.widthEdit()->setText(QStringLiteral("2"));
        accepted.heightEdit()->setText(QStringLiteral("3"));
        accepted.addButton()->click();
        QCOMPARE(accepted.result(), int(QDialog::Accepted));
        // An accepted dialog reports the typed size as integers, 2 by 3.
        QCOMPARE(QSize(accepted.appletWidth(), accepted.appletHeight()), QSize(2, 3));
    }

    // All three fields must be non-empty for Add to be enabled, and blanks count. Clicking Add
    // then checks the icon: only a real picture file is accepted, and anything else gets a
    // warning.
    void marketLinkNeedsAllThreeFields_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all") << "pic.png"
                             << "Shop"
                             << "market://details?id=a" << true;
        // Add refuses what is no picture, and says why.
        QTest::newRow("missing icon") << "missing.png"
                                      << "Shop"
                                      << "market://details?id=a" << true;
        // An empty icon path disables Add even when the other two fields are filled.
        QTest::newRow("no icon") << ""
                                 << "Shop"
                                 << "u" << false;
        QTest::newRow("no name") << "i"
                                 << ""
                                 << "u" << false;
        QTest::newRow("no uri") << "i"
                                << "Shop"
                                << "" << false;
        // Single spaces enable Add, but " " is no picture, so clicking Add rejects the dialog with
        // one warning.
        QTest::newRow("blanks") << " "
                                << " "
                                << " " << true;
    }
    void marketLinkNeedsAllThreeFields()
    {
        QFETCH(QString, icon);
        QFETCH(QString, name);
        QFETCH(QString, uri);
        QFETCH(bool, enabled);
        Fenzic_AddMarketLinkAppDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Market Application"));
        dialog.iconPathEdit()->setText(icon);
        dialog.displayNameEdit()->setText(name);
        dialog.uriEdit()->setText(uri);
        QCOMPARE(dialog.addButton()->isEnabled(), enabled);
        if (enabled) {
            // Creates the picture only now, so only the "pic.png" row points at an existing
            // picture when Add is clicked.
            writePicture(QStringLiteral("pic.png"));
            dialog.addButton()->click();
            const bool picture = icon == QLatin1String("pic.png");
            QCOMPARE(dialog.result(), int(picture ? QDialog::Accepted : QDialog::Rejected));
            // Exactly one warning for every enabled row except "pic.png".
            QCOMPARE(m_prompt.texts(QStringLiteral("warning")).size(), picture ? 0 : 1);
        }
    }

    void marketLinkCancelledIconKeepsThePath()
    {
        Fenzic_AddMarketLinkAppDialog dialog(nullptr);
        dialog.iconPathEdit()->setText(QStringLiteral("old.png"));
        // With no queued file name the browse counts as cancelled, and "old.png" is kept even
        // though no such file exists.
        dialog.openIconFile();
        QCOMPARE(dialog.iconPath(), QStringLiteral("old.png"));
        QCOMPARE(m_prompt.shown.last().title, QStringLiteral("select icon dialog"));
        // Written before it is chosen, so the chosen icon exists as a picture.
        writePicture(QStringLiteral("new.png"));
        m_prompt.fileNames.enqueue(QStringLiteral("new.png"));
        dialog.openIconFile();
        QCOMPARE(dialog.iconPath(), QStringLiteral("new.png"));
    }
};

VC_TEST_MAIN(TestFenzicApkDialogs)
#include "tst_FenzicApkDialogs.moc"
