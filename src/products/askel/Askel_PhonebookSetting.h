#pragma once
// The Askel contacts page (phonebook_config.xml); a stand-in until its editor is built.

#include "AskelPendingPage.h"

namespace Askel {

class Askel_PhonebookSetting : public AskelPendingPage
{
    Q_OBJECT
public:
    using AskelPendingPage::AskelPendingPage;
};

} // namespace Askel
