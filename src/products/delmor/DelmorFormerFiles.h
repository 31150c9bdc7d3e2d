#pragma once
// The page file names an opened Delmor package can give. Module-wide, so
// they outlive a page: a new page sees what the last open left.

#include <QString>

// Set by the menu.xml reader from the config-file of the phonebook and the
// settings entry. The contacts page takes (and clears) the first when it
// rereads; the second names the settings_config.xml that every later save
// writes.
extern QString Delmor_phonebookConfigFile, Delmor_settingsConfigFile;

// Nothing in the product assigns these: every page keeps its default name.
extern QString Delmor_accountConfigFile, Delmor_languageConfigFile, Delmor_screensaverConfigFile,
    Delmor_backgroundConfigFile, Delmor_layoutConfigFile, Delmor_fivewidgetorderConfigFile;
