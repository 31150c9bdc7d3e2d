/*
 * Shows the interfaces in one box and the addresses of the chosen one in another, and hands the
 * chosen address back through selectedIp once Select accepts the dialog. Escape and the window's
 * close button leave it open.
 */
#include "InterfaceChooseDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

InterfaceChooseDialog::InterfaceChooseDialog(const QMap<QString, QStringList>& addresses, QWidget* parent)
    : QDialog(parent),
      hintLabel(
          new QLabel(tr("Detect multiple NIC with IP,Please specify the IP for Httpd server to monitor!"))),
      nicLabel(new QLabel(tr("Network Interface Card") + QLatin1Char(':'))), nicComboBox(new QComboBox),
      ipLabel(new QLabel(tr("Avaliable IP") + QLatin1Char(':'))), ipComboBox(new QComboBox),
      nicAddresses(addresses), selectButton(new QPushButton(tr("Select")))
{
    selectButton->setMaximumWidth(100);
    selectButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    // QMap keeps its keys sorted, so the first interface listed is the one whose addresses first()
    // fills in below. With no interfaces both boxes stay empty.
    nicComboBox->addItems(nicAddresses.keys());
    if (!nicAddresses.isEmpty())
        ipComboBox->addItems(nicAddresses.first());

    // Each pick of an interface clears the address box and refills it from the map with the picked
    // interface's addresses.
    connect(nicComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { changeIPBox(nicComboBox->itemText(index)); });
    connect(selectButton, &QPushButton::clicked, this, &InterfaceChooseDialog::doAddAction);

    auto* grid = new QGridLayout;
    grid->addWidget(hintLabel, 0, 0, 1, 3);
    grid->addWidget(nicLabel, 1, 0);
    grid->addWidget(nicComboBox, 1, 1);
    grid->addWidget(ipLabel, 2, 0);
    grid->addWidget(ipComboBox, 2, 1);
    auto* buttonBox = new QHBoxLayout;
    buttonBox->addWidget(selectButton);
    auto* mainBox = new QVBoxLayout;
    mainBox->addLayout(grid);
    mainBox->addLayout(buttonBox);
    setLayout(mainBox);
}

QString InterfaceChooseDialog::selectedIp() const
{
    return ipComboBox->currentText();
}

void InterfaceChooseDialog::changeIPBox(const QString& interfaceName)
{
    ipComboBox->clear();
    ipComboBox->addItems(nicAddresses.value(interfaceName));
}

void InterfaceChooseDialog::doAddAction()
{
    accept();
}

void InterfaceChooseDialog::reject() {}

// Ignoring the close request keeps the dialog up until Select accepts it.
void InterfaceChooseDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
