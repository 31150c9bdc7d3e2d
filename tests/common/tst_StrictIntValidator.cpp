// What a strict integer field keeps of typed text: digits within the range,
// never a value above its top, no sign where the range has none, no locale
// separators.
#include "StrictIntValidator.h"
#include "TestMain.h"

#include <QLineEdit>

class TestStrictIntValidator : public QObject
{
    Q_OBJECT

private slots:
    void typedText_data()
    {
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("in range") << 35 << 385 << "120" << "120";
        QTest::newRow("above the top") << 35 << 385 << "400" << "40";
        QTest::newRow("on the top") << 0 << 800 << "800" << "800";
        QTest::newRow("one above") << 0 << 800 << "801" << "80";
        QTest::newRow("below the bottom grows") << 35 << 385 << "10" << "10";
        QTest::newRow("no sign") << 0 << 800 << "-5" << "5";
        QTest::newRow("sign where allowed") << -10 << 10 << "-5" << "-5";
        QTest::newRow("group separator") << 0 << 9999 << "1,000" << "1000";
        QTest::newRow("decimal point") << 0 << 999 << "1.5" << "15";
        QTest::newRow("letters") << 0 << 999 << "a1b2" << "12";
    }

    void typedText()
    {
        QFETCH(int, bottom);
        QFETCH(int, top);
        QFETCH(QString, typed);
        QLineEdit edit;
        edit.setValidator(new StrictIntValidator(bottom, top, &edit));
        QTest::keyClicks(&edit, typed);
        QTEST(edit.text(), "kept");
    }
};

VC_TEST_MAIN(TestStrictIntValidator)
#include "tst_StrictIntValidator.moc"
