// Every product driven as a user drives it: chosen on the chooser, edited on
// each of its tabs through the tabs' widgets, saved with the real archiver,
// the window closed, a new one started, the package opened. The new window
// must show what the old one showed, and its next save must write the same
// files.

#include "AppGlobals.h"
#include "Archiver.h"
#include "CustPackage.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "ProductEdits.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "ShippedConfig.h"
#include "ShownValues.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QDomDocument>
#include <QTabWidget>

namespace {

const QString kMenuTab = QStringLiteral("App Setting");

// Every file below root: relative path -> content.
QMap<QString, QByteArray> treeFiles(const QString& folder)
{
    QMap<QString, QByteArray> out;
    const QString root = QDir(folder).absolutePath();
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(root).relativeFilePath(path), readFile(path));
    }
    return out;
}

// The files that differ between two trees, or that only one holds; only
// menu.xml, or all but menu.xml.
QStringList differingFiles(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b, bool menu)
{
    QStringList names = a.keys() + b.keys();
    names.removeDuplicates();
    QStringList out;
    for (const QString& name : qAsConst(names)) {
        if ((name == QLatin1String("menu.xml")) != menu || a.value(name) == b.value(name))
            continue;
        out << name;
        if (name.endsWith(QLatin1String(".xml")))
            qDebug().noquote() << name << "\nbefore:\n" << a.value(name) << "\nafter:\n" << b.value(name);
    }
    return out;
}

// A menu tab's lines with the hidden top-level rows taken out of their
// places and listed apart: a file that leaves them out cannot keep where
// they stood.
QStringList hiddenRowsApart(const QStringList& lines)
{
    QStringList kept;
    QStringList hidden;
    for (const QString& line : lines) {
        if (line.contains(QLatin1String("TreeWidget [ ]")))
            hidden << line;
        else
            kept << line;
    }
    hidden.sort();
    return kept + hidden;
}

// The titles of the pages that cannot write their files.
QString failingPages(InnerWidget& page)
{
    QStringList out;
    for (Setting* s : qAsConst(page.settings)) {
        if (!s->saveResult())
            out << s->title;
    }
    return out.join(QLatin1String(", "));
}

QStringList lineDiff(const QStringList& before, const QStringList& after)
{
    QStringList out;
    for (int i = 0; i < qMax(before.size(), after.size()); ++i) {
        if (before.value(i) != after.value(i))
            out << QStringLiteral("- ") + before.value(i) << QStringLiteral("+ ") + after.value(i);
        if (out.size() > 12)
            break;
    }
    return out;
}

// Copies the folder from into to, which must not exist yet.
bool copyTree(const QString& folder, const QString& to)
{
    const QString from = QDir(folder).absolutePath();
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

// Removes every element named section from the XML file at path.
bool dropSection(const QString& path, const QString& section)
{
    QDomDocument doc;
    if (!doc.setContent(readFile(path)))
        return false;
    const QDomNodeList found = doc.elementsByTagName(section);
    if (found.isEmpty())
        return false;
    for (int i = found.size() - 1; i >= 0; --i)
        found.at(i).parentNode().removeChild(found.at(i));
    writeFile(path, doc.toByteArray());
    return true;
}

} // namespace

class TestProductRoundTrip : public QObject
{
    Q_OBJECT

    ScriptedPrompt* prompt = nullptr;
    MainWindow* window = nullptr;

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }

    void startWindow()
    {
        window = new MainWindow;
        window->show();
    }
    void closeWindow()
    {
        prompt->answers.enqueue(QMessageBox::Discard);
        delete window;
        window = nullptr;
    }
    void choose(int id)
    {
        QVERIFY(QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, id)));
        QVERIFY(page());
        QCOMPARE(window->centralWidget(), page());
    }

