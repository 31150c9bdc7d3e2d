// Each product's drag palette and its entries: what the product's catalogue
// puts on the two benches and where, paging and bench switching, imported
// applications, check marks, captions and their retranslation, and the
// shape of an entry. A row of each table is one product (LayoutProducts.h).

#include "LayoutProducts.h"
#include "TestMain.h"

#include <QImage>
#include <QDomDocument>
#include <QToolButton>

namespace {

std::unique_ptr<PaletteWidget> newPalette()
{
    QFETCH(QString, product);
    return layoutProduct(product).newPalette();
}

// A palette over a catalogue of n applications (and no applets).
void fillWithApps(PaletteWidget& palette, int n)
{
    QFile file(QStringLiteral("apps.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<menu>");
    for (int i = 0; i < n; ++i)
        file.write(QStringLiteral("<item func-name=\"App%1\"/>").arg(i).toUtf8());
    file.write("</menu>");
    file.close();
    palette.reloadCatalogue(QStringLiteral("apps.xml"));
    QCOMPARE(palette.iconList().size(), n);
}

QList<int> range(int first, int count)
{
    QList<int> result;
    for (int i = 0; i < count; ++i)
        result << first + i;
    return result;
}

} // namespace

class TestPaletteLayoutProducts : public QObject
{
    Q_OBJECT

private slots:
    void paletteFromTheCatalogue_data()
    {
        addProductColumn();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("apps");
        QTest::addColumn<int>("appPages");
        QTest::addColumn<int>("applets");
        QTest::addColumn<int>("appletPages");
        QTest::addColumn<int>("keyIndex");
        QTest::addColumn<QStringList>("keys"); // from keyIndex on
        QTest::addColumn<QString>("firstApplet");
        QTest::addColumn<QString>("firstAppletCaption");
        QTest::addColumn<QPoint>("seventhApp");
        QTest::addColumn<QPoint>("sixthApplet");
        QTest::addColumn<QList<int>>("firstAppletPage");
        QTest::addColumn<QList<int>>("lastAppPage");
        QTest::addColumn<QRect>("rightArrow");
        QTest::addColumn<QSize>("appEntry");
        QTest::addColumn<QSize>("appletEntry");
        QTest::addColumn<QRect>("appletPicture");
        QTest::addColumn<QString>("fifthCaption");
        QTest::newRow("fenzic") << "fenzic" << QSize(542, 92) << 28 << 6 << 17 << 4 << 17
                                << QStringList{"FileManager", "Calendar", "Calculator"} << "MPK(6X1) applet"
                                << "MPK(4X4)" << QPoint(137, 0) << QPoint(40, 0) << range(0, 5)
                                << range(25, 3) << QRect(514, 0, 28, 92) << QSize(97, 92) << QSize(97, 92)
                                << QRect(5, 24, 80, 56) << "SMS";
        QTest::newRow("esquin") << "esquin" << QSize(480, 80) << 26 << 6 << 15 << 4 << 2
                                << QStringList{"Call History", "Phone"} << "MPK(6X1) applet"
                                << "MPK(5X3)" << QPoint(120, 0) << QPoint(150, 0) << range(0, 4)
                                << range(25, 1) << QRect(440, 0, 40, 80) << QSize(80, 80) << QSize(100, 80)
                                << QRect(20, 24, 60, 50) << "SMS";
        QTest::newRow("halvic") << "halvic" << QSize(480, 80) << 20 << 4 << 12 << 3 << 0
                                << QStringList{"Phone", "Contacts", "CallHistory", "Conference", "Schedule"}
                                << "Account name (5x3) applet"
                                << "Account name (5x3)" << QPoint(120, 0) << QPoint(150, 0) << range(0, 4)
                                << range(15, 5) << QRect(440, 0, 40, 80) << QSize(80, 80) << QSize(100, 80)
                                << QRect(20, 24, 60, 50) << "Schedule";
        // No applet; names no table captions show as they are.
        QTest::newRow("gorvid") << "gorvid" << QSize(480, 80) << 16 << 4 << 0 << 1 << 0
                                << QStringList{"Call",     "Camera",      "Contacts",
                                               "Schedule", "CallHistory", "Voice Mail"}
                                << QString() << QString() << QPoint(120, 0) << QPoint() << QList<int>()
                                << range(15, 1) << QRect(440, 0, 40, 80) << QSize(80, 80) << QSize(100, 80)
                                << QRect(20, 24, 60, 50) << "CallHistory";
    }
    void paletteFromTheCatalogue()
    {
        QFETCH(QString, product);
        QFETCH(int, keyIndex);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, firstAppletPage);
        QFETCH(QList<int>, lastAppPage);
        const LayoutProfile& p = layoutProduct(product).profile();
        const auto palette = newPalette();
        QTEST(palette->size(), "size");
        QTEST(int(palette->iconList().size()), "apps");
        QTEST(palette->iconPageCount(), "appPages");
        QTEST(int(palette->appletList().size()), "applets");
        QTEST(palette->appletPageCount(), "appletPages");
        QCOMPARE(keysOf(palette->iconList()).mid(keyIndex, keys.size()), keys);
        QTEST(palette->iconList().at(4)->displayText(), "fifthCaption");
        QTEST(palette->iconList().at(6)->pos(), "seventhApp");
        QTEST(palette->rightArrowButton()->geometry(), "rightArrow");
        QCOMPARE(palette->rightArrowButton()->iconSize(), palette->rightArrowButton()->size());
        QTEST(palette->iconList().first()->size(), "appEntry");
        if (!palette->appletList().isEmpty()) {
            QTEST(palette->appletList().first()->matchText(), "firstApplet");
            QTEST(palette->appletList().first()->displayText(), "firstAppletCaption");
            QTEST(palette->appletList().at(5)->pos(), "sixthApplet");
            QTEST(palette->appletList().first()->size(), "appletEntry");
            QTEST(palette->appletList().first()->iconLabel()->geometry(), "appletPicture");
        }
        // Every entry has its caption and its pictures: applications drag
        // their 72 by 72 picture, applets their drag picture.
        for (PaletteIcon* entry : palette->iconList()) {
            QVERIFY2(!entry->displayText().isEmpty(), qPrintable(entry->matchText()));
            QCOMPARE(entry->pixmap().size(), QSize(72, 72));
            QCOMPARE(entry->iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
        }
        for (PaletteIcon* entry : palette->appletList()) {
            QVERIFY2(!entry->displayText().isEmpty(), qPrintable(entry->matchText()));
            QCOMPARE(entry->pixmap().size(), dragPicture(p, entry->matchText()).size());
            QVERIFY(!entry->pixmap().isNull());
            QVERIFY(!entry->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        }

        QCOMPARE(shownOf(palette->iconList()), range(0, 5));
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        QVERIFY(palette->rightArrowButton()->isEnabled());
        // The last page holds what is left.
        for (int page = 1; page < palette->iconPageCount(); ++page)
            palette->rightArrowButton()->click();
        QCOMPARE(shownOf(palette->iconList()), lastAppPage);
        QVERIFY(!palette->rightArrowButton()->isEnabled());

        palette->receiveBenchChangeSignal(1);
        QCOMPARE(shownOf(palette->appletList()), firstAppletPage);
        // An empty bench has one page and nowhere to go.
        QCOMPARE(palette->rightArrowButton()->isEnabled(), !palette->appletList().isEmpty());
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        if (palette->appletList().isEmpty())
            return;
        for (int page = 1; page < palette->appletPageCount(); ++page)
            palette->rightArrowButton()->click();
        QVERIFY(!palette->rightArrowButton()->isEnabled());
        QVERIFY(!palette->appletList().last()->isHidden());
    }

    void pagingTwelveEntries_data()
    {
        addProductColumn();
        QTest::addColumn<QPoint>("seventh");
        QTest::newRow("fenzic") << "fenzic" << QPoint(137, 0);
        QTest::newRow("esquin") << "esquin" << QPoint(120, 0);
    }
    void pagingTwelveEntries()
    {
        const auto palette = newPalette();
        fillWithApps(*palette, 12);
        QCOMPARE(palette->iconPageCount(), 3);
        QCOMPARE(shownOf(palette->iconList()), range(0, 5));
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        QVERIFY(palette->rightArrowButton()->isEnabled());
        QTEST(palette->iconList().at(6)->pos(), "seventh");
        palette->rightArrowButton()->click();
        palette->rightArrowButton()->click();
        QCOMPARE(shownOf(palette->iconList()), range(10, 2));
        QVERIFY(!palette->rightArrowButton()->isEnabled());
        QVERIFY(palette->leftArrowButton()->isEnabled());
        palette->rightArrowClick_Slot();
        QCOMPARE(palette->iconPage(), 3);
        palette->leftArrowButton()->click();
        QCOMPARE(shownOf(palette->iconList()), range(5, 5));
        QVERIFY(palette->rightArrowButton()->isEnabled());
    }

    void arrowsForFiveAndSix_data()
    {
        addProductColumn();
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("right");
        for (const LayoutProduct& p : layoutProducts()) {
            QTest::addRow("%s five", qPrintable(p.name)) << p.name << 5 << false;
            QTest::addRow("%s six", qPrintable(p.name)) << p.name << 6 << true;
            QTest::addRow("%s none", qPrintable(p.name)) << p.name << 0 << false;
        }
    }
    void arrowsForFiveAndSix()
    {
        QFETCH(int, entries);
        const auto palette = newPalette();
        fillWithApps(*palette, entries);
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        QTEST(palette->rightArrowButton()->isEnabled(), "right");
        QCOMPARE(palette->iconPageCount(), 1 + (entries > 5 ? 1 : 0));
    }

    void benches_data()
    {
        addProductColumn();
        QTest::addColumn<QList<int>>("secondAppletPage");
        QTest::addColumn<QPoint>("importAt"); // an import after the built-in applications
        QTest::newRow("fenzic") << "fenzic" << range(5, 5) << QPoint(331, 0);
        QTest::newRow("esquin") << "esquin" << range(4, 4) << QPoint(120, 0);
    }
    void benches()
    {
        QFETCH(QList<int>, secondAppletPage);
        const auto palette = newPalette();
        QVERIFY(palette->iconsShown());
        palette->rightArrowButton()->click();
        palette->rightArrowButton()->click();
        QCOMPARE(palette->iconPage(), 3);
        // "Add Icon" starts the applications over.
        palette->receiveBenchChangeSignal(0);
        QCOMPARE(palette->iconPage(), 1);
        QCOMPARE(shownOf(palette->iconList()), range(0, 5));
        palette->receiveBenchChangeSignal(1);
        QVERIFY(palette->appletsShown());
        QVERIFY(!palette->iconsShown());
        QVERIFY(shownOf(palette->iconList()).isEmpty());
        palette->rightArrowButton()->click();
        QCOMPARE(shownOf(palette->appletList()), secondAppletPage);
        // "Add Widget" again keeps the applets' page; an unknown bench changes nothing.
        palette->receiveBenchChangeSignal(1);
        QCOMPARE(palette->appletPage(), 2);
        palette->receiveBenchChangeSignal(7);
        QVERIFY(palette->appletsShown());
        QCOMPARE(palette->appletPage(), 2);
        // "Add Icon" and back starts the applets over.
        palette->receiveBenchChangeSignal(0);
        QCOMPARE(shownOf(palette->iconList()), range(0, 5));
        palette->receiveBenchChangeSignal(1);
        QCOMPARE(palette->appletPage(), 1);
        // An import while the applets show stays hidden, and the pages stay as many.
        const int pages = palette->iconPageCount();
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        QVERIFY(palette->iconList().last()->isHidden());
        QCOMPARE(palette->iconPageCount(), pages);
        QTEST(palette->iconList().last()->pos(), "importAt");
    }

    void importedApplications_data() { addProductRows(); }
    void importedApplications()
    {
        QFETCH(QString, product);
        const auto palette = newPalette();
        fillWithApps(*palette, 5);
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                  QStringLiteral("org.tetris.Main"), QSize(1, 1));
        QCOMPARE(palette->iconList().size(), 6);
        PaletteIcon* tetris = palette->iconList().last();
        QCOMPARE(tetris->displayText(), QStringLiteral("Tetris"));
        QCOMPARE(tetris->pixmap().toImage(),
                 QPixmap(layoutProduct(product).profile().importedAppPicture).toImage());
        QCOMPARE(tetris->pixmap().size(), QSize(72, 72));
        QVERIFY(palette->rightArrowButton()->isEnabled());
        QCOMPARE(tetris->pos(), QPoint(40, 0));
        // The menu announces it again on every reread: still one entry.
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        QCOMPARE(palette->iconList().size(), 6);
        QCOMPARE(palette->thirdPartyApps(), QStringList{QStringLiteral("Tetris")});

        // While applets show, a new entry stays hidden.
        palette->receiveBenchChangeSignal(1);
        palette->addThirdPartyApp(QStringLiteral("Chess"), QString(), QString(), QSize(1, 1));
        QVERIFY(palette->iconList().last()->isHidden());

        palette->removeThirdPartyApp(QStringLiteral("Tetris"), QString(), QString());
        QCOMPARE(keysOf(palette->iconList()).last(), QStringLiteral("Chess"));
        QCOMPARE(palette->iconList().last()->pos(), QPoint(40, 0));
        // Only an entry whose caption and key both are the name goes.
        palette->removeThirdPartyApp(QStringLiteral("App0"), QString(), QString());
        QCOMPARE(palette->iconList().size(), 6);
    }

