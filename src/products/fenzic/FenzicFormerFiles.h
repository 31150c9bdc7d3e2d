#pragma once
// Page file names that an opened package can name. The menu.xml reader fills
// the ones it knows; the pages read (and some clear) them when they reread.
// Module-wide, so they outlive a page: a new page sees what the last open left.

#include <QString>

extern QString Fenzic_phonebookConfigFile;
extern QString Fenzic_settingsConfigFile;
extern QString Fenzic_accountConfigFile;
extern QString Fenzic_languageConfigFile;
extern QString Fenzic_screensaverConfigFile;
extern QString Fenzic_backgroundConfigFile;
extern QString Fenzic_layoutConfigFile;
extern QString Fenzic_fivewidgetorderConfigFile;
extern QString Fenzic_taskbarConfigFile;