private slots:
    void initTestCase()
    {
        // The pictures and lists the pages take from the program's folder.
        needArchiverAndShippedConfig();
    }
    void init()
    {
        setArchiverProgram(QString());
        // Each row saves into a package of its own run.
        for (const QString& old : QDir().entryList({QStringLiteral("*cust")}, QDir::Files))
            QFile::remove(old);
        prompt = new ScriptedPrompt;
        startWindow();
    }
    void cleanup()
    {
        if (window)
            closeWindow();
        delete prompt;
    }

    void editsSurviveSaveAndOpen_data()
    {
        QTest::addColumn<QString>("product");
        for (const ProductRun& run : productRuns())
            QTest::newRow(qPrintable(run.name)) << run.name;
    }
    void editsSurviveSaveAndOpen()
    {
        QFETCH(QString, product);
        const ProductRun& run = productRun(product);
        choose(run.chooserId);
        for (const TabEdit& edit : run.edits) {
            applyEdit(*page(), *prompt, edit);
            if (QTest::currentTestFailed())
                return;
        }
        QMap<QString, QStringList> shown = shownTabs(*page());
        QVERIFY2(window->save(), qPrintable(prompt->lastText() + QLatin1Char(' ') + failingPages(*page())));
        const QString cust = CustPackage::custFilePathFor(window->custPath);
        const auto saved = treeFiles(tmpDir);
        QVERIFY(saved.contains(QStringLiteral("menu.xml")));

        closeWindow();
        startWindow();
        choose(run.chooserId);
        prompt->clear();
        prompt->fileNames.enqueue(cust);
        window->openFile();
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QCOMPARE(prompt->texts(QStringLiteral("critical")), QStringList());
        QVERIFY(page()->allSaved());

        QMap<QString, QStringList> reopened = shownTabs(*page());
        // The menu's entries with all their values; the panel shows the
        // current one, which an Open chooses anew.
        for (auto* tabs : {&shown, &reopened}) {
            QStringList rows = tabs->value(kMenuTab).filter(QStringLiteral("TreeWidget "));
            (*tabs)[kMenuTab] = run.namesHiddenEntries ? rows : hiddenRowsApart(rows);
        }
        QCOMPARE(reopened.keys(), shown.keys());
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            if (it.key() == kMenuTab)
                continue;
            QVERIFY2(reopened.value(it.key()) == it.value(),
                     qPrintable(it.key() + QLatin1Char('\n') +
                                lineDiff(it.value(), reopened.value(it.key())).join(QLatin1Char('\n'))));
        }
        QVERIFY2(window->save(), qPrintable(prompt->lastText()));
        const auto resaved = treeFiles(tmpDir);
        {
            const QStringList differing = differingFiles(saved, resaved, false);
            QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String(", "))));
        }
        {
            const QStringList differing = differingFiles(saved, resaved, true);
            QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String(", "))));
        }
        QVERIFY2(
            reopened.value(kMenuTab) == shown.value(kMenuTab),
            qPrintable(lineDiff(shown.value(kMenuTab), reopened.value(kMenuTab)).join(QLatin1Char('\n'))));
    }

    // Package A sets a page's values; package B lacks the page's file, or
    // the section holding them. Opened after A, B shows and writes the
    // defaults, as if no package had been opened before.
    void missingPartsShowDefaults_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("widget"); // edited in A; empty: a box of the tab
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section"); // empty: the whole file is missing
        QTest::newRow("gorvid site name") << "gorvid"
                                          << "System Setting"
                                          << "siteNameLineEdit"
                                          << "system_config.xml"
                                          << "SiteName";
        QTest::newRow("gorvid peripheral") << "gorvid"
                                           << "Peripheral Setting"
                                           << ""
                                           << "peripheral_config.xml"
                                           << "";
        QTest::newRow("fenzic task bar") << "fenzic"
                                         << "TaskBar Setting"
                                         << ""
                                         << "taskbar_config.xml"
                                         << "";
        QTest::newRow("corvad call") << "corvad"
                                     << "Call Setting"
                                     << ""
                                     << "call_config.xml"
                                     << "";
    }
    void missingPartsShowDefaults()
    {
        QFETCH(QString, product);
        QFETCH(QString, tab);
        QFETCH(QString, widget);
        QFETCH(QString, file);
        QFETCH(QString, section);
        const ProductRun& run = productRun(product);
        choose(run.chooserId);
        const QString pageFile = tmpDir + QLatin1Char('/') + file;
        const QByteArray defaultFile = readFile(pageFile);
        QVERIFY(!defaultFile.isEmpty());
        QVERIFY(tabNamed(*page(), tab));
        const QStringList defaults = shownValues(tabNamed(*page(), tab));

        applyEdit(*page(), *prompt, {tab, EditKind::ChangeSetting, widget});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(window->save(), qPrintable(prompt->lastText()));
        const QString packageA = CustPackage::custFilePathFor(window->custPath);
        QVERIFY(readFile(pageFile) != defaultFile);

        // B: A's files without the page's file or section.
        const QString treeB = QStringLiteral("treeB");
        QDir(treeB).removeRecursively();
        QVERIFY(copyTree(tmpDir, treeB));
        if (section.isEmpty())
            QVERIFY(QFile::remove(treeB + QLatin1Char('/') + file));
        else
            QVERIFY(dropSection(treeB + QLatin1Char('/') + file, section));
        const QString packageB = QDir::current().absoluteFilePath(QStringLiteral("packageB"));
        QCOMPARE(int(CustPackage::pack(treeB, QStringLiteral("stagingB"), packageB, false).status),
                 int(CustPackage::PackStatus::Ok));

        closeWindow();
        startWindow();
        choose(run.chooserId);
        for (const QString& package : {packageA, packageB}) {
            prompt->clear();
            prompt->fileNames.enqueue(package);
            window->openFile();
            QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        }
        const QStringList shown = shownValues(tabNamed(*page(), tab));
        QVERIFY2(shown == defaults, qPrintable(lineDiff(defaults, shown).join(QLatin1Char('\n'))));
        // The page holds B now: replacing A is the user's choice.
        prompt->answers.clear();
        prompt->answers.enqueue(QMessageBox::Yes);
        QVERIFY2(window->save(), qPrintable(prompt->lastText()));
        QCOMPARE(QString::fromUtf8(readFile(pageFile)), QString::fromUtf8(defaultFile));
    }
};

VC_TEST_MAIN(TestProductRoundTrip)
#include "tst_ProductRoundTrip.moc"
