#pragma once
// The Halvic contacts page ("Contacts Setting"), a stand-in until its editor
// is built: it takes the contacts file name an opened menu.xml gives.

#include "HalvicPendingPage.h"
#include "Setting.h"

namespace Halvic {

class Halvic_PhonebookSetting : public HalvicPendingPage<Setting>
{
    Q_OBJECT
public:
    Halvic_PhonebookSetting(QString filePath, QString title);
};

} // namespace Halvic
