#pragma once
// Puts the Esquin module back as a fresh run of the program has it: an empty
// working tree with its five folders, all page groups on, and no page file
// names left by an opened package.

#include "EsquinFormerFiles.h"
#include "Esquin_ConfigFlags.h"
#include "TestFiles.h"

inline bool resetEsquinModule()
{
    if (!freshWorkingTree())
        return false;
    Esquin::flagConfig = 0xFF;
    for (QString* name :
         {&Esquin_phonebookConfigFile, &Esquin_settingsConfigFile, &Esquin_accountConfigFile,
          &Esquin_languageConfigFile, &Esquin_screensaverConfigFile, &Esquin_backgroundConfigFile,
          &Esquin_layoutConfigFile, &Esquin_fivewidgetorderConfigFile, &Esquin_taskbarConfigFile})
        name->clear();
    return true;
}
