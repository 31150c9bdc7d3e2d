#pragma once
// What a product's account page is made of: its icon, the names its
// account_config.xml gives the fields, and the few texts and rows in which
// the products' pages differ.

#include "AccountConfigFile.h"

#include <QString>

struct AccountProfile
{
    QString iconPath; // every account row shows it
    AccountFormat format = AccountFormat::tenElements();
    // A field the file does not carry is not offered for editing.
    bool voiceMailShown = true;
    // What the user-ID label reads after a language switch (untranslated).
    const char* retranslatedUserIdLabel = "User-ID :";
};
