/*
 * Tests InterfaceChooseDialog, built from a map of interface names to address lists. One combo box
 * lists the interfaces and the other lists the addresses of the current interface. selectedIp
 * returns the chosen address. The second test shows that close() and Escape leave the dialog open,
 * and that clicking Select accepts it.
 */
#include "InterfaceChooseDialog.h"
#include "TestMain.h"

#include <QComboBox>
#include <QPushButton>

namespace {
// Returns all entry texts of a combo box, in order.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}
} // namespace

class TestInterfaceChooseDialog : public QObject
{
    Q_OBJECT

private slots:
    void addressesFollowTheInterface();
    void onlySelectEndsIt();
};

void TestInterfaceChooseDialog::addressesFollowTheInterface()
{
    const QMap<QString, QStringList> nics = {{"wlan0", {"192.168.1.7", "192.168.1.8"}},
                                             {"eth0", {"10.0.0.5"}}};
    InterfaceChooseDialog dialog(nics);
    const QList<QComboBox*> boxes = dialog.findChildren<QComboBox*>();
    QCOMPARE(boxes.size(), 2);
    // Child order is not relied on: whichever box contains eth0 is the interface box.
    QComboBox* nicBox = items(boxes[0]).contains(QStringLiteral("eth0")) ? boxes[0] : boxes[1];
    QComboBox* ipBox = nicBox == boxes[0] ? boxes[1] : boxes[0];

    // QMap keeps keys sorted, so eth0 comes before wlan0 even though wlan0 was listed first. The
    // address box starts with eth0's addresses.
    QCOMPARE(items(nicBox), QStringList({"eth0", "wlan0"}));
    QCOMPARE(items(ipBox), QStringList({"10.0.0.5"}));
    nicBox->setCurrentIndex(1);
    QCOMPARE(items(ipBox), QStringList({"192.168.1.7", "192.168.1.8"}));
    // After switching interfaces, selectedIp is the first address of the new list.
    QCOMPARE(dialog.selectedIp(), QStringLiteral("192.168.1.7"));
    nicBox->setCurrentIndex(0);
    QCOMPARE(items(ipBox), QStringList({"10.0.0.5"}));
    // An interface name missing from the map leaves the address box empty.
    dialog.changeIPBox(QStringLiteral("nothing"));
    QCOMPARE(ipBox->count(), 0);
}

void TestInterfaceChooseDialog::onlySelectEndsIt()
{
    InterfaceChooseDialog dialog({{"eth0", {"10.0.0.5", "10.0.0.6"}}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // close() returns false and the dialog stays visible.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());

    dialog.findChildren<QComboBox*>().last()->setCurrentIndex(1);
    QPushButton* select = dialog.findChild<QPushButton*>();
    QVERIFY(select);
    QCOMPARE(select->text(), QStringLiteral("Select"));
    QTest::mouseClick(select, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedIp(), QStringLiteral("10.0.0.6"));
}

VC_TEST_MAIN(TestInterfaceChooseDialog)
#include "tst_InterfaceChooseDialog.moc"
