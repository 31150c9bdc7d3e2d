// Save asked for while the program is busy, through the main window with the
// real products and an archiver made slow: the answer is the notice Undo and
// Open get, shown as the real box is shown. It holds up neither the work it
// waits for nor the boxes that follow, and goes once the work is done. A
// Save asked for by its shortcut during an Open that the File menu started
// is answered too. A row is a product.
#include "AppGlobals.h"
#include "Archiver.h"
#include "BusyState.h"
#include "MainWindow.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

const QString kRunning = QStringLiteral("archiver-running");
const QString kPressed = QStringLiteral("save-pressed");

// The real archiver, held back until the test has pressed Save during it
// (at most 30 seconds), however long a loaded machine keeps the window from
// seeing it run; the file kRunning lies in the working directory meanwhile.
QString slowArchiver()
{
    const QByteArray running = QFile::encodeName(QDir::current().absoluteFilePath(kRunning));
    const QByteArray pressed = QFile::encodeName(QDir::current().absoluteFilePath(kPressed));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("slow7z.sh"));
    writeFile(path, "#!/bin/sh\ntouch '" + running + "'\ni=0\nwhile [ ! -e '" + pressed +
                        "' ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n'" +
                        QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("7z"))) +
                        "' \"$@\"\nstatus=$?\nrm -f '" + running + "'\nexit $status\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

bool archiverRuns()
{
    return QFileInfo::exists(kRunning);
}

// Records every box as the scripted prompt does, and shows the notices of
// busy work as the real dialogs show them, so that a notice that holds up
// the work, or stays up after it, does so here too.
class RealNoticePrompt : public ScriptedPrompt
{
public:
    QList<QPointer<QWidget>> notices;
    // A notice with a loop of its own was still up when the archiver had
    // stopped: the work it waited for could not go on until it was answered.
    bool heldUp = false;

    void information(QWidget* parent, const QString& title, const QString& text) override
    {
        ScriptedPrompt::information(parent, title, text);
        if (title != QLatin1String("Please wait"))
            return;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && !archiverRuns()) {
                heldUp = true;
                box->accept();
            }
        });
        answer.start();
        DialogPrompt().information(parent, title, text);
    }
    QWidget* passingInformation(QWidget* parent, const QString& title, const QString& text) override
    {
        ScriptedPrompt::passingInformation(parent, title, text);
        QWidget* box = UserPrompt::passingInformation(parent, title, text);
        notices << box;
        return box;
    }
    bool noticeUp() const
    {
        for (const QPointer<QWidget>& notice : notices) {
            if (notice && notice->isVisible())
                return true;
        }
        return false;
    }
};

} // namespace

class TestSaveWhileBusy : public QObject
{
    Q_OBJECT

    std::unique_ptr<RealNoticePrompt> prompt;
    std::unique_ptr<MainWindow> window;

    // The product's page, saved once, in the active window; the archiver
    // slow from now on.
    void openSavedProduct(int id)
    {
        window.reset(openProductWindow(id));
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QFile::remove(currentCustName);
        QVERIFY(window->save());
        QFile::remove(kPressed);
        setArchiverProgram(slowArchiver());
        prompt->clear();
    }

    // Presses Ctrl+S once, as soon as the archiver runs for busy work.
    void pressSaveWhileArchiverRuns(QTimer& poll, bool& pressed)
    {
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [this, &pressed] {
            if (pressed || !BusyState::isBusy() || !archiverRuns())
                return;
            pressed = true;
            QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
            writeFile(QDir::current().absoluteFilePath(kPressed), "");
        });
        poll.start();
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        QVERIFY(installProgramFiles());
    }
    void init() { prompt = std::make_unique<RealNoticePrompt>(); }
    void cleanup()
    {
        setArchiverProgram(QString());
        prompt->answers.enqueue(QMessageBox::Discard);
        window.reset();
        prompt.reset();
    }

    // A second Ctrl+S during a save started with Ctrl+S: told to wait, and
    // the save goes on to its own message, after which the notice is gone.
    void saveDuringSaveIsToldAndHoldsNothingUp_data() { addProductRows(); }
    void saveDuringSaveIsToldAndHoldsNothingUp()
    {
        QFETCH(int, id);
        openSavedProduct(id);
        QTimer poll;
        bool pressed = false;
        pressSaveWhileArchiverRuns(poll, pressed);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        poll.stop();
        QVERIFY(pressed);
        QVERIFY2(!prompt->heldUp, "the notice held the save up until it was answered");
        const QString saved = QStringLiteral("Current configuration has been preserved in ") +
                              QDir::current().absoluteFilePath(currentCustName);
        QCOMPARE(
            prompt->texts(QStringLiteral("information")),
            QStringList({QStringLiteral("Please wait until saving the cust file has finished."), saved}));
        QTRY_VERIFY(!prompt->noticeUp());
    }

    // Ctrl+S during an Open started with Ctrl+O: told to wait; the Open
    // goes on to the end, nothing is saved, and the notice is gone after.
    void saveDuringOpenIsTold_data() { addProductRows(); }
    void saveDuringOpenIsTold()
    {
        QFETCH(int, id);
        openSavedProduct(id);
        QFile::remove(QStringLiteral("copy.cust"));
        QVERIFY(QFile::copy(currentCustName, QStringLiteral("copy.cust")));
        const QByteArray before = readFile(currentCustName);
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("copy.cust")));
        QTimer poll;
        bool pressed = false;
        pressSaveWhileArchiverRuns(poll, pressed);
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        poll.stop();
        QVERIFY(pressed);
        QVERIFY(prompt->fileNames.isEmpty());
        QVERIFY2(!prompt->heldUp, "the notice held the open up until it was answered");
        QCOMPARE(prompt->texts(QStringLiteral("information")),
                 QStringList{QStringLiteral("Please wait until opening the cust file has finished.")});
        QVERIFY(prompt->texts(QStringLiteral("warning")).isEmpty());
        QCOMPARE(readFile(currentCustName), before);
        QVERIFY(window->topMenuManager->innerWidget->allSaved());
        QTRY_VERIFY(!prompt->noticeUp());
    }
};

VC_TEST_MAIN(TestSaveWhileBusy)
#include "tst_SaveWhileBusy.moc"
