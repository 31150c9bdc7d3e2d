// The wallpaper page ("Screen Setting") of each product and its file,
// background_config.xml: what the page writes and reads back, what it takes
// from an opened package (and from one it cannot read), undo, a failed write
// and the file name a package gives. A row is a product.
#include "WallpaperPageFixture.h"

#include "TestFiles.h"
#include "TestMain.h"

// Qt runs init before and cleanup after every data row, so each row works on a page that the
// fixture's open has just built and that its close removes afterwards.
class TestWallpaperFileProducts : public QObject, private WallpaperPageFixture
{
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void choiceAndBoxRoundTrip_data() { addProductRows(); }
    void choiceAndBoxRoundTrip()
    {
        // The ninth default, or the last where a product has fewer.
        const int n = qMin(8, int(m_product.wallpapers.size()) - 1);
        // Pages down once for each full group before n and then presses n's place inside its
        // group; with a hypothetical group of 6 thumbnails, n = 8 means one click down and the
        // thumbnail at index 2.
        for (int i = 0; i < n / WallpaperPage::ThumbnailCount; ++i)
            button("downToolButton")->click();
        press(thumb(n % WallpaperPage::ThumbnailCount), Qt::LeftButton);
        const QString ninth = m_product.wallpapers.at(n);
        QCOMPARE(m_page->currentWallpaperPath(), inFolder(ninth));
        // With n of 0 the press may land on the picture the page opened with, so the unsaved state
        // is only asserted when a later default was picked.
        if (n > 0)
            QVERIFY(!m_setting->isSaved());
        box()->setChecked(true);
        // The box is on view only on products that have the disable-change row, yet it is ticked
        // on all of them before saving.
        QCOMPARE(box()->isVisibleTo(m_page), m_product.disableChangeRow);
        QVERIFY(m_setting->saveResult());
        QVERIFY(m_setting->isSaved());
        // The file holds the picture relative to the package, as wallpaper/ plus its file name.
        QVERIFY(readFile(path()).contains("<wallpaper>wallpaper/" + ninth.toUtf8() + "</wallpaper>"));
        // A product without the row never writes the box.
        QCOMPARE(readFile(path()).contains("<disable-change-wallpaper>1</disable-change-wallpaper>"),
                 m_product.disableChangeRow);

        // A second setting on the same path reads the written file back; the test expects the same
        // picture, the box only where the product writes it, and a saved state straight after
        // reading.
        const std::unique_ptr<WallpaperSetting> reopened(m_product.wallpaper(path()));
        reopened->readFormerConfigFile();
        auto* page = reopened->widget()->findChild<WallpaperPage*>();
        QCOMPARE(page->currentWallpaperPath(), inFolder(ninth));
        QCOMPARE(page->findChild<QCheckBox*>(QStringLiteral("checkbox"))->isChecked(),
                 m_product.disableChangeRow);
        QVERIFY(reopened->isSaved());
    }

