#pragma once
// Lets the user pick, per network interface, the IPv4 address on which the
// HTTP server is to be reached. Only "Select" ends it.

#include <QDialog>
#include <QMap>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

class InterfaceChooseDialog : public QDialog
{
    Q_OBJECT

public:
    // nicAddresses: interface name to the texts of its IPv4 addresses; at least one interface.
    explicit InterfaceChooseDialog(const QMap<QString, QStringList>& nicAddresses, QWidget* parent = nullptr);

    QString selectedIp() const;

public slots:
    void changeIPBox(const QString& interfaceName);
    void doAddAction();
    // Escape would end the dialog without a choice; it stays open instead.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* hintLabel;
    QLabel* nicLabel;
    QComboBox* nicComboBox;
    QLabel* ipLabel;
    QComboBox* ipComboBox;
    QMap<QString, QStringList> nicAddresses;
    QPushButton* selectButton;
};
