#pragma once
// Puts the Delmor module back as a fresh run of the program has it: an empty
// working tree with its five folders and no page file names left by an
// opened package.

#include "DelmorFormerFiles.h"
#include "TestFiles.h"

inline bool resetDelmorModule()
{
    if (!freshWorkingTree())
        return false;
    for (QString* name : {&Delmor_phonebookConfigFile, &Delmor_settingsConfigFile, &Delmor_accountConfigFile,
                          &Delmor_languageConfigFile, &Delmor_screensaverConfigFile, &Delmor_backgroundConfigFile,
                          &Delmor_layoutConfigFile, &Delmor_fivewidgetorderConfigFile})
        name->clear();
    return true;
}
