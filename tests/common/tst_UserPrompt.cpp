#include "TestMain.h"
#include "UserPrompt.h"

#include <QFileDialog>
#include <QTimer>

// The real dialogs, opened and closed again by a timer, to check the options
// the program passes them.
class TestUserPrompt : public QObject
{
    Q_OBJECT
private:
    // Runs open (which shows a file dialog) and returns the dialog's options.
    template <typename Open> QFileDialog::Options optionsOf(Open open)
    {
        QFileDialog::Options seen;
        bool found = false;
        QTimer::singleShot(0, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                found = true;
                seen = dialog->options();
                dialog->reject();
            }
        });
        open();
        return found ? seen : QFileDialog::Options(-1);
    }

private slots:
    void folderDialogKeepsLinks()
    {
        DialogPrompt prompt;
        const auto options = optionsOf(
            [&] { prompt.existingDirectory(nullptr, QStringLiteral("Open Directory"), QString()); });
        QVERIFY(options != QFileDialog::Options(-1));
        QVERIFY(options.testFlag(QFileDialog::DontResolveSymlinks));
        QVERIFY(options.testFlag(QFileDialog::ShowDirsOnly));
    }

    // The program asks itself before replacing a cust file, so the dialog must not ask too.
    void saveDialogLeavesReplacingToCaller()
    {
        DialogPrompt prompt;
        const auto options = optionsOf([&] {
            prompt.saveFileName(nullptr, QStringLiteral("Save File"), QString(),
                                QStringLiteral("Cust File(*.zip)"));
        });
        QVERIFY(options != QFileDialog::Options(-1));
        QVERIFY(options.testFlag(QFileDialog::DontConfirmOverwrite));
    }
};

VC_TEST_MAIN(TestUserPrompt)
#include "tst_UserPrompt.moc"
