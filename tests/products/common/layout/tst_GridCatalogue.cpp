// The grid editor's catalogue: records read from a menu catalogue, and the
// imported applications that come and go with the menu editor.

#include "GridCatalogue.h"
#include "TestMain.h"

namespace {
// Joins the compile-time test data directory and the file name with one slash; VC_TESTDATA_DIR has
// to be a string literal, because it is pasted next to "/" before QStringLiteral sees it.
QString data(const char* name)
{
    return QStringLiteral(VC_TESTDATA_DIR "/") + QLatin1String(name);
}

// Keeps catalogue order, so comparing the result checks the order of the records as well as which
// names are there.
QStringList names(const GridCatalogue& c)
{
    QStringList result;
    for (const auto& r : c.records())
        result << r.name;
    return result;
}
} // namespace

class TestGridCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void builtInCatalogue()
    {
        GridCatalogue c;
        QVERIFY(c.read(data("layout_menuAll.xml")));
        QCOMPARE(c.size(), 45);
        // Records 0 to 27 are favorites and 28 to 44 applets, 28 + 17 = 45, so reading keeps the
        // file's order and does not sort by kind or name.
        for (int i = 0; i < 28; ++i)
            QCOMPARE(c.records().at(i).kind, QStringLiteral("favorite"));
        for (int i = 28; i < 45; ++i)
            QCOMPARE(c.records().at(i).kind, QStringLiteral("appwidget"));
        QCOMPARE(c.records().at(0).name, QStringLiteral("Settings"));
        QCOMPARE(c.records().at(28).name, QStringLiteral("MPK(6X1) applet"));
        QCOMPARE(c.records().at(28).className, QStringLiteral("com.ruzevi.module.mpk.widget.SixMPKWidget"));
        QCOMPARE(c.kindOf(QStringLiteral("Voice Mail")), QStringLiteral("favorite"));
        // An unknown name gives an empty kind, not an error; callers tell "not in the catalogue"
        // by isEmpty().
        QVERIFY(c.kindOf(QStringLiteral("Unknown")).isEmpty());
    }

    void elementRules()
    {
        GridCatalogue c;
        QVERIFY(c.read(data("layout_catalogue_variants.xml")));
        QCOMPARE(names(c), (QStringList{"Music", "Music_applet", "calendar", "calendar_applet", "alarmclock",
                                        "clock_applet", "Notes applet", "Ruler", "Portal"}));
        const auto& r = c.records();
        // Applet of an item: its own pair only when both attributes are there.
        QCOMPARE(r.at(1).kind, QStringLiteral("appwidget"));
        QCOMPARE(r.at(1).packageName, QStringLiteral("com.android.music"));
        QCOMPARE(r.at(3).packageName, QStringLiteral("com.cal"));
        QCOMPARE(r.at(3).className, QStringLiteral("com.cal.Main"));
        QCOMPARE(r.at(5).packageName, QStringLiteral("com.clock.w"));
        QCOMPARE(r.at(5).className, QStringLiteral("com.clock.w.Provider"));
        QCOMPARE(r.at(6).kind, QStringLiteral("appwidget"));
        // A link: icon as package, the last link-url as class.
        QCOMPARE(r.at(8).kind, QStringLiteral("linkwidget"));
        QCOMPARE(r.at(8).packageName, QStringLiteral("portal.png"));
        QCOMPARE(r.at(8).className, QStringLiteral("http://second.example"));
        // The same class twice: first and last records differ.
        QCOMPARE(c.firstIndexOfClass(QStringLiteral("com.android.music.Main")), 0);
        // Music at index 0 and its applet at index 1 share com.android.music.Main, so a lookup by
        // class has to say which end it wants: 0 from the front, 1 from the back.
        QCOMPARE(c.lastIndexOfClass(QStringLiteral("com.android.music.Main")), 1);
    }

    void unusableCatalogueKeepsOrEmpties()
    {
        GridCatalogue c;
        QVERIFY(c.read(data("layout_menuAll.xml")));
        // Missing file and wrong root keep the records.
        QVERIFY(!c.read(data("layout_no_such_file.xml")));
        // Both failures return false before the list is touched, so the 45 records read above stay
        // usable.
        QCOMPARE(c.size(), 45);
        QVERIFY(!c.read(data("layout_desktop_other_root.xml")));
        QCOMPARE(c.size(), 45);
        // A menu without any known element empties them.
        QVERIFY(!c.read(data("layout_catalogue_unknown_only.xml")));
        // This false return is the odd one out: the old records are gone, so a false result alone
        // does not tell whether the catalogue was kept.
        QVERIFY(c.isEmpty());
    }

    void importedApplications()
    {
        GridCatalogue c;
        QVERIFY(c.read(data("layout_menuAll.xml")));
        // A copy by value, taken before any import, so the comparison after remove() shows the
        // built-in list came back unchanged and in the same order.
        const auto before = c.records();
        c.addImported(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                      QStringLiteral("org.tetris.Main"));
        // The same name again leaves the size at 46, not 47, and the last record now carries
        // org.tetris2: a repeated import replaces the earlier imported record instead of adding a
        // second one.
        c.addImported(QStringLiteral("Tetris"), QStringLiteral("org.tetris2"),
                      QStringLiteral("org.tetris2.Main"));
        QCOMPARE(c.size(), 46);
        QCOMPARE(c.records().last().packageName, QStringLiteral("org.tetris2"));
        QCOMPARE(c.records().last().kind, QStringLiteral("favorite"));
        // isImported depends on where the record came from, not on the name existing: Settings is
        // in the catalogue but was read from the menu file, so it gives false.
        QVERIFY(c.isImported(QStringLiteral("Tetris")));
        QVERIFY(!c.isImported(QStringLiteral("Settings")));
        QVERIFY(c.remove(QStringLiteral("Tetris")));
        QCOMPARE(names(c), [&] {
            QStringList n;
            for (const auto& r : before)
                n << r.name;
            return n;
        }());
        // No imported record named Tetris is left, so the second remove reports false and changes
        // nothing.
        QVERIFY(!c.remove(QStringLiteral("Tetris")));

        // An imported application named like a built-in one takes only its own record.
        c.addImported(QStringLiteral("Music"), QStringLiteral("org.music"), QStringLiteral("org.music.Main"));
        QVERIFY(c.remove(QStringLiteral("Music")));
        QCOMPARE(c.kindOf(QStringLiteral("Music")), QStringLiteral("favorite"));
        QCOMPARE(c.records().at(c.indexOfName(QStringLiteral("Music"))).packageName,
                 QStringLiteral("com.android.music"));

        // Empty package and class are accepted for an imported record.
        c.addImported(QStringLiteral("A"), {}, {});
        c.addImported(QStringLiteral("B"), {}, {});
        // With an empty keep list every imported record goes; their names come back in the order
        // they were added, and the size returns to the 45 read from the file.
        QCOMPARE(c.removeImportedExcept({}), (QStringList{"A", "B"}));
        QCOMPARE(c.size(), 45);
    }
};

VC_TEST_MAIN(TestGridCatalogue)
#include "tst_GridCatalogue.moc"
