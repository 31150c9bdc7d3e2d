/*
 * Defines the shared file-name strings the header declares; each is default-constructed, so empty
 * until assigned.
 */
#include "HalvicFormerFiles.h"

QString Halvic_phonebookConfigFile, Halvic_settingsConfigFile;
QString Halvic_accountConfigFile, Halvic_languageConfigFile, Halvic_screensaverConfigFile,
    Halvic_backgroundConfigFile, Halvic_layoutConfigFile, Halvic_fivewidgetorderConfigFile,
    Halvic_taskbarConfigFile;
