#include "TestMain.h"
#include "UserPrompt.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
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

    // Runs show (which shows a modal box) and returns the box's text format
    // and the text its label shows.
    template <typename Show> QPair<Qt::TextFormat, QString> boxOf(Show show)
    {
        QPair<Qt::TextFormat, QString> seen(Qt::AutoText, QString());
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = {box->textFormat(),
                        box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text()};
                box->done(QMessageBox::Ok);
            }
        });
        show();
        return seen;
    }

private slots:
    // A name that looks like markup is shown as it is, in every kind of box.
    void boxesShowTextAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"information", "warning", "critical", "details", "question", "passing"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void boxesShowTextAsItIs()
    {
        QFETCH(QString, kind);
        const QString text = QStringLiteral("<b>big<b> <i>x2.fenziccust already exists. Replace it?");
        UserPrompt* prompt = UserPrompt::instance();
        QPair<Qt::TextFormat, QString> seen;
        if (kind == QLatin1String("passing")) {
            auto* box = qobject_cast<QMessageBox*>(prompt->passingInformation(nullptr, QString(), text));
            QVERIFY(box);
            seen = {box->textFormat(), box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text()};
            box->close();
        } else {
            seen = boxOf([&] {
                if (kind == QLatin1String("information"))
                    prompt->information(nullptr, QString(), text);
                else if (kind == QLatin1String("warning"))
                    prompt->warning(nullptr, QString(), text);
                else if (kind == QLatin1String("critical"))
                    prompt->critical(nullptr, QString(), text);
                else if (kind == QLatin1String("details"))
                    prompt->warningWithDetails(nullptr, QString(), text, QStringLiteral("<i>line</i>"));
                else
                    prompt->question(nullptr, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No);
            });
        }
        QCOMPARE(seen.first, Qt::PlainText);
        QCOMPARE(seen.second, text);
    }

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