    void importNamedLikeABuiltInApplication_data() { addProductRows(); }
    void importNamedLikeABuiltInApplication()
    {
        const auto palette = newPalette();
        const int apps = palette->iconList().size();
        palette->addThirdPartyApp(QStringLiteral("Browser"), QString(), QString(), QSize(1, 1));
        palette->addThirdPartyApp(QStringLiteral("Browser"), QString(), QString(), QSize(1, 1));
        QCOMPARE(palette->iconList().size(), apps + 1);
        // The import goes; the built-in entry of the same name stays, also
        // when the menu deletes a second import of that name.
        palette->removeThirdPartyApp(QStringLiteral("Browser"), QString(), QString());
        palette->removeThirdPartyApp(QStringLiteral("Browser"), QString(), QString());
        QCOMPARE(palette->iconList().size(), apps);
        QCOMPARE(keysOf(palette->iconList()).count(QStringLiteral("Browser")), 1);
        QVERIFY(palette->thirdPartyApps().isEmpty());
    }

    void removalLeavesThePageAsItWas_data() { addProductRows(); }
    void removalLeavesThePageAsItWas()
    {
        const auto palette = newPalette();
        fillWithApps(*palette, 6);
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        palette->removeThirdPartyApp(QStringLiteral("Tetris"), QString(), QString());
        QCOMPARE(shownOf(palette->iconList()), range(0, 5));
    }

