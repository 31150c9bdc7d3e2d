/*
 * Checks that the product pages follow the program's language: going from English to Chinese and
 * back gives back the start texts, a Chinese window shows no English outside a list of kept names,
 * the language menu marks the language the program started in, and Qt's standard button and file
 * dialog texts change with the program's language. Tests set QLocale's default before opening a
 * window, and cleanup restores the system locale. Snapshots from widgetTexts are compared as whole
 * lists, and differences turns two of them into a short line diff for the failure message.
 */
#include "EveryTab.h"
#include "InnerWidget.h"
#include "LanguageProfile.h"
#include "MainWindow.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WidgetTexts.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The lines of two snapshots that differ, for a readable failure.
QString differences(const QStringList& before, const QStringList& after)
{
    QStringList out;
    // Stops once 200 lines are gathered, at most 100 differing pairs; value(i) past a list's end
    // gives an empty string, so a line that only one snapshot has shows against an empty
    // counterpart.
    for (int i = 0; i < qMax(before.size(), after.size()) && out.size() < 200; ++i) {
        if (before.value(i) != after.value(i))
            out << QStringLiteral("- ") + before.value(i) << QStringLiteral("+ ") + after.value(i);
    }
    return out.join(QLatin1Char('\n'));
}

// Reads the text from a freshly made box, so it reflects whichever Qt translation is in effect at
// the time of the call.
QString okText()
{
    QDialogButtonBox box(QDialogButtonBox::Ok);
    return box.button(QDialogButtonBox::Ok)->text();
}

} // namespace

class TestProductPagesLanguage : public QObject
{
    Q_OBJECT
private:
    ScriptedPrompt* prompt = nullptr;

private slots:
    void initTestCase() { QVERIFY(installProgramFiles()); }
    void init() { prompt = new ScriptedPrompt; }
    void cleanup()
    {
        // Without this reset a row that sets zh_CN would leave later tests starting in Chinese.
        QLocale::setDefault(QLocale::system());
        delete prompt;
    }

    // Every text a page shows, after another language and back, is the text
    // it showed at the start.
    void roundTripGivesBackTheStartTexts_data() { addProductRows(); }
    void roundTripGivesBackTheStartTexts()
    {
        QFETCH(int, id);
        // Starts in en_US whatever the system locale is, so start is always the English snapshot.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QScopedPointer<MainWindow> window(openProductWindow(id));
        QVERIFY(window);
        const QStringList start = widgetTexts(window.data());

        QVERIFY(chooseLanguage(window.data(), QStringLiteral("zh_CN")));
        const QStringList chinese = widgetTexts(window.data());
        // Guards against a switch that changes nothing, which would let the round trip below pass
        // without testing anything.
        QVERIFY(chinese != start);

        QVERIFY(chooseLanguage(window.data(), QStringLiteral("en")));
        const QStringList back = widgetTexts(window.data());
        QVERIFY2(back == start, qPrintable(differences(start, back)));

        // And the Chinese texts come back the same way.
        QVERIFY(chooseLanguage(window.data(), QStringLiteral("zh_CN")));
        // A second switch must give the same Chinese texts as the first, catching texts that
        // translate correctly only once.
        const QStringList again = widgetTexts(window.data());
        QVERIFY2(again == chinese, qPrintable(differences(chinese, again)));
    }

