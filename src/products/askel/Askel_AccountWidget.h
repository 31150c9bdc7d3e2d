#pragma once
// The Askel account page: three SIP accounts in acct.xml. Built by the page
// but never listed, so nothing shows, reads or writes it while the program
// runs.

#include "ThreeAccountPage.h"

class Askel_AccountWidget : public ThreeAccountPage
{
    Q_OBJECT
public:
    explicit Askel_AccountWidget(QWidget* parent = nullptr);

    // True, and the page saved, only when the file is in place.
    bool writeAccountFile(const QString& fileName) { return writeConfigFile(fileName); }
    // A file that cannot be read or parsed leaves the page as it was.
    void readAccountFile(const QString& fileName) { readConfigFile(fileName); }
};
