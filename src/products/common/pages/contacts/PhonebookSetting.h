#pragma once
// The contacts page ("Contacts Setting") of the products that use the shared
// contacts editor: phonebook_config.xml under the name an opened package's
// menu.xml gives, with tarvox_config.xml and ice beside it.

#include "ConfigPageSetting.h"
#include "PhonebookPage.h"

class PhonebookSetting : public ConfigPageSetting<PhonebookPage>
{
    Q_OBJECT
public:
    using ConfigPageSetting::ConfigPageSetting;
};
