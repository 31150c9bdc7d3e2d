#pragma once
// Puts the Gorvid module back as a fresh run of the program has it: an empty
// working tree with its five folders, all pages on, and no page file names
// left by an opened package.

#include "GorvidFormerFiles.h"
#include "Gorvid_ConfigFlags.h"
#include "TestFiles.h"

inline bool resetGorvidModule()
{
    if (!freshWorkingTree())
        return false;
    Gorvid::flagConfig = 0xFF;
    for (QString* name : {&Gorvid_phonebookConfigFile, &Gorvid_settingsConfigFile, &Gorvid_accountConfigFile,
                          &Gorvid_systemConfigFile, &Gorvid_screensaverConfigFile, &Gorvid_backgroundConfigFile,
                          &Gorvid_layoutConfigFile, &Gorvid_peripheralConfigFile, &Gorvid_audioVideoConfigFile,
                          &Gorvid_otherConfigFile})
        name->clear();
    return true;
}
