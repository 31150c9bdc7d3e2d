#pragma once
// The page file names an opened Gorvid package can give. Module-wide, so
// they outlive a page: a new page sees what the last open left.

#include <QString>

// Set by the menu.xml reader from the config-file of the Contacts and the
// Settings entry; the contacts page and the settings_config.xml reader take
// them (and clear them) when they reread.
extern QString Gorvid_phonebookConfigFile, Gorvid_settingsConfigFile;

// Nothing in the product assigns these: every page keeps its default name.
extern QString Gorvid_accountConfigFile, Gorvid_systemConfigFile, Gorvid_screensaverConfigFile,
    Gorvid_backgroundConfigFile, Gorvid_layoutConfigFile, Gorvid_peripheralConfigFile,
    Gorvid_audioVideoConfigFile, Gorvid_otherConfigFile;
