// The inspection on the pool thread: its result comes back as a value in the
// GUI thread, the overlay and the main window's busy mark last until the
// editor ends the import, and a second start is refused meanwhile.
#include "ApkImportOverlay.h"
#include "ApkImportTask.h"
#include "BusyState.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace {
QStringList overlayCalls;

void fakeStart(QWidget* cover, int timeoutMs)
{
    overlayCalls << QStringLiteral("start %1 %2").arg(cover->objectName()).arg(timeoutMs);
}

void fakeStop(QWidget* cover)
{
    overlayCalls << QStringLiteral("stop %1").arg(cover->objectName());
}
} // namespace

class TestApkImportTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        ApkImportOverlay::install(&fakeStart, &fakeStop);
    }
    void cleanupTestCase() { ApkImportOverlay::install(nullptr, nullptr); }
    void init() { overlayCalls.clear(); }

    void resultArrivesInTheGuiThread()
    {
        QWidget editor;
        editor.setObjectName(QStringLiteral("editor"));
        ApkImportTask task(&editor);
        QThread* resultThread = nullptr;
        connect(&task, &ApkImportTask::inspected, this, [&] { resultThread = QThread::currentThread(); });
        QSignalSpy spy(&task, &ApkImportTask::inspected);

        QVERIFY(task.start(QStringLiteral(VC_TESTDATA_DIR "/apk_alias.apk"), QStringLiteral("adding")));
        QVERIFY(task.isRunning());
        QVERIFY(BusyState::isBusy());
        QCOMPARE(BusyState::what(), QStringLiteral("adding"));
        QCOMPARE(overlayCalls, QStringList{QStringLiteral("start editor 120000")});
        // Nothing is delivered before the event loop runs.
        QCOMPARE(spy.count(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        QCOMPARE(resultThread, QThread::currentThread());
        const auto result = spy.at(0).at(0).value<ApkProbe>();
        QVERIFY(result.ok);
        QCOMPARE(result.className, QStringLiteral("org.example.alias.Shortcut"));
        // Still busy until the editor has dealt with the result.
        QVERIFY(task.isRunning());
        QVERIFY(BusyState::isBusy());

        task.finish();
        QVERIFY(!task.isRunning());
        QVERIFY(!BusyState::isBusy());
        QCOMPARE(overlayCalls, QStringList({"start editor 120000", "stop editor"}));
    }

    void secondStartIsRefused()
    {
        QWidget editor;
        ApkImportTask task(&editor);
        QSignalSpy spy(&task, &ApkImportTask::inspected);
        QVERIFY(task.start(QStringLiteral(VC_TESTDATA_DIR "/apk_bare_name.apk"), QStringLiteral("one")));
        QVERIFY(!task.start(QStringLiteral(VC_TESTDATA_DIR "/apk_alias.apk"), QStringLiteral("two")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        QCOMPARE(spy.at(0).at(0).value<ApkProbe>().packageName,
                 QStringLiteral("org.t0t0.androguard.TC"));
        task.finish();
        QVERIFY(task.start(QStringLiteral(VC_TESTDATA_DIR "/apk_alias.apk"), QStringLiteral("two")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 20000);
        task.finish();
        QVERIFY(!BusyState::isBusy());
    }

    void badApkEndsWithAFailure()
    {
        QWidget editor;
        ApkImportTask task(&editor);
        QSignalSpy spy(&task, &ApkImportTask::inspected);
        QVERIFY(task.start(QStringLiteral(VC_TESTDATA_DIR "/apk_not_an_apk.apk"), QStringLiteral("bad")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        QVERIFY(!spy.at(0).at(0).value<ApkProbe>().ok);
        task.finish();
    }

    // The editor goes away while the pool thread works: the thread keeps its
    // own values, the busy mark goes with the task, nothing is delivered.
    void editorDestroyedWhileRunning()
    {
        auto* editor = new QWidget;
        auto* task = new ApkImportTask(editor);
        QVERIFY(task->start(QStringLiteral(VC_TESTDATA_DIR "/apk_bare_name.apk"), QStringLiteral("gone")));
        delete editor;
        QVERIFY(!BusyState::isBusy());
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

VC_TEST_MAIN(TestApkImportTask)
#include "tst_ApkImportTask.moc"