    void checkMarksByExactName_data() { addProductRows(); }
    void checkMarksByExactName()
    {
        const auto palette = newPalette();
        palette->changeIconCheckState(QStringLiteral("Calendar"), false);
        for (PaletteIcon* entry : palette->iconList())
            QCOMPARE(entry->isChecked(), entry->matchText() != QLatin1String("Calendar"));
        // "Calendar applet" is another name.
        for (PaletteIcon* entry : palette->appletList())
            QVERIFY(entry->isChecked());
        palette->changeIconCheckState(QStringLiteral("Calendar"), true);
        for (PaletteIcon* entry : palette->iconList())
            QVERIFY(entry->isChecked());
        palette->changeIconCheckState(QStringLiteral("Nothing"), false);
    }

    void languageChangeRecaptionsFromKeys_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("firstAppletCaption");
        QTest::newRow("fenzic") << "fenzic"
                                << "MPK(4X4)";
        QTest::newRow("esquin") << "esquin"
                                << "MPK(5X3)";
    }
    void languageChangeRecaptionsFromKeys()
    {
        const auto palette = newPalette();
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(palette.get(), &change);
        QCOMPARE(palette->iconList().at(4)->displayText(), QStringLiteral("SMS"));
        QTEST(palette->appletList().at(0)->displayText(), "firstAppletCaption");
        QCOMPARE(palette->iconList().last()->displayText(), QStringLiteral("Tetris"));
    }

