#include "InnerWidget.h"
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
    for (int i = 0; i < qMax(before.size(), after.size()) && out.size() < 200; ++i) {
        if (before.value(i) != after.value(i))
            out << QStringLiteral("- ") + before.value(i) << QStringLiteral("+ ") + after.value(i);
    }
    return out.join(QLatin1Char('\n'));
}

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
        QLocale::setDefault(QLocale::system());
        delete prompt;
    }

    // Every text a page shows, after another language and back, is the text
    // it showed at the start.
    void roundTripGivesBackTheStartTexts_data() { addProductRows(); }
    void roundTripGivesBackTheStartTexts()
    {
        QFETCH(int, id);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QScopedPointer<MainWindow> window(openProductWindow(id));
        QVERIFY(window);
        const QStringList start = widgetTexts(window.data());

        QVERIFY(chooseLanguage(window.data(), QStringLiteral("zh_CN")));
        const QStringList chinese = widgetTexts(window.data());
        QVERIFY(chinese != start);

        QVERIFY(chooseLanguage(window.data(), QStringLiteral("en")));
        const QStringList back = widgetTexts(window.data());
        QVERIFY2(back == start, qPrintable(differences(start, back)));

        // And the Chinese texts come back the same way.
        QVERIFY(chooseLanguage(window.data(), QStringLiteral("zh_CN")));
        const QStringList again = widgetTexts(window.data());
        QVERIFY2(again == chinese, qPrintable(differences(chinese, again)));
    }

    // The menu marks the language the program started in, and Qt's own
    // texts (standard buttons, file dialogs) follow the program's language.
    void startLanguageIsMarkedAndQtFollows_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("C") << "C"
                           << "en"
                           << "OK"
                           << "Look in:";
        QTest::newRow("en_US") << "en_US"
                               << "en"
                               << "OK"
                               << "Look in:";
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
        for (const QString& code : {QStringLiteral("en"), QStringLiteral("zh_CN")}) {
            QAction* action = languageAction(window.data(), code);
            QVERIFY(action);
            QCOMPARE(action->isChecked(), code == marked);
        }
        QCOMPARE(okText(), ok);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), ok);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QLabel* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), lookIn);
    }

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
