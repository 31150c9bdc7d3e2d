// Adding a further application through the main window, with the real
// archiver: an APK is a zip holding one manifest. A 7z or tar archive named
// .apk, or a zip holding two manifests, is refused with the import's usual
// box, and nothing reaches the menu or the package. A row is a product and
// the kind of file.
#include "ApkFixture.h"
#include "AppGlobals.h"
#include "Archiver.h"
#include "CraftedArchive.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "MenuAppImportEditor.h"
#include "MenuTreeWidget.h"
#include "ModalAnswer.h"
#include "ProductEdits.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "ThirdAppDialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>

#include <memory>

namespace {

// The exact text of the warning box that a refused import shows; refused rows compare against it.
const QString kParseError =
    QStringLiteral("apk not supported or parse error, please contact with us to help resolve this problem.");

// The binary manifest of one of the kept APKs.
QByteArray manifestOf(const char* apk)
{
    const QString folder = QStringLiteral("manifests/") + QLatin1String(apk);
    // The folder is cleared first, so an earlier run's copy is never read. An empty array means
    // extraction failed, which initTestCase checks.
    QDir(folder).removeRecursively();
    if (!extractArchive(apkFixture(apk), folder, {QStringLiteral("AndroidManifest.xml")}).ok)
        return QByteArray();
    return readFile(folder + QStringLiteral("/AndroidManifest.xml"));
}

} // namespace

class TestApkImportArchives : public QObject
{
    Q_OBJECT

    ScriptedPrompt* prompt = nullptr;
    // cleanup resets it after queueing Discard for the prompt, so closing answers the save
    // question instead of waiting on it.
    std::unique_ptr<MainWindow> window;

private slots:
    void initTestCase()
    {
        // The 7z and tar rows are built with the real archiver, so every row is skipped without
        // it.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        QVERIFY(installProgramFiles());
        // An application without a home-screen widget, and one with.
        const QByteArray plain = manifestOf("apk_bare_name.apk");
        const QByteArray widget = manifestOf("apk_launcher_widget.apk");
        QVERIFY(!plain.isEmpty() && !widget.isEmpty());
        const QByteArray name = "AndroidManifest.xml";
        writeFile(QStringLiteral("user/one.apk"), craftedZip({{name, plain}}));
        // Both entries carry the same name, one with the widget manifest and one with the plain
        // one.
        writeFile(QStringLiteral("user/two.apk"), craftedZip({{name, widget}, {name, plain}}));
        // packed/ is the archiver's working directory below, so both archives hold the manifest
        // under its bare name.
        writeFile(QStringLiteral("packed/AndroidManifest.xml"), plain);
        for (const char* type : {"7z", "tar"}) {
            const QString apk = QStringLiteral("user/%1.apk").arg(QLatin1String(type));
            // The archive path is made absolute because the archiver runs inside packed/.
            QVERIFY(runArchiver({QStringLiteral("a"), QStringLiteral("-t") + QLatin1String(type),
                                 QStringLiteral("-y"), QStringLiteral("--"),
                                 QDir::current().absoluteFilePath(apk), QString::fromLatin1(name)},
                                QStringLiteral("packed"))
                        .ok);
        }
    }
    void init() { prompt = new ScriptedPrompt; }
    void cleanup()
    {
        // The window exists only if the row got as far as opening one.
        if (window) {
            prompt->answers.enqueue(QMessageBox::Discard);
            window.reset();
        }
        delete prompt;
    }

    void onlyAZipOfOneManifestIsImported_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("apk");
        QTest::addColumn<bool>("imported");
        // Five products times four files gives twenty rows, named from kChooserProducts.
        for (int id : {0, 1, 2, 3, 4}) {
            const char* product = kChooserProducts[id];
            QTest::addRow("%s, zip of one manifest", product) << id << "user/one.apk" << true;
            QTest::addRow("%s, 7z archive", product) << id << "user/7z.apk" << false;
            QTest::addRow("%s, tar archive", product) << id << "user/tar.apk" << false;
            QTest::addRow("%s, zip of two manifests", product) << id << "user/two.apk" << false;
        }
    }
    void onlyAZipOfOneManifestIsImported()
    {
        QFETCH(int, id);
        QFETCH(QString, apk);
        QFETCH(bool, imported);
        window.reset(openProductWindow(id));
        QVERIFY(window);
        InnerWidget* page = window->topMenuManager->innerWidget;
        QWidget* tab = tabNamed(*page, QStringLiteral("App Setting"));
        QVERIFY(tab);
        page->tabWidget->setCurrentWidget(tab);
        auto* editor = tab->findChild<MenuAppImportEditor*>();
        QVERIFY(editor);
        // Counted before the import, so an accepted file must add exactly one entry.
        const int entries = editor->treeWidget()->topLevelItemCount();

        const QString path = QDir::current().absoluteFilePath(apk);
        answerNext<ThirdAppDialog>([path](ThirdAppDialog* dialog) {
            dialog->setDisplayName(QStringLiteral("Imported"));
            dialog->setApkPath(path);
            dialog->addButton()->click();
            // A refused file leaves the dialog open, and rejecting it lets the modal call return.
            if (dialog->isVisible())
                dialog->reject();
        });
        // The spy exists before the slot is invoked. The verdict may come during the call, hence
        // the isEmpty check, or later, within 30 seconds.
        QSignalSpy verdict(editor, &MenuAppImportEditor::signal_parse_result);
        // Cleared so that only this import's boxes are compared.
        prompt->clear();
        QVERIFY(QMetaObject::invokeMethod(editor, "addThirdParty_Slot"));
        QVERIFY(!verdict.isEmpty() || verdict.wait(30000));
        QCOMPARE(verdict.first().at(0).toBool(), imported);
        QCOMPARE(editor->treeWidget()->topLevelItemCount(), entries + (imported ? 1 : 0));
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 imported ? QStringList() : QStringList{kParseError});
        // An accepted file is copied by name into tmpDir/apk; a refused one never reaches it.
        QCOMPARE(QFileInfo::exists(tmpDir + QStringLiteral("/apk/") + QFileInfo(apk).fileName()), imported);
    }
};

VC_TEST_MAIN(TestApkImportArchives)
#include "tst_ApkImportArchives.moc"