    void catalogueForms_data()
    {
        addProductColumn();
        QTest::addColumn<QStringList>("appletCaptions");
        QTest::addColumn<QSize>("voiceMailPicture");
        QTest::addColumn<QSize>("accountPicture");
        QTest::newRow("fenzic") << "fenzic"
                                << QStringList{"Account(2X2)", "Music", "RSSNews", "Settings", "Settings"}
                                << QSize(72, 72) << QSize(158, 115);
        // Esquin has no Voice Mail, nor its picture.
        QTest::newRow("esquin") << "esquin"
                                << QStringList{"Account(3X2)", "Music", "RSSNews", "Settings", "Settings"}
                                << QSize(0, 0) << QSize(260, 120);
    }
    void catalogueForms()
    {
        // Folders are walked, element names and keys are case-sensitive, an
        // item may carry its own applet, and a key without a caption keeps
        // an empty one.
        const auto palette = newPalette();
        palette->reloadCatalogue(testData("layout_palette_variants.xml"));
        QCOMPARE(keysOf(palette->iconList()), (QStringList{"Voice Mail", "VtMessage", "Music", "Clock",
                                                           "settings", "settings", "Unlisted"}));
        QCOMPARE(captionsOf(palette->iconList()),
                 (QStringList{"Voice Mail", "SMS", "Music", "Clock", "Settings", "Settings", ""}));
        QCOMPARE(keysOf(palette->appletList()),
                 (QStringList{"Account(2X1) applet", "Music_applet", "RSSNews applet", "x_applet",
                              "Settings_applet"}));
        QTEST(captionsOf(palette->appletList()), "appletCaptions");
        // Voice Mail keeps its blank in the picture name; an unknown name has no picture.
        QTEST(palette->iconList().at(0)->pixmap().size(), "voiceMailPicture");
        QVERIFY(palette->iconList().at(6)->pixmap().isNull());
        QTEST(palette->appletList().at(0)->pixmap().size(), "accountPicture");
    }

