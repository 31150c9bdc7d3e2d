// Menu rows: a column that was never given stays apart from an empty one, and
// rows are found by kind and key.
#include "MenuRow.h"
#include "TestMain.h"

#include <QTreeWidget>

// Qt Test runs each private slot below as a separate test function.
class TestMenuRow : public QObject
{
    Q_OBJECT
private slots:
    // A null QString means the column was never given, while "" counts as given. That holds even
    // after "x" is overwritten with "". Passing a null through MenuRow::setText leaves the column
    // unset.
    void notSetAndEmptyStayApart()
    {
        QTreeWidgetItem row;
        QVERIFY(!MenuRow::isSet(&row, DisplayNameColumn));
        QVERIFY(MenuRow::text(&row, DisplayNameColumn).isNull());
        MenuRow::setText(&row, DisplayNameColumn, QString());
        QVERIFY(!MenuRow::isSet(&row, DisplayNameColumn));
        MenuRow::setText(&row, DisplayNameColumn, QStringLiteral(""));
        QVERIFY(MenuRow::isSet(&row, DisplayNameColumn));
        QVERIFY(!MenuRow::text(&row, DisplayNameColumn).isNull());
        MenuRow::setText(&row, DisplayNameColumn, QStringLiteral("x"));
        MenuRow::setText(&row, DisplayNameColumn, QStringLiteral(""));
        QCOMPARE(MenuRow::text(&row, DisplayNameColumn), QString(""));
        QVERIFY(MenuRow::isSet(&row, DisplayNameColumn));

        // A null text stored the plain way still counts as not set.
        row.setText(ArgColumn, QString());
        QVERIFY(!MenuRow::isSet(&row, ArgColumn));
        MenuRow::setText(&row, ArgColumn, QStringLiteral(""));
        QVERIFY(MenuRow::isSet(&row, ArgColumn));

        // Copies keep the difference.
        std::unique_ptr<QTreeWidgetItem> copy(row.clone());
        // The clone keeps DisplayNameColumn marked as set, and BootColumn, never written on the
        // original, stays unset.
        QVERIFY(MenuRow::isSet(copy.get(), DisplayNameColumn));
        QVERIFY(!MenuRow::isSet(copy.get(), BootColumn));
    }

    // A fresh row has no check state at all. setChecked(false) creates one while leaving it
    // unchecked, so hasCheckState and isChecked answer different questions.
    void checkStates()
    {
        QTreeWidgetItem row;
        QVERIFY(!MenuRow::hasCheckState(&row));
        QVERIFY(!MenuRow::isChecked(&row));
        MenuRow::setChecked(&row, false);
        QVERIFY(MenuRow::hasCheckState(&row));
        MenuRow::setChecked(&row, true);
        QVERIFY(MenuRow::isChecked(&row));
    }

    void findByKindAndKey()
    {
        QTreeWidget tree;
        // Kind and function name are written through MenuRow::setText so they count as set, but
        // the label goes through the plain QTreeWidgetItem::setText.
        auto make = [](QTreeWidgetItem* parent, const char* kind, const char* func, const char* label) {
            auto* row = new QTreeWidgetItem(parent);
            MenuRow::setText(row, KindColumn, QLatin1String(kind));
            MenuRow::setText(row, FuncNameColumn, QLatin1String(func));
            row->setText(LabelColumn, QLatin1String(label));
            return row;
        };
        QTreeWidgetItem* root = tree.invisibleRootItem();
        QTreeWidgetItem* folder = make(root, "submenu", "Phone", "Phone");
        QTreeWidgetItem* link = make(folder, "link", "Phone", "Phone");
        QTreeWidgetItem* item = make(root, "item", "Phone", "Phone");
        QTreeWidgetItem* sms = make(root, "item", "VtMessage", "SMS");
        // The key is matched against the function-name column, not the label, and the kind picks
        // among folder, link and item, which all share "Phone". Lowercase "phone" still finds
        // item, so the match ignores case. "SMS" is only a label, so it finds nothing.
        QCOMPARE(MenuRow::findByKey(root, QStringLiteral("item"), QStringLiteral("phone")), item);
        QCOMPARE(MenuRow::findByKey(root, QStringLiteral("link"), QStringLiteral("Phone")), link);
        QCOMPARE(MenuRow::findByKey(root, QStringLiteral("item"), QStringLiteral("VtMessage")), sms);
        QVERIFY(!MenuRow::findByKey(root, QStringLiteral("item"), QStringLiteral("SMS")));
        // A null key matches no row.
        QVERIFY(!MenuRow::findByKey(root, QStringLiteral("item"), QString()));
        // preorder visits parents before their children and leaves out root itself.
        QCOMPARE(MenuRow::preorder(root), QList<QTreeWidgetItem*>({folder, link, item, sms}));

        // Rows move whole, wherever they stand.
        QCOMPARE(MenuRow::holder(item), root);
        QCOMPARE(MenuRow::holder(link), folder);
        QVERIFY(MenuRow::isInside(link, folder));
        // detach lifts folder out with link still under it, leaving the two other top-level rows.
        // insertChild at index 0 then puts folder back first.
        MenuRow::detach(folder);
        QCOMPARE(tree.topLevelItemCount(), 2);
        QCOMPARE(folder->child(0), link);
        root->insertChild(0, folder);
        QCOMPARE(tree.topLevelItem(0), folder);
    }
};

VC_TEST_MAIN(TestMenuRow)
#include "tst_MenuRow.moc"
