/*
 * Tests the widget-order settings page, whose single Esquin_OtherSetting writes three files. These
 * are the five-widget order, act_config.xml with the IP flag, and dtmf_config.xml with its size
 * and colour. The cases check the default files and pictures, a round trip of every choice through
 * a second setting, the refusal of a duplicated order with its warning, and the soft-key type
 * signal sent towards the layout page. Controls are found by object name, and a ScriptedPrompt
 * records the warning text.
 */
#include "AppGlobals.h"
#include "Esquin_OtherSetting.h"
#include "Esquin_OtherSettingWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>

namespace {
// Each expected file starts with this declaration, so the tests append only the body to it.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
} // namespace

class TestEsquinWidgetOrderPage : public QObject
{
    Q_OBJECT
    Esquin::Esquin_OtherSetting* m_setting = nullptr;
    Esquin_OtherSettingWidget* m_page = nullptr;
    ScriptedPrompt* m_prompt = nullptr;

    QComboBox* box(const char* name) { return m_page->findChild<QComboBox*>(QLatin1String(name)); }
    QComboBox* order(int position)
    {
        return m_page->findChild<QComboBox*>(QStringLiteral("orderBox%1").arg(position));
    }
    QCheckBox* ip() { return m_page->findChild<QCheckBox*>(QStringLiteral("ipVisibleCheckBox")); }
    QString path() const { return tmpDir + QStringLiteral("/fivewidgetorder_config.xml"); }
    QString act() const { return tmpDir + QStringLiteral("/act_config.xml"); }
    QString dtmf() const { return tmpDir + QStringLiteral("/dtmf_config.xml"); }

private slots:
    void init()
    {
        QDir(tmpDir).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir));
        m_prompt = new ScriptedPrompt;
        m_setting = new Esquin::Esquin_OtherSetting(path(), QStringLiteral("Widget Setting"));
        m_page = m_setting->widget()->findChild<Esquin_OtherSettingWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void newPageWritesTheThreeDefaultFiles()
    {
        QVERIFY(m_setting->isSaved());
        int pictures = 0;
        // Every label with a picture must show it at 50 by 50, and there must be one for each of
        // the five widgets.
        for (const QLabel* label : m_page->findChildren<QLabel*>()) {
            const QPixmap picture = label->pixmap(Qt::ReturnByValue);
            if (!picture.isNull()) {
                QCOMPARE(picture.size(), QSize(50, 50));
                ++pictures;
            }
        }
        QCOMPARE(pictures, 5);
        QVERIFY(m_setting->saveResult());
        // The default order numbers wifi, bluetooth, brightness, dnd and lockscreen 1 to 5; the IP
        // flag defaults to 1, and both dtmf values to 0.
        QCOMPARE(readFile(path()), kDeclaration + "<widget>\n"
                                                 "    <wifi>1</wifi>\n"
                                                 "    <bluetooth>2</bluetooth>\n"
                                                 "    <brightness>3</brightness>\n"
                                                 "    <dnd>4</dnd>\n"
                                                 "    <lockscreen>5</lockscreen>\n"
                                                 "</widget>\n");
        QCOMPARE(readFile(act()), kDeclaration + "<conf>\n    <showIp>1</showIp>\n</conf>\n");
        QCOMPARE(readFile(dtmf()), kDeclaration + "<config>\n"
                                                 "    <dtmf_size>0</dtmf_size>\n"
                                                 "    <dtmf_color>0</dtmf_color>\n"
                                                 "</config>\n");
    }

    void everyChoiceRoundTrips()
    {
        const int moved[] = {4, 0, 1, 2, 3}; // lockscreen, wifi, bluetooth, brightness, dnd
        for (int i = 0; i < 5; ++i)
            order(i)->setCurrentIndex(moved[i]);
        ip()->setChecked(false);
        box("dtmfSizeBox")->setCurrentIndex(2);
        box("dtmfColorBox")->setCurrentIndex(1);
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(path()), kDeclaration + "<widget>\n"
                                                 "    <lockscreen>1</lockscreen>\n"
                                                 "    <wifi>2</wifi>\n"
                                                 "    <bluetooth>3</bluetooth>\n"
                                                 "    <brightness>4</brightness>\n"
                                                 "    <dnd>5</dnd>\n"
                                                 "</widget>\n");
        Esquin::Esquin_OtherSetting opened(path(), QStringLiteral("Widget Setting"));
        opened.readFormerConfigFile();
        auto* page = opened.widget()->findChild<Esquin_OtherSettingWidget*>();
        const QStringList expected{"lockscreen", "wifi", "bluetooth", "brightness", "dnd"};
        QCOMPARE(page->chosenOrder(), expected);
        // After reading, the preview shows the widgets in the same order as the boxes.
        QCOMPARE(page->previewOrder(), expected);
        QVERIFY(!page->findChild<QCheckBox*>(QStringLiteral("ipVisibleCheckBox"))->isChecked());
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("dtmfSizeBox"))->currentIndex(), 2);
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("dtmfColorBox"))->currentIndex(), 1);
        QVERIFY(opened.isSaved());
    }

    void duplicatesAreRefusedWithEsquinsWarning()
    {
        QVERIFY(m_setting->saveResult());
        const QByteArray before = readFile(path());
        ip()->setChecked(false);
        // Index 4 is lockscreen, which box 4 already holds, so two positions name the same widget.
        order(0)->setCurrentIndex(4);
        QVERIFY(!m_setting->saveResult());
        QCOMPARE(m_prompt->lastText(),
                 QStringLiteral("Widget Setting: items should not be duplicate, change will "
                                "not effect, please corrent it."));
        QCOMPARE(readFile(path()), before);
        // The refused save also leaves act_config.xml alone, so it still shows the IP although the
        // box was cleared.
        QVERIFY(readFile(act()).contains("<showIp>1</showIp>"));
        QVERIFY(!m_setting->isSaved());
    }

    void softKeyTypeReachesTheLayoutPage()
    {
        QSignalSpy spy(m_setting, &Esquin::Esquin_OtherSetting::signalMenuType);
        // Changing the soft-key type emits signalMenuType once with the new index; the box itself
        // is not visible within the page.
        box("softKeyTypeBox")->setCurrentIndex(1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 1);
        QVERIFY(!box("softKeyTypeBox")->isVisibleTo(m_page));
    }
};

VC_TEST_MAIN(TestEsquinWidgetOrderPage)
#include "tst_EsquinWidgetOrderPage.moc"