    void combinedFormKeysAreCaseSensitive_data() { addProductRows(); }
    void combinedFormKeysAreCaseSensitive()
    {
        const auto palette = newPalette();
        palette->reloadCatalogue(QStringLiteral("missing.xml"));
        QDomDocument doc;
        doc.setContent(QStringLiteral("<menu><item func-name=\"Settings\" applet-name=\"S_applet\"/>"
                                      "<item func-name=\"settings\"/></menu>"));
        for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
            palette->buildPaletteEntry(n.toElement());
        QCOMPARE(captionsOf(palette->iconList()), (QStringList{"", ""}));
    }

    void entryShapes_data()
    {
        addProductColumn();
        QTest::addColumn<QSize>("appSize");
        QTest::addColumn<QRect>("appPicture");
        QTest::addColumn<QRect>("appCaption");
        QTest::addColumn<QSize>("appletSize");
        QTest::addColumn<QRect>("appletPicture");
        QTest::addColumn<QRect>("appletCaption");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QSize>("previewShown"); // fitted, keeping the aspect ratio
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("newCaption"); // the product's "applet" suffix stripped
        QTest::newRow("fenzic") << "fenzic" << QSize(97, 92) << QRect(24, 24, 48, 48) << QRect(0, 0, 97, 24)
                                << QSize(97, 92) << QRect(5, 24, 80, 56) << QRect(0, 0, 97, 24)
                                << QSize(178, 130) << QSize(76, 56) << "Music_applet"
                                << "Music";
        QTest::newRow("esquin") << "esquin" << QSize(80, 80) << QRect(16, 24, 48, 48) << QRect(0, 0, 80, 24)
                                << QSize(100, 80) << QRect(20, 24, 60, 50) << QRect(0, 0, 100, 20)
                                << QSize(240, 102) << QSize(60, 25) << "Music applet"
                                << "Music ";
    }
    void entryShapes()
    {
        QFETCH(QString, product);
        QFETCH(QSize, preview);
        QFETCH(QString, newName);
        const LayoutProduct& described = layoutProduct(product);
        const auto picture = [](const QString& file, const QSize& size) {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(Qt::darkCyan);
            return image.save(file) ? file : QString();
        };
        const auto app = described.newAppEntry(picture(QStringLiteral("clock.png"), QSize(72, 72)),
                                               QStringLiteral("Clock"), QStringLiteral("Clock"));
        QTEST(app->size(), "appSize");
        QVERIFY(app->isHidden());
        QVERIFY(app->isChecked());
        QTEST(app->iconLabel()->geometry(), "appPicture");
        QCOMPARE(app->iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
        QTEST(app->textLabel()->geometry(), "appCaption");

        const QString name = QStringLiteral("MPK(6X1) applet");
        const auto applet = described.newAppletEntry(picture(QStringLiteral("preview.png"), preview),
                                                     picture(QStringLiteral("mpk.png"), QSize(420, 178)), name, name);
        QTEST(applet->size(), "appletSize");
        QTEST(applet->iconLabel()->geometry(), "appletPicture");
        QTEST(applet->iconLabel()->pixmap(Qt::ReturnByValue).size(), "previewShown");
        QTEST(applet->textLabel()->geometry(), "appletCaption");
        QCOMPARE(applet->textLabel()->text(), QStringLiteral("MPK(6X1) "));
        QCOMPARE(applet->displayText(), name);
        QCOMPARE(applet->pixmap().size(), QSize(420, 178));
        // A new caption loses the suffix too.
        applet->setDisplayText(newName);
        QTEST(applet->textLabel()->text(), "newCaption");
        QCOMPARE(applet->displayText(), newName);
    }

    void unreadableCatalogueLeavesAnEmptyPalette_data() { addProductRows(); }
    void unreadableCatalogueLeavesAnEmptyPalette()
    {
        const auto palette = newPalette();
        palette->reloadCatalogue(QStringLiteral("missing.xml"));
        QVERIFY(palette->iconList().isEmpty());
        QVERIFY(palette->appletList().isEmpty());
        QCOMPARE(palette->iconPageCount(), 1);
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        QVERIFY(!palette->rightArrowButton()->isEnabled());
    }
};

VC_TEST_MAIN(TestPaletteLayoutProducts)
#include "tst_PaletteLayoutProducts.moc"
