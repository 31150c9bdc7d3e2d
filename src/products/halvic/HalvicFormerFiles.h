#pragma once
// The page file names an opened Halvic package can give. Module-wide, so
// they outlive a page: a new page sees what the last open left.

#include <QString>

// Set by the menu.xml reader from the config-file of the Contacts and the
// Settings entry; the contacts page and the settings_config.xml reader take
// them (and clear them) when they reread.
extern QString Halvic_phonebookConfigFile, Halvic_settingsConfigFile;

// Nothing in the product assigns these: every page keeps its default name.
extern QString Halvic_accountConfigFile, Halvic_languageConfigFile, Halvic_screensaverConfigFile,
    Halvic_backgroundConfigFile, Halvic_layoutConfigFile, Halvic_fivewidgetorderConfigFile,
    Halvic_taskbarConfigFile;
