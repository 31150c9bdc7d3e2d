#pragma once
// Module-wide page file names of the Gorvid product that its settings pages
// consult. The menu.xml reader sets the contacts page's from the Contacts
// entry; nothing in the product assigns the others. A page takes a name only
// when it is a bare file name that no other page's file has; the system page
// only prints its own.

#include <QString>

extern QString Gorvid_phonebookConfigFile, Gorvid_systemConfigFile, Gorvid_otherConfigFile,
    Gorvid_backgroundConfigFile, Gorvid_accountConfigFile, Gorvid_screensaverConfigFile;
