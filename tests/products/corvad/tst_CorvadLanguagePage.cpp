// The Corvad language page that no Corvad page builds: its file written and
// read back, through its Setting.
#include "Corvad_LanguageSetting.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

class TestCorvadLanguagePage : public QObject
{
    Q_OBJECT

private slots:
    void writesAndReadsItsFile()
    {
        QVERIFY(QDir().mkpath("tmp"));
        Corvad::LanguageSetting setting("tmp/language_config.xml", "Language");
        LanguageWidget* page = setting.languageWidget();
        // A new Setting reports itself saved before any edit; saveResult then writes the defaults
        // checked below: code cs, and an empty download URL and update interval.
        QVERIFY(setting.isSaved());
        QVERIFY(setting.saveResult());
        QCOMPARE(readFile("tmp/language_config.xml"),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<language-config>\n"
                            "    <language-code>cs</language-code>\n    <download-url></download-url>\n"
                            "    <update-interval></update-interval>\n</language-config>\n"));
        // Edits made through the page's own widgets mark the Setting unsaved. The second
        // saveResult must carry index 14, the TFTP choice and the URL into the file.
        page->languageComboBox->setCurrentIndex(14);
        page->tftpRadioButton->setChecked(true);
        page->downloadUrlLineEdit->setText("http://a/");
        QVERIFY(!setting.isSaved());
        QVERIFY(setting.saveResult());
        // A second Setting on the same path has readFormerConfigFile load the file into its page;
        // the loaded state counts as saved.
        Corvad::LanguageSetting again("tmp/language_config.xml", "Language");
        again.readFormerConfigFile();
        QCOMPARE(again.languageWidget()->languageComboBox->currentIndex(), 14);
        QVERIFY(again.languageWidget()->tftpRadioButton->isChecked());
        QCOMPARE(again.languageWidget()->downloadUrlLineEdit->text(), QStringLiteral("http://a/"));
        QVERIFY(again.isSaved());
    }
};

VC_TEST_MAIN(TestCorvadLanguagePage)
#include "tst_CorvadLanguagePage.moc"
