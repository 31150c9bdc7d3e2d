// The one rule for the names an opened package gives page files and copies:
// whatever the name, a page never ends up with a folder, an unreadable
// file, another page's file or a file another page claimed.
#include "AppGlobals.h"
#include "PageFileName.h"
#include "SafeName.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

class TestPageFileName : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(tmpDir).removeRecursively();
        QDir().mkpath(tmpDir + QStringLiteral("/wallpaper"));
        writeFile(tmpDir + QStringLiteral("/mine.xml"), "<a/>");
        writeFile(tmpDir + QStringLiteral("/locked.xml"), "<a/>");
        QFile::setPermissions(tmpDir + QStringLiteral("/locked.xml"), QFileDevice::WriteOwner);
        QFile::link(QStringLiteral("mine.xml"), tmpDir + QStringLiteral("/linked.xml"));
        clearFileNameClaims();
    }

    void nameIsTheOnesOrTheStandard_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("claimedBefore"); // owner that named it first, if any
        QTest::addColumn<QString>("result");
        const QString own = QStringLiteral("language_config.xml");
        QTest::newRow("an existing file") << "mine.xml" << own << QString() << "mine.xml";
        QTest::newRow("a file to be written") << "new.xml" << own << QString() << "new.xml";
        QTest::newRow("its own standard name") << own << own << QString() << own;
        QTest::newRow("a path") << "../mine.xml" << own << QString() << own;
        QTest::newRow("a folder of the tree") << "wallpaper" << own << QString() << own;
        QTest::newRow("a file its owner may not read") << "locked.xml" << own << QString() << own;
        QTest::newRow("a link") << "linked.xml" << own << QString() << own;
        QTest::newRow("the menu") << "menu.xml" << own << QString() << own;
        QTest::newRow("another page's file") << "call_config.xml" << own << QString() << own;
        QTest::newRow("a layout page's file") << "screen_layout.xml" << own << QString() << own;
        QTest::newRow("claimed by another page")
            << "shared.xml" << "screensaver_config.xml" << "background_config.xml" << "screensaver_config.xml";
        QTest::newRow("claimed by the same page before") << "shared.xml" << own << own << "shared.xml";
        QTest::newRow("a copy claimed by another page") << "custom.xml" << QString() << "screen_layout.xml" << QString();
    }
    void nameIsTheOnesOrTheStandard()
    {
        QFETCH(QString, named);
        QFETCH(QString, standard);
        QFETCH(QString, claimedBefore);
        QFETCH(QString, result);
        if (!claimedBefore.isEmpty())
            QCOMPARE(pageFileName(named, claimedBefore), named);
        StderrCapture capture;
        QCOMPARE(pageFileName(named, standard, standard.isEmpty() ? QStringLiteral("screen_display.xml") : QString()),
                 result);
        QCOMPARE(capture.take().isEmpty(), result == named);
    }

    // A fresh read of a package forgets the claims of the one before.
    void claimsEndWithTheRead()
    {
        QCOMPARE(pageFileName(QStringLiteral("shared.xml"), QStringLiteral("background_config.xml")),
                 QStringLiteral("shared.xml"));
        clearFileNameClaims();
        QCOMPARE(pageFileName(QStringLiteral("shared.xml"), QStringLiteral("screensaver_config.xml")),
                 QStringLiteral("shared.xml"));
    }
};

VC_TEST_MAIN(TestPageFileName)
#include "tst_PageFileName.moc"