    // Under Chinese no page shows an English word, whether the program
    // started in Chinese or switched to it; names that stay as they are in
    // every language aside.
    void chineseShowsNoEnglish_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("switched");
        for (int id = 0; id < kProductCount; ++id) {
            // Each product runs twice, started directly under zh_CN or started in en_US and
            // switched, since texts built before a switch have to be retranslated.
            QTest::addRow("%s started", kChooserProducts[id]) << id << false;
            QTest::addRow("%s switched", kChooserProducts[id]) << id << true;
        }
    }
    void chineseShowsNoEnglish()
    {
        QFETCH(int, id);
        QFETCH(bool, switched);
        QLocale::setDefault(QLocale(switched ? QStringLiteral("en_US") : QStringLiteral("zh_CN")));
        QScopedPointer<MainWindow> window(openProductWindow(id));
        QVERIFY(window);
        if (switched)
            QVERIFY(chooseLanguage(window.data(), QStringLiteral("zh_CN")));
        // Languages in their own words, character sets, file formats and
        // protocols the phone reads, video modes, the services of Corvad's
        // catalogue and the maker's own link.
        QStringList kept{QStringLiteral("Wi-Fi"),        QStringLiteral("Big5"),
                         QStringLiteral("Shift-JIS"),    QStringLiteral("Windows-125"),
                         QStringLiteral("xml"),          QStringLiteral("vcard"),
                         QStringLiteral("csv"),          QStringLiteral("VCard"),
                         QStringLiteral("http"),         QStringLiteral("tftp"),
                         QStringLiteral("Hz"),           QStringLiteral("Flickr"),
                         QStringLiteral("Phanfare"),     QStringLiteral("Photobucket"),
                         QStringLiteral("last.fm"),      QStringLiteral("YouTube"),
                         QStringLiteral("Google Voice"), QStringLiteral("Twitter"),
                         QStringLiteral("Facebook"),     QStringLiteral("Veltrona Network")};
        // Native language names stay in their own script in every language, so they are added to
        // the kept names.
        for (const LanguageEntry& language : LanguageProfile::standardLanguages())
            kept << QString::fromUtf8(language.nativeName);
        const QStringList english =
            overEveryTab(window->topMenuManager->innerWidget->tabWidget, window.data(),
                         [&] { return englishTexts(window.data(), kept); });
        for (const QString& line : english)
            qWarning().noquote() << line;
        QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("%1 English texts").arg(english.size())));
    }

    // The menu marks the language the program started in, and Qt's own
    // texts (standard buttons, file dialogs) follow the program's language.
    void startLanguageIsMarkedAndQtFollows_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("lookIn");
        // The C locale must mark English, the same as en_US.
        QTest::newRow("C") << "C"
                           << "en"
                           << "OK"
                           << "Look in:";
        QTest::newRow("en_US") << "en_US"
                               << "en"
                               << "OK"
                               << "Look in:";
        // Under zh_CN both Qt texts are expected from Qt's Chinese translation.
        QTest::newRow("zh_CN") << "zh_CN"
                               << "zh_CN" << QString::fromUtf8("确定") << QString::fromUtf8("查找范围：");
    }
    void startLanguageIsMarkedAndQtFollows()
    {
        QFETCH(QString, locale);
        QFETCH(QString, marked);
        QFETCH(QString, ok);
        QFETCH(QString, lookIn);
        QLocale::setDefault(QLocale(locale));
        QScopedPointer<MainWindow> window(openProductWindow(3));
        QVERIFY(window);
        // Of the two actions, only the one whose code equals marked may be checked.
        for (const QString& code : {QStringLiteral("en"), QStringLiteral("zh_CN")}) {
            QAction* action = languageAction(window.data(), code);
            QVERIFY(action);
            QCOMPARE(action->isChecked(), code == marked);
        }
        QCOMPARE(okText(), ok);
        // A message box's standard button must show the same translated text as the button box.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), ok);
        QFileDialog dialog;
        // The Qt dialog is forced because a native one has no lookInLabel child to find.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QLabel* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), lookIn);
    }

    // Qt's standard texts follow a switch made at run time in both directions, and after the
    // switch only the chosen language's action is checked.
    void qtTextsFollowTheSwitch()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QScopedPointer<MainWindow> window(openProductWindow(5));
        QVERIFY(window);
        QCOMPARE(okText(), QStringLiteral("OK"));
        QVERIFY(chooseLanguage(window.data(), QStringLiteral("zh_CN")));
        QCOMPARE(okText(), QString::fromUtf8("确定"));
        QVERIFY(languageAction(window.data(), QStringLiteral("zh_CN"))->isChecked());
        QVERIFY(!languageAction(window.data(), QStringLiteral("en"))->isChecked());
        QVERIFY(chooseLanguage(window.data(), QStringLiteral("en")));
        QCOMPARE(okText(), QStringLiteral("OK"));
    }
};

VC_TEST_MAIN(TestProductPagesLanguage)
#include "tst_ProductPagesLanguage.moc"