    void readsAPackagesFile_data()
    {
        QTest::addColumn<ProfiledPageProduct>("product");
        QTest::addColumn<bool>("boxBefore");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QByteArray>("written"); // the wallpaper the page then writes; empty: not looked at
        // Builds a whole file with the given wallpaper text and the box set to 1, for the rows
        // that only vary the picture.
        auto file = [](const QByteArray& wallpaper) {
            return "<screen-display><background><wallpaper>" + wallpaper +
                   "</wallpaper></background><config><disable-change-wallpaper>1"
                   "</disable-change-wallpaper></config></screen-display>";
        };
        // Each product gets the same seven rows; boxBefore is the box's state before reading, so a
        // row can tell a box the file set from one the read left alone.
        for (const ProfiledPageProduct& p : profiledPageProducts()) {
            productRow(p, "relative") << false << file("wallpaper/default4.jpg") << "default4.jpg" << true
                                      << QByteArray("wallpaper/default4.jpg");
            // Of an absolute path only the file name is kept; the page shows it from its own
            // folder and writes it back as wallpaper/a.png.
            productRow(p, "absolute")
                << false << file("D:/pictures/a.png") << "a.png" << true << QByteArray("wallpaper/a.png");
            // A name that ends in a slash leaves an empty file name, so the page points at its
            // folder itself and writes wallpaper/ again.
            productRow(p, "trailing slash")
                << false << file("wallpaper/") << "" << true << QByteArray("wallpaper/");
            // The root is not named screen-display, and the picture taken is the second child of
            // background, default5.jpg, not the element named wallpaper.
            productRow(p, "other root, second child wins")
                << true
                << QByteArray("<menu><background><wallpaper>wallpaper/default2.jpg</wallpaper>"
                              "<x>wallpaper/default5.jpg</x></background><config>"
                              "<disable-change-wallpaper>1</disable-change-wallpaper></config></menu>")
                << "default5.jpg" << true << QByteArray();
            // A blank before the 1 makes the value not count as ticked, so a box that was ticked
            // before ends unticked.
            productRow(p, "absolute folders dropped, blank around 1")
                << true
                << QByteArray("<screen-display><background><wallpaper>/home/u/pics/a.png</wallpaper>"
                              "</background><config><disable-change-wallpaper> 1</disable-change-wallpaper>"
                              "</config></screen-display>")
                << "a.png" << false << QByteArray("wallpaper/a.png");
            // With another element first in config and no background, neither the box nor the
            // picture changes.
            productRow(p, "config with another first child keeps the box")
                << true
                << QByteArray("<screen-display><config><other/><disable-change-wallpaper>0"
                              "</disable-change-wallpaper></config></screen-display>")
                << "default1.png" << true << QByteArray();
            // A name of .. is not taken as a picture, so the page keeps default1.png and writes
            // that back.
            productRow(p, "dot dot is no picture")
                << true
                << QByteArray("<screen-display><background><wallpaper>wallpaper/..</wallpaper></background>"
                              "</screen-display>")
                << "default1.png" << true << QByteArray("wallpaper/default1.png");
        }
    }
    void readsAPackagesFile()
    {
        QFETCH(bool, boxBefore);
        QFETCH(QByteArray, body);
        QFETCH(QString, current);
        QFETCH(bool, checked);
        QFETCH(QByteArray, written);
        // Set before reading, so each row shows whether the file changed the box or left it as it
        // was.
        box()->setChecked(boxBefore);
        writeFile(path(), body);
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->currentWallpaperPath(), inFolder(current));
        QCOMPARE(box()->isChecked(), checked);
        // Reading a file makes its values the saved point, whatever the row.
        QVERIFY(m_setting->isSaved());
        // Rows with an empty written column check only what was read.
        if (written.isEmpty())
            return;
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(path()).contains("<wallpaper>" + written + "</wallpaper>"));
    }

    void anUnreadableFileChangesNothing_data()
    {
        // An empty body: there is no file.
        addProductRows<QByteArray>(
            "body", {{"missing", QByteArray()}, {"broken", QByteArray("<screen-display><background>")}});
    }
    void anUnreadableFileChangesNothing()
    {
        QFETCH(QByteArray, body);
        // Picks index 3, or the last default on a product with fewer than four.
        const int chosen = qMin(3, int(m_product.wallpapers.size()) - 1);
        box()->setChecked(true);
        press(thumb(chosen), Qt::LeftButton);
        if (!body.isEmpty())
            writeFile(path(), body);
        m_setting->readFormerConfigFile();
        // A missing or broken file keeps both earlier choices and does not make them the saved
        // point.
        QVERIFY(box()->isChecked());
        QCOMPARE(m_page->currentWallpaperPath(), inFolder(m_product.wallpapers.at(chosen)));
        QVERIFY(!m_setting->isSaved());
    }

    void openRestoresMissingDefaultsAndKeepsChangedOnes_data() { addProductRows(); }
    void openRestoresMissingDefaultsAndKeepsChangedOnes()
    {
        // Saving first puts the default pictures in the package's folder.
        QVERIFY(m_setting->saveResult());
        const int count = m_product.wallpapers.size();
        // The removed default is index 6 (or the last) and the changed one index 2 (or the one
        // before the last), so they differ whenever there are two or more: 3 defaults give indexes
        // 2 and 1.
        const QString removed = inFolder(m_product.wallpapers.at(qMin(6, count - 1)));
        // A product with one default picture has none left to change.
        const QString changed = count > 1 ? inFolder(m_product.wallpapers.at(qMin(2, count - 2))) : QString();
        QVERIFY(QFile::remove(removed));
        if (!changed.isEmpty())
            writeFile(changed, "changed");
        m_setting->readFormerConfigFile();
        // Reading the package brings a removed default back as a picture that decodes, but leaves
        // a default whose bytes were changed as it is.
        QVERIFY(!QImage(removed).isNull());
        if (!changed.isEmpty())
            QCOMPARE(readFile(changed), QByteArray("changed"));
    }

    void undoRestoresTheSavedValues_data() { addProductRows(); }
    void undoRestoresTheSavedValues()
    {
        QVERIFY(m_setting->saveResult());
        box()->setChecked(true);
        // Ticks the box, pages down and picks the first thumbnail there, so there are changes to
        // undo.
        button("downToolButton")->click();
        press(thumb(0), Qt::LeftButton);
        QVERIFY(!m_setting->isSaved());
        // The test expects undo to return to the saved group 0 and default1.png, with the box
        // unticked on products with the row and ticked on the others.
        m_setting->setFormerValues();
        QCOMPARE(box()->isChecked(), !m_product.disableChangeRow);
        QCOMPARE(m_page->currentWallpaperPath(), inFolder(QStringLiteral("default1.png")));
        QCOMPARE(m_page->currentGroup(), 0);
        QVERIFY(m_setting->isSaved());
    }

    void failedWriteIsNotSaved_data() { addProductRows(); }
    void failedWriteIsNotSaved()
    {
        // Ticked first so that there is a changed value to write when the write is made to fail.
        box()->setChecked(true);
        checkFailedWrite(*m_setting);
    }

    void formerFileNameMustBeAPlainName_data() { formerFileNameRows(); }
    void formerFileNameMustBeAPlainName()
    {
        QFETCH(QString, former);
        QFETCH(bool, taken);
        // The rows give a former name and whether the page takes it in place of the product's
        // background file name.
        checkFormerFileName(*m_setting, *m_product.backgroundFile, former, taken);
    }
};

VC_TEST_MAIN(TestWallpaperFileProducts)
#include "tst_WallpaperFileProducts.moc"
