// Names in messages: characters that do not show, or that move or hide the
// text around them, become escapes, in a name and in every box text that
// reaches the prompt; everything else shows as it is.
#include "ScriptedPrompt.h"
#include "ShownName.h"
#include "TestMain.h"

class TestShownName : public QObject
{
    Q_OBJECT
private slots:
    void name_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // As they are.
        QTest::newRow("plain") << "wallpaper/a.png"
                               << "wallpaper/a.png";
        QTest::newRow("spaces") << "  my pics /a b .png "
                                << "  my pics /a b .png ";
        QTest::newRow("Chinese and accents")
            << QStringLiteral("壁纸/été.png") << QStringLiteral("壁纸/été.png");
        QTest::newRow("signs") << "a&b;c,d'e\"f#[x].png"
                               << "a&b;c,d'e\"f#[x].png";
        QTest::newRow("backslash") << "C:\\pics\\a.png"
                                   << "C:\\pics\\a.png";
        QTest::newRow("no-break space and emoji")
            << QStringLiteral("a\u00a0b\U0001F600.png") << QStringLiteral("a\u00a0b\U0001F600.png");
        // Escaped.
        QTest::newRow("DEL") << "x\x7f.png"
                             << "x\\x7f.png";
        QTest::newRow("colour sequence") << "\x1b[31m.png"
                                         << "\\x1b[31m.png";
        QTest::newRow("line break") << "a\nb.png"
                                    << "a\\x0ab.png";
        QTest::newRow("carriage return, tab") << "a\rb\tc"
                                              << "a\\x0db\\x09c";
        QTest::newRow("NUL") << QString::fromLatin1("a\0b", 3) << "a\\x00b";
        QTest::newRow("C1 next line, CSI") << QStringLiteral("a\u0085b\u009b1m") << "a\\x85b\\x9b1m";
        QTest::newRow("right-to-left override") << QStringLiteral("x\u202egnp.exe") << "x\\u202egnp.exe";
        QTest::newRow("zero-width space, BOM") << QStringLiteral("a\u200bb\ufeff") << "a\\u200bb\\ufeff";
        QTest::newRow("isolates, marks")
            << QStringLiteral("\u2066a\u2069\u200e\u200f") << "\\u2066a\\u2069\\u200e\\u200f";
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("a\u2028b\u2029") << "a\\u2028b\\u2029";
        QTest::newRow("tag characters") << QStringLiteral("a\U000E0041") << "a\\U000e0041";
        QTest::newRow("half of a pair") << QString(QChar(0xd83d)) + QLatin1Char('a') << "\\ud83da";
    }
    void name()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(shownName(name), shown);
        // A message keeps its own line breaks and nothing else.
        QCOMPARE(shownText(QStringLiteral("Refused:\n") + name),
                 QStringLiteral("Refused:\n") +
                     QString(shown).replace(QStringLiteral("\\x0a"), QStringLiteral("\n")));
    }

    // Whichever prompt is installed, what it is handed to show holds no
    // character that does not show, but for the text's own line breaks;
    // file dialogs get their folders as they are.
    void promptReceivesShownTexts()
    {
        ScriptedPrompt prompt;
        UserPrompt* seam = UserPrompt::instance();
        const QString raw = QStringLiteral("x\x7f.png\n\u202egnp.a");
        const QString shown = QStringLiteral("x\\x7f.png\n\\u202egnp.a");
        seam->information(nullptr, raw, raw);
        seam->warning(nullptr, raw, raw);
        seam->critical(nullptr, raw, raw);
        seam->passingInformation(nullptr, raw, raw);
        seam->warningWithDetails(nullptr, raw, raw, raw);
        seam->question(nullptr, raw, raw, QMessageBox::Ok, QMessageBox::Ok);
        seam->openFileName(nullptr, raw, raw, QString());
        QCOMPARE(prompt.shown.size(), 7);
        for (int i = 0; i < 6; ++i) {
            const ScriptedPrompt::Shown& box = prompt.shown.at(i);
            QCOMPARE(box.title, shown);
            QCOMPARE(box.text, shown);
        }
        QCOMPARE(prompt.shown.at(4).details, shown);
        QCOMPARE(prompt.shown.at(6).text, raw);
    }
};

VC_TEST_MAIN(TestShownName)
#include "tst_ShownName.moc"
