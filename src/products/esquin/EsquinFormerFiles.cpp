/*
 * Defines the Esquin module's shared file-name strings; the Esquin menu data holds the addresses
 * of two of them.
 */
#include "EsquinFormerFiles.h"

QString Esquin_phonebookConfigFile, Esquin_settingsConfigFile;
QString Esquin_accountConfigFile, Esquin_languageConfigFile, Esquin_screensaverConfigFile,
    Esquin_backgroundConfigFile, Esquin_layoutConfigFile, Esquin_fivewidgetorderConfigFile,
    Esquin_taskbarConfigFile;
